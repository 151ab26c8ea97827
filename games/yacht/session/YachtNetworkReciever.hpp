#pragma once

#include "games/yacht/session/YachtNetworkReceiver.hpp"
#include "games/yacht/rules/YachtPendingExecutes.hpp"
#include "games/yacht/session/YachtGameInstance.hpp"

#include <memory>
#include <optional>
#include <string>

namespace yacht {

// The session's receiver: hands what the network delivers to the table's receiver (which checks
// every execute against the real state with the strict update check, logs and drops what does
// not fit), and answers the arbitrator whether a request may be carried out at all.
class YachtNetworkReciever {
public:
    using Game = Yacht;

    explicit YachtNetworkReciever(std::shared_ptr<YachtGameInstance> instance)
        : instance(std::move(instance)), receiver_(this->instance->game()) {}

    void receiveStateUpdate(const YachtStateUpdateMessageData& update);
    YachtCreateSessionMessageData currentCreationData() const { return receiver_.currentCreationData(); }
    void playerSlotsChanged(const platform::GamePlayerSlots<Yacht>& slots);
    void restart(const YachtCreateSessionMessageData& data, const platform::GamePlayerSlots<Yacht>& slots);
    // Asked by the arbitrator only: why the update does not fit the match as it will stand once
    // everything already carried out has been applied, or nothing. The arbitrator carries out
    // every request found fit, so one found fit is counted as pending from then on.
    std::optional<std::string> refusalOfRequest(const YachtStateUpdateMessageData& update) const;

    const std::shared_ptr<YachtGameInstance> instance;

private:
    YachtNetworkReceiver receiver_;
    mutable YachtPendingExecutes pending_;
};

} // namespace yacht
