#pragma once

#include "games/yacht/rules/YachtMessages.hpp"

#include <functional>
#include <vector>

namespace yacht {

// Turns each local step of play into one update and hands it to the game's network sender,
// which sends it as a state-update request. Nothing is applied locally. Copies share the one
// send target (the session binds it to the game's EmberwickGameNetworkSender).
struct YachtNetworkSender {
    using Send = std::function<void(YachtStateUpdateMessageData)>;
    Send networkSender;

    // Only idle and holding are announced.
    void sendThrowPhase(DicePhase phase) const;
    void sendDiceState(std::vector<DiceGameStateData::DiceStateData> dice) const;
    void sendBeginThrow(std::vector<DiceGameStateData::DiceThrowData> throwData,
                        YachtGameStateData::TurnData turnData, TablePosition alignTowardsLocalPosition) const;
    void sendPutDownDice(std::vector<DiceGameStateData::DiceStateData> dice,
                         TablePosition alignTowardsLocalPosition) const;
    void sendMarkScore(YachtGameStateData::TurnData turnData,
                       YachtGameStateData::PlayerScoreData scoreData) const;

private:
    void send(YachtStateUpdateMessageData update) const;
};

} // namespace yacht
