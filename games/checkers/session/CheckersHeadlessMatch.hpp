#pragma once

#include "games/checkers/rules/CheckersGameStateData.hpp"

#include "platform/contract/AiConfiguration.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace checkers {

// One whole checkers match played headlessly through the game instance, the network receiver
// and the in-game receive loop on 2 to 4 simulated devices of an in-process group session,
// under a manual clock. Device 0 arbitrates. A seat is held by a device, whose player picks a
// random lit piece after a short pause and then a random lit square (by click, or by drag),
// or by a bot of the arbitrator. Messages arrive after a delay, interleaved at random between
// senders.
struct CheckersHeadlessMatchOptions {
    int deviceCount = 2;
    // The device holding each seat (0 white, 1 black); nothing: a bot of the arbitrator.
    std::array<std::optional<int>, 2> seatHolders{0, std::nullopt};
    std::array<platform::EmberwickAIConfiguration, 2> difficulties{platform::EmberwickAIConfiguration::hard(),
                                                                   platform::EmberwickAIConfiguration::hard()};
    // Real seconds a bot may search for one move.
    double botSearchSeconds = 0.02;
    // Seconds of the match clock before a bot's answer leaves.
    double botAnswerSeconds = 0.3;
    std::uint64_t seed = 1;
    double deliveryDelay = 0.05;
    bool reorderBetweenSenders = true;
    // A device (never the arbitrator) that leaves the session after this many moves.
    std::optional<int> leavingDevice;
    int leaveAfterMoves = 12;
    // A device that keeps sending forged executes and requests it has no right to.
    std::optional<int> forgingDevice;
    // A seated device that forfeits after this many moves.
    std::optional<int> forfeitAfterMoves;
    double maxSeconds = 1800.0;
};

struct CheckersHeadlessMatchReport {
    // Every device still present saw the match end.
    bool finished = false;
    // Every device still present holds the same moves, ending and match identifier.
    bool agree = false;
    bool seatedPlayerLeft = false;
    CheckersGameStateData record;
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

CheckersHeadlessMatchReport playCheckersHeadlessMatch(const CheckersHeadlessMatchOptions& options);

} // namespace checkers
