/*
 * Switches the interface language through a process-wide environment variable and reads the
 * language in use back from the host's locale, keeping no copy of its own. A choice is checked,
 * stored, applied and then announced; at start-up the stored choice goes through the same check
 * but is applied without an announcement.
 */
#include "platform/ingame/AppLanguage.hpp"

#include "platform/foundation/Logging.hpp"

#include "host/text/Locale.hpp"

#include <algorithm>
#include <cstdlib>

namespace platform {

const std::vector<std::string>& AppLanguage::supported() {
    static const std::vector<std::string> codes{"en", "de"};
    return codes;
}

std::string AppLanguage::current() {
    return host::Locale::current().languageCode();
}

host::PassthroughSubject<std::string>& AppLanguage::changes() {
    static host::PassthroughSubject<std::string> subject;
    return subject;
}

// Every code but "de" ends up as "en_US", so callers check against `supported()` first, and a
// language added there needs its own locale here too.
void AppLanguage::apply(const std::string& languageCode) {
    // The locale every lookup reads first (host::Locale::current); the region only picks the
    // number formats that go with the language.
    const std::string locale = languageCode == "de" ? "de_DE" : "en_US";
    ::setenv("PLAYDEN_LOCALE", locale.c_str(), 1);
}

bool AppLanguage::choose(const std::string& languageCode, AppSettings& settings) {
    const auto& codes = supported();
    if (std::find(codes.begin(), codes.end(), languageCode) == codes.end()) {
        loggerFor(LogCategory::ui)
            .error("no string tables for the language \"" + languageCode + "\"; not chosen");
        return false;
    }
    settings.set(std::optional<std::string>(languageCode), settingKey());
    apply(languageCode);
    // Sent last, so a subscriber that rebuilds its texts on this signal already finds the new
    // locale in place.
    changes().send(languageCode);
    return true;
}

void AppLanguage::applyStored(const AppSettings& settings) {
    auto stored = settings.value(settingKey());
    if (!stored)
        return;
    const auto& codes = supported();
    if (std::find(codes.begin(), codes.end(), *stored) == codes.end()) {
        loggerFor(LogCategory::ui)
            .error("the stored language \"" + *stored + "\" has no string tables; ignored");
        return;
    }
    apply(*stored);
}

} // namespace platform
