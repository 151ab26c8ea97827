#pragma once

#include "games/reversi/rules/ReversiBotCalculator.hpp"
#include "games/reversi/rules/ReversiGameConfiguration.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"
#include "games/reversi/session/ReversiInGameEvent.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/foundation/SessionType.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace reversi {

class ReversiGameInstance;
class ReversiNetworkReceiver;
struct ReversiAssetManifest;
struct ReversiButtonLayout;
struct ReversiMainMenu;
struct ReversiInGameUI;
struct ReversiInGameOptionsUI;
struct ReversiShortConfigUI;
struct ReversiConfigUI;

// Reversi as a game of the engine: the types it binds and its static answers. It has no
// state. The presentation types are completed in their own folders; the whole game, checked
// against the contract, is games/reversi/game/ReversiGameType.hpp.
struct Reversi : platform::DefaultGameType<Reversi> {
    using GameMetaData = ReversiGameMetaData;
    using GameCreationDataType = ReversiGameCreationData;
    using UpdateGameDataType = ReversiStateUpdateMessageData;
    using GameInstanceType = ReversiGameInstance;
    using AssetManifestType = ReversiAssetManifest;
    using ConfigurationType = ReversiGameConfiguration;
    using ConfigurationUpdateType = ReversiConfigurationUpdate;
    using NetworkReceiverType = ReversiNetworkReceiver;
    using BotCalculatorType = ReversiBotCalculator;
    using GameButtonLayout = ReversiButtonLayout;
    using GameMainMenuUIType = ReversiMainMenu;
    using InGameUIType = ReversiInGameUI;
    using InGameOptionsUIType = ReversiInGameOptionsUI;
    using InGameUIEvent = ReversiInGameEvent;
    using ShortConfigUIType = ReversiShortConfigUI;
    using ConfigUIType = ReversiConfigUI;
    using GameStatisticsType = ReversiDatabaseStatistics;

    static constexpr platform::SessionType sessionType = platform::SessionType::reversi;

    // A fresh match identifier every call; every match begins from the standard opening.
    static GameCreationDataType newGameCreationData(const ConfigurationType& configuration);
    static GameCreationDataType restartCreationData(const ConfigurationType& configuration);
    // Both updates act for the seat they name.
    static std::optional<std::int64_t> requestingSeat(const UpdateGameDataType& update);
};

} // namespace reversi
