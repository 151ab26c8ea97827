/*
 * Wraps each local step of play in the matching update alternative and passes it to the one
 * private send, which forwards it to the bound target. No rules are checked on the way and no
 * state is kept.
 */
#include "games/yacht/rules/YachtNetworkSender.hpp"

namespace yacht {

using Update = YachtStateUpdateMessageData;

void YachtNetworkSender::send(YachtStateUpdateMessageData update) const {
    // Calling an empty std::function throws, so without a bound target the update is dropped
    // instead.
    if (networkSender) {
        networkSender(std::move(update));
    }
}

void YachtNetworkSender::sendThrowPhase(DicePhase phase) const {
    // Any other phase returns before a message is built, so callers may report every phase change.
    if (phase != DicePhase::idle && phase != DicePhase::holding) {
        return;
    }
    send(Update{Update::throwPhase{DiceGameStateData::ThrowPhaseData{std::string(rawValue(phase))}}});
}

void YachtNetworkSender::sendDiceState(std::vector<DiceGameStateData::DiceStateData> dice) const {
    send(Update{Update::diceState{std::move(dice)}});
}

void YachtNetworkSender::sendBeginThrow(std::vector<DiceGameStateData::DiceThrowData> throwData,
                                        YachtGameStateData::TurnData turnData,
                                        TablePosition alignTowardsLocalPosition) const {
    // The closing false is asBot: throws sent through here are never marked as a bot's.
    send(Update{Update::beginThrow{std::move(throwData), turnData, alignTowardsLocalPosition, false}});
}

void YachtNetworkSender::sendPutDownDice(std::vector<DiceGameStateData::DiceStateData> dice,
                                         TablePosition alignTowardsLocalPosition) const {
    send(Update{Update::putDownDice{std::move(dice), alignTowardsLocalPosition}});
}

void YachtNetworkSender::sendMarkScore(YachtGameStateData::TurnData turnData,
                                       YachtGameStateData::PlayerScoreData scoreData) const {
    send(Update{Update::markScore{turnData, std::move(scoreData)}});
}

} // namespace yacht
