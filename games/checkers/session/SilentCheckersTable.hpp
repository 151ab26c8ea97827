#pragma once

#include "games/checkers/session/CheckersTable.hpp"

#include "platform/headless/SilentPages.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace checkers {

// A table that shows nothing and keeps what a headless match or a test asks about: the lit
// squares, the hints, the warnings and the moves played. Its listener is the controller.
class SilentCheckersTable final : public CheckersTable {
public:
    void setSquareListener(std::weak_ptr<CheckersSquareListener> l) override { listener = std::move(l); }
    void showState(const CheckersGameState&) override { ++statesShown; }
    void playStart(const CheckersGameState&, platform::MetaAnimator&) override { ++startsPlayed; }
    void playMove(const CheckersGameState&, const CheckersMove& move, const CheckersGameState&,
                  platform::MetaAnimator&) override {
        playedMoves.push_back(move);
    }
    void playReset(const CheckersGameState&, platform::MetaAnimator&) override { ++resetsPlayed; }
    void showHighlights(const CheckersTurnHighlights& h) override { highlights = h; }
    void followRemoteDrags(const std::vector<CheckersPosition>& squares) override {
        remoteDrags = squares;
        if (onFollow && !squares.empty())
            onFollow();
    }
    void warnAt(const CheckersPosition& square) override { warnings.push_back(square); }
    void setHint(int seat, const CheckersHint& hint) override {
        if (seat == 0 || seat == 1)
            hints[seat] = hint;
    }
    void tick(double) override {}
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void tearDown() override { ++tearDowns; }

    // Presses a square as the mouse would: only where the controller accepts it.
    bool press(const CheckersPosition& square) {
        auto l = listener.lock();
        if (!l || !l->acceptsSquare(square))
            return false;
        l->squarePressed(square);
        return true;
    }
    // Drags the piece of `from` and lets it go over `to`: whether the move was sent.
    bool drag(const CheckersPosition& from, const std::optional<CheckersPosition>& to) {
        auto l = listener.lock();
        if (!l || !l->acceptsPickup(from))
            return false;
        l->piecePickedUp(from);
        return l->pieceDropped(from, to);
    }

    std::weak_ptr<CheckersSquareListener> listener;
    CheckersTurnHighlights highlights;
    std::vector<CheckersPosition> remoteDrags;
    // Called as the pieces of another side begin to follow its drags.
    std::function<void()> onFollow;
    CheckersHint hints[2];
    std::vector<CheckersPosition> warnings;
    std::vector<CheckersMove> playedMoves;
    int statesShown = 0, startsPlayed = 0, resetsPlayed = 0, tearDowns = 0;
};

// Pages that show nothing and remember the last one asked for.
class SilentCheckersPages final : public platform::SilentPages<CheckersPages> {
public:
    void showWin(const CheckersMatchEnd& end) override {
        page = Page::win;
        winReason = end.reason;
        lastEnd = end;
        ++wins;
    }

    std::optional<CheckersEndingReason> winReason;
    std::optional<CheckersMatchEnd> lastEnd;
    int wins = 0;
};

} // namespace checkers
