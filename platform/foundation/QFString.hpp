#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {
class Encoder;
class Decoder;
} // namespace host

namespace platform {

// One value substituted into a localized text: a text or a signed 64-bit whole number.
using QFStringArgument = std::variant<std::string, std::int64_t>;

enum class QFStringArgumentKind { string, integer };

QFStringArgumentKind kindOf(const QFStringArgument& argument);

// The number styles the number builders offer.
enum class QFNumberStyle { none, decimal, percent, ordinal };

// What resolving a localized value needs from the localization layer: the string table of the
// user's language and the user's locale. The localizations module installs the real one at
// start-up; tests install a table of their own. Every call answers for the language and locale
// of that moment, so a change shows at the next resolution. Implementations are called from any
// thread.
class QFStringLocalizer {
public:
    virtual ~QFStringLocalizer() = default;

    // The text of the key in the user's language; nothing when the table has none.
    virtual std::optional<std::string> localizedText(std::string_view key) const = 0;
    // A whole-number argument as the user's locale writes it.
    virtual std::string formatInteger(std::int64_t value) const;
    // A number in the style, with at most that many fraction digits; nothing when it cannot.
    virtual std::optional<std::string> formatNumber(std::int64_t value, QFNumberStyle style,
                                                    int maximumFractionDigits) const;
    virtual std::optional<std::string> formatNumber(double value, QFNumberStyle style,
                                                    int maximumFractionDigits) const;
    // A time interval in abbreviated units ("1h 2m 5s"); nothing when it cannot.
    virtual std::optional<std::string> formatDuration(double seconds) const;
};

// A text shown to the user, kept as a string-table key with its arguments (or as a literal text)
// until it is shown, so that a change of language shows at the next resolution.
//
// Equality and hashing are by key, arguments and the localized flag, never by the resolved
// text: the text changes with the language, and a map keyed by these values must not.
struct QFString {
    // For a localized value the dotted key ("Yacht.Hint.RollsLeft"); for a literal, the text.
    std::string key;
    // Substituted, in order, into the localized text. Never read for a literal value.
    std::vector<QFStringArgument> arguments;
    // True: key is looked up in the string tables. False: key is the text itself.
    bool isLocalized = false;

    // A string-table key. Only the key catalogue of the localizations module and code below it
    // that cannot reach the catalogue make these.
    static QFString localized(std::string key, std::vector<QFStringArgument> arguments = {});
    // A literal text shown unchanged: a player's name, a formatted number, a date.
    static QFString verbatim(std::string text);
    static QFString initVerbatim(std::string text) { return verbatim(std::move(text)); }
    // The shared empty literal.
    static QFString empty();

    // Literal values holding a number formatted in the current locale, when made.
    static QFString initNumber(std::int64_t value, QFNumberStyle style, int maximumFractionDigits);
    static QFString initNumber(double value, QFNumberStyle style, int maximumFractionDigits);
    // Style none, at most 2 fraction digits.
    static QFString initInt(std::int64_t value);
    // Style decimal, at most 2 fraction digits.
    static QFString initFloat(float value);
    static QFString initDouble(double value);
    // "3/4": numerator and denominator in style none, no spaces.
    static QFString initFraction(std::int64_t numerator, std::int64_t denominator);
    // The interval in abbreviated units, or the empty text when it cannot be formatted.
    static QFString initDuration(double seconds);

    // The display text, computed anew on every call: a literal's text; a localized value's
    // text in the user's language with its arguments formatted, or "[" key "]" when the text
    // is missing or its placeholders do not match the arguments.
    std::string description() const;

    friend bool operator==(const QFString&, const QFString&) = default;
};

std::ostream& operator<<(std::ostream& out, const QFString& value);

// Hash by key, arguments and the localized flag (consistent with ==).
struct QFStringHash {
    std::size_t operator()(const QFString& value) const noexcept;
};

// Coded form: {"key": text, "arguments": [text or whole number, ...], "isLocalized": bool}.
// Arguments may be left out when empty; an argument of any other kind is refused.
void encodeCoded(host::Encoder& encoder, const QFString& value);
void decodeCoded(const host::Decoder& decoder, QFString& value);

// The installed localizer (nothing before start-up installs one: every localized value then
// shows as its bracketed key, and numbers in their plain form).
std::shared_ptr<const QFStringLocalizer> installedQFStringLocalizer();
// Installs a localizer and returns the one it replaces; null uninstalls.
std::shared_ptr<const QFStringLocalizer>
installQFStringLocalizer(std::shared_ptr<const QFStringLocalizer> localizer);

// Installs a localizer for the lifetime of the guard (tests).
class ScopedQFStringLocalizer {
public:
    explicit ScopedQFStringLocalizer(std::shared_ptr<const QFStringLocalizer> localizer);
    ~ScopedQFStringLocalizer();
    ScopedQFStringLocalizer(const ScopedQFStringLocalizer&) = delete;
    ScopedQFStringLocalizer& operator=(const ScopedQFStringLocalizer&) = delete;

private:
    std::shared_ptr<const QFStringLocalizer> previous_;
};

// A fixed table of texts, for tests and tools; numbers in their plain form.
class QFStringTable final : public QFStringLocalizer {
public:
    explicit QFStringTable(std::vector<std::pair<std::string, std::string>> entries);
    std::optional<std::string> localizedText(std::string_view key) const override;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// The placeholders a localized text may hold, printf style:
//   "%@" a text argument; "%d", "%i", "%ld", "%lld", "%li", "%lli" a whole-number argument;
//   "%1$@", "%2$lld" ... the same by position (all placeholders of a text positional or none);
//   "%%" a percent sign.
// A text with arguments must name every argument exactly once, each with the placeholder of
// its kind; anything else (a flag, a width, "%s", "%f", a missing or extra placeholder) is a
// broken text.
namespace QFStringFormat {

// The argument kinds a format asks for, in argument order; nothing when it is broken.
std::optional<std::vector<QFStringArgumentKind>> expectedArguments(std::string_view format);

// The format filled with the arguments (texts inserted as they are, never read as formats;
// whole numbers through formatInteger); nothing when the format does not match the arguments.
std::optional<std::string> format(std::string_view format, const std::vector<QFStringArgument>& arguments,
                                  const std::function<std::string(std::int64_t)>& formatInteger);

} // namespace QFStringFormat

} // namespace platform

template <> struct std::hash<platform::QFString> {
    std::size_t operator()(const platform::QFString& value) const noexcept {
        return platform::QFStringHash{}(value);
    }
};
