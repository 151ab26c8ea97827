/*
 * Shows the lifetime statistics page. Two builders, one for the header and one for the table, each
 * start a coroutine that reads figures from the database and turns them into labelled rows.
 * Reading and formatting are separate steps joined by ChessLifetimeFigures, whose empty optionals
 * stand for figures that can't be given. Rows leaves those out, so the page grows as the history
 * does.
 */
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
// Whole numbers have an overload of their own and are not passed through double. A plain int would
// match both overloads equally well and not compile, so counts have to be std::int64_t.
platform::QFString decimal(std::int64_t value) {
    return platform::QFString::initNumber(value, platform::QFNumberStyle::decimal, 2);
}

// Takes the fraction itself, not a number already multiplied by 100.
platform::QFString percent(double fraction) {
    return platform::QFString::initNumber(fraction, platform::QFNumberStyle::percent, 2);
}

// Rows of the figures that have a value, in the order given.
struct Rows {
    // The append methods share this list, so the order of the calls is the order on the page.
    std::vector<ui::LabelDataInstance> rows;
    // Only an empty optional drops the row; a value of zero is still shown.
    template <class T> void count(platform::QFString name, const std::optional<T>& value) {
        if (value)
            rows.emplace_back(std::move(name), decimal(*value));
    }
    void duration(platform::QFString name, const std::optional<double>& seconds) {
        if (seconds)
            rows.emplace_back(std::move(name), platform::QFString::initDuration(*seconds));
    }
    void average(platform::QFString name,
                 const std::optional<std::pair<std::int64_t, std::int64_t>>& totals) {
        // The pair holds a sum and the number it is divided by: {7, 2} gives 3.5, where integer
        // division would give 3. A divisor of zero leaves the row out instead of dividing by it.
        if (totals && totals->second > 0)
            count(std::move(name), std::optional<double>(static_cast<float>(totals->first) /
                                                         static_cast<float>(totals->second)));
    }
};

} // namespace

// Runs one query per figure, in turn, on the calling thread. A figure added to the table has to be
// read here as well, or its row never appears.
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
    // The pair is read a second time for the row with the total; the average row uses
    // captureTotals.
    f.captureTotalsForTheTotal = Statistics::captureTotals(database);
    return f;
}

// Reads just the two figures that headerRows() shows. The others stay empty, so tableRows() on
// this result would give those two rows and no more.
ChessLifetimeFigures ChessLifetimeFigures::readHeader(const platform::AppDatabase& database) {
    ChessLifetimeFigures f;
    f.matchesPlayed = Statistics::matchesPlayed(database);
    f.matchesWon = Statistics::matchesWonTotal(database);
    return f;
}

std::vector<ui::LabelDataInstance> ChessLifetimeFigures::headerRows() const {
    namespace Stats = loc::QFString::Menu::Stats;
    Rows r;
    r.count(Stats::GamesPlayed(), matchesPlayed);
    r.count(Stats::GamesWon(), matchesWon);
    return r.rows;
}

// Formats what has been read and does not touch the database, so it can be tried on figures filled
// in by hand.
std::vector<ui::LabelDataInstance> ChessLifetimeFigures::tableRows() const {
    namespace Stats = loc::QFString::Menu::Stats;
    namespace EndResult = loc::QFString::Chess::EndResult;
    Rows r;
    r.count(Stats::GamesPlayed(), matchesPlayed);
    r.count(Stats::GamesWon(), matchesWon);
    // Written out here because count() would format the share as a plain decimal number.
    if (winPercentage)
        r.rows.emplace_back(Stats::WinPercentage(), percent(static_cast<double>(*winPercentage)));
    r.count(EndResult::ChecksGiven(), checksGiven);
    r.count(EndResult::ChecksReceived(), checksReceived);
    r.count(EndResult::Checkmates(), checkmates);
    r.count(loc::QFString::Result::StalemateTitleText(), stalemates);
    r.count(EndResult::EnPassants(), enPassants);
    r.count(EndResult::Promotions(), promotions);
    r.count(Stats::Moves::Fewest(), fewestMoves);
    r.average(Stats::Moves::Avg(), moveTotals);
    r.count(Stats::Moves::Most(), mostMoves);
    r.duration(Stats::Time::Low(), shortestMatch);
    r.duration(Stats::Time::Avg(), averageMatch);
    r.duration(Stats::Time::High(), longestMatch);
    r.duration(EndResult::AvgTimePerMove(), timePerMove);
    r.count(EndResult::Captures::High(), mostCaptures);
    r.average(EndResult::Captures::Avg(), captureTotals);
    r.count(EndResult::Captures::Low(), fewestCaptures);
    // The total follows the same condition as the average: {0, 3} shows a total of 0, while {0, 0}
    // leaves out both rows.
    if (captureTotalsForTheTotal && captureTotalsForTheTotal->second > 0)
        r.count(EndResult::Captures::Agg(), std::optional<std::int64_t>(captureTotalsForTheTotal->first));
    return r.rows;
}

namespace {

// Coroutines of their own: what they use lives in their frames, not in the builders. The
// figures are a handful of indexed reads of a local file: read here, at once, each builder its own.
host::Task<std::vector<ui::LabelDataInstance>> readHeaderRows(platform::AppDatabase database) {
    // The figures are a temporary, gone once the rows are made; the rows are returned by value and
    // don't refer to it.
    co_return ChessLifetimeFigures::readHeader(database).headerRows();
}

host::Task<std::vector<ui::LabelDataInstance>> readTableRows(platform::AppDatabase database) {
    co_return ChessLifetimeFigures::read(database).tableRows();
}

} // namespace

// The database handle is taken by value and copied into both builders, which may run after this
// function has returned.
View ChessStatisticsUI(platform::AppDatabase database, std::function<void()> dismiss) {
    // The header's figures first, then the table's, each builder reading its own.
    ui::StatsBuilder header = [database] {
        return readHeaderRows(database);
    };
    ui::StatsBuilder table = [database] {
        return readTableRows(database);
    };
    // The notice about unrecorded results sits inside the scroll view, so it moves with the
    // figures and takes no fixed space from them.
    View content = ScrollView(VStack(
        HorizontalAlignment::center, 0,
        {ui::UnrecordedResultNotice(database), ui::BaseStatsView(std::move(header), std::move(table))}));
    FrameBounds bounds;
    // Caps the panel on tall screens; rows that don't fit are reached by scrolling.
    bounds.maxHeight = 800;
    return ui::raiseOverlayLayerOrder(
               ui::ignoreCustomBottomSafeArea(
                   ui::BottomPanel(ChessIcon(), content, std::move(dismiss)).frame(bounds)))
        .accessibilityIdentifier("chess.statistics");
}

} // namespace chess
