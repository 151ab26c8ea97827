/*
 * Supplies the creation data for new and restarted matches, each under a random identifier, and
 * reads the seat out of an update.
 */
#include "games/reversi/session/Reversi.hpp"

namespace reversi {

Reversi::GameCreationDataType Reversi::newGameCreationData(const ConfigurationType&) {
    return {ReversiGameCreationData::newGame{host::UUID::random()}};
}

Reversi::GameCreationDataType Reversi::restartCreationData(const ConfigurationType&) {
    return {ReversiGameCreationData::restartGame{host::UUID::random()}};
}

std::optional<std::int64_t> Reversi::requestingSeat(const UpdateGameDataType& update) {
    // The generic lambda compiles only while every kind of update has a seat.
    return std::visit([](const auto& move) -> std::optional<std::int64_t> { return move.seat; },
                      update.value);
}

} // namespace reversi
