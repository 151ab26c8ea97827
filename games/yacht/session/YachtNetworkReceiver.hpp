#pragma once

#include "games/yacht/session/YachtTable.hpp"

#include <memory>

namespace yacht {

// Applies executed updates to the yacht table: checks each against the real state, drops and
// logs what does not fit, plays what fits on the engine and the dice handler, and hands the
// running match to the bots after every step that can give a bot the turn.
class YachtNetworkReceiver {
public:
    explicit YachtNetworkReceiver(std::shared_ptr<YachtTable> game) : game(std::move(game)) {}

    void receiveStateUpdate(const YachtStateUpdateMessageData& update);
    // Always the running match.
    YachtCreateSessionMessageData currentCreationData() const;
    // After the table (and its engine) took the new seat table.
    void playerSlotsChanged();
    void restart(const YachtCreateSessionMessageData& data);

    std::shared_ptr<YachtTable> game;

private:
    void applyTurn(const YachtGameStateData::TurnData& turn);
    void handMatchToBots();
    void playThrow(const std::vector<DiceGameStateData::DiceThrowData>& throwData,
                   const YachtGameStateData::TurnData& turn, TablePosition position, bool asBot);
};

} // namespace yacht
