#pragma once

#include "games/chess/rules/ChessMessages.hpp"

#include "platform/contract/AiConfiguration.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace chess {

// One chess match played headlessly through the network instance and the in-game receive loop
// on 2 to 4 simulated devices of an in-process group session, under a manual clock. Device 0
// arbitrates. A seat is held by a device, whose player drops a random piece on a random legal
// square after a short pause (and picks a random promotion), or by a bot of the arbitrator.
// Messages arrive after a delay, interleaved at random between senders. Chess can go on for
// ever, so a match also stops after `maxPlies` moves.
struct ChessHeadlessMatchOptions {
    int deviceCount = 2;
    // The device holding each seat (white, black); nothing: a bot of the arbitrator.
    std::array<std::optional<int>, 2> seatHolders{0, std::nullopt};
    std::array<platform::EmberwickAIConfiguration, 2> difficulties{platform::EmberwickAIConfiguration::easy(),
                                                                   platform::EmberwickAIConfiguration::easy()};
    std::uint64_t seed = 1;
    double deliveryDelay = 0.05;
    bool reorderBetweenSenders = true;
    // A device (never the arbitrator) that leaves the session after this many plies.
    std::optional<int> leavingDevice;
    int leaveAfterPlies = 10;
    // A device that keeps sending forged executes and requests it has no right to.
    std::optional<int> forgingDevice;
    int maxPlies = 120;
    double maxSeconds = 1800.0;
};

struct ChessHeadlessMatchReport {
    // Every device still present saw the match end (or reach `maxPlies`).
    bool finished = false;
    // Every device still present holds the same position, statistics and match id.
    bool agree = false;
    bool seatedPlayerLeft = false;
    ChessCreateSessionMessageData finalState;
    int plies = 0;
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

ChessHeadlessMatchReport playChessHeadlessMatch(const ChessHeadlessMatchOptions& options);

} // namespace chess
