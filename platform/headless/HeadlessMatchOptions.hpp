#pragma once

#include "platform/contract/AiConfiguration.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// How a headless match is played (see `HeadlessMatch`). A game whose driver needs more derives
// its own options from this and sets its defaults in the constructor.
template <std::size_t SeatCount> struct HeadlessMatchOptions {
    static constexpr std::size_t seatCount = SeatCount;

    HeadlessMatchOptions() {
        seatHolders.fill(std::nullopt);
        seatHolders[0] = 0;
        difficulties.fill(EmberwickAIConfiguration::hard());
        // Around a four-seat table the bots are of every strength.
        if constexpr (SeatCount == 4)
            difficulties = {EmberwickAIConfiguration::hard(), EmberwickAIConfiguration::medium(),
                            EmberwickAIConfiguration::easy(), EmberwickAIConfiguration::hard()};
    }

    int deviceCount = 2;
    // The device holding each seat; nothing: a bot of the arbitrator.
    std::array<std::optional<int>, SeatCount> seatHolders;
    std::array<EmberwickAIConfiguration, SeatCount> difficulties;
    std::uint64_t seed = 1;
    double deliveryDelay = 0.05;
    bool reorderBetweenSenders = true;
    // A device (never the arbitrator) that leaves the session after this many moves (the
    // game's own count: placements, plies, tricks).
    std::optional<int> leavingDevice;
    int leaveAfterMoves = 12;
    // A device that keeps sending forged executes and requests it has no right to.
    std::optional<int> forgingDevice;
    double maxSeconds = 900.0;
    // Real seconds one wait for the bots' thinking lasts before the driver looks at the clock
    // again. The match's clock stands still while bots think, so a match of bots alone may be
    // played in one instant and a wait may last as long as the whole match takes to think.
    double botWaitSeconds = 5.0;
    // Real seconds the bots of one match may think in all before the driver gives up on it.
    double botPatienceSeconds = 3600.0;
};

// What a headless match ended with. `Record` is the game's record the devices are compared on.
template <typename Record> struct HeadlessMatchReport {
    // Every device still present saw the match end.
    bool finished = false;
    // Every device still present holds the same record (and whatever else the game compares).
    bool agree = false;
    // Whether a seated player left, which stops the match where it stands.
    bool seatedPlayerLeft = false;
    // Whether the match was stopped by `maxSeconds` of the match clock (unfinished, not failed:
    // the devices are still compared once every message on its way has arrived).
    bool outOfTime = false;
    // The arbitrator's record at the end.
    Record record{};
    // The game's count of moves made (placements, plies, tricks).
    int moves = 0;
    int forgedMessages = 0;
    // Requests the arbitrator dropped from devices that do not forge: a legal move refused.
    int honestRequestsDropped = 0;
    // Forged or illegal messages that the devices refused.
    int refusals = 0;
    // Executions refused by a receiver although the arbitrator sent them.
    int executesRefused = 0;
    double seconds = 0.0;
    std::string failure;
};

} // namespace platform
