#include "games/checkers/rules/CheckersGameConfiguration.hpp"

#include <functional>

namespace checkers {

std::string_view caseName(CheckersForcedCapture value) {
    return value == CheckersForcedCapture::mustCaptureIfPossible ? "mustCaptureIfPossible"
                                                                 : "mayCaptureIfPossible";
}

std::string_view caseName(CheckersTheme value) {
    switch (value) {
    case CheckersTheme::classic:
        return "classic";
    case CheckersTheme::wood:
        return "wood";
    case CheckersTheme::traditional:
        return "traditional";
    }
    return "wood";
}

std::string_view caseName(CheckersSupportedDraw value) {
    return value == CheckersSupportedDraw::fourtyMoveDraw ? "fourtyMoveDraw" : "threeRepeatedStatesDraw";
}

std::optional<CheckersForcedCapture> forcedCaptureWithCode(std::int64_t code) {
    for (CheckersForcedCapture value : allForcedCaptures) {
        if (static_cast<std::int64_t>(value) == code)
            return value;
    }
    return std::nullopt;
}

std::optional<CheckersTheme> themeWithCode(std::int64_t code) {
    for (CheckersTheme value : allCheckersThemes) {
        if (static_cast<std::int64_t>(value) == code)
            return value;
    }
    return std::nullopt;
}

std::optional<CheckersSupportedDraw> supportedDrawNamed(std::string_view name) {
    for (CheckersSupportedDraw value :
         {CheckersSupportedDraw::fourtyMoveDraw, CheckersSupportedDraw::threeRepeatedStatesDraw}) {
        if (caseName(value) == name)
            return value;
    }
    return std::nullopt;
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
        draws ^= std::hash<int>{}(static_cast<int>(draw) + 0x51);
    }
    return combine(seed, draws);
}

} // namespace checkers
