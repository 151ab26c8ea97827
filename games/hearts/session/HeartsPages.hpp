#pragma once

#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"

#include <vector>

namespace hearts {

// The in-game pages the controller opens over the table.
class HeartsPages {
public:
    virtual ~HeartsPages() = default;
    // The match is over. Occupants in seat order.
    virtual void showWin(const std::vector<platform::PlayerSlotOccupant>& seats,
                         const ScoreLedgerRoundup& roundup) = 0;
    virtual void showStatistics() = 0;
    // Closes whatever page is showing.
    virtual void close() = 0;
};

} // namespace hearts
