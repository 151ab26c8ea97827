/*
 * Plays matches on one device through ChessMatchFixture and checks how they end, get reported, are
 * refused and resume. Each match starts from creation data, either a new game or a FEN position; a
 * drop then sends the move and runs the loop until it settles, and play lets time pass so that the
 * win page can follow. The outcome is read from the fixture's recorders: the pages, the table's
 * events, the analytics results and the save service. Seats decide much of it, since the same end
 * is a win, a loss or nobody's forfeit depending on who sits here.
 */
#include "games/chess/session/tests/ChessMatchFixture.hpp"

#include "host/json/Json.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

using namespace chesswright;
using namespace testing;
using Page = SilentChessPages::Page;
using Result = platform::Analytics::Result;

// Black is to move. White's pawns on f3 and g4 have opened the diagonal from e1 to h4, so the
// queen going from d8 to h4 mates at once.
constexpr const char* foolsMateNext = "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2";

TEST(ChessGameInstance, ACheckmateEndsTheMatchShowsTheWinAndReportsItOnce) {
    ChessMatchFixture f({localSeat(), localSeat()});
    f.start(creationFromFen(foolsMateNext));
    f.drop(GridPosition::d8, GridPosition::h4);
    // The match is over as soon as the drop has settled; the page is looked at only after some
    // time has been played.
    EXPECT_FALSE(f.instance->isPlaying());
    f.play(0.1);
    ASSERT_EQ(f.pages->page, Page::win);
    // The colour inside checkMate is the side that gave mate, not the side that was mated.
    EXPECT_EQ(f.pages->winSummary->endType, (ChessEndType{ChessEndType::checkMate{ChessPieceColor::black}}));
    EXPECT_EQ(f.results, (std::vector<Result>{Result::win})) << "both seats are here";
    EXPECT_FALSE(f.table->hintShown);

    // A forfeit arriving after the end changes nothing.
    f.execute({ChessStateUpdateType{ChessStateUpdateType::forfeit{ChessPieceColor::black}}});
    // The update would have black give up, which would make white the winner; the recorded result
    // must still be black's mate.
    EXPECT_EQ(f.instance->currentCreationData().statitics.gameResult,
              (ChessEndType{ChessEndType::checkMate{ChessPieceColor::black}}));
    f.play(0.1);
    // Counts how often the page was shown, because the page still being win would not reveal a
    // second showing.
    EXPECT_EQ(f.pages->winsShown, 1);
}

// The table answers the engine as it takes the promotion choice; a promotion that mates ends
// the match in that same drain, and the win is shown and reported once.
TEST(ChessGameInstance, APromotionIsAnsweredByTheTableAndMayMate) {
    ChessMatchFixture f({localSeat(), localSeat()});
    // A queen on a8 checks along the eighth rank to h8, and the white king on g6 covers g7 and h7,
    // so promoting to a queen is mate.
    f.start(creationFromFen("7k/P7/6K1/8/8/8/8/8 w - - 0 1"));
    f.drop(GridPosition::a7, GridPosition::a8);
    ASSERT_EQ(f.pages->page, Page::promotion);
    EXPECT_TRUE(f.table->promotion.ongoing());
    // Calls the answer callback the page was given, as a press on the queen would; the choice
    // takes effect only when the loop runs.
    f.pages->promotionChoice(ChessPieceType::queen);
    f.loop.runUntilSettled();
    EXPECT_FALSE(f.table->promotion.ongoing());
    ASSERT_NE(f.at(GridPosition::a8), nullptr);
    EXPECT_EQ(f.at(GridPosition::a8)->type, PieceType::queen);
    // Collects the events from the choice onwards, so index 0 is the choice itself and index 1 is
    // whatever came directly after it.
    std::vector<ChessGameEventEnum> afterChoice;
    bool chosen = false;
    for (const auto& event : f.table->events) {
        chosen = chosen || event->type() == ChessGameEventEnum::selectPromotedTypeForPawn;
        if (chosen)
            afterChoice.push_back(event->type());
    }
    // Must be an assertion that stops the test, since the next check reads index 1.
    ASSERT_GE(afterChoice.size(), 3u);
    EXPECT_EQ(afterChoice[1], ChessGameEventEnum::gameWillBeginUpdates)
        << "the engine's report follows the choice";
    EXPECT_FALSE(f.instance->isPlaying());
    f.play(0.1);
    ASSERT_EQ(f.pages->page, Page::win);
    EXPECT_EQ(f.pages->winSummary->endType, (ChessEndType{ChessEndType::checkMate{ChessPieceColor::white}}));
    EXPECT_EQ(f.results, (std::vector<Result>{Result::win}));
}

// The question a table keeps answers nothing once its controller is gone; a choice with no
// question waiting leaves the rest of the events queued.
TEST(ChessGameInstance, APromotionQuestionHoldsItsControllerWeakly) {
    // Declared outside the block so that the request outlives the fixture, and with it the match's
    // controller.
    std::shared_ptr<PromotedTypeForPawn> request;
    {
        ChessMatchFixture f({localSeat(), localSeat()});
        f.start(creationFromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
        f.drop(GridPosition::a7, GridPosition::a8);
        // The table's event list dies with the fixture, so a shared pointer to the request is
        // copied out first.
        for (const auto& event : f.table->events) {
            if (auto asked = eventAs<PromotedTypeForPawn>(event))
                request = asked;
        }
    }
    ASSERT_TRUE(request);
    ChessPromotionQuestion question;
    question.ask(request);
    // The question counts as answered even though no controller is left to act on the choice.
    EXPECT_TRUE(question.answer(PromotedTypeForPawnSelect(ChessPieceType::queen))) << "and nothing happens";

    // A bare table that was never asked anything: of the two queued events the rook choice is
    // taken off, and the snap behind it stays, which leaves a size of 1.
    SilentChessTable table;
    ChessGameEventQueue queue;
    queue.enqueue(std::make_shared<PromotedTypeForPawnSelect>(ChessPieceType::rook));
    queue.enqueue(std::make_shared<SnapPiece>(3, nullptr));
    table.populateEvents(queue);
    EXPECT_EQ(queue.list().size(), 1u) << "the snap-back waits";
}

// Stepped only when it says it is due (a still table sleeps, woken by the loop's timers), the
// bot's answer arrives after its pause and a mate still brings up the win page; between them
// the table waits for the player without a step.
TEST(ChessGameInstance, SteppedOnlyWhenDueTheBotsAnswerAndTheWinPageStillCome) {
    ChessMatchFixture f;
    f.start(Chess::newGameCreationData({}));
    f.drop(GridPosition::f2, GridPosition::f3);
    // The person plays white and has just moved, so white being to move again means the bot has
    // answered.
    const auto whiteToMove = [&] {
        return f.instance->controller().colorToMove() == ChessPieceColor::white;
    };
    // The expected nullopt is the outcome without a stall: the condition came true although steps
    // were made only when due.
    EXPECT_EQ(f.stallPlayingOnlyWhenDue(whiteToMove), std::nullopt);
    EXPECT_EQ(f.instance->secondsUntilDue(), host::FrameDue(host::notDue)) << "waiting for the player";

    // Both seats are local here, so no bot's pause can wake the table; the win page has to bring
    // about its own step.
    ChessMatchFixture mate({localSeat(), localSeat()});
    mate.start(creationFromFen(foolsMateNext));
    mate.drop(GridPosition::d8, GridPosition::h4);
    EXPECT_EQ(mate.stallPlayingOnlyWhenDue([&] { return mate.pages->page == Page::win; }), std::nullopt);
}

TEST(ChessGameInstance, AForfeitEndsTheMatchForTheOtherColour) {
    ChessMatchFixture f;
    f.start(Chess::newGameCreationData({}));
    f.instance->handleInGameUIEvent(ChessInGameEvent::forfeit);
    f.loop.runUntilSettled();
    EXPECT_FALSE(f.instance->isPlaying());
    // The end type names the winner. White, the only person here, gave up, so the result carries
    // black, whereas a forfeit update names the side that gives up.
    EXPECT_EQ(f.instance->currentCreationData().statitics.gameResult,
              (ChessEndType{ChessEndType::forfeit{ChessPieceColor::black}}));
    EXPECT_EQ(f.saves->finishes, 0) << "the match's save ends with the win page";
    f.play(0.1);
    EXPECT_EQ(f.pages->page, Page::win);
    // Only white's seat is here and black won, so the result is a loss.
    EXPECT_EQ(f.results, (std::vector<Result>{Result::lose}));
    EXPECT_EQ(f.saves->finishes, 1);
}

// With both seats on one device the side to move gives up; nothing ends the program.
TEST(ChessGameInstance, AHotSeatForfeitGivesUpForTheSideToMove) {
    ChessMatchFixture f({localSeat(), localSeat()});
    f.start(Chess::newGameCreationData({}));
    // After this move it is black's turn, so black is the side that gives up and white is the
    // winner.
    f.drop(GridPosition::e2, GridPosition::e4);
    f.instance->tryForfeit();
    f.loop.runUntilSettled();
    EXPECT_EQ(f.instance->currentCreationData().statitics.gameResult,
              (ChessEndType{ChessEndType::forfeit{ChessPieceColor::white}}));
}

TEST(ChessGameInstance, TheResultOfAMatchIsSeenFromTheSeatsHere) {
    const ChessEndType whiteMates{ChessEndType::checkMate{ChessPieceColor::white}};
    const ChessEndType stalemate{ChessEndType::staleMate{}};
    struct Case {
        ChessEndType end;
        bool white, black;
        Result result;
    };
    // A mate is a win when the winner has a seat here, even if the loser sits here too, and a loss
    // otherwise, also with no seat here at all. A stalemate does not depend on the seats.
    const Case cases[] = {
        {whiteMates, true, false, Result::win},      {whiteMates, false, true, Result::lose},
        {whiteMates, true, true, Result::win},       {whiteMates, false, false, Result::lose},
        {stalemate, true, false, Result::stalemate}, {stalemate, false, false, Result::stalemate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchResultForLocalPlayers(c.end, c.white, c.black), c.result);
}

// Creation data from a peer or a saved game that cannot be played is refused; a match in
// progress goes on, and an instance without one starts a new match.
TEST(ChessGameInstance, CreationDataThatCannotBePlayedIsRefused) {
    // White kings stand on both a1 and e1.
    auto twoWhiteKings = creationFromFen("4k3/8/8/8/8/8/8/K3K3 w - - 0 1");
    auto untagged = Chess::newGameCreationData({});
    // Only the tag of the first square's piece differs from a new game, so the tag alone has to
    // cause the refusal.
    untagged.state.board.squares[0].piece->tag = 5;
    auto tooManyCaptured = Chess::newGameCreationData({});
    // Sixteen captured black pawns are more than a side ever has: it starts with eight pawns, and
    // fifteen pieces besides the king.
    tooManyCaptured.statitics.capturedPieces.assign(
        16, CapturedPiece{ChessPieceColor::black, ChessPieceType::pawn, false});
    auto broken = Chess::newGameCreationData({});
    // Ten squares instead of the 64 of a chess board.
    broken.state.board.squares.resize(10);
    for (const auto& bad : {twoWhiteKings, untagged, tooManyCaptured, broken}) {
        EXPECT_TRUE(ChessGame::refusalOfCreationData(bad).has_value());
        ChessMatchFixture f({localSeat(), localSeat()});
        f.start(Chess::newGameCreationData({}));
        f.drop(GridPosition::e2, GridPosition::e4);
        // Taken after a move, so that falling back to a new game would show up as a difference
        // just as taking over the bad data would.
        const auto before = f.instance->currentCreationData();
        f.instance->restart(bad, platform::GamePlayerSlots<Chess>{f.slots});
        EXPECT_EQ(f.instance->currentCreationData().state, before.state);

        ChessMatchFixture fresh({localSeat(), localSeat()});
        // With no match to keep, the same data leads to the standard starting position.
        fresh.start(bad);
        EXPECT_EQ(fresh.board(), Board(Board::InitialState::newGame));
    }
}

TEST(ChessGameInstance, ASavedMatchResumesToTheSameState) {
    ChessMatchFixture f({localSeat(), localSeat()});
    f.start(Chess::newGameCreationData({}));
    f.drop(GridPosition::e2, GridPosition::e4);
    f.drop(GridPosition::d7, GridPosition::d5);
    // The pawn takes on d5, which gives the saved match one captured piece and leaves black to
    // move.
    f.drop(GridPosition::e4, GridPosition::d5);
    // Goes through JSON and back, so a field lost in encoding or decoding would show in the
    // resumed match.
    const auto saved =
        host::decodeJson<ChessCreateSessionMessageData>(host::encodeJson(f.instance->currentCreationData()));

    ChessMatchFixture resumed({localSeat(), localSeat()});
    resumed.start(saved);
    EXPECT_EQ(resumed.instance->currentCreationData().state, saved.state);
    EXPECT_EQ(resumed.instance->currentCreationData().statitics.capturedPieces.size(), 1u);
    EXPECT_EQ(resumed.instance->currentCreationData().matchId, saved.matchId);
    auto setState = resumed.table->last<SetState>();
    ASSERT_NE(setState, nullptr);
    EXPECT_EQ(setState->capturedPieces.size(), 1u) << "the graveyard is shown again";
    EXPECT_EQ(resumed.instance->controller().colorToMove(), ChessPieceColor::black);
}

// A finished match resumed shows its end again, but is neither reported nor saved again.
TEST(ChessGameInstance, AFinishedMatchResumedIsShownButNotRecordedTwice) {
    ChessMatchFixture f({localSeat(), localSeat()});
    f.start(creationFromFen(foolsMateNext));
    f.drop(GridPosition::d8, GridPosition::h4);
    // Taken without playing on, so the data already holds the mate before the first match's win
    // page is looked at.
    const auto finished = f.instance->currentCreationData();

    ChessMatchFixture resumed({localSeat(), localSeat()});
    resumed.start(finished);
    resumed.play(0.1);
    EXPECT_EQ(resumed.pages->page, Page::win);
    EXPECT_EQ(resumed.pages->winSummary->endType,
              (ChessEndType{ChessEndType::checkMate{ChessPieceColor::black}}));
    EXPECT_TRUE(resumed.results.empty());
    EXPECT_EQ(resumed.saves->saves, 0);
    EXPECT_EQ(resumed.saves->finishes, 1) << "a finished match is no longer offered to resume";
    // The resumed match stands in replay, as there is nothing left to play.
    EXPECT_TRUE(resumed.instance->controller().isDoingChessReplay());
}

TEST(ChessGameInstance, ASpectatorCannotForfeit) {
    // Bots hold both seats, so there is no side on this device that could give up, and the match
    // must keep running.
    ChessMatchFixture f({botSeat(), botSeat()});
    f.start(Chess::newGameCreationData({}));
    f.instance->tryForfeit();
    f.loop.runUntilSettled();
    EXPECT_TRUE(f.instance->isPlaying());
}

} // namespace
} // namespace chess
