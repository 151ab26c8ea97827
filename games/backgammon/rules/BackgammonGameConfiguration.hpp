#pragma once

#include <cstdint>

namespace host {
class Encoder;
class Decoder;
} // namespace host

namespace backgammon {

enum class BackgammonDoublingCubeUse : std::uint8_t { disabled = 0, enabled = 1 };
enum class BackgammonTheme : std::uint8_t { classic = 0 };
enum class BackgammonMatchScore : std::uint8_t { one, three, five, seven, eleven, fifteen };

// Points that win the match: 1, 3, 5, 7, 11 or 15.
constexpr int matchTarget(BackgammonMatchScore score)
{
    constexpr int targets[] = {1, 3, 5, 7, 11, 15};
    return targets[static_cast<int>(score)];
}

// The match configuration the rules play by.
struct BackgammonGameConfiguration {
    std::int64_t numberOfPlayerSlots = 2;
    BackgammonDoublingCubeUse doublingCube = BackgammonDoublingCubeUse::disabled;
    BackgammonTheme theme = BackgammonTheme::classic;
    BackgammonMatchScore matchScore = BackgammonMatchScore::one;

    friend bool operator==(const BackgammonGameConfiguration& a, const BackgammonGameConfiguration& b)
    {
        return a.numberOfPlayerSlots == b.numberOfPlayerSlots && a.doublingCube == b.doublingCube &&
               a.matchScore == b.matchScore;
    }
};

// {"three": {}}.
void encodeCoded(host::Encoder& encoder, const BackgammonMatchScore& score);
void decodeCoded(const host::Decoder& decoder, BackgammonMatchScore& score);

} // namespace backgammon
