#include "games/chess/screens/ChessStatisticsUI.hpp"

#include "games/chess/screens/ChessPawnPromotionUI.hpp"
#include "games/chess/stats/ChessDatabaseStatistics.hpp"

#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/UnrecordedResultNotice.hpp"

#include <memory>

namespace chess {

using namespace host::ui;
using Statistics = ChessDatabaseStatistics;

namespace {

platform::QFString decimal(double value) {
    return platform::QFString::initNumber(value, platform::QFNumberStyle::decimal, 2);
}
platform::QFString decimal(std::int64_t value) {
    return platform::QFString::initNumber(value, platform::QFNumberStyle::decimal, 2);
}

// Rows of the figures that have a value, in the order given.
struct Rows {
    std::vector<ui::LabelDataInstance> rows;
    template <class T> void count(const char* key, const std::optional<T>& value) {
        if (value)
            rows.emplace_back(platform::QFString::localized(key), decimal(*value));
    }
    void duration(const char* key, const std::optional<double>& seconds) {
        if (seconds)
            rows.emplace_back(platform::QFString::localized(key), platform::QFString::initDuration(*seconds));
    }
    void average(const char* key, const std::optional<std::pair<std::int64_t, std::int64_t>>& totals) {
        if (totals && totals->second > 0)
            count(key, std::optional<double>(static_cast<float>(totals->first) /
                                             static_cast<float>(totals->second)));
    }
};

} // namespace

ChessLifetimeFigures ChessLifetimeFigures::read(const platform::AppDatabase& database) {
    ChessLifetimeFigures f;
    f.matchesPlayed = Statistics::matchesPlayed(database);
    f.matchesWon = Statistics::matchesWonTotal(database);
    f.winPercentage = Statistics::matchesWinPercentage(database);
    f.checksGiven = Statistics::checksGivenTotal(database);
    f.checksReceived = Statistics::checksReceivedTotal(database);
    f.checkmates = Statistics::checkmatesTotal(database);
    f.stalemates = Statistics::stalematesTotal(database);
    f.enPassants = Statistics::enPassantsTotal(database);
    f.promotions = Statistics::promotionsTotal(database);
    f.fewestMoves = Statistics::fewestMovesInMatch(database);
    f.moveTotals = Statistics::moveTotals(database);
    f.mostMoves = Statistics::mostMovesInMatch(database);
    f.shortestMatch = Statistics::shortestMatchDuration(database);
    f.averageMatch = Statistics::averageMatchDuration(database);
    f.longestMatch = Statistics::longestMatchDuration(database);
    f.timePerMove = Statistics::averageTimePerMove(database);
    f.mostCaptures = Statistics::mostCapturesInMatch(database);
    f.captureTotals = Statistics::captureTotals(database);
    f.fewestCaptures = Statistics::fewestCapturesInMatch(database);
    return f;
}

std::vector<ui::LabelDataInstance> ChessLifetimeFigures::headerRows() const {
    Rows r;
    r.count("Menu.Stats.GamesPlayed", matchesPlayed);
    r.count("Menu.Stats.GamesWon", matchesWon);
    return r.rows;
}

std::vector<ui::LabelDataInstance> ChessLifetimeFigures::tableRows() const {
    Rows r;
    r.count("Menu.Stats.GamesPlayed", matchesPlayed);
    r.count("Menu.Stats.GamesWon", matchesWon);
    if (winPercentage)
        r.rows.emplace_back(loc::QFString::Menu::Stats::WinPercentage(),
                            ui::percentFigure(static_cast<double>(*winPercentage)));
    r.count("Chess.EndResult.ChecksGiven", checksGiven);
    r.count("Chess.EndResult.ChecksReceived", checksReceived);
    r.count("Chess.EndResult.Checkmates", checkmates);
    r.count("Chess.EndResult.Stalemates", stalemates);
    r.count("Chess.EndResult.EnPassants", enPassants);
    r.count("Chess.EndResult.Promotions", promotions);
    r.count("Menu.Stats.Moves.Fewest", fewestMoves);
    r.average("Menu.Stats.Moves.Avg", moveTotals);
    r.count("Menu.Stats.Moves.Most", mostMoves);
    r.duration("Menu.Stats.Time.Low", shortestMatch);
    r.duration("Menu.Stats.Time.Avg", averageMatch);
    r.duration("Menu.Stats.Time.High", longestMatch);
    r.duration("Chess.EndResult.AvgTimePerMove", timePerMove);
    r.count("Chess.EndResult.Captures.High", mostCaptures);
    r.average("Chess.EndResult.Captures.Avg", captureTotals);
    r.count("Chess.EndResult.Captures.Low", fewestCaptures);
    if (captureTotals && captureTotals->second > 0)
        r.count("Chess.EndResult.Captures.Agg", std::optional<std::int64_t>(captureTotals->first));
    return r.rows;
}

namespace {

// Coroutines of their own: what they use lives in their frames, not in the builders.
host::Task<std::vector<ui::LabelDataInstance>>
readHeaderRows(platform::AppDatabase database, std::shared_ptr<std::optional<ChessLifetimeFigures>> figures) {
    // The figures are a handful of indexed reads of a local file: read here, at once.
    *figures = ChessLifetimeFigures::read(database);
    co_return (*figures)->headerRows();
}

host::Task<std::vector<ui::LabelDataInstance>>
tableRowsOf(std::shared_ptr<std::optional<ChessLifetimeFigures>> figures) {
    co_return *figures ? (*figures)->tableRows() : std::vector<ui::LabelDataInstance>{};
}

} // namespace

View ChessStatisticsUI(platform::AppDatabase database, std::function<void()> dismiss) {
    // One read serves both builders: the header's figures come first, the table's right after.
    auto figures = std::make_shared<std::optional<ChessLifetimeFigures>>();
    ui::StatsBuilder header = [database, figures] {
        return readHeaderRows(database, figures);
    };
    ui::StatsBuilder table = [figures] {
        return tableRowsOf(figures);
    };
    View content = ScrollView(VStack(
        HorizontalAlignment::center, 0,
        {ui::UnrecordedResultNotice(database), ui::BaseStatsView(std::move(header), std::move(table))}));
    FrameBounds bounds;
    bounds.maxHeight = 800;
    return ui::raiseOverlayLayerOrder(
               ui::ignoreCustomBottomSafeArea(
                   ui::BottomPanel(ChessIcon(), content, std::move(dismiss)).frame(bounds)))
        .accessibilityIdentifier("chess.statistics");
}

} // namespace chess
