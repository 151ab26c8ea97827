#pragma once

#include "games/hearts/screens/HeartsScreens.hpp"
#include "games/hearts/session/Hearts.hpp"
#include "games/hearts/session/HeartsPages.hpp"

#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/OverlayPageStack.hpp"

#include <memory>

namespace hearts {

// The controller's pages as the in-game overlay shows them: each call pushes its page on the
// game's page stack and has the overlay draw `HeartsInGameUI` on that stack.
class HeartsOverlayPages final : public HeartsPages, public platform::OverlayPageStack<Hearts> {
public:
    explicit HeartsOverlayPages(std::shared_ptr<platform::InGameUI<Hearts>> inGameUI)
        : OverlayPageStack(std::move(inGameUI)) {}

    // The winners are every seat with the lowest total.
    void showWin(const std::vector<platform::PlayerSlotOccupant>& seats,
                 const ScoreLedgerRoundup& roundup) override;
    void showStatistics() override;
    // Empties the stack and takes the game's page off the table.
    void close() override;
};

} // namespace hearts
