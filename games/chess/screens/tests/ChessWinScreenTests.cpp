/*
 * Tests the chess win screen from its data to its rendered page. One test drives the badge,
 * headline and subtitle from an end type and the two seats, another the table built from a game
 * summary. The statistics test writes finished matches into a test database and reads the lifetime
 * figures back as rows. The last test renders the real screen with a jingle asset that does not
 * load. Texts are mostly compared by localization key, so the expectations do not hang on a
 * translation.
 */
#include "games/chess/screens/ChessStatisticsUI.hpp"
#include "games/chess/screens/ChessWinScreen.hpp"
#include "games/chess/stats/ChessDatabaseStatistics.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/log/Log.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/ui/UI.hpp"
#include "localizations/Localizations.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "uicomponents/tests/LabelRowsTesting.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace chess {
namespace {

using Occupant = platform::PlayerSlotOccupant;

// The localizer is a process-wide hook, so it is put in place before each test body and taken out
// with null afterwards. A test that builds localized texts outside this fixture cannot count on
// it.
struct ChessWinScreenTest : ::testing::Test {
    ChessWinScreenTest() { loc::installLocalizations(); }
    ~ChessWinScreenTest() override { platform::installQFStringLocalizer(nullptr); }
};

// Every way a match ends, for a local white player against a bot: who the badge shows, the
// headline and the line saying how it ended.
TEST_F(ChessWinScreenTest, TheResultNamesTheWinnerTheHeadlineAndHowTheMatchEnded) {
    // The index in this list is the seat: the local player at 0 plays white, the bot at 1 plays
    // black. winnerSeat below indexes the same list.
    const std::vector<Occupant> players{Occupant::localPlayer({}), Occupant::ai(platform::AIColor::red)};
    struct Case {
        ChessEndType end;
        const char* subtitle;
        const char* headline;
        int winnerSeat; // -1: a draw
    };
    // The colour inside an end type is the winner's, also for forfeit and outOfTime: forfeit with
    // black means that white gave up and the bot in seat 1 won. The update message for a forfeit
    // works the other way round and names the side giving up.
    const Case cases[] = {
        {{ChessEndType::checkMate{ChessPieceColor::white}},
         "Chess.EndResult.WonByCheckmate",
         "Result.WinSoloTitleText",
         0},
        {{ChessEndType::forfeit{ChessPieceColor::black}},
         "Chess.EndResult.WonByForfeit",
         "Result.WinOtherTitleText",
         1},
        {{ChessEndType::outOfTime{ChessPieceColor::black}},
         "Chess.EndResult.WonByTime",
         "Result.WinOtherTitleText",
         1},
        {{ChessEndType::staleMate{}}, "Chess.EndResult.DrawByStalemate", "Result.DrawTitleText", -1},
    };
    for (const auto& c : cases) {
        // The cases share one loop body, so the subtitle key tells which of them failed.
        SCOPED_TRACE(c.subtitle);
        const auto content = ChessWinScreenContent::make(ChessWinScreenResult::make(c.end, players), {});
        EXPECT_EQ(content.subtitle.key, c.subtitle);
        EXPECT_EQ(content.headline.key, c.headline);
        EXPECT_EQ(content.players, players);
        // A draw has no single winner, yet winnerPlayers is not empty: it holds both players, so
        // both are shown.
        if (c.winnerSeat < 0) {
            EXPECT_FALSE(content.winner());
            EXPECT_EQ(content.winnerPlayers, players);
        } else {
            ASSERT_TRUE(content.winner());
            EXPECT_EQ(*content.winner(), players[static_cast<std::size_t>(c.winnerSeat)]);
        }
        // Only this headline carries a name, so the key alone would not show whether the right one
        // was filled in. The bot's display name is looked for inside the finished text, which
        // leaves the wording around it free.
        if (std::string(c.headline) == "Result.WinOtherTitleText") {
            EXPECT_NE(content.headline.description().find(players[1].displayName().description()),
                      std::string::npos)
                << content.headline.description();
        }
    }
}

// The five rows in their order; the average time per move counts a match without moves as one.
TEST_F(ChessWinScreenTest, TheTableHasFiveRowsAndAMatchWithoutMovesCountsAsOneMove) {
    struct Case {
        std::int64_t moves;
        double seconds;
        double perMove;
    };
    // 120 seconds over 10 moves give 12 per move. With 0 moves the divisor is taken as 1, so 45
    // seconds stay 45, the same as for a match of one move, and nothing is divided by zero.
    for (const Case& c : {Case{10, 120, 12}, Case{0, 45, 45}, Case{1, 45, 45}}) {
        SCOPED_TRACE(c.moves);
        ChessGameSummary summary;
        summary.endType = {ChessEndType::staleMate{}};
        summary.duration = c.seconds;
        summary.moveCount = c.moves;
        summary.capturedPieceCount = 7;
        summary.promotionCount = 1;
        // The rows come from the summary alone, which is why the seats of the result below can
        // stay empty.
        const auto rows = chessWinScreenStatistics(summary);
        const auto content = ChessWinScreenContent::make(
            ChessWinScreenResult::make(summary.endType, {Occupant::none(), Occupant::none()}), rows);
        EXPECT_EQ(ui::testing::rowKeys(content.playerResults),
                  (std::vector<std::string>{"Chess.EndResult.Moves", "Chess.EndResult.Time",
                                            "Chess.EndResult.CapturedPieces", "Chess.EndResult.Promotions",
                                            "Chess.EndResult.AvgTimePerMove"}));
        // Positions 0, 2 and 4 are the moves, the captured pieces and the average time in the
        // order checked above.
        EXPECT_EQ(content.playerResults[0].value.description(), std::to_string(c.moves));
        EXPECT_EQ(content.playerResults[2].value.description(), "7");
        // The expected text goes through the duration formatter too, so this checks the division
        // and not how a duration is written.
        EXPECT_EQ(content.playerResults[4].value.description(),
                  platform::QFString::initDuration(c.perMove).description());
    }
}

// Gives both sides the same number of moves and the same time, so the totals of a match are twice
// the arguments: 12 moves and 60 seconds make 24 moves and 120 seconds. The winner is a seat, 0
// for white.
ChessStatistics finishedMatch(std::optional<std::int64_t> winner, std::int64_t moves, double seconds) {
    ChessStatistics s;
    s.whiteMoveCount = moves;
    s.blackMoveCount = moves;
    s.whiteDuration = seconds;
    s.blackDuration = seconds;
    s.winner = winner;
    s.matchComplete = true;
    s.matchResult = "checkMate";
    return s;
}

// An empty history shows the counts that are zero and leaves out every figure without a
// value; four matches with three wins show 75 % and the moves, times and captures; three with
// two wins show the share to two decimals.
TEST_F(ChessWinScreenTest, TheStatisticsPageLeavesOutFiguresWithoutValue) {
    auto database = platform::statisticsTestDatabase<ChessDatabaseStatistics>();
    // Without matches a share, an average or an extreme has no value, so those rows are missing,
    // while plain counts appear as zero.
    auto empty = ChessLifetimeFigures::read(database);
    EXPECT_EQ(ui::testing::rowKeys(ChessLifetimeFigures::readHeader(database).headerRows()),
              (std::vector<std::string>{"Menu.Stats.GamesPlayed", "Menu.Stats.GamesWon"}));
    EXPECT_EQ(ui::testing::rowKeys(empty.tableRows()),
              (std::vector<std::string>{"Menu.Stats.GamesPlayed", "Menu.Stats.GamesWon",
                                        "Chess.EndResult.ChecksGiven", "Chess.EndResult.ChecksReceived",
                                        "Chess.EndResult.Checkmates", "Result.StalemateTitleText",
                                        "Chess.EndResult.EnPassants", "Chess.EndResult.Promotions"}));

    // The local player sits in seat 0 in each match stored below, so the three zeros are wins and
    // the 1 is a loss: 3 of 4 is 75 %.
    const std::optional<std::int64_t> winners[] = {0, 0, 0, 1};
    int id = 0;
    for (auto winner : winners) {
        ++id;
        // Each match needs its own id, so id keeps counting, also into the second database further
        // down. The moves per side are 11, 12, 13 and 14, which makes 22, 24, 26 and 28 per match,
        // 100 together and 25 on average.
        ASSERT_TRUE(ChessDatabaseStatistics::updateDatabase(database, std::to_string(id),
                                                            host::Date{100.0 * id}, "local", "ai_easy",
                                                            finishedMatch(winner, 10 + id, 60)));
    }
    const auto rows = ChessLifetimeFigures::read(database).tableRows();
    const auto keys = ui::testing::rowKeys(rows);
    // A missing row yields "(none)", so a failed expectation names the gap instead of reading past
    // the end of the rows.
    auto value = [&](const std::string& key) {
        auto found = std::find(keys.begin(), keys.end(), key);
        return found == keys.end() ? std::string("(none)")
                                   : rows[static_cast<std::size_t>(found - keys.begin())].value.description();
    };
    EXPECT_EQ(value("Menu.Stats.GamesPlayed"), "4");
    EXPECT_EQ(value("Menu.Stats.GamesWon"), "3");
    EXPECT_NE(value("Menu.Stats.WinPercentage").find("75"), std::string::npos)
        << value("Menu.Stats.WinPercentage");
    EXPECT_EQ(value("Menu.Stats.Moves.Avg"), "25") << "a match's moves are both sides' moves";
    // The time rows must stand next to each other as low, average, high. The assertion comes first
    // because the following lines step on from this iterator.
    const auto low = std::find(keys.begin(), keys.end(), "Menu.Stats.Time.Low");
    ASSERT_NE(low, keys.end());
    EXPECT_EQ(*(low + 1), "Menu.Stats.Time.Avg");
    EXPECT_EQ(*(low + 2), "Menu.Stats.Time.High");

    // A fresh database keeps the four matches above out of the share: 2 wins of 3 are 66.666…,
    // shown rounded as 66.67.
    auto thirds = platform::statisticsTestDatabase<ChessDatabaseStatistics>();
    for (const std::optional<std::int64_t> winner : {0, 0, 1})
        ASSERT_TRUE(ChessDatabaseStatistics::updateDatabase(thirds, std::to_string(++id),
                                                            host::Date{100.0 * id}, "local", "ai_easy",
                                                            finishedMatch(winner, 12, 60)));
    const auto thirdsRows = ChessLifetimeFigures::read(thirds).tableRows();
    const auto thirdsKeys = ui::testing::rowKeys(thirdsRows);
    const auto share = std::find(thirdsKeys.begin(), thirdsKeys.end(), "Menu.Stats.WinPercentage");
    ASSERT_NE(share, thirdsKeys.end());
    const std::string shown =
        ui::testing::rowValues(thirdsRows)[static_cast<std::size_t>(share - thirdsKeys.begin())];
    EXPECT_NE(shown.find("66.67"), std::string::npos) << shown;
}

// A jingle that cannot be loaded is logged; the page shows all the same and nothing stops.
TEST_F(ChessWinScreenTest, AJingleThatCannotLoadIsLoggedAndThePageShowsSilently) {
    // The loop is declared first because the audio output, the settings and the player are all
    // built on it, and so it is destroyed after them.
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    // The settings are kept in a folder of their own, so the test neither reads nor changes stored
    // preferences.
    const host::testing::TemporaryFolder dir{"chess-jingle"};
    auto output = std::make_shared<host::ClockAudioOutput>(loop.loop(), true);
    auto settings = std::make_shared<platform::AppSettings>(
        std::make_shared<host::KeyValueStore>(dir / "defaults.json"), &loop.loop());
    auto player = platform::AudioEnginePlayer::make(std::make_unique<host::AudioEngine>(output, loop.loop()),
                                                    settings, loop.loop());
    const auto result = ChessWinScreenResult::make({ChessEndType::checkMate{ChessPieceColor::white}},
                                                   {Occupant::none(), Occupant::none()});
    {
        // The screen finds its audio player in the environment, so the player is attached before
        // the view is hosted. The asset names a file that does not exist, which is what makes the
        // load fail.
        host::ui::ViewHost view(
            ChessWinScreen(
                result, {}, [] {}, [] {}, platform::QFAudioAsset{"Audio/NoSuchJingle.m4a"})
                .environmentObject(player),
            {400, 800}, 1);
        view.render();
        // The failure is reported while the loop runs, not during the first render, so the test
        // waits for the log line with an upper limit. The result of the wait is not used; the
        // expectation below decides.
        loop.runUntil([&] { return log.contains("failed to load win jingle asset"); }, 30.0);
        view.render();
        EXPECT_TRUE(log.contains("failed to load win jingle asset"));
        // The restart button having a frame after the failure shows that the page was laid out and
        // did not wait for the sound.
        EXPECT_TRUE(view.frameOf("chess.win.restart"));
    }
}

} // namespace
} // namespace chess
