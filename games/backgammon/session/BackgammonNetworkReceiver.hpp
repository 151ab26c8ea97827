#pragma once

#include "games/backgammon/rules/BackgammonLog.hpp"
#include "games/backgammon/session/BackgammonGameInstance.hpp"

#include "platform/contract/ForwardingReceiver.hpp"

#include <optional>
#include <string>

namespace backgammon {

// Hands what the network delivers to the game instance, on the main loop, in arrival order.
// Every execution is checked before it is applied; a bad one is logged and refused, and the
// match goes on. The arbitrator asks `requestingSeat` and `refusalOfRequest` before it executes
// a request, and `refusalOfRestart` before it re-sends a peer's restart. A move, roll and undo
// act for the colour on turn; passes, confirms and doubling name theirs.
class BackgammonNetworkReceiver : public platform::ForwardingReceiver<Backgammon, BackgammonGameInstance> {
public:
    using ForwardingReceiver::ForwardingReceiver;

    void receiveStateUpdate(const BackgammonStateUpdateMessageData& update) { game->perform(update); }
    void restart(const BackgammonCreateSessionMessageData& data,
                 const platform::GamePlayerSlots<Backgammon>&) {
        // A restart is a new match under the given identity and seed, told as such first.
        if (std::holds_alternative<BackgammonCreateSessionMessageData::restart>(data.value)) {
            logGameMessage("restart");
        }
        game->start(data);
    }

    // A refused request of a bot seat asks the bot again, so that the match never waits on it.
    std::optional<std::string> refusalOfRequest(const BackgammonStateUpdateMessageData& update) const;
    // A debug position from a peer, or a record that does not replay, may not restart the match.
    std::optional<std::string> refusalOfRestart(const BackgammonCreateSessionMessageData& data) const;
};

} // namespace backgammon
