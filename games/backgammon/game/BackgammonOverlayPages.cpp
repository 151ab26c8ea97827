/*
 * Puts the pages of a backgammon match on the overlay stack and passes hints, results, ticks and
 * closing on to the table. The table may be null, in which case its calls are skipped while the
 * overlay pages still work. Doubling panels are cleared before a round end, a win, an offer or a
 * confirmation is shown, so that no outdated question stays open.
 */
#include "games/backgammon/game/BackgammonOverlayPages.hpp"

namespace backgammon {

// inGameUI is needed by both the base and inGameUI_, so it is copied; moving it into the base
// would leave the member with nothing.
BackgammonOverlayPages::BackgammonOverlayPages(std::shared_ptr<BackgammonPages> table,
                                               std::shared_ptr<platform::InGameUI<Backgammon>> inGameUI,
                                               platform::GamePlayerSlots<Backgammon> playerSlots,
                                               BackgammonDoublingCubeUse doublingCube)
    : OverlayPageStack(inGameUI), table_(std::move(table)), inGameUI_(inGameUI),
      playerSlots_(std::move(playerSlots)), doublingCube_(doublingCube) {}

void BackgammonOverlayPages::showHint(BackgammonHint hint) {
    if (table_) {
        table_->showHint(hint);
    }
}

void BackgammonOverlayPages::showRoundEnd(const BackgammonGameState& finishedRound) {
    closeDoublingPanels();
    if (table_) {
        table_->showRoundEnd(finishedRound);
    }
}

void BackgammonOverlayPages::showWin(const BackgammonGameState& finalState) {
    closeDoublingPanels();
    if (table_) {
        table_->showWin(finalState);
    }
    // The win page gets two occupants, seat 0 then seat 1, even without player slots; both are
    // then none().
    std::vector<platform::PlayerSlotOccupant> players;
    for (std::int64_t seat : {0, 1}) {
        players.push_back(playerSlots_.playerSlots ? playerSlots_.occupant(seat)
                                                   : platform::PlayerSlotOccupant::none());
    }
    push({BackgammonInGamePath::winScreen{finalState.rounds, std::move(players)}});
}

void BackgammonOverlayPages::showDoubleOffer(BackgammonColor, std::function<void()> accept,
                                             std::function<void()> forfeit) {
    closeDoublingPanels();
    push({BackgammonInGamePath::doublingPanel{
        {BackgammonDoublingPanelPath::respondToDoublingRequest{std::move(accept), std::move(forfeit)}}}});
}

void BackgammonOverlayPages::confirmDouble(std::function<void()> confirm) {
    closeDoublingPanels();
    // The overlay toggles away at once; the page leaves the stack after.
    auto cancel = [weak = inGameUI_] {
        if (auto ui = weak.lock()) {
            ui->dismiss();
        }
    };
    push({BackgammonInGamePath::doublingPanel{
        {BackgammonDoublingPanelPath::confirmDoublingRequest{std::move(confirm), std::move(cancel)}}}});
}

void BackgammonOverlayPages::showWaitingForDoubleAnswer() {
    push({BackgammonInGamePath::doublingPanel{
        {BackgammonDoublingPanelPath::waitForOpposingPlayerResponse{}}}});
}

// Pops without checking the kind of page, unlike closeDoublingPanels, so the waiting page must be
// on top when this is called.
void BackgammonOverlayPages::closeWaitingForDoubleAnswer() {
    takeOffOverlay();
    stack->popWithoutAnimation();
}

void BackgammonOverlayPages::showStatistics() {
    push({BackgammonInGamePath::statistics{doublingCube_}});
}

void BackgammonOverlayPages::closeDoublingPanels() {
    // A copy is edited, and the real stack is set only if a panel was removed; otherwise neither
    // the stack nor the overlay is touched.
    auto pages = stack->stack();
    const auto before = pages.size();
    std::erase_if(pages, [](const BackgammonInGamePath& page) {
        return std::holds_alternative<BackgammonInGamePath::doublingPanel>(page.value);
    });
    if (pages.size() == before) {
        return;
    }
    stack->setStack(std::move(pages));
    // The overlay goes only when no page is left: statistics under a panel stays visible, while a
    // lone panel takes the overlay with it.
    if (!stack->current()) {
        takeOffOverlay();
    }
}

void BackgammonOverlayPages::close() {
    if (table_) {
        table_->close();
    }
    closePages();
}

void BackgammonOverlayPages::tick(double deltaTime) {
    if (table_) {
        table_->tick(deltaTime);
    }
}

} // namespace backgammon
