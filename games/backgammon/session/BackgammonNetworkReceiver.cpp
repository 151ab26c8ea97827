/*
 * Answers the arbitrator's questions about peers' requests and restarts with a refusal text, or
 * nothing to let them through. The verdicts come from the game instance, except for debug
 * positions, which are turned down here.
 */
#include "games/backgammon/session/BackgammonNetworkReceiver.hpp"

#include "host/async/MainLoop.hpp"

namespace backgammon {

std::optional<std::string>
BackgammonNetworkReceiver::refusalOfRequest(const BackgammonStateUpdateMessageData& update) const {
    auto refusal = game->refusalOf(update);
    if (refusal) {
        // Asked again later, not inside the arbitrator's judgement of this request.
        std::weak_ptr<BackgammonGameInstance> weak = game;
        // Only a weak pointer is captured: if the match is gone when the task runs, nothing
        // happens.
        host::MainLoop::current().post([weak] {
            if (auto instance = weak.lock()) {
                instance->botRequestRefused();
            }
        });
    }
    return refusal;
}

std::optional<std::string>
BackgammonNetworkReceiver::refusalOfRestart(const BackgammonCreateSessionMessageData& data) const {
    if (std::holds_alternative<BackgammonCreateSessionMessageData::debugGame>(data.value)) {
        return "a debug position is never taken from a peer";
    }
    return game->refusalOfStart(data);
}

} // namespace backgammon
