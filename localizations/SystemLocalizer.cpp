/*
 * Connects the platform's localizer calls to the string tables and the host's locale formatter.
 * Formatting needs only the locale and so works without tables, while a text lookup goes from
 * locale to language code to table.
 */
#include "localizations/SystemLocalizer.hpp"

#include "host/text/LocaleFormatter.hpp"

namespace loc {

namespace {

host::NumberStyle hostStyle(platform::QFNumberStyle style) {
    switch (style) {
    case platform::QFNumberStyle::none:
        return host::NumberStyle::none;
    case platform::QFNumberStyle::decimal:
        return host::NumberStyle::decimal;
    case platform::QFNumberStyle::percent:
        return host::NumberStyle::percent;
    case platform::QFNumberStyle::ordinal:
        return host::NumberStyle::ordinal;
    }
    // Reached only by a value outside the listed styles, which is then formatted as decimal.
    return host::NumberStyle::decimal;
}

} // namespace

SystemLocalizer::SystemLocalizer(std::shared_ptr<const StringTables> tables, LocaleSource currentLocale)
    : tables_(std::move(tables)), currentLocale_(std::move(currentLocale)) {}

// A language without a table is answered from the development language. A key absent from the
// chosen table gives nullopt, with no second try in another language.
std::optional<std::string> SystemLocalizer::localizedText(std::string_view key) const {
    if (!tables_)
        return std::nullopt;
    return tables_->text(tables_->languageFor(currentLocale_().languageCode()), key);
}

std::string SystemLocalizer::formatInteger(std::int64_t value) const {
    return host::LocaleFormatter::integer(currentLocale_(), value);
}

std::optional<std::string> SystemLocalizer::formatNumber(std::int64_t value, platform::QFNumberStyle style,
                                                         int maximumFractionDigits) const {
    return host::LocaleFormatter::number(currentLocale_(), value, hostStyle(style), maximumFractionDigits);
}

std::optional<std::string> SystemLocalizer::formatNumber(double value, platform::QFNumberStyle style,
                                                         int maximumFractionDigits) const {
    return host::LocaleFormatter::number(currentLocale_(), value, hostStyle(style), maximumFractionDigits);
}

std::optional<std::string> SystemLocalizer::formatDuration(double seconds) const {
    return host::LocaleFormatter::duration(currentLocale_(), seconds);
}

} // namespace loc
