#pragma once

#include "host/text/Locale.hpp"
#include "localizations/StringTables.hpp"
#include "platform/foundation/QFString.hpp"

#include <functional>
#include <memory>

namespace loc {

// Resolves texts from the bundle's string tables in the user's language and formats numbers in
// the user's locale, both asked anew on every call so that a change shows at once.
class SystemLocalizer final : public platform::QFStringLocalizer {
public:
    using LocaleSource = std::function<host::Locale()>;

    explicit SystemLocalizer(std::shared_ptr<const StringTables> tables,
                             LocaleSource currentLocale = &host::Locale::current);

    std::optional<std::string> localizedText(std::string_view key) const override;
    std::string formatInteger(std::int64_t value) const override;
    std::optional<std::string> formatNumber(std::int64_t value, platform::QFNumberStyle style,
                                            int maximumFractionDigits) const override;
    std::optional<std::string> formatNumber(double value, platform::QFNumberStyle style,
                                            int maximumFractionDigits) const override;
    std::optional<std::string> formatDuration(double seconds) const override;

private:
    std::shared_ptr<const StringTables> tables_;
    LocaleSource currentLocale_;
};

} // namespace loc
