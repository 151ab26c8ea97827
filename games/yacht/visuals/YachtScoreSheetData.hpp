#pragma once

#include "games/yacht/rules/YachtCategory.hpp"

#include "host/graphics/Rgba.hpp"
#include "host/scene/TextureResource.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace yacht {

// One seat's column on the score pad.
struct YachtScoreSheetColumn {
    std::string label; // at most two characters: "You", a bot's initial
    host::Rgba color;
    friend bool operator==(const YachtScoreSheetColumn&, const YachtScoreSheetColumn&) = default;
};

// Everything the score pad shows: the seats' columns and sheets, the seat on turn with what its
// dice would give in each open category, and whether the player here may choose one now.
struct YachtScoreSheetData {
    std::vector<YachtScoreSheetColumn> columns;
    std::map<std::int64_t, YachtScoreSheet> scores;
    std::optional<std::int64_t> activeSeat;
    // Points of the open categories for the active seat; empty before its first throw.
    std::map<YachtCategory, std::int64_t> possibleScores;
    // Whether the player here may choose a category now (the open cells then invite a click).
    bool pressable = false;
    std::optional<std::int64_t> latestSeat;
    std::optional<YachtCategory> latestCategory;
    friend bool operator==(const YachtScoreSheetData&, const YachtScoreSheetData&) = default;
};

// The page's layout in texture pixels, shared by the drawing and the pad's click rows.
struct YachtScoreSheetLayout {
    static constexpr int width = 680;
    static constexpr int height = 996;
    static constexpr double titleBottom = 92;
    static constexpr double headerBottom = 160;
    static constexpr double rowHeight = 58;
    static constexpr double sectionGap = 14;   // between sixes and the combinations
    static constexpr double nameColumnWidth = 330;

    // The top edge of a category's row.
    static double rowTop(YachtCategory category);
    static double totalTop();
    // A seat's column among `columns` columns.
    static double columnWidth(std::size_t columns);
    static double columnLeft(std::size_t columns, std::size_t seat);
};

// Draws the page. An empty bitmap means it could not be drawn (no raster surface).
host::RgbaBitmap drawScoreSheet(const YachtScoreSheetData& data);

} // namespace yacht
