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

namespace platform {

namespace {

void log(const std::string& message) {
    logMessage(message, LogCategory::telemetry);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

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
    if (text.find_first_of(".eE") == std::string::npos && text.find_first_not_of("-0123456789") == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string wrapV2Batch(std::string_view text, double nowSince1970) {
    const std::string patched = replaceAll(std::string(text), "\"send_timestamp\" : 0,",
                                           "\"send_timestamp\" : " + shortestDoubleText(nowSince1970) + ",");
    std::string body = "{ \"events\" : [ " + patched + "] }";
    log("The json from V2 was: " + body);
    return body;
}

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
        if (token.starts_with(prefix) && token.size() > prefix.size()) {
            const char first = token[prefix.size()];
            if (first == '0') {
                return false;
            }
            if (first == '1') {
                return true;
            }
            log(std::string("Failed to get bool property when parsin e-string. Expected 0 or 1 but found ") + first);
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
    LineReader(const std::vector<std::string>& tokens, const std::string& line) : tokens_(tokens), line_(line) {}

    bool ok() const { return ok_; }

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

template <class R> void fillGameTypeEvent(R& record, LineReader& read) {
    record.device = read.device();
    record.game_type = read.text("game_type");
    record.first_session_ever = read.boolean("first_session_ever");
}

std::optional<TelemetrySendEventData> buildRecord(const std::string& name, TelemetryEventHeader header,
                                                  LineReader& read) {
    auto finish = [&](auto record) -> std::optional<TelemetrySendEventData> {
        if (!read.ok()) {
            return std::nullopt;
        }
        return TelemetrySendEventData(std::move(record));
    };
    if (name == "menu_open" || name == "rules_open" || name == "i_os_ar_on" || name == "options_menu_env_open") {
        TelemetryGameTypeEventFields fields{header, {}, {}, false};
        fillGameTypeEvent(fields, read);
        if (name == "menu_open") return finish(TelemetrySendEventDataMenuOpen{fields});
        if (name == "rules_open") return finish(TelemetrySendEventDataRulesOpen{fields});
        if (name == "i_os_ar_on") return finish(TelemetrySendEventDataiOSArOn{fields});
        return finish(TelemetrySendEventDataOptionsMenuEnvOpen{fields});
    }
    if (name == "theme_settings_open") {
        TelemetrySendEventDataThemeSettingsOpen r;
        r.header = header;
        r.device = read.device();
        r.context = read.text("context");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    if (name == "matchtype_select") {
        TelemetrySendEventDataMatchtypeSelect r;
        r.header = header;
        r.device = read.device();
        r.game_type = read.text("game_type");
        r.match_type = read.text("match_type");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    if (name == "match_start") {
        TelemetrySendEventDataMatchStart r;
        r.header = header;
        r.device = read.device();
        r.room = read.text("room");
        r.game_count = read.integer("game_count");
        r.game_type = read.text("game_type");
        r.game_mode = read.text("game_mode");
        r.theme = read.text("theme");
        r.seatassignment_duration = read.integer("seatassignment_duration");
        r.players_from_start = read.integer("players_from_start");
        r.ai_players = read.integer("ai_players");
        r.ai_difficulty = read.text("ai_difficulty");
        r.origin = read.text("origin");
        r.first_session_ever = read.boolean("first_session_ever");
        r.was_state_restored = false;
        return finish(r);
    }
    if (name == "match_end") {
        TelemetrySendEventDataMatchEnd r;
        r.header = header;
        r.device = read.device();
        r.room = read.text("room");
        r.game_count = read.integer("game_count");
        r.game_type = read.text("game_type");
        r.game_mode = read.text("game_mode");
        r.result = read.text("result");
        r.players_till_end = read.integer("players_till_end");
        r.ai_players = read.integer("ai_players");
        r.game_duration = read.integer("game_duration");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    if (name == "matchmaking_end") {
        TelemetrySendEventDataMatchmakingEnd r;
        r.header = header;
        r.device = read.device();
        r.game_type = read.text("game_type");
        r.waiting_time = read.integer("waiting_time");
        r.was_timeout = read.boolean("was_timeout");
        r.outcome = read.boolean("outcome");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    if (name == "i_os_ar_off") {
        TelemetrySendEventDataiOSArOff r;
        r.header = header;
        r.device = read.device();
        r.game_type = read.text("game_type");
        r.ar_duration = read.integer("ar_duration");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    if (name == "vision_env_on") {
        TelemetrySendEventDataOptionsVisionEnvOn r;
        r.header = header;
        r.context = read.text("context");
        r.vision_env_volume_duration = read.integer("vision_env_volume_duration");
        r.vision_env_volume_no_table_duration = read.integer("vision_env_volume_no_table_duration");
        r.vision_env_library_duration = read.integer("vision_env_library_duration");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    if (name == "session_end") {
        TelemetrySendEventDataSessionEnd r;
        r.header = header;
        r.session_duration = read.integer("session_duration");
        r.device = read.device();
        r.game_type = read.text("game_type");
        r.ar_duration = read.integer("ar_duration");
        r.vision_env_volume_duration = read.integer("vision_env_volume_duration");
        r.vision_env_volume_no_table_duration = read.integer("vision_env_volume_no_table_duration");
        r.vision_env_library_duration = read.integer("vision_env_library_duration");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    if (name == "asyn_chess_match_start") {
        TelemetrySendEventDataAsynChessMatchStart r;
        r.header = header;
        r.device = read.device();
        r.theme = read.text("theme");
        r.game_status = read.text("game_status");
        r.player_count = read.integer("player_count");
        r.active_async_games_count = read.integer("active_async_games_count");
        r.playable_async_games_count = read.integer("playable_async_games_count");
        r.first_session_ever = read.boolean("first_session_ever");
        r.game_count = read.integer("game_count");
        r.origin = read.text("origin");
        r.room = read.text("room");
        return finish(r);
    }
    if (name == "asyn_chess_turn_end") {
        TelemetrySendEventDataAsynChessTurnEnd r;
        r.header = header;
        r.device = read.device();
        r.game_status = read.text("game_status");
        r.player_count = read.integer("player_count");
        r.active_async_games_count = read.integer("active_async_games_count");
        r.playable_async_games_count = read.integer("playable_async_games_count");
        r.first_session_ever = read.boolean("first_session_ever");
        r.game_count = read.integer("game_count");
        r.game_duration = read.integer("game_duration");
        r.theme = read.text("theme");
        r.room = read.text("room");
        return finish(r);
    }
    if (name == "aync_chess_matchtype_select") {
        TelemetrySendEventDataAyncChessMatchtypeSelect r;
        r.header = header;
        r.device = read.device();
        r.async_match_type = read.text("async_match_type");
        r.active_async_games_count = read.integer("active_async_games_count");
        r.playable_async_games_count = read.integer("playable_async_games_count");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    if (name == "error") {
        TelemetrySendEventDataError r;
        r.header = header;
        r.device = read.device();
        r.error_message = read.text("error_message");
        r.error_id = read.text("error_id");
        r.first_session_ever = read.boolean("first_session_ever");
        return finish(r);
    }
    log("Failed to parse e string: unknown event_name " + name);
    return std::nullopt;
}

} // namespace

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

std::optional<std::string> convertLegacyBatch(std::string_view text, const std::function<double()>& nowSince1970) {
    TelemetrySendEventContainer container;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        const auto line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty()) {
            const auto eventId = host::UUID::random();
            auto record = parseEString(line);
            const double now = nowSince1970();
            if (record) {
                container.events.push_back(TelemetrySendEvent{eventId.uuidString(), "game_event", "1.0.0", *record, now});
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
    if (std::filesystem::exists(path, error)) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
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
