#pragma once

#include "platform/foundation/AppSettings.hpp"

#include "host/reactive/PassthroughSubject.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The language the interface speaks, chosen inside the application (a desktop has no settings
// page per application). The choice is stored under "appLanguage" and applied at once: every
// text resolves in it from the next build on, since texts are looked up when shown. Without a
// stored choice the user's locale decides. Main loop only.
class AppLanguage {
public:
    // The languages with string tables, as language codes ("en", "de").
    static const std::vector<std::string>& supported();
    static AppSettings::Key<std::optional<std::string>> settingKey() { return {"appLanguage", std::nullopt}; }

    // The language code in use now.
    static std::string current();
    // Stores and applies a supported language; anything else is refused (logged).
    static bool choose(const std::string& languageCode, AppSettings& settings);
    // Applies the stored choice (start-up). A stored value that is not supported is ignored.
    static void applyStored(const AppSettings& settings);
    // Sends the language code after every change.
    static host::PassthroughSubject<std::string>& changes();

private:
    static void apply(const std::string& languageCode);
};

} // namespace platform
