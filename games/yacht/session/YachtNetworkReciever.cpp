#include "games/yacht/session/YachtNetworkReciever.hpp"

#include "games/yacht/rules/YachtUpdateCheck.hpp"

namespace yacht {

void YachtNetworkReciever::playerSlotsChanged(const platform::GamePlayerSlots<Yacht>& slots) {
    instance->playerSlotsChanged(slots);
    receiver_.playerSlotsChanged();
}

void YachtNetworkReciever::restart(const YachtCreateSessionMessageData& data,
                                   const platform::GamePlayerSlots<Yacht>& slots) {
    instance->playerSlotsChanged(slots);
    receiver_.restart(data);
}

std::optional<std::string> YachtNetworkReciever::refusalOfRequest(const YachtStateUpdateMessageData& update) const {
    auto& game = *instance->game();
    const auto& real = game.engine().realState;
    const YachtTableContext context{game.currentDicePhase() == DicePhase::idle, game.isAiSlot(real.currentPlayer)};
    return YachtUpdateCheck::refusal(real, update, context);
}

} // namespace yacht
