#pragma once

#include "games/checkers/rules/CheckersGameConfiguration.hpp"
#include "games/checkers/rules/CheckersGameConfigurationUpdate.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"
#include "games/checkers/session/CheckersInGameEvent.hpp"
#include "games/checkers/session/CheckersPooledBotCalculator.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultPlugInTypes.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/foundation/SessionType.hpp"

#include <memory>

namespace checkers {

class CheckersGameInstance;
class CheckersNetworkReceiver;
struct CheckersAssetManifest;
struct CheckersButtonLayout;
struct CheckersMainMenu;
struct CheckersIngameUI;
struct CheckersInGameOptionsUI;
struct CheckersShortConfigUI;
struct CheckersConfigUI;

// Checkers keeps no record across launches: its persisted data is empty, written as {}.
using CheckersPersistedData = platform::NoPersistedData;

// Checkers as a game of the engine: the types it binds and its static answers. It has no
// state and keeps no persisted record. The presentation types are completed in their own
// folders; the whole game, checked against the contract, is games/checkers/game/CheckersGameType.hpp.
struct Checkers : platform::DefaultGameType<Checkers> {
    using GameMetaData = CheckersGameMetaData;
    using GameCreationDataType = CheckersCreateSessionMessageData;
    using UpdateGameDataType = CheckersStateUpdateMessageData;
    using GameInstanceType = CheckersGameInstance;
    using AssetManifestType = CheckersAssetManifest;
    using ConfigurationType = CheckersGameConfiguration;
    using ConfigurationUpdateType = CheckersGameConfigurationUpdate;
    using NetworkReceiverType = CheckersNetworkReceiver;
    using BotCalculatorType = CheckersPooledBotCalculator;
    using GameButtonLayout = CheckersButtonLayout;
    using GameMainMenuUIType = CheckersMainMenu;
    using InGameUIType = CheckersIngameUI;
    using InGameOptionsUIType = CheckersInGameOptionsUI;
    using InGameUIEvent = CheckersInGameEvent;
    using ShortConfigUIType = CheckersShortConfigUI;
    using ConfigUIType = CheckersConfigUI;
    using GameStatisticsType = CheckersDatabaseStatistics;
    using PersistedData = CheckersPersistedData;

    static constexpr platform::SessionType sessionType = platform::SessionType::checkers;

    // A fresh match identifier every call; every match begins from the starting board.
    static GameCreationDataType newGameCreationData(const ConfigurationType& configuration);
    static GameCreationDataType restartCreationData(const ConfigurationType& configuration);
    // The receiver shares the instance's controller, so both see the same match.
    static std::shared_ptr<CheckersNetworkReceiver>
    makeNetworkReceiver(std::shared_ptr<CheckersGameInstance> instance);
};

} // namespace checkers
