/*
 * Makes the creation messages for new and restarted matches, each with a random identifier and
 * nothing taken from the configuration, and reads from an update which seat it acts for.
 */
#include "games/yacht/session/Yacht.hpp"

namespace yacht {

Yacht::GameCreationDataType Yacht::newGameCreationData(const ConfigurationType&) {
    return {YachtCreateSessionMessageData::newGame{host::UUID::random()}};
}

Yacht::GameCreationDataType Yacht::restartCreationData(const ConfigurationType&) {
    return {YachtCreateSessionMessageData::restart{host::UUID::random()}};
}

std::optional<std::int64_t> Yacht::requestingSeat(const UpdateGameDataType& update) {
    using U = YachtStateUpdateMessageData;
    if (const auto* mark = std::get_if<U::markScore>(&update.value))
        return mark->scoreData.playerId;
    // A throw leaves the turn with its seat: the turn it carries names the thrower.
    if (const auto* begin = std::get_if<U::beginThrow>(&update.value))
        return begin->turnData.currentPlayer;
    if (const auto* bot = std::get_if<U::botLockThenThrow>(&update.value))
        return bot->turnData.currentPlayer;
    // An empty result means that the update names no seat, not that it is refused.
    return std::nullopt;
}

} // namespace yacht
