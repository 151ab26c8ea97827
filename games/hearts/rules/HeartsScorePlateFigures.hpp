#pragma once

#include "games/hearts/rules/HeartsPile.hpp"
#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include <cstdint>
#include <vector>

namespace hearts {

// What the score plate reads of a copy of the ledger, seats 0 ... 3: each seat's total over the
// finished rounds, its score in the current round, and the points it took in that round. The
// plate shows total + round score, plus what the timeline adds while points fly in.
struct HeartsScorePlateFigures {
    std::vector<std::int64_t> totals;
    std::vector<std::int64_t> roundScores;
    std::vector<std::int64_t> pointsTaken;

    static HeartsScorePlateFigures of(const HeartsScoreLedger& ledger) {
        HeartsScorePlateFigures figures;
        for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
            figures.totals.push_back(ledger.totalScore(seat));
            figures.roundScores.push_back(ledger.currentRound().score(seat));
            figures.pointsTaken.push_back(ledger.currentRound().pointsTaken(seat));
        }
        return figures;
    }

    friend bool operator==(const HeartsScorePlateFigures&, const HeartsScorePlateFigures&) = default;
};

// A seat's entry of such a list, 0 where the list has none (no extras, a list not yet told).
inline std::int64_t seatFigure(const std::vector<std::int64_t>& figures, std::size_t seat) {
    return seat < figures.size() ? figures[seat] : 0;
}

} // namespace hearts
