/*
 * Turns the configuration's enum values into names and folds a whole configuration into one hash.
 * The theme and capture names feed the analytics form of a configuration. The hash covers the same
 * four fields that equality compares, so equal configurations hash alike.
 */
#include "games/checkers/rules/CheckersGameConfiguration.hpp"

#include "platform/foundation/CaseTable.hpp"

#include <functional>

namespace checkers {

std::string_view caseName(CheckersForcedCapture value) {
    return value == CheckersForcedCapture::mustCaptureIfPossible ? "mustCaptureIfPossible"
                                                                 : "mayCaptureIfPossible";
}

std::string_view caseName(CheckersTheme value) {
    static constexpr platform::CaseTable<CheckersTheme, std::string_view, 3> names{
        {"classic", "wood", "traditional"}, /*fallback: wood*/ 1};
    return names[value];
}

std::string_view caseName(CheckersSupportedDraw value) {
    return value == CheckersSupportedDraw::fourtyMoveDraw ? "fourtyMoveDraw" : "threeRepeatedStatesDraw";
}

CheckersConfigurationAnalyticsData CheckersGameConfiguration::analyticsData() const {
    return {*this};
}

std::size_t hashValue(const CheckersGameConfiguration& configuration) {
    auto combine = [](std::size_t seed, std::size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    };
    std::size_t seed = std::hash<std::int64_t>{}(configuration.playerSlotCount);
    seed = combine(seed, static_cast<std::size_t>(configuration.forcedCaptures));
    seed = combine(seed, static_cast<std::size_t>(configuration.theme));
    // Order-independent over the set.
    std::size_t draws = 0;
    for (CheckersSupportedDraw draw : configuration.supportedDraws) {
        // The offset matters where std::hash<int> returns its argument: without it the first draw
        // rule, whose value is 0, would contribute nothing and a set holding only that rule would
        // hash like an empty one.
        draws ^= std::hash<int>{}(static_cast<int>(draw) + 0x51);
    }
    return combine(seed, draws);
}

} // namespace checkers
