#pragma once

#include "platform/headless/HeadlessMatchOptions.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace platform {

// Sums the reports of many headless matches for a benchmark's counters. Divergences, refused
// legal requests and refused executions must all stay 0; `outOfTime` counts the unfinished
// matches the time limit stopped.
struct HeadlessMatchTally {
    double matches = 0, divergences = 0, unfinished = 0, outOfTime = 0, legalRefused = 0, executesRefused = 0,
           forged = 0, refusals = 0, seatedLeft = 0, moves = 0;

    // `ended`: the match reached its end by the rules (a seated player leaving excuses it).
    template <typename Record> void add(const HeadlessMatchReport<Record>& report, bool ended) {
        ++matches;
        divergences += report.agree ? 0 : 1;
        unfinished += (ended || report.seatedPlayerLeft) ? 0 : 1;
        outOfTime += report.outOfTime ? 1 : 0;
        legalRefused += report.honestRequestsDropped;
        executesRefused += report.executesRefused;
        forged += report.forgedMessages;
        refusals += report.refusals;
        seatedLeft += report.seatedPlayerLeft ? 1 : 0;
        moves += report.moves;
    }

    // The counters by name; the moves under the game's own word for them (empty: left out).
    std::map<std::string, double> counters(const std::string& movesName) const {
        std::map<std::string, double> c{
            {"matches", matches},     {"divergences", divergences},   {"unfinished", unfinished},
            {"outOfTime", outOfTime}, {"legalRefused", legalRefused}, {"executesRefused", executesRefused},
            {"forged", forged},       {"refusals", refusals},         {"seatedLeft", seatedLeft}};
        if (!movesName.empty())
            c[movesName] = moves;
        return c;
    }
};

// The options of match number `n` of a two-seat game: 2 to 4 devices, players or bots in each
// seat at every difficulty, every third match with a forger, every fourth with someone leaving
// (every twelfth a seated player), reordering between senders always on.
template <typename Options> void varyTwoSeatOptions(Options& o, std::uint64_t n) {
    const auto levels = EmberwickAIConfiguration::allCases();
    o.seed = n + 1;
    o.deviceCount = 2 + static_cast<int>(n % 3);
    o.difficulties = {levels[n % 3], levels[(n / 3) % 3]};
    switch (n % 4) {
    case 0:
        o.seatHolders = {std::nullopt, std::nullopt};
        break;
    case 1:
        o.seatHolders = {1, std::nullopt};
        break;
    case 2:
        o.seatHolders = {std::nullopt, 1};
        break;
    default:
        o.seatHolders = {0, 1};
        break;
    }
    if (n % 3 == 0)
        o.forgingDevice = o.deviceCount - 1;
    if (n % 4 == 3 && o.deviceCount > 2) {
        o.leavingDevice = n % 12 == 11 ? 1 : o.deviceCount - 1;
        o.leaveAfterMoves = 4 + static_cast<int>(n % 40);
    }
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
}

} // namespace platform
