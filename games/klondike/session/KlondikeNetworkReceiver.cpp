/*
 * Checks a restart's data before it is used: a saved table by trying to build a referee from it, a
 * deal by its seed.
 */
#include "games/klondike/session/KlondikeNetworkReceiver.hpp"

#include "platform/foundation/Overloaded.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

namespace klondike {

std::optional<std::string>
KlondikeNetworkReceiver::refusalOfRestart(const KlondikeCreateSessionMessageData& data) const {
    using Refusal = std::optional<std::string>;
    return std::visit(
        platform::overloaded{
            [this](const KlondikeCreateSessionMessageData::runningGame& start) -> Refusal {
                std::string refusal;
                // The referee built here is dropped; only whether it could be built counts, under
                // the current match's game mode.
                if (!KlondikeMatchReferee::fromState(start.state, game->referee().gameMode(), &refusal))
                    return refusal;
                return std::nullopt;
            },
            [](const auto& start) -> Refusal {
                if (!platform::isAcceptableSeed(start.seed))
                    return "the seed has no shuffle";
                return std::nullopt;
            },
        },
        data.value);
}

} // namespace klondike
