#include "games/klondike/session/KlondikeNetworkReceiver.hpp"

#include "platform/foundation/SeededRandomNumberGenerator.hpp"

namespace klondike {

std::optional<std::string> KlondikeNetworkReceiver::refusalOfRestart(const KlondikeCreateSessionMessageData& data) const {
    return std::visit(
        [this](const auto& start) -> std::optional<std::string> {
            using Case = std::decay_t<decltype(start)>;
            if constexpr (std::is_same_v<Case, KlondikeCreateSessionMessageData::runningGame>) {
                std::string refusal;
                if (!KlondikeTableReferee::fromState(start.state, game->referee().gameMode(), &refusal)) {
                    return refusal;
                }
            } else if (!platform::isAcceptableSeed(start.seed)) {
                return "the seed has no shuffle";
            }
            return std::nullopt;
        },
        data.value);
}

} // namespace klondike
