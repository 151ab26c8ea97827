#include "fuzz/game_messages/Receivers.hpp"

#include "games/yacht/rules/YachtMessages.hpp"
#include "games/yacht/rules/YachtUpdateCheck.hpp"

namespace fuzz::messages {

using namespace yacht;

void yachtCreation(std::string_view json) {
    forRunningGame<YachtCreateSessionMessageData>(
        json, [](const YachtCreateSessionMessageData::runningGame& running) {
            if (running.state.invalidity())
                return;
            const YachtGameState state = running.state.toState();
            (void)state.isGameOver();
            (void)turnData(state);
        });
}

// Every update is checked against the real state of a new two-seat match, with the dice handler
// idle and with a bot on turn (the two table contexts the check distinguishes).
void yachtUpdates(std::string_view input) {
    const YachtGameState state = YachtGameStateData::initial(2).toState();
    forEachUpdate<YachtStateUpdateMessageData>(input, [&](const YachtStateUpdateMessageData& update) {
        (void)YachtUpdateCheck::refusal(state, update, YachtTableContext{true, false});
        (void)YachtUpdateCheck::refusal(state, update, YachtTableContext{false, true});
    });
}

} // namespace fuzz::messages
