#include "games/wordgame/rules/Configuration.hpp"

#include "platform/foundation/DailyPeriods.hpp"

namespace wordgame {

void encodeCoded(host::Encoder& encoder, const Configuration& c) {
    auto object = encoder.keyed();
    object.encode("numberOfPlayerSlots", c.playerSlotCount);
    object.encode("theme", c.theme);
    object.encode("language", c.language);
    object.encode("keySetup", c.keySetup);
    object.encode("gameMode", c.gameMode);
}

void decodeCoded(const host::Decoder& decoder, Configuration& c) {
    const auto object = decoder.keyed();
    Configuration read;
    object.decode("numberOfPlayerSlots", read.playerSlotCount);
    object.decode("theme", read.theme);
    object.decode("language", read.language);
    object.decode("keySetup", read.keySetup);
    object.decode("gameMode", read.gameMode);
    c = read;
}

ConfigurationAnalyticsData Configuration::analyticsData() const {
    return {*this};
}

void encodeCoded(host::Encoder& encoder, const ConfigurationAnalyticsData& data) {
    auto object = encoder.keyed();
    object.encode("wordgame_config_language", languageCode(data.config.language));
    object.encode("wordgame_config_theme", "standard");
    object.encode("wordgame_config_daynumber", data.config.dayNumber());
}

Configuration dailyConfiguration(Language language, host::Date now) {
    Configuration configuration;
    configuration.language = language;
    configuration.gameMode = GameMode::dailyOf(platform::DailyPeriods::dayNumber(now));
    return configuration;
}

Configuration ConfigurationUpdate::apply(const Configuration& configuration) const {
    Configuration updated = configuration;
    if (const auto* change = std::get_if<language>(&value)) {
        updated.language = change->_0;
        updated.playerSlotCount = 1;
    }
    return updated;
}

} // namespace wordgame

std::size_t std::hash<wordgame::Configuration>::operator()(const wordgame::Configuration& c) const noexcept {
    std::size_t h = std::hash<std::int64_t>{}(c.playerSlotCount);
    for (std::int64_t part : {static_cast<std::int64_t>(c.theme), static_cast<std::int64_t>(c.language),
                              static_cast<std::int64_t>(c.keySetup), c.dayNumber()})
        h = h * 1000003u ^ std::hash<std::int64_t>{}(part);
    return h;
}
