#include "localizations/SystemLocalizer.hpp"

#include "localizations/LocaleFormatter.hpp"

namespace loc {

SystemLocalizer::SystemLocalizer(std::shared_ptr<const StringTables> tables, LocaleSource currentLocale)
    : tables_(std::move(tables)), currentLocale_(std::move(currentLocale)) {}

std::optional<std::string> SystemLocalizer::localizedText(std::string_view key) const {
    if (!tables_)
        return std::nullopt;
    return tables_->text(tables_->languageFor(currentLocale_().languageCode()), key);
}

std::string SystemLocalizer::formatInteger(std::int64_t value) const {
    return LocaleFormatter::integer(currentLocale_(), value);
}

std::optional<std::string> SystemLocalizer::formatNumber(std::int64_t value, platform::QFNumberStyle style,
                                                         int maximumFractionDigits) const {
    return LocaleFormatter::number(currentLocale_(), value, style, maximumFractionDigits);
}

std::optional<std::string> SystemLocalizer::formatNumber(double value, platform::QFNumberStyle style,
                                                         int maximumFractionDigits) const {
    return LocaleFormatter::number(currentLocale_(), value, style, maximumFractionDigits);
}

std::optional<std::string> SystemLocalizer::formatDuration(double seconds) const {
    return LocaleFormatter::duration(currentLocale_(), seconds);
}

} // namespace loc
