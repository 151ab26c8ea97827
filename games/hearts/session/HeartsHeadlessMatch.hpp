#pragma once

#include "games/hearts/rules/HeartsGameStateData.hpp"

#include "platform/contract/AiConfiguration.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace hearts {

// One whole hearts match played headlessly through the game instance, the network receiver and
// the in-game receive loop on 2 to 4 simulated devices of an in-process group session, under a
// manual clock. Device 0 arbitrates. A seat is held by a device, whose player presses a random
// card it may play after a short pause, or by a bot of the arbitrator. Messages arrive after a
// delay, interleaved at random between senders.
struct HeartsHeadlessMatchOptions {
    int deviceCount = 2;
    // The device holding each seat; nothing: a bot of the arbitrator.
    std::array<std::optional<int>, 4> seatHolders{1, std::nullopt, std::nullopt, std::nullopt};
    std::array<platform::EmberwickAIConfiguration, 4> difficulties{
        platform::EmberwickAIConfiguration::hard(), platform::EmberwickAIConfiguration::medium(),
        platform::EmberwickAIConfiguration::easy(), platform::EmberwickAIConfiguration::hard()};
    std::uint64_t seed = 1;
    double deliveryDelay = 0.05;
    bool reorderBetweenSenders = true;
    // A device (never the arbitrator) that leaves the session after this many tricks.
    std::optional<int> leavingDevice;
    int leaveAfterTricks = 5;
    // A device that keeps sending forged executes and requests it has no right to.
    std::optional<int> forgingDevice;
    double maxSeconds = 1200.0;
};

struct HeartsHeadlessMatchReport {
    // Every device still present saw the match end.
    bool finished = false;
    // Every device still present holds the same table and ledger.
    bool agree = false;
    // Whether a seated player left, which stops the match where it stands.
    bool seatedPlayerLeft = false;
    HeartsGameStateData state;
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

HeartsHeadlessMatchReport playHeartsHeadlessMatch(const HeartsHeadlessMatchOptions& options);

} // namespace hearts
