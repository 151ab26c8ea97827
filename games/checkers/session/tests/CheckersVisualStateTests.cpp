// The table's presentation of a match: which substate follows which state, and what the scripted
// substates leave behind once they have played.
#include "games/checkers/session/CheckersVisualState.hpp"
#include "games/checkers/session/SilentCheckersTable.hpp"
#include "games/checkers/session/tests/CheckersMatchFixture.hpp"

#include "platform/headless/HeadlessSeatTable.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using testing::botSeat;
using testing::localSeat;
using Type = CheckersVisualSubstateType;

CheckersGameState blank() {
    return CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
}

CheckersGameState afterMoves(int count) {
    CheckersGameState state = blank();
    for (int i = 0; i < count; ++i)
        state = state.applying(state.possibleMoves().front());
    return state;
}

// A presentation over the silent table, with the seats of a match that is not started.
struct Presentation {
    explicit Presentation(std::vector<platform::PlayerSlotState<Checkers>> seats = {localSeat(), botSeat()},
                          const CheckersGameState& first = blank())
        : seating(platform::HeadlessSeatTable<Checkers>::make(sender, std::move(seats), true)) {
        CheckersInstanceParts parts;
        parts.configuration = Checkers::defaultConfiguration();
        parts.playerSlots = platform::GamePlayerSlots<Checkers>{seating.slots};
        parts.table = table;
        parts.pages = pages;
        parts.gameSaveService = saves;
        parts.trackMatchEnd = [this](platform::Analytics::Result r) {
            results.push_back(r);
        };
        state = std::make_unique<CheckersVisualState>(std::move(parts), first);
    }
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            state->tick(1.0 / 60);
    }
    const Type& current() const { return state->subState().type(); }

    host::TestMainLoop loop;
    std::shared_ptr<platform::SingleplayerNetwork<Checkers>> network =
        std::make_shared<platform::SingleplayerNetwork<Checkers>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Checkers>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Checkers>>(network);
    platform::HeadlessSeatTable<Checkers> seating;
    std::shared_ptr<SilentCheckersTable> table = std::make_shared<SilentCheckersTable>();
    std::shared_ptr<SilentCheckersPages> pages = std::make_shared<SilentCheckersPages>();
    std::shared_ptr<testing::RecordingSaveService> saves = std::make_shared<testing::RecordingSaveService>();
    std::vector<platform::Analytics::Result> results;
    std::unique_ptr<CheckersVisualState> state;
};

TEST(CheckersVisualSubstateType, EqualityLooksAtPayloadsAsFarAsTheyMatter) {
    const CheckersGameState one = afterMoves(1);
    const CheckersMove first = blank().possibleMoves().front();
    const CheckersMove second = blank().possibleMoves().back();
    // The same board reached with another configuration still counts as the same state.
    auto otherConfiguration = Checkers::defaultConfiguration();
    otherConfiguration.forcedCaptures =
        otherConfiguration.forcedCaptures == CheckersForcedCapture::mustCaptureIfPossible
            ? CheckersForcedCapture::mayCaptureIfPossible
            : CheckersForcedCapture::mustCaptureIfPossible;
    const CheckersGameState sameBoard = CheckersGameState::fromMoves(otherConfiguration, one.moves());
    struct Case {
        const char* name;
        Type a, b;
        bool equal;
    };
    const Case cases[] = {
        {"nothing", {Type::nothing{}}, {Type::nothing{}}, true},
        {"two kinds without payload", {Type::nothing{}}, {Type::endGame{}}, false},
        {"a move and the same move", Type::executing(first, one), Type::executing(first, sameBoard), true},
        {"another move", Type::executing(first, one), Type::executing(second, one), false},
        {"another state after it", Type::executing(first, one), Type::executing(first, afterMoves(2)), false},
        {"resets to the same kind", Type::resettingBoard({Type::showEndscreen{}}),
         Type::resettingBoard({Type::showEndscreen{}}), true},
        {"resets to other kinds", Type::resettingBoard({Type::showEndscreen{}}),
         Type::resettingBoard({Type::showAllAvailableMoves{}}), false},
        {"a reset and its next kind", Type::resettingBoard({Type::nothing{}}), {Type::nothing{}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

// What a new state without a move leads to, by the state and what is current.
TEST(CheckersVisualState, ANewStateLeadsToTheSubstateItNeeds) {
    struct Case {
        const char* name;
        // Brought about before the state under test arrives.
        std::function<void(Presentation&)> before;
        CheckersGameState state;
        Type expected;
    };
    const auto forfeited = blank().withForcedEnding(CheckersForcedEndingReason::whiteForfeited);
    const Case cases[] = {
        {"an ending without moves", [](Presentation&) {}, forfeited, {Type::showEndscreen{}}},
        {"a state with moves", [](Presentation&) {}, afterMoves(2), {Type::showAllAvailableMoves{}}},
        {"a blank state while idle", [](Presentation&) {}, blank(), {Type::animateStartingPositions{}}},
        {"a blank state while the opening plays",
         [](Presentation& p) { p.state->updateGameState(blank()); },
         blank(),
         {Type::animateStartingPositions{}}},
        {"a blank state once the opening has played",
         [](Presentation& p) {
             p.state->updateGameState(blank());
             p.play(3.0);
         },
         blank(),
         {Type::showAllAvailableMoves{}}},
        {"a blank state after another board",
         [](Presentation& p) {
             p.state->updateGameState(afterMoves(2));
             p.play(0.5);
         },
         blank(),
         {Type::animateStartingPositions{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation p;
        c.before(p);
        const int openings = p.table->startsPlayed;
        p.state->updateGameState(c.state);
        EXPECT_EQ(p.current(), c.expected);
        if (std::string(c.name) == "a blank state while the opening plays") {
            EXPECT_EQ(p.table->startsPlayed, openings) << "the opening is not queued twice";
        }
    }
}

// The win screen is shown once: asking for it again neither tells the save service again nor
// opens the page again.
TEST(CheckersVisualState, TheEndScreenShowsOnce) {
    Presentation p;
    const auto ended = afterMoves(2).withForcedEnding(CheckersForcedEndingReason::agreedDraw);
    p.state->updateGameState(ended);
    p.state->updateGameState(ended);
    EXPECT_EQ(p.current(), Type{Type::showEndscreen{}});
    EXPECT_EQ(p.saves->finishes, 1);
    EXPECT_EQ(p.pages->wins, 1);
    // A new match leaves it, closing the page.
    ASSERT_EQ(p.pages->page, SilentCheckersPages::Page::win);
    p.state->updateGameState(blank());
    EXPECT_EQ(p.pages->page, SilentCheckersPages::Page::none);
}

// The end of a match is reported after what is queued, by whether the winner's seat is this
// device's; a draw is not reported but still shows the win screen.
TEST(CheckersVisualState, TheEndIsReportedByTheWinnersSeat) {
    struct Case {
        const char* name;
        CheckersForcedEndingReason ending;
        std::vector<platform::Analytics::Result> reported;
    };
    const Case cases[] = {
        {"black gave up, white is ours",
         CheckersForcedEndingReason::blackForfeited,
         {platform::Analytics::Result::win}},
        {"white gave up", CheckersForcedEndingReason::whiteForfeited, {platform::Analytics::Result::lose}},
        {"a draw", CheckersForcedEndingReason::agreedDraw, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Presentation p({localSeat(), botSeat()}, afterMoves(2));
        p.state->advanceSubstate({Type::endGame{}}, afterMoves(2).withForcedEnding(c.ending));
        EXPECT_EQ(p.current(), Type{Type::endGame{}});
        EXPECT_TRUE(p.results.empty()) << "reported when its turn comes";
        p.play(0.1);
        EXPECT_EQ(p.results, c.reported);
        EXPECT_EQ(p.current(), Type{Type::showEndscreen{}});
        EXPECT_EQ(p.pages->wins, 1);
    }
}

// A resumed match drops what is queued (a move still playing) and slides into place before the
// seat to move is shown; a bot's seat is shown like another device's player's.
TEST(CheckersVisualState, AResetDropsWhatIsQueuedAndGoesOnWithTheTurn) {
    Presentation p({localSeat(), botSeat()});
    const auto before = blank();
    const auto after = before.applying(before.possibleMoves().front());
    p.state->advanceSubstate(Type::executing(before.possibleMoves().front(), after), before);
    ASSERT_FALSE(p.state->animator().isIdle());
    const auto resumed = afterMoves(3);
    p.state->resetToGameState(resumed);
    EXPECT_EQ(p.table->resetsPlayed, 1);
    EXPECT_EQ(p.current(), Type{Type::nothing{}}) << "the reset reports nothing while it runs";
    p.play(0.5);
    EXPECT_EQ(p.current(), Type{Type::showAllAvailableMoves{}});
    EXPECT_EQ(p.state->subState().gameState().moves(), resumed.moves());
    // White (seat 0, this device's) is to move after three moves: its pieces take touches.
    EXPECT_FALSE(p.table->highlights.pickable.empty());
    EXPECT_TRUE(p.table->remoteDrags.empty());
    // After one more move the bot's black is to move: nothing takes touches and black's movable
    // pieces follow what the other side carries.
    const auto next = resumed.applying(resumed.possibleMoves().front());
    p.state->advanceSubstate(Type::executing(resumed.possibleMoves().front(), next), resumed);
    p.play(1.0);
    EXPECT_TRUE(p.table->highlights.pickable.empty());
    EXPECT_FALSE(p.table->remoteDrags.empty());
    EXPECT_EQ(p.table->hints[0].header, loc::QFString::Checkers::Hintbox::TheirTurn());
}

// When the other side lets go of a piece, the board is put back and its turn shown again.
TEST(CheckersVisualState, TheOtherSideLettingGoPutsTheBoardBack) {
    // After two moves black, the bot's, is to move.
    Presentation p({localSeat(), botSeat()});
    p.state->updateGameState(afterMoves(2));
    p.play(0.5);
    ASSERT_FALSE(p.table->remoteDrags.empty());
    auto listener = p.table->listener.lock();
    ASSERT_TRUE(listener);
    listener->remoteCarryEnded();
    EXPECT_EQ(p.table->resetsPlayed, 1);
    EXPECT_TRUE(p.table->remoteDrags.empty()) << "the pieces stop following at once";
    p.play(0.5);
    EXPECT_EQ(p.current(), Type{Type::showAllAvailableMoves{}});
    EXPECT_FALSE(p.table->remoteDrags.empty());
}

} // namespace
} // namespace checkers
