#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/json/UUID.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/PlayerIconFrame.hpp"

#include <cstdint>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace ui {

// One player's column of an end-of-match table: a value per scoring line (keyed by the line's
// name, matched by displayed text), the player's colour and avatar, and the total of all values.
struct PlayerResult {
    using Icon = std::variant<host::ui::Image, AsyncImageView>;
    using Results = std::vector<std::pair<platform::QFString, std::int64_t>>;

    Results result;
    host::Rgba color;
    std::int64_t totalResult = 0;
    Icon icon;
    host::UUID id;

    // The form every end screen uses: a fresh id.
    PlayerResult(host::Rgba color, AsyncImageView icon, Results result);
    static PlayerResult initWithImage(host::Rgba color, host::ui::Image image, Results result, host::UUID id);

    // The player's value for a line, when the map has one.
    std::optional<std::int64_t> valueFor(const platform::QFString& row) const;

private:
    PlayerResult(host::Rgba color, Icon icon, Results result, host::UUID id);
};

enum class HighLigthMode { maxValue, minValue };

namespace TableViewConstants {
inline constexpr double columnWidth = 56; // every player column, and the header's height
inline constexpr double rowHeight = 45;   // the least height of a row
} // namespace TableViewConstants

// The columns whose total is the highest (maxValue) or lowest (minValue), ascending; ties give all.
std::vector<int> winningPlayersIndexes(const std::vector<PlayerResult>& players, HighLigthMode mode);

// Avatars at the right, one column per player.
host::ui::View TableHeader(const std::vector<PlayerResult>& matchResult, double columnWidth);
// A row's name at the left, one cell per player at the right, a thin rule on top.
host::ui::View TableRow(const platform::QFString& rowName,
                        const std::vector<platform::QFString>& playerResults, double columnWidth,
                        double rowHeight);

// Rows of cells that scroll once they outgrow the space, with a cue at each edge rows lie beyond;
// the first row is shaded. Identified "scoretable.rows", each row "scoretable.row.<index>".
struct TableBody {
    std::vector<platform::QFString> rowOrder;
    std::vector<std::vector<platform::QFString>> rowResultsToRender;
    double columnWidth = TableViewConstants::columnWidth;
    double rowHeight = TableViewConstants::rowHeight;

    static TableBody initFromResults(const std::vector<platform::QFString>& rowOrder,
                                     const std::vector<PlayerResult>& players, double columnWidth,
                                     double rowHeight);
    // Per row, per player: the value as a grouped number, or "N/A" when the player has none.
    static std::vector<std::vector<platform::QFString>>
    makeRowResults(const std::vector<platform::QFString>& rowOrder, const std::vector<PlayerResult>& players);
    host::ui::View body() const;
};

// The totals row: "Total", then each player's total, the highlighted ones enlarged.
host::ui::View TableTotal(const std::vector<PlayerResult>& matchResult,
                          const std::set<int>& highlightPlayersIndexes, double columnWidth);
// A soft glow over one column, `columnOffset` columns from the right edge.
host::ui::View ColumnHighlight(double columnOffset, double columnWidth);

// Header, rows and totals; the winners' columns glow and their totals are enlarged.
struct PlayersScoreTable {
    std::vector<platform::QFString> rowOrder;
    std::vector<PlayerResult> matchResult;
    int nPlayerCount = 0;
    std::vector<int> winningPlayersIndexes;

    PlayersScoreTable(std::vector<platform::QFString> rowOrder, std::vector<PlayerResult> matchResult,
                      HighLigthMode mode);
    host::ui::View body() const;
};

// Header and rows without totals; the caller names the glowing columns.
struct PlayersStatisticsTable {
    std::vector<platform::QFString> rowOrder;
    std::vector<PlayerResult> playersResult;
    std::vector<int> playerHightlightIndexes;
    int nPlayerCount = 0;

    PlayersStatisticsTable(std::vector<platform::QFString> rowOrder, std::vector<PlayerResult> playersResult,
                           std::vector<int> highlightIndexes);
    host::ui::View body() const;
};

} // namespace ui
