#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hearts {

// The one rule for who wins a Hearts match, shared by the result screen, the achievements and
// the statistics: the lowest total wins, and a shared lowest total wins for every seat that has
// it. Seats are the indices of `totals`, in seat order; no totals, no winners.
inline std::vector<std::int64_t> winningSeats(const std::vector<std::int64_t>& totals) {
    std::vector<std::int64_t> winners;
    if (totals.empty()) {
        return winners;
    }
    const std::int64_t lowest = *std::min_element(totals.begin(), totals.end());
    for (std::size_t seat = 0; seat < totals.size(); ++seat) {
        if (totals[seat] == lowest) {
            winners.push_back(static_cast<std::int64_t>(seat));
        }
    }
    return winners;
}

// A seat's place by the same rule (0 is first): the number of seats with a strictly lower
// total, so tied seats share a place and every winner is in place 0.
inline std::int64_t placement(const std::vector<std::int64_t>& totals, std::size_t seat) {
    return std::count_if(totals.begin(), totals.end(),
                         [&](std::int64_t total) { return total < totals.at(seat); });
}

} // namespace hearts
