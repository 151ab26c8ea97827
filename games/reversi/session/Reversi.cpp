#include "games/reversi/session/Reversi.hpp"

#include "games/reversi/session/ReversiNetworkReceiver.hpp"

namespace reversi {

Reversi::GameMetaData Reversi::metaData() {
    static const ReversiGameMetaData metaData;
    return metaData;
}

Reversi::GameCreationDataType Reversi::newGameCreationData(const ConfigurationType&) {
    return {ReversiGameCreationData::newGame{host::UUID::random()}};
}

Reversi::GameCreationDataType Reversi::restartCreationData(const ConfigurationType&) {
    return {ReversiGameCreationData::restartGame{host::UUID::random()}};
}

std::optional<std::int64_t> Reversi::requestingSeat(const UpdateGameDataType& update) {
    return std::visit([](const auto& move) -> std::optional<std::int64_t> { return move.seat; }, update.value);
}

std::shared_ptr<ReversiNetworkReceiver> Reversi::makeNetworkReceiver(std::shared_ptr<ReversiEntryPoint> instance) {
    return std::make_shared<ReversiNetworkReceiver>(std::move(instance));
}

} // namespace reversi
