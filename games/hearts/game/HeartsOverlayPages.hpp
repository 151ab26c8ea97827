#pragma once

#include "games/hearts/screens/HeartsScreens.hpp"
#include "games/hearts/session/Hearts.hpp"
#include "games/hearts/session/HeartsPages.hpp"

#include "platform/ingame/OverlayGamePages.hpp"

#include <memory>

namespace hearts {

// The controller's pages as the in-game overlay shows them: each call pushes its page on the
// game's page stack and has the overlay draw `HeartsInGameUI` on that stack.
class HeartsOverlayPages final
    : public platform::OverlayGamePages<Hearts, HeartsPages, HeartsInGamePage::stats> {
public:
    using OverlayGamePages::OverlayGamePages;

    // The winners are every seat with the lowest total.
    void showWin(const std::vector<platform::PlayerSlotOccupant>& seats,
                 const ScoreLedgerRoundup& roundup) override;
};

} // namespace hearts
