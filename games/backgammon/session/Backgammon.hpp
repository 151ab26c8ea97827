#pragma once

#include "games/backgammon/session/BackgammonShippedEvaluator.hpp"
#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonGameConfigurationUpdate.hpp"
#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"
#include "games/backgammon/session/BackgammonInGameEvent.hpp"
#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/foundation/SessionType.hpp"

#include <memory>

namespace backgammon {

class BackgammonGameInstance;
class BackgammonNetworkReceiver;
struct BackgammonAssetManifest;
struct BackgammonButtonLayout;
struct BackgammonMainMenu;
struct BackgammonInGameUI;
struct BackgammonInGameOptionsUI;
struct BackgammonShortConfigUI;
struct BackgammonConfigUI;

// Backgammon as a game of the engine: the types it binds and its static answers. It has no
// state and keeps no persisted record. Seat 0 plays light, seat 1 dark. The presentation types
// are completed in their own folders; the whole game, checked against the contract, is
// games/backgammon/game/BackgammonGameType.hpp.
struct Backgammon : platform::DefaultGameType<Backgammon> {
    using GameMetaData = BackgammonGameMetaData;
    using GameCreationDataType = BackgammonCreateSessionMessageData;
    using UpdateGameDataType = BackgammonStateUpdateMessageData;
    using GameInstanceType = BackgammonGameInstance;
    using AssetManifestType = BackgammonAssetManifest;
    using ConfigurationType = BackgammonGameConfiguration;
    using ConfigurationUpdateType = BackgammonGameConfigurationUpdate;
    using NetworkReceiverType = BackgammonNetworkReceiver;
    using BotCalculatorType = BackgammonShippedBotCalculator;
    using GameButtonLayout = BackgammonButtonLayout;
    using CustomButtonType = BackgammonCustomButton;
    using GameMainMenuUIType = BackgammonMainMenu;
    using InGameUIType = BackgammonInGameUI;
    using InGameOptionsUIType = BackgammonInGameOptionsUI;
    using InGameUIEvent = BackgammonInGameEvent;
    using ShortConfigUIType = BackgammonShortConfigUI;
    using ConfigUIType = BackgammonConfigUI;
    using GameStatisticsType = BackgammonDatabaseStatistics;

    static constexpr platform::SessionType sessionType = platform::SessionType::backgammon;

    // A fresh match identifier and dice seed every call.
    static GameCreationDataType newGameCreationData(const ConfigurationType& configuration);
    static GameCreationDataType restartCreationData(const ConfigurationType& configuration);
};

} // namespace backgammon
