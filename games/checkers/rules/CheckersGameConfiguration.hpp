#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

namespace checkers {

// Whether a player who can capture must capture. The integer codes are the JSON form.
enum class CheckersForcedCapture : std::int64_t { mustCaptureIfPossible = 0, mayCaptureIfPossible = 1 };
inline constexpr std::array<CheckersForcedCapture, 2> allForcedCaptures{
    CheckersForcedCapture::mustCaptureIfPossible, CheckersForcedCapture::mayCaptureIfPossible};

// The board and piece asset set. The integer codes are the JSON form.
enum class CheckersTheme : std::int64_t { classic = 0, wood = 1, traditional = 2 };
inline constexpr std::array<CheckersTheme, 3> allCheckersThemes{CheckersTheme::classic, CheckersTheme::wood,
                                                                CheckersTheme::traditional};

// The draw rules a match may play with; coded by case name.
enum class CheckersSupportedDraw { fourtyMoveDraw, threeRepeatedStatesDraw };

std::string_view caseName(CheckersForcedCapture value);
std::string_view caseName(CheckersTheme value);
std::string_view caseName(CheckersSupportedDraw value);

struct CheckersConfigurationAnalyticsData;

// The rules and looks of one match. Checkers always has two seats.
struct CheckersGameConfiguration {
    using AnalyticsData = CheckersConfigurationAnalyticsData;

    // Never coded: a decoded configuration always has 2.
    std::int64_t playerSlotCount = 2;
    CheckersForcedCapture forcedCaptures = CheckersForcedCapture::mayCaptureIfPossible;
    CheckersTheme theme = CheckersTheme::wood;
    std::set<CheckersSupportedDraw> supportedDraws{CheckersSupportedDraw::threeRepeatedStatesDraw};

    std::int64_t numberOfPlayerSlots() const { return playerSlotCount; }
    CheckersConfigurationAnalyticsData analyticsData() const;

    friend bool operator==(const CheckersGameConfiguration&, const CheckersGameConfiguration&) = default;
};

// The configuration part of match analytics: the theme and the capture rule by name.
struct CheckersConfigurationAnalyticsData {
    static constexpr const char* themeKey = "checkers_config_theme";
    static constexpr const char* forcedCaptureKey = "checkers_config_forced_capture";

    CheckersGameConfiguration config;
};

std::size_t hashValue(const CheckersGameConfiguration& configuration);

} // namespace checkers
