/*
 * Keeps user-visible text as a key with arguments and turns it into display text on demand through
 * one process-wide localizer. description() looks the key up, then QFStringFormat parses the text
 * into pieces, matches its placeholders to the arguments and joins the result; a failure at either
 * step shows the bracketed key instead. The number builders work the other way: they format at
 * once and store the outcome as a literal. The localizer slot is shared state behind a mutex, and
 * each reader takes its own reference, so no localizer code runs under that lock.
 */
#include "platform/foundation/QFString.hpp"

#include "host/json/Codable.hpp"
#include "host/log/Log.hpp"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>

namespace platform {

namespace {

const host::Logger& localizationLog() {
    static const host::Logger logger(std::string("com.playden.app"), "localization");
    return logger;
}

// Being function-local, the mutex and the slot below are built on first use, so they also work
// when called from another file's static initialisation.
std::mutex& localizerMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hands out a bare reference: touch it only while holding localizerMutex().
std::shared_ptr<const QFStringLocalizer>& localizerSlot() {
    static std::shared_ptr<const QFStringLocalizer> slot;
    return slot;
}

// A broken text is logged once per key, not on every frame that shows it.
void reportBrokenText(const std::string& key, std::string_view why) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        // The lock covers only the set and is released before logging, so a slow log does not hold
        // up other threads reporting a key.
        std::lock_guard lock(mutex);
        if (!reported.insert(key).second)
            return;
    }
    localizationLog().error("text of " + key + " " + std::string(why) + "; showing the key");
}

std::string bracketed(const std::string& key) {
    return "[" + key + "]";
}

// The plain, locale-independent form of a floating-point number: as short as reads back exactly.
std::string plainText(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buffer[64];
    // Tries growing precision until the text reads back as the same value: 0.5 stops at one digit,
    // 0.125 at three. Seventeen significant digits are enough for every double, so the last try
    // always succeeds.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

struct Placeholder {
    std::size_t position = 0; // 1-based when positional, 0 otherwise
    QFStringArgumentKind kind = QFStringArgumentKind::string;
};

// One piece of a parsed format: literal text or a placeholder.
struct Piece {
    // Used only when placeholder is empty; a placeholder piece leaves it blank.
    std::string literal;
    std::optional<Placeholder> placeholder;
};

// Splits a format into literal runs and placeholders; nothing when a "%" starts anything but an
// accepted placeholder.
std::optional<std::vector<Piece>> parse(std::string_view format) {
    // Each placeholder is preceded by a literal piece, possibly empty, and the list ends with one:
    // "%d/%d" becomes "", placeholder, "/", placeholder, "".
    std::vector<Piece> pieces;
    std::string literal;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c != '%') {
            literal += c;
            ++i;
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            literal += '%';
            ++i;
            continue;
        }
        Placeholder placeholder;
        std::size_t digitsStart = i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            ++i;
        if (i > digitsStart) {
            // Digits count only as a position, so "%5d" is refused for lacking the "$" and "%0$d"
            // for its leading zero. The two-digit limit keeps positions within 1 to 99, which
            // bounds both the stoul below and the table argumentOrder sizes from it.
            if (i >= format.size() || format[i] != '$' || format[digitsStart] == '0' || i - digitsStart > 2)
                return std::nullopt;
            placeholder.position = std::stoul(std::string(format.substr(digitsStart, i - digitsStart)));
            ++i;
        }
        std::string_view rest = format.substr(i);
        std::size_t length = 0;
        if (rest.starts_with("@")) {
            placeholder.kind = QFStringArgumentKind::string;
            length = 1;
        } else {
            placeholder.kind = QFStringArgumentKind::integer;
            // No entry is a prefix of another, so the order of trying does not matter. A format
            // ending in a lone "%" leaves rest empty, matches none and is refused.
            for (std::string_view spec : {"lld", "lli", "ld", "li", "d", "i"}) {
                if (rest.starts_with(spec)) {
                    length = spec.size();
                    break;
                }
            }
            if (length == 0)
                return std::nullopt;
        }
        i += length;
        pieces.push_back({std::move(literal), std::nullopt});
        // A moved-from string has an unspecified value, so it must be cleared before the next run
        // is collected.
        literal.clear();
        pieces.push_back({{}, placeholder});
    }
    pieces.push_back({std::move(literal), std::nullopt});
    return pieces;
}

// The argument index of every placeholder, in text order; nothing when they do not name every
// argument exactly once, or mix positional and sequential forms.
std::optional<std::vector<std::size_t>> argumentOrder(const std::vector<Piece>& pieces,
                                                      std::vector<QFStringArgumentKind>& kinds) {
    // For "%2$@ has %1$d" the order is {1, 0} while kinds, sorted by argument, is {integer,
    // string}. The order drives the substitution, the kinds drive the check against the arguments.
    std::vector<std::size_t> order;
    std::vector<std::optional<QFStringArgumentKind>> byIndex;
    bool anyPositional = false;
    bool anySequential = false;
    for (const Piece& piece : pieces) {
        if (!piece.placeholder)
            continue;
        std::size_t index;
        if (piece.placeholder->position > 0) {
            anyPositional = true;
            index = piece.placeholder->position - 1;
        } else {
            anySequential = true;
            // The count of placeholders seen so far is the next sequential index. In a mixed text
            // this number means little, but such a text is refused after the loop.
            index = order.size();
        }
        // Growing leaves skipped indexes empty, which is how gaps are found later: "%2$d" alone
        // leaves index 0 unfilled.
        if (byIndex.size() <= index)
            byIndex.resize(index + 1);
        if (byIndex[index])
            return std::nullopt; // the same argument twice
        byIndex[index] = piece.placeholder->kind;
        order.push_back(index);
    }
    if (anyPositional && anySequential)
        return std::nullopt;
    // Filled only once the forms are known to be consistent. After a refusal its content is not to
    // be used, since a gap can leave it partly filled.
    kinds.clear();
    for (const auto& kind : byIndex) {
        if (!kind)
            return std::nullopt; // a gap: some argument is never shown
        kinds.push_back(*kind);
    }
    return order;
}

} // namespace

QFStringArgumentKind kindOf(const QFStringArgument& argument) {
    return std::holds_alternative<std::string>(argument) ? QFStringArgumentKind::string
                                                         : QFStringArgumentKind::integer;
}

// ---- Localizer defaults: the plain, locale-independent forms.

std::string QFStringLocalizer::formatInteger(std::int64_t value) const {
    return std::to_string(value);
}

// The defaults for numbers and durations answer nothing, which sends the builders to their own
// fallback. A localizer therefore overrides only what it can format.
std::optional<std::string> QFStringLocalizer::formatNumber(std::int64_t, QFNumberStyle, int) const {
    return std::nullopt;
}

std::optional<std::string> QFStringLocalizer::formatNumber(double, QFNumberStyle, int) const {
    return std::nullopt;
}

std::optional<std::string> QFStringLocalizer::formatDuration(double) const {
    return std::nullopt;
}

std::shared_ptr<const QFStringLocalizer> installedQFStringLocalizer() {
    // The pointer is copied under the lock, so the caller's localizer stays alive even if another
    // thread replaces it straight afterwards.
    std::lock_guard lock(localizerMutex());
    return localizerSlot();
}

std::shared_ptr<const QFStringLocalizer>
installQFStringLocalizer(std::shared_ptr<const QFStringLocalizer> localizer) {
    std::lock_guard lock(localizerMutex());
    // The swap leaves the replaced localizer in the parameter, which is moved out to the caller.
    // Its last reference is thus not dropped while the lock is held.
    std::swap(localizerSlot(), localizer);
    return localizer;
}

ScopedQFStringLocalizer::ScopedQFStringLocalizer(std::shared_ptr<const QFStringLocalizer> localizer)
    : previous_(installQFStringLocalizer(std::move(localizer))) {}

ScopedQFStringLocalizer::~ScopedQFStringLocalizer() {
    // Puts back the earlier localizer without checking which one is installed now, so nested
    // guards must end in the reverse order of their creation.
    installQFStringLocalizer(std::move(previous_));
}

QFStringTable::QFStringTable(std::vector<std::pair<std::string, std::string>> entries)
    : entries_(std::move(entries)) {}

std::optional<std::string> QFStringTable::localizedText(std::string_view key) const {
    // A linear search in the order given; with duplicate keys the first entry wins.
    for (const auto& [k, text] : entries_) {
        if (k == key)
            return text;
    }
    return std::nullopt;
}

// ---- Formatting.

std::optional<std::vector<QFStringArgumentKind>> QFStringFormat::expectedArguments(std::string_view format) {
    auto pieces = parse(format);
    if (!pieces)
        return std::nullopt;
    std::vector<QFStringArgumentKind> kinds;
    // The order itself is not needed here, but computing it is what checks for repeats, gaps and
    // mixed forms.
    if (!argumentOrder(*pieces, kinds))
        return std::nullopt;
    return kinds;
}

std::optional<std::string>
QFStringFormat::format(std::string_view format, const std::vector<QFStringArgument>& arguments,
                       const std::function<std::string(std::int64_t)>& formatInteger) {
    auto pieces = parse(format);
    if (!pieces)
        return std::nullopt;
    std::vector<QFStringArgumentKind> kinds;
    auto order = argumentOrder(*pieces, kinds);
    // Equal counts make every index in order valid for arguments, so the substitution below needs
    // no range check.
    if (!order || kinds.size() != arguments.size())
        return std::nullopt;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != kindOf(arguments[i]))
            return std::nullopt;
    }
    std::string result;
    std::size_t next = 0;
    for (const Piece& piece : *pieces) {
        if (!piece.placeholder) {
            result += piece.literal;
            continue;
        }
        // next counts placeholders in text order and order maps that to an argument: "%2$@ has
        // %1$d" with {3, "Ann"} takes index 1, then 0, and gives "Ann has 3".
        const QFStringArgument& argument = arguments[(*order)[next++]];
        if (const auto* text = std::get_if<std::string>(&argument))
            result += *text;
        else
            result += formatInteger(std::get<std::int64_t>(argument));
    }
    return result;
}

// ---- The value.

QFString QFString::localized(std::string key, std::vector<QFStringArgument> arguments) {
    return {std::move(key), std::move(arguments), true};
}

QFString QFString::verbatim(std::string text) {
    return {std::move(text), {}, false};
}

QFString QFString::empty() {
    static const QFString shared = verbatim("");
    return shared;
}

QFString QFString::initNumber(std::int64_t value, QFNumberStyle style, int maximumFractionDigits) {
    auto localizer = installedQFStringLocalizer();
    std::optional<std::string> text;
    if (localizer)
        text = localizer->formatNumber(value, style, maximumFractionDigits);
    // The fallback ignores style and fraction digits, so 5 in percent or ordinal style is simply
    // "5".
    return verbatim(text ? std::move(*text) : std::to_string(value));
}

QFString QFString::initNumber(double value, QFNumberStyle style, int maximumFractionDigits) {
    auto localizer = installedQFStringLocalizer();
    std::optional<std::string> text;
    if (localizer)
        text = localizer->formatNumber(value, style, maximumFractionDigits);
    return verbatim(text ? std::move(*text) : plainText(value));
}

QFString QFString::initInt(std::int64_t value) {
    return initNumber(value, QFNumberStyle::none, 2);
}

QFString QFString::initFloat(float value) {
    // Widening to double is exact, so 0.25f reaches the formatter as 0.25.
    return initNumber(static_cast<double>(value), QFNumberStyle::decimal, 2);
}

QFString QFString::initDouble(double value) {
    return initNumber(value, QFNumberStyle::decimal, 2);
}

QFString QFString::initFraction(std::int64_t numerator, std::int64_t denominator) {
    // Fetched once for both parts, so a localizer installed meanwhile cannot give the numerator
    // and denominator different forms. The parts are only written, never divided, so a zero
    // denominator is plain text too.
    auto localizer = installedQFStringLocalizer();
    auto part = [&](std::int64_t value) {
        std::optional<std::string> text;
        if (localizer)
            text = localizer->formatNumber(value, QFNumberStyle::none, 0);
        return text ? std::move(*text) : std::to_string(value);
    };
    return verbatim(part(numerator) + "/" + part(denominator));
}

QFString QFString::initDuration(double seconds) {
    auto localizer = installedQFStringLocalizer();
    std::optional<std::string> text;
    // NaN and infinities never reach the localizer; they end as the empty text, like an interval
    // it cannot format.
    if (localizer && std::isfinite(seconds))
        text = localizer->formatDuration(seconds);
    return verbatim(text ? std::move(*text) : std::string());
}

std::string QFString::description() const {
    if (!isLocalized)
        return key;
    // One reference serves both the lookup and the integer formatting, so the two cannot come from
    // different localizers. The lambda below may dereference it because text is set only when it
    // is not null.
    auto localizer = installedQFStringLocalizer();
    std::optional<std::string> text;
    if (localizer)
        text = localizer->localizedText(key);
    // A missing text is not logged, unlike a text that does not fit its arguments.
    if (!text)
        return bracketed(key);
    // A text without arguments is shown as written: a "%" in it is just a percent sign.
    if (arguments.empty())
        return *text;
    auto formatted = QFStringFormat::format(
        *text, arguments, [&](std::int64_t value) { return localizer->formatInteger(value); });
    if (!formatted) {
        reportBrokenText(key, "does not match its " + std::to_string(arguments.size()) + " argument(s)");
        return bracketed(key);
    }
    return *formatted;
}

std::ostream& operator<<(std::ostream& out, const QFString& value) {
    // Writes the stored key and arguments without resolving them, so the output does not depend on
    // the installed localizer. Quotes inside a text are not escaped.
    out << (value.isLocalized ? "QFString(key: \"" : "QFString(verbatim: \"") << value.key << '"';
    for (const auto& argument : value.arguments) {
        if (const auto* text = std::get_if<std::string>(&argument))
            out << ", \"" << *text << '"';
        else
            out << ", " << std::get<std::int64_t>(argument);
    }
    return out << ')';
}

std::size_t QFStringHash::operator()(const QFString& value) const noexcept {
    // The flag takes part so that a literal and a key with the same characters start from
    // different seeds, as == tells them apart.
    std::size_t seed = std::hash<std::string>{}(value.key) ^ (value.isLocalized ? 0x9e3779b97f4a7c15ULL : 0);
    auto mix = [&seed](std::size_t h) {
        // Each step depends on the seed so far, which makes the order of arguments count: {1, 2}
        // and {2, 1} take different paths.
        seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    for (const auto& argument : value.arguments) {
        // The integer branch changes its hash by * 31 + 1, so a number and a text whose raw hashes
        // coincide still mix in different values.
        if (const auto* text = std::get_if<std::string>(&argument))
            mix(std::hash<std::string>{}(*text));
        else
            mix(std::hash<std::int64_t>{}(std::get<std::int64_t>(argument)) * 31 + 1);
    }
    return seed;
}

// ---- Coding.

void encodeCoded(host::Encoder& encoder, const QFString& value) {
    auto keyed = encoder.keyed();
    keyed.encode("key", value.key);
    if (!value.arguments.empty()) {
        auto list = keyed.nestedUnkeyed("arguments");
        for (const auto& argument : value.arguments) {
            if (const auto* text = std::get_if<std::string>(&argument))
                list.encode(*text);
            else
                list.encode(std::get<std::int64_t>(argument));
        }
    }
    keyed.encode("isLocalized", value.isLocalized);
}

void decodeCoded(const host::Decoder& decoder, QFString& value) {
    auto keyed = decoder.keyed();
    // Built aside and assigned at the end, so a decoding error thrown midway leaves the caller's
    // value unchanged.
    QFString result;
    result.key = keyed.decode<std::string>("key");
    // A missing list and an explicit null both mean no arguments, which matches the encoder
    // leaving out an empty list.
    if (keyed.contains("arguments") && !keyed.decodeNil("arguments")) {
        auto list = keyed.nestedUnkeyed("arguments");
        while (!list.isAtEnd()) {
            host::Decoder element = list.nextDecoder();
            using Kind = host::CodingValue::Kind;
            // The kind of the coded value picks the variant's alternative, so the text "3" stays a
            // string and the number 3 becomes an integer. Numbers of all three kinds go through
            // readSigned, since the variant holds only a signed 64-bit number.
            switch (element.value().kind()) {
            case Kind::string:
                result.arguments.emplace_back(element.readString());
                break;
            case Kind::signedInteger:
            case Kind::unsignedInteger:
            case Kind::real:
                result.arguments.emplace_back(element.readSigned("Int"));
                break;
            default:
                element.throwTypeMismatch("QFStringArgument", "Expected a String or an Int argument.");
            }
        }
    }
    result.isLocalized = keyed.decode<bool>("isLocalized");
    value = std::move(result);
}

} // namespace platform
