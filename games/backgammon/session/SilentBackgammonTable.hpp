/*
 * Stands in for a session's table and pages without drawing: calls do nothing, raise a counter or
 * keep the last value passed, in public fields read afterwards. Moves, rolls and cube throws are
 * recorded at once although they are handed an animator. The opening and the reset queue their
 * count on the animator instead, so it rises only when the queue reaches it. The pages hold the
 * two callbacks of a double offer until they close.
 */
#pragma once

#include "games/backgammon/session/BackgammonTable.hpp"

#include "platform/animation/MetaRigs.hpp"

namespace backgammon {

// A table that shows nothing, for headless matches and tests; it remembers the last highlights.
class SilentBackgammonTable final : public BackgammonTable {
public:
    // The listener is dropped, so no input comes back from this table.
    void setListener(std::weak_ptr<BackgammonTableListener>) override {}
    void showState(const BackgammonGameState&) override { ++statesShown; }
    void showTurn(const BackgammonGameState&) override {}
    void playMoves(const std::vector<VisualMoveExecutionCommand>& commands, bool, const BackgammonGameState&,
                   platform::MetaAnimator&) override {
        // A call with three commands adds 3 here and 1 to movePresentations; an empty list adds 0
        // and still 1.
        movesPlayed += static_cast<int>(commands.size());
        ++movePresentations;
    }
    void playRoll(const BackgammonGameState&, platform::MetaAnimator&) override { ++rollsPlayed; }
    void showHighlights(const BackgammonTurnHighlights& h) override { highlights = h; }
    void showTurnIndicator(std::optional<BackgammonColor> color) override { turnIndicator = color; }
    void showBarIndicator(bool shown) override { barIndicator = shown; }
    void showScores(const BackgammonGameState&) override { ++scoresShown; }
    // Counted when their turn on the animator comes (the table outlives the animator that holds
    // the parts' table).
    void playOpening(const BackgammonGameState&, platform::MetaAnimator& animator,
                     platform::MetaRigList lead) override {
        // The count joins the end of the caller's lead, so the lead's own steps still run, and run
        // first.
        lead.push_back(platform::metaCall([this] { ++statesShown; }));
        animator.enqueue(std::move(lead));
    }
    void playReset(const BackgammonGameState&, platform::MetaAnimator& animator) override {
        countShownState(animator);
    }
    void playCubeThrow(const BackgammonGameState& after, platform::MetaAnimator&) override {
        ++cubeThrows;
        cubeOwner = after.doublingCube.owner;
    }
    void showDoneButton(std::optional<BackgammonColor> color, const BackgammonGameState&) override {
        doneButton = color;
    }
    void showBackToDoublingButton(std::optional<BackgammonColor> color) override {
        backToDoublingButton = color;
    }
    void followRemoteDice(bool follow) override { diceFollowRemote = follow; }
    void tick(double) override {}
    // tick does nothing, so no frame is asked for.
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void tearDown() override {}

    // Fed by showState, playOpening and playReset: after one showState and one playReset it is 1
    // until the animator runs the queued call, then 2.
    int statesShown = 0;
    int scoresShown = 0;
    std::optional<BackgammonColor> turnIndicator;
    bool barIndicator = false;
    bool diceFollowRemote = false;
    int movesPlayed = 0;
    int movePresentations = 0;
    int rollsPlayed = 0;
    BackgammonTurnHighlights highlights;
    void countShownState(platform::MetaAnimator& animator) {
        animator.enqueue(platform::MetaRigList{platform::metaCall([this] { ++statesShown; })});
    }

    int cubeThrows = 0;
    // Changes only with a cube throw; showState leaves it alone.
    BackgammonCubeOwner cubeOwner = BackgammonCubeOwner::none;
    std::optional<BackgammonColor> doneButton;
    std::optional<BackgammonColor> backToDoublingButton;
};

// Pages that show nothing; they count what they were asked to show.
class SilentBackgammonPages final : public BackgammonPages {
public:
    void showHint(BackgammonHint h) override { hint = h; }
    void showRoundEnd(const BackgammonGameState&) override { ++roundEnds; }
    void showWin(const BackgammonGameState&) override { ++wins; }
    void showDoubleOffer(BackgammonColor, std::function<void()> accept,
                         std::function<void()> forfeit) override {
        // A second offer replaces the callbacks of the first without calling them.
        ++offers;
        acceptOffer = std::move(accept);
        forfeitOffer = std::move(forfeit);
    }
    void showStatistics() override {}
    void close() override {
        // Only the callbacks go; the counts and the hint stay.
        acceptOffer = nullptr;
        forfeitOffer = nullptr;
    }
    void showWaitingForDoubleAnswer() override { ++waitingPages; }
    // Not clamped: one show and two closes leave -1.
    void closeWaitingForDoubleAnswer() override { --waitingPages; }

    // The waiting pages up (shown less closed).
    int waitingPages = 0;
    int roundEnds = 0;
    int wins = 0;
    int offers = 0;
    // The answers of the offer shown last, until the pages close.
    std::function<void()> acceptOffer;
    // Empty before the first offer and after close(); calling an empty std::function throws, so
    // test it first.
    std::function<void()> forfeitOffer;
    BackgammonHint hint = BackgammonHint::none;
};

} // namespace backgammon
