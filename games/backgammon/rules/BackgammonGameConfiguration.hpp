#pragma once

#include "games/backgammon/rules/BackgammonHash.hpp"

#include <array>
#include <cstdint>
#include <functional>

namespace host {
class Encoder;
class Decoder;
} // namespace host

namespace backgammon {

enum class BackgammonDoublingCubeUse : std::uint8_t { disabled = 0, enabled = 1 };
enum class BackgammonTheme : std::uint8_t { classic = 0 };
enum class BackgammonMatchScore : std::uint8_t { one, three, five, seven, eleven, fifteen };

inline constexpr std::array<BackgammonDoublingCubeUse, 2> allDoublingCubeUses{
    BackgammonDoublingCubeUse::disabled, BackgammonDoublingCubeUse::enabled};
inline constexpr std::array<BackgammonTheme, 1> allBackgammonThemes{BackgammonTheme::classic};
inline constexpr std::array<BackgammonMatchScore, 6> allMatchScores{
    BackgammonMatchScore::one,   BackgammonMatchScore::three,  BackgammonMatchScore::five,
    BackgammonMatchScore::seven, BackgammonMatchScore::eleven, BackgammonMatchScore::fifteen};

// Points that win the match: 1, 3, 5, 7, 11 or 15.
constexpr int matchTarget(BackgammonMatchScore score) {
    constexpr int targets[] = {1, 3, 5, 7, 11, 15};
    return targets[static_cast<int>(score)];
}

struct BackgammonConfigurationAnalyticsData;

// The match configuration the rules play by. Backgammon always has two seats.
struct BackgammonGameConfiguration {
    using AnalyticsData = BackgammonConfigurationAnalyticsData;

    // Never coded: a decoded configuration always has 2.
    std::int64_t playerSlotCount = 2;
    BackgammonDoublingCubeUse doublingCube = BackgammonDoublingCubeUse::disabled;
    BackgammonTheme theme = BackgammonTheme::classic;
    BackgammonMatchScore matchScore = BackgammonMatchScore::one;

    std::int64_t numberOfPlayerSlots() const { return playerSlotCount; }
    BackgammonConfigurationAnalyticsData analyticsData() const;

    friend bool operator==(const BackgammonGameConfiguration& a, const BackgammonGameConfiguration& b) {
        return a.playerSlotCount == b.playerSlotCount && a.doublingCube == b.doublingCube &&
               a.matchScore == b.matchScore;
    }
};

// The configuration part of match analytics: theme, cube and match length by name.
struct BackgammonConfigurationAnalyticsData {
    BackgammonGameConfiguration config;
};

// {"three": {}}.
void encodeCoded(host::Encoder& encoder, const BackgammonMatchScore& score);
void decodeCoded(const host::Decoder& decoder, BackgammonMatchScore& score);
// {"doublingCube": 0, "theme": 0, "matchScore": {"one": {}}}; the seat count is neither written
// nor read, an absent or null "doublingCube" reads as disabled.
void encodeCoded(host::Encoder& encoder, const BackgammonGameConfiguration& configuration);
void decodeCoded(const host::Decoder& decoder, BackgammonGameConfiguration& configuration);
void encodeCoded(host::Encoder& encoder, BackgammonDoublingCubeUse value);
void decodeCoded(const host::Decoder& decoder, BackgammonDoublingCubeUse& value);
void encodeCoded(host::Encoder& encoder, BackgammonTheme value);
void decodeCoded(const host::Decoder& decoder, BackgammonTheme& value);
// {"backgammon_config_theme": "classic", "backgammon_config_doubling_cube": "doublingCubeDisabled",
//  "backgammon_config_match_score": "1"}.
void encodeCoded(host::Encoder& encoder, const BackgammonConfigurationAnalyticsData& data);

} // namespace backgammon

// Fed as equality compares: the seat count, the cube's raw value, the theme (always 0) and the
// match length's case index; configurations that compare equal hash alike.
template <> struct std::hash<backgammon::BackgammonGameConfiguration> {
    std::size_t operator()(const backgammon::BackgammonGameConfiguration& configuration) const {
        std::size_t h = std::hash<std::int64_t>{}(configuration.numberOfPlayerSlots());
        h = backgammon::mixHash(h, static_cast<std::size_t>(configuration.doublingCube));
        h = backgammon::mixHash(h, 0);
        return backgammon::mixHash(h, static_cast<std::size_t>(configuration.matchScore));
    }
};
