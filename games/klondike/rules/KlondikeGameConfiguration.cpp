/*
 * Reads and writes configurations and their updates as keyed data, and applies one update to a
 * configuration. Decoding a configuration collects the fields first and then assigns a newly built
 * value, while apply changes a copy and leaves its argument alone.
 */
#include "games/klondike/rules/KlondikeGameConfiguration.hpp"

#include "host/json/NamedCases.hpp"

namespace klondike {

namespace {
// Missing and null both take the default.
template <class T>
T decodeOrDefault(const host::KeyedDecodingContainer& keyed, std::string_view key, T fallback) {
    // contains is asked first, so decodeNil sees only keys that are present. A present value of
    // the wrong kind goes on to decode rather than taking the fallback here.
    if (!keyed.contains(key) || keyed.decodeNil(key)) {
        return fallback;
    }
    return keyed.decode<T>(key);
}
} // namespace

void encodeCoded(host::Encoder& encoder, const KlondikeConfigurationAnalyticsData& data) {
    auto keyed = encoder.keyed();
    keyed.encode("klondike_config_theme", cards::id(data.config.theme));
    keyed.encode("klondike_config_gamemode", analyticsText(data.config.gameMode));
    keyed.encode("klondike_config_initial_difficulty", data.config.initialDifficulty.textValue());
    keyed.encode("klondike_config_scoring", analyticsText(data.config.scoring));
    keyed.encode("klondike_config_single_click_mode", analyticsText(data.config.singleClickMode));
}

void encodeCoded(host::Encoder& encoder, const KlondikeGameConfiguration& configuration) {
    auto keyed = encoder.keyed();
    keyed.encode("theme", configuration.theme);
    keyed.encode("gameMode", configuration.gameMode);
    keyed.encode("initialDifficulty", configuration.initialDifficulty);
    keyed.encode("scoring", configuration.scoring);
    keyed.encode("singleClickMode", configuration.singleClickMode);
}

void decodeCoded(const host::Decoder& decoder, KlondikeGameConfiguration& configuration) {
    auto keyed = decoder.keyed();
    const auto theme = keyed.decode<cards::CardAssetDatabase::Theme>("theme");
    const auto gameMode = keyed.decode<KlondikeGameMode>("gameMode");
    // A missing difficulty reads as any, although a default-constructed configuration has easy.
    const auto difficulty =
        decodeOrDefault(keyed, "initialDifficulty", KlondikeDifficulty{KlondikeDifficulty::any{}});
    const auto scoring = decodeOrDefault(keyed, "scoring", KlondikeScoringSystem::none);
    const auto singleClickMode = decodeOrDefault(keyed, "singleClickMode", KlondikeSingleClickMode::autoMove);
    // The constructor leaves the seat count at 1, whatever the target held before.
    configuration = KlondikeGameConfiguration(theme, gameMode, difficulty, scoring, singleClickMode);
}

KlondikeGameConfiguration
KlondikeGameConfigurationUpdate::apply(const KlondikeGameConfiguration& configuration) const {
    KlondikeGameConfiguration copy = configuration;
    // A seat or bot update matches none of these branches and falls through.
    if (const auto* t = std::get_if<ThemeChange>(&value)) {
        copy.theme = t->_0;
    } else if (const auto* g = std::get_if<GameModeChange>(&value)) {
        copy.gameMode = g->_0;
    } else if (const auto* d = std::get_if<InitialDifficultyChange>(&value)) {
        copy.initialDifficulty = d->_0;
    } else if (const auto* s = std::get_if<ScoringSystemChange>(&value)) {
        copy.scoring = s->_0;
    } else if (const auto* c = std::get_if<SingleClickModeChange>(&value)) {
        copy.singleClickMode = c->_0;
    }
    // Runs for each kind of update, so a copy that came in with another seat count leaves with 1.
    copy.numberOfPlayerSlotsValue = 1;
    return copy;
}

namespace {
// The names stand in the order of the variant's alternatives, which is what ties a name to its
// type. A new case goes in at the same place in both lists, and the count of 7 rises with it.
constexpr host::NamedCases<7> updateCases{"KlondikeGameConfigurationUpdate",
                                          {"theme", "playerSlots", "gameMode", "initialDifficulty",
                                           "scoringSystem", "singleClickMode", "aiDifficulty"}};
} // namespace

void encodeCoded(host::Encoder& encoder, const KlondikeGameConfigurationUpdate& update) {
    updateCases.encode(encoder, update.value);
}

void decodeCoded(const host::Decoder& decoder, KlondikeGameConfigurationUpdate& update) {
    updateCases.decode(decoder, update.value);
}

} // namespace klondike
