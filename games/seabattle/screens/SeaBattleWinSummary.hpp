#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"

#include <optional>
#include <vector>

namespace seabattle {

// What the win page shows of a finished match: who destroyed the other fleet, the header, and
// each side's missiles (fired, hits) in seat order.
struct SeaBattleWinSummary {
    // The seat that won; -1 when the figures name none (a restored or odd snapshot).
    std::int64_t winnerIndex = -1;
    std::optional<platform::PlayerSlotOccupant> winner;
    // "Result.WinSoloTitleText" when this device's player won, "Result.WinOtherTitleText" with
    // the winner's name otherwise, and the neutral "Result.DrawTitleText" without a winner.
    platform::QFString title = platform::QFString::empty();
    std::int64_t missilesFired[2] = {0, 0};
    std::int64_t missilesHit[2] = {0, 0};

    // Occupants in seat order; a winner beyond the list counts as no winner.
    static SeaBattleWinSummary make(const std::vector<platform::PlayerSlotOccupant>& players,
                                    const SeaBattleGameStatistics& statistics);
};

} // namespace seabattle
