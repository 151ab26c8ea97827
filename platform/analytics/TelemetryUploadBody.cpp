/*
 * Turns the saved file of one telemetry batch into the POST request that uploads it.
 * makeTelemetryRequest reads the file and lets its first character choose the path: text starting
 * with '{' is patched and wrapped as it stands, while text starting with 'E' is cut into lines,
 * which are parsed into typed records and encoded again as JSON. For a line, a table maps the
 * event name to a record type, and LineReader fills its fields until one is missing. Unusable
 * content ends in an empty optional, whereas a file that cannot be read throws.
 */
#include "platform/analytics/TelemetryUploadBody.hpp"

#include "host/json/UUID.hpp"
#include "platform/analytics/TelemetrySendEvent.hpp"
#include "platform/analytics/TelemetrySendEventRecords.hpp"
#include "platform/foundation/Logging.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <utility>

namespace platform {

namespace {

void log(const std::string& message) {
    logMessage(message, LogCategory::telemetry);
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: it would match at every position and the loop
// would not end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// Empty parts are kept: two spaces in a row give an empty part between them, and an empty text
// gives one empty part. Reading tokens by position therefore counts spaces, not words.
std::vector<std::string> splitAtSpaces(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto space = text.find(' ', start);
        parts.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) {
            return parts;
        }
        start = space + 1;
    }
}

// A whole token as a finite double, read as the C library does in the C locale.
std::optional<double> readDouble(const std::string& token) {
    std::string_view text = token;
    // from_chars takes a minus sign but no plus, so a leading plus is dropped here. The second
    // look is needed for "+-5", which would otherwise be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Infinite or NaN times could never be written as JSON and would sink the whole batch.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The whole text must be one decimal number: "12x", an empty text and a value beyond 64 bits all
// give nothing.
std::optional<std::int64_t> readInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

constexpr std::string_view spacePlaceholder = "_a-space_";

} // namespace

std::string shortestDoubleText(double value) {
    char buffer[64];
    // Fixed notation for clock values (no exponent), the shortest digits that read back exactly.
    const auto format = std::fabs(value) < 1e16 ? std::chars_format::fixed : std::chars_format::general;
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    std::string text(buffer, error == std::errc() ? end : buffer);
    // 1700000000 prints as bare digits and gains ".0". A text with a point or an exponent is left
    // alone, and so are "inf" and "nan", which the second search recognises by their letters.
    if (text.find_first_of(".eE") == std::string::npos &&
        text.find_first_not_of("-0123456789") == std::string::npos) {
        text += ".0";
    }
    return text;
}

// The batch is patched as text and not parsed, so the pattern has to match in its spacing, its
// zero and its trailing comma. All matching events get the same time, and an event whose timestamp
// is not 0 keeps it.
std::string wrapV2Batch(std::string_view text, double nowSince1970) {
    const std::string patched = replaceAll(std::string(text), "\"send_timestamp\" : 0,",
                                           "\"send_timestamp\" : " + shortestDoubleText(nowSince1970) + ",");
    std::string body = "{ \"events\" : [ " + patched + "] }";
    log("The json from V2 was: " + body);
    return body;
}

// The first token with the prefix wins. Because the prefix ends in "=", looking for "session" does
// not find "session_id=7". A token such as "session_id=" counts as found and gives an empty
// string, not a missing property.
std::optional<std::string> eStringValue(std::string_view key, const std::vector<std::string>& tokens) {
    const std::string prefix = std::string(key) + "=";
    for (const auto& token : tokens) {
        if (token.starts_with(prefix)) {
            return token.substr(prefix.size());
        }
    }
    log("Failed to get String property when parsing e-string: property " + std::string(key) + "not found");
    return std::nullopt;
}

// Integers carry an "i." before the key, so "i.turns=12" answers to the key "turns". The first
// matching token decides: if its value is no integer the result is empty, without the log line
// below and without a look at later tokens.
std::optional<std::int64_t> eStringInt(std::string_view key, const std::vector<std::string>& tokens) {
    const std::string prefix = "i." + std::string(key) + "=";
    for (const auto& token : tokens) {
        if (token.starts_with(prefix)) {
            return readInteger(std::string_view(token).substr(prefix.size()));
        }
    }
    log("Failed to get Int property when parsing e-string: property " + std::string(key) + "not found");
    return std::nullopt;
}

std::optional<bool> eStringBool(std::string_view key, const std::vector<std::string>& tokens) {
    const std::string prefix = "b." + std::string(key) + "=";
    for (const auto& token : tokens) {
        // A token that ends at the "=" is passed over, and the search goes on to later tokens.
        // Otherwise the first character after it decides alone: "b.won=1" is true, "b.won=yes" is
        // logged and gives nothing.
        if (token.starts_with(prefix) && token.size() > prefix.size()) {
            const char first = token[prefix.size()];
            if (first == '0') {
                return false;
            }
            if (first == '1') {
                return true;
            }
            log(std::string("Failed to get bool property when parsin e-string. Expected 0 or 1 but found ") +
                first);
            return std::nullopt;
        }
    }
    log("Failed to get bool property when parsing e-string: property " + std::string(key) + "not found");
    return std::nullopt;
}

std::string eStringDeviceName(std::string_view device) {
    if (device == "visionOS") {
        return "Ostrel Vision Pro";
    }
    if (device == "macOS") {
        return "mac";
    }
    return std::string(device);
}

namespace {

// Reads the properties of one line in order; the first one missing ends the record.
class LineReader {
public:
    // Keeps references to both arguments, so the reader must not outlive them; parseEString holds
    // tokens, line and reader together as locals.
    LineReader(const std::vector<std::string>& tokens, const std::string& line)
        : tokens_(tokens), line_(line) {}

    bool ok() const { return ok_; }

    // A failed read yields a plain default, so callers can assign without checking; ok() is what
    // tells such a default from a value that was read.
    std::string text(std::string_view key) { return take(key, eStringValue(key, tokens_)).value_or(""); }
    std::int64_t integer(std::string_view key) { return take(key, eStringInt(key, tokens_)).value_or(0); }
    bool boolean(std::string_view key) { return take(key, eStringBool(key, tokens_)).value_or(false); }
    std::string device() { return eStringDeviceName(text("device")); }

private:
    template <class T> std::optional<T> take(std::string_view key, std::optional<T> value) {
        if (!ok_) {
            return std::nullopt;
        }
        if (!value) {
            ok_ = false;
            log("Failed to parse e string - couldn't find " + std::string(key) + " in " + line_);
        }
        return value;
    }

    const std::vector<std::string>& tokens_;
    const std::string& line_;
    bool ok_ = true;
};

// A record of type R read from one line, its keys in the record's own order; optionals,
// payloads and keys newer than line batches keep their defaults.
template <class R>
std::optional<TelemetrySendEventData> readRecord(const TelemetryEventHeader& header, LineReader& read) {
    R record;
    record.header = header;
    R::forEachField(record, [&](std::string_view key, auto& value,
                                TelemetryFieldOrigin origin = TelemetryFieldOrigin::everyFormat) {
        using T = std::remove_cvref_t<decltype(value)>;
        // A line is not expected to hold these keys; looking one up would fail and drop the whole
        // record.
        if (origin == TelemetryFieldOrigin::currentFormatOnly) {
            return;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            value = key == "device" ? read.device() : read.text(key);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            value = read.integer(key);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = read.boolean(key);
        }
    });
    if (!read.ok()) {
        return std::nullopt;
    }
    return TelemetrySendEventData(std::move(record));
}

using RecordReader = std::optional<TelemetrySendEventData> (*)(const TelemetryEventHeader&, LineReader&);

// The events older line-based batches can hold, by event name.
constexpr std::pair<std::string_view, RecordReader> lineRecords[] = {
    {"menu_open", readRecord<TelemetrySendEventDataMenuOpen>},
    {"rules_open", readRecord<TelemetrySendEventDataRulesOpen>},
    {"i_os_ar_on", readRecord<TelemetrySendEventDataiOSArOn>},
    {"options_menu_env_open", readRecord<TelemetrySendEventDataOptionsMenuEnvOpen>},
    {"theme_settings_open", readRecord<TelemetrySendEventDataThemeSettingsOpen>},
    {"matchtype_select", readRecord<TelemetrySendEventDataMatchtypeSelect>},
    {"match_start", readRecord<TelemetrySendEventDataMatchStart>},
    {"match_end", readRecord<TelemetrySendEventDataMatchEnd>},
    {"matchmaking_end", readRecord<TelemetrySendEventDataMatchmakingEnd>},
    {"i_os_ar_off", readRecord<TelemetrySendEventDataiOSArOff>},
    {"vision_env_on", readRecord<TelemetrySendEventDataOptionsVisionEnvOn>},
    {"session_end", readRecord<TelemetrySendEventDataSessionEnd>},
    {"asyn_chess_match_start", readRecord<TelemetrySendEventDataAsynChessMatchStart>},
    {"asyn_chess_turn_end", readRecord<TelemetrySendEventDataAsynChessTurnEnd>},
    {"aync_chess_matchtype_select", readRecord<TelemetrySendEventDataAyncChessMatchtypeSelect>},
    {"error", readRecord<TelemetrySendEventDataError>},
};

// Names are compared exactly and the table is in lower case, so the caller must lower the name
// first, as parseEString does.
std::optional<TelemetrySendEventData> buildRecord(const std::string& name, const TelemetryEventHeader& header,
                                                  LineReader& read) {
    for (const auto& [eventName, readOne] : lineRecords) {
        if (eventName == name) {
            return readOne(header, read);
        }
    }
    log("Failed to parse e string: unknown event_name " + name);
    return std::nullopt;
}

} // namespace

// A line is a leading token that is not checked, a timestamp, an event name and then key=value
// tokens in any order, separated by single spaces. For example "E 12.5 Menu_Open session_id=ab"
// gives the time 12.5, the name "menu_open" and the session "ab", and goes on to the record for
// that name.
std::optional<TelemetrySendEventData> parseEString(std::string_view rawLine) {
    const std::string guarded = replaceAll(std::string(rawLine), "\\ ", spacePlaceholder);
    auto tokens = splitAtSpaces(guarded);
    for (auto& token : tokens) {
        token = replaceAll(token, spacePlaceholder, "\\ ");
    }
    const std::string line = replaceAll(guarded, spacePlaceholder, "\\ ");
    if (tokens.size() < 3) {
        log("Failed to parse e string: contained too few components (was " + std::to_string(tokens.size()) +
            ") after separating by space: " + line);
        return std::nullopt;
    }
    const auto timestamp = readDouble(tokens[1]);
    if (!timestamp) {
        log("Failed to parse e string: couldn't parse event_timestamp as Double " + line);
        return std::nullopt;
    }
    std::string name = tokens[2];
    for (auto& c : name) {
        // tolower is undefined for negative values other than EOF, and a plain char can be
        // negative for bytes above 127; hence the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto sessionId = eStringValue("session_id", tokens);
    if (!sessionId) {
        log("Failed to parse e string: couldn't find session_id in " + line);
        return std::nullopt;
    }
    LineReader reader(tokens, line);
    return buildRecord(name, TelemetryEventHeader{name, *timestamp, 0, *sessionId}, reader);
}

std::optional<std::string> convertLegacyBatch(std::string_view text,
                                              const std::function<double()>& nowSince1970) {
    TelemetrySendEventContainer container;
    std::size_t start = 0;
    // start may equal the size: that happens after a final newline, where the last line is empty
    // and gets skipped.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        const auto line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty()) {
            const auto eventId = host::UUID::random();
            auto record = parseEString(line);
            const double now = nowSince1970();
            if (record) {
                container.events.push_back(
                    TelemetrySendEvent{eventId.uuidString(), "game_event", "1.0.0", *record, now});
            } else {
                log("Failed to parse e string: skipping it " + std::string(line));
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (container.events.empty()) {
        log("Batch ignored because it was empty");
        return std::nullopt;
    }
    std::string body = host::encodeJson(container, telemetryJsonOptions());
    log("The json from e-string was: " + body);
    return body;
}

std::optional<host::HttpRequest> makeTelemetryRequest(const TelemetrySavedBatch& batch,
                                                      const TelemetryBatchManager& manager,
                                                      const TelemetryProductInfo&,
                                                      const TelemetryEndpoint& endpoint) {
    const auto path = manager.fileOf(batch.number());
    const std::string number = std::to_string(batch.number());
    std::error_code error;
    std::string text;
    // With an error code, exists does not throw. A missing file gives false and no error and ends
    // as an empty batch; an error means the file's state is unknown, so the batch must not be
    // settled as empty.
    if (std::filesystem::exists(path, error)) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
        // An empty file sets the fail bit on contents, not on file, so it passes this test and is
        // handled as an empty batch. A file that did not open is caught here.
        if (!file || file.bad()) {
            throw TelemetryBatchReadError("could not read batch " + number);
        }
        text = contents.str();
    } else if (error) {
        throw TelemetryBatchReadError("could not reach batch " + number);
    }
    if (text.empty()) {
        log("Empty batch number " + number + " - will not be submitted");
        return std::nullopt;
    }
    std::optional<std::string> body;
    if (text.front() == 'E') {
        try {
            // An exception from the conversion becomes an empty result: to the caller the batch
            // has nothing to send, and it does not count as a read failure, which would throw.
            body = convertLegacyBatch(text, [] { return host::Date::now().timeIntervalSince1970(); });
        } catch (const std::exception&) {
            return std::nullopt;
        }
    } else if (text.front() == '{') {
        body = wrapV2Batch(text, host::Date::now().timeIntervalSince1970());
    } else {
        log("Unable to determine batch number " + number + " type, firstChar was Optional(\"" +
            std::string(1, text.front()) + "\") - will not be submitted");
        return std::nullopt;
    }
    if (!body) {
        return std::nullopt;
    }
    host::HttpRequest request;
    request.method = "POST";
    request.url = endpoint.eventsUrl();
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", endpoint.authorization}};
    request.body = std::move(*body);
    request.timeoutSeconds = 60;
    return request;
}

} // namespace platform
