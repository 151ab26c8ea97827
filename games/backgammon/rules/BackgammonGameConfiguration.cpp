/*
 * Applies updates to a match configuration and codes configurations, updates and their analytics
 * form through the host encoder and decoder. An update carries one change in its variant; apply
 * returns a changed copy and leaves its argument alone. The seat count is pinned both in apply and
 * on decoding, so neither path can bring in another one. Analytics are only written, with readable
 * names in place of raw numbers.
 */
#include "games/backgammon/rules/BackgammonGameConfigurationUpdate.hpp"

#include "host/json/CaseCoding.hpp"
#include "host/json/NamedCases.hpp"

namespace backgammon {

namespace {

// The names follow the order of the variant's alternatives, PlayerSlots first and Theme last, so
// the two lists have to change together.
constexpr host::NamedCases<4> updateCases{"BackgammonGameConfigurationUpdate",
                                          {"playerSlots", "doublingCube", "matchScore", "theme"}};
// Indexed by the raw value of BackgammonMatchScore, so the order must follow the enum: seven has
// raw value 3 and gives "7". The index is not checked.
constexpr std::array<std::string_view, 6> matchScoreTexts{"1", "3", "5", "7", "11", "15"};

} // namespace

HOST_CODABLE(BackgammonGameConfigurationUpdate::DoublingCube, _0)
HOST_CODABLE(BackgammonGameConfigurationUpdate::MatchScore, _0)
HOST_CODABLE(BackgammonGameConfigurationUpdate::Theme, _0)

BackgammonConfigurationAnalyticsData BackgammonGameConfiguration::analyticsData() const {
    return {*this};
}

BackgammonGameConfiguration
BackgammonGameConfigurationUpdate::apply(const BackgammonGameConfiguration& configuration) const {
    BackgammonGameConfiguration next = configuration;
    // The variant holds a single alternative, so at most one branch runs. A playerSlots or theme
    // update matches neither: playerSlots(4) comes back with cube and score as they were and 2
    // seats.
    if (const auto* cube = std::get_if<DoublingCube>(&value)) {
        next.doublingCube = cube->_0;
    }
    if (const auto* score = std::get_if<MatchScore>(&value)) {
        next.matchScore = score->_0;
    }
    next.playerSlotCount = 2;
    next.theme = BackgammonTheme::classic;
    return next;
}

void encodeCoded(host::Encoder& encoder, BackgammonDoublingCubeUse value) {
    host::encodeRawIntEnum(encoder, value);
}

void decodeCoded(const host::Decoder& decoder, BackgammonDoublingCubeUse& value) {
    value = host::decodeRawIntEnum(decoder, allDoublingCubeUses, "BackgammonDoublingCubeUse");
}

void encodeCoded(host::Encoder& encoder, BackgammonTheme value) {
    host::encodeRawIntEnum(encoder, value);
}

void decodeCoded(const host::Decoder& decoder, BackgammonTheme& value) {
    value = host::decodeRawIntEnum(decoder, allBackgammonThemes, "BackgammonTheme");
}

void encodeCoded(host::Encoder& encoder, const BackgammonGameConfiguration& configuration) {
    auto container = encoder.keyed();
    container.encode("doublingCube", configuration.doublingCube);
    container.encode("theme", configuration.theme);
    container.encode("matchScore", configuration.matchScore);
}

void decodeCoded(const host::Decoder& decoder, BackgammonGameConfiguration& configuration) {
    auto container = decoder.keyed();
    configuration.playerSlotCount = 2;
    configuration.doublingCube = container.decodeIfPresent<BackgammonDoublingCubeUse>("doublingCube")
                                     .value_or(BackgammonDoublingCubeUse::disabled);
    // No default stands in for these two keys, unlike the cube above.
    configuration.theme = container.decode<BackgammonTheme>("theme");
    configuration.matchScore = container.decode<BackgammonMatchScore>("matchScore");
}

void encodeCoded(host::Encoder& encoder, const BackgammonConfigurationAnalyticsData& data) {
    auto container = encoder.keyed();
    // BackgammonTheme has classic as its one value, so the name is fixed; a second theme would
    // need a lookup here.
    container.encode("backgammon_config_theme", std::string("classic"));
    container.encode("backgammon_config_doubling_cube",
                     std::string(data.config.doublingCube == BackgammonDoublingCubeUse::enabled
                                     ? "doublingCubeEnabled"
                                     : "doublingCubeDisabled"));
    container.encode("backgammon_config_match_score",
                     std::string(matchScoreTexts[static_cast<std::size_t>(data.config.matchScore)]));
}

void encodeCoded(host::Encoder& encoder, const BackgammonGameConfigurationUpdate& update) {
    updateCases.encode(encoder, update.value);
}

void decodeCoded(const host::Decoder& decoder, BackgammonGameConfigurationUpdate& update) {
    updateCases.decode(decoder, update.value);
}

} // namespace backgammon
