/*
 * Codes, builds, updates and hashes the configuration of a match. One table of keys and members
 * serves both reading and writing, so the two directions cannot drift apart. Analytics has a
 * separate, write-only form with fewer fields.
 */
#include "games/wordgame/rules/Configuration.hpp"

#include "host/json/KeyedFields.hpp"
#include "platform/foundation/DailyPeriods.hpp"

namespace wordgame {

namespace {
// The seat count is stored as "numberOfPlayerSlots".
constexpr host::KeyedFields configurationFields{
    host::keyedField("numberOfPlayerSlots", &Configuration::playerSlotCount),
    host::keyedField("theme", &Configuration::theme), host::keyedField("language", &Configuration::language),
    host::keyedField("keySetup", &Configuration::keySetup),
    host::keyedField("gameMode", &Configuration::gameMode)};
} // namespace

void encodeCoded(host::Encoder& encoder, const Configuration& c) {
    configurationFields.encode(encoder, c);
}

// Read into a copy, so that a failed read leaves the configuration as it was.
void decodeCoded(const host::Decoder& decoder, Configuration& c) {
    Configuration read;
    configurationFields.decode(decoder, read);
    c = read;
}

ConfigurationAnalyticsData Configuration::analyticsData() const {
    return {*this};
}

// Seat count, key setup and game mode's own coding are left out; the language goes as its short
// code and the day as a plain number.
void encodeCoded(host::Encoder& encoder, const ConfigurationAnalyticsData& data) {
    auto object = encoder.keyed();
    object.encode("wordgame_config_language", languageCode(data.config.language));
    object.encode("wordgame_config_theme", "standard");
    object.encode("wordgame_config_daynumber", data.config.dayNumber());
}

// Only language and day are set, the rest keeps the defaults of the type. The time is reduced to
// its day number, so two moments of one day give equal configurations.
Configuration dailyConfiguration(Language language, host::Date now) {
    Configuration configuration;
    configuration.language = language;
    configuration.gameMode = GameMode::dailyOf(platform::DailyPeriods::dayNumber(now));
    return configuration;
}

// Works on a copy and leaves the argument alone. German on day 20250 changed to French stays on
// day 20250; an update holding `nothing` returns the copy as it is.
Configuration ConfigurationUpdate::apply(const Configuration& configuration) const {
    Configuration updated = configuration;
    if (const auto* change = std::get_if<language>(&value)) {
        updated.language = change->_0;
        updated.playerSlotCount = 1;
    }
    return updated;
}

} // namespace wordgame

// Mixes the same five fields that equality compares, so equal configurations hash alike.
// Multiplying before each xor makes the result depend on the order of the parts.
std::size_t std::hash<wordgame::Configuration>::operator()(const wordgame::Configuration& c) const noexcept {
    std::size_t h = std::hash<std::int64_t>{}(c.playerSlotCount);
    for (std::int64_t part : {static_cast<std::int64_t>(c.theme), static_cast<std::int64_t>(c.language),
                              static_cast<std::int64_t>(c.keySetup), c.dayNumber()})
        h = h * 1000003u ^ std::hash<std::int64_t>{}(part);
    return h;
}
