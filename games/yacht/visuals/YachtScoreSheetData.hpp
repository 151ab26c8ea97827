#pragma once

#include "games/yacht/assets/YachtScoreSheetTemplates.hpp"
#include "games/yacht/rules/YachtCategory.hpp"
#include "games/yacht/visuals/YachtScoresheetPlayerIcon.hpp"

#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Rgba.hpp"
#include "host/scene/TextureResource.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yacht {

// Everything the score pad shows: the seats' columns and sheets, the seat on turn with what its
// dice would give in each open category, and whether the player here may choose one now.
struct YachtScoreSheetData {
    // The header of every seat's column, in seat order.
    std::vector<YachtScoresheetPlayerIcon> columns;
    std::map<std::int64_t, YachtScoreSheet> scores;
    std::optional<std::int64_t> activeSeat;
    // Points of the open categories for the active seat; empty before its first throw. Not drawn
    // on the page: the pad shows them as labels over the cells.
    std::map<YachtCategory, std::int64_t> possibleScores;
    // Whether the player here may choose a category now (the open cells then invite a click).
    bool pressable = false;
    std::optional<std::int64_t> latestSeat;
    std::optional<YachtCategory> latestCategory;
    // The user's language reads right to left: the seats' columns run from the right, the
    // categories' names stand on the right.
    bool rightToLeft = false;
    // The empty page and the header frame the page is drawn on; none: plain paper (a table
    // without its assets).
    std::shared_ptr<const YachtScoreSheetTemplates> templates;
    friend bool operator==(const YachtScoreSheetData&, const YachtScoreSheetData&) = default;
};

// The page's layout in texture pixels, shared by the drawing and the pad's click rows.
struct YachtScoreSheetLayout {
    static constexpr int width = 680;
    static constexpr int height = 996;
    static constexpr double titleBottom = 92;
    static constexpr double headerBottom = 160;
    static constexpr double rowHeight = 58;
    static constexpr double sectionGap = 14; // between sixes and the combinations
    static constexpr double nameColumnWidth = 330;

    // The top edge of a category's row.
    static double rowTop(YachtCategory category);
    static double totalTop();
    // A seat's column among `columns` columns.
    static double columnWidth(std::size_t columns);
    static double columnLeft(std::size_t columns, std::size_t seat);
    // Where a box of the left-to-right page lies on a page of either direction.
    static double mirroredX(double x, double boxWidth, bool rightToLeft) {
        return rightToLeft ? width - x - boxWidth : x;
    }
};

// Draws the page's colour. An empty bitmap means it could not be drawn (no raster surface).
// A right-to-left page comes mirrored, as the pad model for those languages maps it mirrored.
host::RgbaBitmap drawScoreSheet(const YachtScoreSheetData& data);

// The page's other four channels: the empty page's, with the seats' pictures and their golden
// frames drawn in (the frames shine, the pictures glow a little so they read in the shade).
struct YachtScoreSheetChannels {
    host::RgbaBitmap metallic, normal, roughness, emissive;
};
// Empty bitmaps when a channel could not be drawn.
YachtScoreSheetChannels drawScoreSheetChannels(const YachtScoreSheetData& data);

} // namespace yacht
