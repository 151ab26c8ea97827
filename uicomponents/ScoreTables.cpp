/*
 * Turns players' results into score tables with one column per player: avatars on top, rows of
 * numbers below, and, in the match table, a line of totals. Results are summed when a player's
 * record is made, the match table finds its winners in its constructor, and the bodies only lay
 * out what is stored. Header, rows, totals and glows are separate views that line up because each
 * puts flexible space on the left and columns of one shared width on the right. They must
 * therefore be given the same width and the same player order.
 */
#include "uicomponents/ScoreTables.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Color.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

#include <algorithm>
#include <limits>

namespace ui {

using namespace host::ui;
using host::Rgba;
using platform::QFString;

namespace {

// Room kept free between the numbers of neighbouring columns.
constexpr double cellGap = 8;

// A number as the locale groups it, at most two fraction digits.
QFString numberText(std::int64_t value) {
    return QFString::initNumber(value, platform::QFNumberStyle::decimal, 2);
}

// The line is an overlay, so it adds nothing to the row's height.
View ruleOnTop(const View& view, double lineWidth) {
    return view.overlay(
        TopBorderShape().stroke(rgba(Color::QFSwatches::silver()).withAlpha(0.5f), lineWidth));
}

// One glow per highlighted column that exists (an index outside the columns is left out).
View highlights(const std::vector<int>& indexes, int playerCount) {
    // Columns are counted from the left in `indexes` but from the right in ColumnHighlight: with 4
    // players, index 1 becomes offset 4 - 1 - 1 = 2. An index listed twice gets two glows, one
    // over the other.
    std::vector<View> glows;
    for (int i : indexes) {
        if (i >= 0 && i < playerCount) {
            glows.push_back(ColumnHighlight(playerCount - 1 - i, TableViewConstants::columnWidth));
        }
    }
    return ZStack(glows);
}

// Whatever is not an Image is taken to be an AsyncImageView; a further kind of icon would make
// std::get throw here.
View avatar(const PlayerResult& player) {
    if (const auto* image = std::get_if<Image>(&player.icon)) {
        return PlayerIconFrame::initDefault(player.color, *image).body();
    }
    return PlayerIconFrame(player.color, std::get<AsyncImageView>(player.icon)).body();
}

} // namespace

// The loop reads `this->result` because the parameter of the same name has already been moved
// from. Every entry counts towards the total, also one whose row a table later leaves out.
PlayerResult::PlayerResult(Rgba color, Icon icon, Results result, host::UUID id)
    : result(std::move(result)), color(color), icon(std::move(icon)), id(id) {
    for (const auto& [row, value] : this->result) {
        totalResult += value;
    }
}

// Each record made this way gets a new random id, and TableHeader uses the id as the avatar's
// identity; two records of one player are thus different views.
PlayerResult::PlayerResult(Rgba color, AsyncImageView icon, Results result)
    : PlayerResult(color, Icon(std::move(icon)), std::move(result), host::UUID::random()) {}

PlayerResult PlayerResult::initWithImage(Rgba color, Image image, Results result, host::UUID id) {
    return PlayerResult(color, Icon(std::move(image)), std::move(result), id);
}

// Rows are matched by their resolved text, not by key, and the first match wins. Nothing found
// gives nullopt, which is distinct from a stored 0.
std::optional<std::int64_t> PlayerResult::valueFor(const QFString& row) const {
    const std::string wanted = row.description();
    for (const auto& [key, value] : result) {
        if (key.description() == wanted) {
            return value;
        }
    }
    return std::nullopt;
}

// Returns every player who shares the best total, in ascending order of index: totals 12, 30, 30
// give {1, 2} for the highest and {0} for the lowest. Without players the result is empty.
std::vector<int> winningPlayersIndexes(const std::vector<PlayerResult>& players, HighLigthMode mode) {
    const bool highest = mode == HighLigthMode::maxValue;
    // Starts at the worst possible value, so that the first total always replaces it or equals it.
    std::int64_t best =
        highest ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    for (const auto& p : players) {
        best = highest ? std::max(best, p.totalResult) : std::min(best, p.totalResult);
    }
    std::vector<int> winners;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].totalResult == best) {
            winners.push_back(static_cast<int>(i));
        }
    }
    return winners;
}

// The leading spacer takes the room that the row names have further down. Each avatar gets a
// square of the column's width, less 8 points on every side.
View TableHeader(const std::vector<PlayerResult>& players, double columnWidth) {
    std::vector<View> cells{Spacer(0)};
    for (const auto& p : players) {
        cells.push_back(avatar(p).padding(8).frame(columnWidth, columnWidth).id(p.id.uuidString()));
    }
    return HStack(VerticalAlignment::center, 0, cells);
}

View TableRow(const QFString& rowName, const std::vector<QFString>& playerResults, double columnWidth,
              double rowHeight) {
    std::vector<View> cells{textStyle(QFText(rowName), TextStyle::tableLabel), Spacer(0)};
    // Cells keep exactly the column's width (a wide number shrinks) so that they stay under
    // the avatars and the highlights; the text keeps a gap on each side so that neighbouring
    // numbers never run together.
    for (std::size_t i = 0; i < playerResults.size(); ++i) {
        // The inner frame limits the text, the outer one restores the column: at a width of 60 the
        // text gets 52 and keeps 4 points free on each side. The max keeps a column narrower than
        // the gap from giving a negative width.
        cells.push_back(textStyle(QFText(playerResults[i]), TextStyle::tableCell)
                            .lineLimit(1)
                            .frame(std::max(0.0, columnWidth - cellGap), std::nullopt)
                            .frame(columnWidth, std::nullopt)
                            .id(std::to_string(i)));
    }
    FrameBounds row;
    row.minHeight = rowHeight;
    return ruleOnTop(
        HStack(VerticalAlignment::center, 0, cells).frame(row).minimumScaleFactor(0.5).lineLimit(0), 0.5);
}

// The outer list follows `rowOrder` and the inner one `players`, so a cell's position is its
// player's column.
std::vector<std::vector<QFString>> TableBody::makeRowResults(const std::vector<QFString>& rowOrder,
                                                             const std::vector<PlayerResult>& players) {
    std::vector<std::vector<QFString>> rows;
    for (const auto& name : rowOrder) {
        std::vector<QFString> cells;
        for (const auto& p : players) {
            auto value = p.valueFor(name);
            // A missing value still takes a cell; leaving it out would shift the later players'
            // numbers one column over.
            cells.push_back(value ? numberText(*value) : QFString::initVerbatim("N/A"));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

TableBody TableBody::initFromResults(const std::vector<QFString>& rowOrder,
                                     const std::vector<PlayerResult>& players, double columnWidth,
                                     double rowHeight) {
    return TableBody{rowOrder, makeRowResults(rowOrder, players), columnWidth, rowHeight};
}

View TableBody::body() const {
    std::vector<View> rows;
    for (std::size_t i = 0; i < rowOrder.size(); ++i) {
        // A row without cells (a body built by hand with fewer entries) shows its name alone.
        std::vector<QFString> cells =
            i < rowResultsToRender.size() ? rowResultsToRender[i] : std::vector<QFString>{};
        // Rows 0, 2, 4 and so on are darkened, the others stay clear.
        rows.push_back(TableRow(rowOrder[i], cells, columnWidth, rowHeight)
                           .background(host::ui::Color(Rgba::black(i % 2 == 0 ? 0.3f : 0.0f)))
                           .id(std::to_string(i))
                           .accessibilityIdentifier("scoretable.row." + std::to_string(i)));
    }
    FrameBounds bounds;
    bounds.minWidth = 0;
    bounds.maxWidth = infinity;
    // The table may shrink to one row and scroll, but does not grow past its rows: 5 rows of 40
    // points give a height between 40 and 200. Without rows both limits are 0.
    bounds.minHeight = rowOrder.empty() ? 0 : rowHeight;
    bounds.maxHeight = static_cast<double>(rowOrder.size()) * rowHeight;
    // Rows cut off at an edge are hinted at there, so that nobody takes the table for complete.
    return ScrollView(LazyVStack(HorizontalAlignment::center, 0, rows), Axis::vertical, true, true)
        .frame(bounds)
        .accessibilityIdentifier("scoretable.rows");
}

// `highlighted` holds player indexes, and a winner's total is drawn 1.3 times as large. The text
// frame is divided by that scale first: in a column of 60 a winner's text gets 52 / 1.3 = 40
// points, which scale back up to 52, the same room as the other totals have.
View TableTotal(const std::vector<PlayerResult>& players, const std::set<int>& highlighted,
                double columnWidth) {
    std::vector<View> cells{textStyle(QFText(loc::QFString::Scores::TotalText()), TextStyle::tableLabel),
                            Spacer(0)};
    for (std::size_t i = 0; i < players.size(); ++i) {
        const bool winner = highlighted.count(static_cast<int>(i)) > 0;
        const double scale = winner ? 1.3 : 1.0;
        // Enlarged totals shrink to fit first, so that the enlargement stays inside the column.
        cells.push_back(textStyle(QFText(numberText(players[i].totalResult)), TextStyle::tableCell)
                            .lineLimit(1)
                            .minimumScaleFactor(0.5)
                            .frame(std::max(0.0, columnWidth - cellGap) / scale, std::nullopt)
                            .scaleEffect(scale)
                            .frame(columnWidth, std::nullopt)
                            .id(std::to_string(i)));
    }
    // The padding lies inside the overlay, so the rule runs 10 points above the numbers. It is
    // three times as thick as the rule between rows.
    return ruleOnTop(HStack(VerticalAlignment::center, 0, cells).padding(Edge::top, 10), 1.5);
}

// The offset is the number of columns to the right of the glow: offset 2 at a width of 60 leaves
// 120 points free there. A negative offset counts as 0. Hit testing is off because the glow lies
// over the rows and would otherwise take their clicks and scrolling.
View ColumnHighlight(double columnOffset, double columnWidth) {
    return HStack(VerticalAlignment::center,
                  {Spacer(0),
                   RoundedRectangle(15, true)
                       .fill(rgba(Color::QFSwatches::cream()).withAlpha(0.25f))
                       .blur(15)
                       .padding(10)
                       .frame(columnWidth, std::nullopt),
                   Spacer(0).frame(std::max(0.0, columnOffset * columnWidth), std::nullopt)})
        .allowsHitTesting(false);
}

// The count and the winners are taken from `this->matchResult`, since the parameter has been moved
// from; the member must stay declared ahead of both. The `ui::` is needed because the member
// winningPlayersIndexes hides the function of that name.
PlayersScoreTable::PlayersScoreTable(std::vector<QFString> rowOrder, std::vector<PlayerResult> matchResult,
                                     HighLigthMode mode)
    : rowOrder(std::move(rowOrder)), matchResult(std::move(matchResult)),
      nPlayerCount(static_cast<int>(this->matchResult.size())),
      winningPlayersIndexes(ui::winningPlayersIndexes(this->matchResult, mode)) {}

View PlayersScoreTable::body() const {
    const double w = TableViewConstants::columnWidth;
    // Rows and totals form a stack of their own so that the glows run behind neither alone but
    // across both, and leave the avatars out.
    View rows =
        VStack(HorizontalAlignment::center, 0,
               {TableBody::initFromResults(rowOrder, matchResult, w, TableViewConstants::rowHeight).body(),
                TableTotal(matchResult,
                           std::set<int>(winningPlayersIndexes.begin(), winningPlayersIndexes.end()), w)});
    return VStack(HorizontalAlignment::center, 0,
                  {TableHeader(matchResult, w), Spacer(0).frame(std::nullopt, 5),
                   rows.overlay(highlights(winningPlayersIndexes, nPlayerCount))});
}

// The caller chooses the highlighted columns here; nothing is worked out from the totals, and
// indexes outside the players are dropped when the glows are made.
PlayersStatisticsTable::PlayersStatisticsTable(std::vector<QFString> rowOrder,
                                               std::vector<PlayerResult> playersResult,
                                               std::vector<int> highlightIndexes)
    : rowOrder(std::move(rowOrder)), playersResult(std::move(playersResult)),
      playerHightlightIndexes(std::move(highlightIndexes)),
      nPlayerCount(static_cast<int>(this->playersResult.size())) {}

// This table has no line of totals, so the glows cover the rows alone.
View PlayersStatisticsTable::body() const {
    const double w = TableViewConstants::columnWidth;
    View rows = TableBody::initFromResults(rowOrder, playersResult, w, TableViewConstants::rowHeight).body();
    return VStack(HorizontalAlignment::center, 0,
                  {TableHeader(playersResult, w), Spacer(0).frame(std::nullopt, 5),
                   rows.overlay(highlights(playerHightlightIndexes, nPlayerCount))});
}

} // namespace ui
