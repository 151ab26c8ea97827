#pragma once

#include "games/hearts/rules/HeartsBotCalculator.hpp"
#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsGameConfiguration.hpp"
#include "games/hearts/rules/HeartsGameMetaData.hpp"
#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"
#include "games/hearts/session/HeartsInGameEvent.hpp"
#include "games/hearts/stats/HeartsDatabaseStatistics.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/foundation/SessionType.hpp"

#include <memory>

namespace hearts {

class HeartsGameInstance;
class HeartsNetworkReceiver;
struct HeartsAssetManifest;
struct YachtButtonLayout;
struct HeartsMainMenu;
struct HeartsInGameUI;
struct HeartsInGameOptionsUI;
struct HeartsShortConfigUI;
struct HeartsConfigUI;

// Hearts as a game of the engine: the types it binds and its static answers. It has no state.
// Its updates name no seat: the receiver finds the seat they act for in the running match
// (platform::ReceiverNamesRequestingSeat). The whole game, checked against the contract, is
// games/hearts/game/HeartsGameType.hpp.
struct Hearts : platform::DefaultGameType<Hearts> {
    using GameMetaData = HeartsGameMetaData;
    using GameCreationDataType = HeartsCreateSessionMessageData;
    using UpdateGameDataType = HeartsStateUpdateMessageData;
    using GameInstanceType = HeartsGameInstance;
    using AssetManifestType = HeartsAssetManifest;
    using ConfigurationType = HeartsGameConfiguration;
    using ConfigurationUpdateType = HeartsGameConfigurationUpdate;
    using NetworkReceiverType = HeartsNetworkReceiver;
    using BotCalculatorType = HeartsBotCalculator;
    using GameButtonLayout = YachtButtonLayout;
    using GameMainMenuUIType = HeartsMainMenu;
    using InGameUIType = HeartsInGameUI;
    using InGameOptionsUIType = HeartsInGameOptionsUI;
    using InGameUIEvent = HeartsInGameEvent;
    using ShortConfigUIType = HeartsShortConfigUI;
    using ConfigUIType = HeartsConfigUI;
    using GameStatisticsType = HeartsDatabaseStatistics;

    static constexpr platform::SessionType sessionType = platform::SessionType::hearts;

    // A fresh identity and seed every call.
    static GameCreationDataType newGameCreationData(const ConfigurationType& configuration);
    static GameCreationDataType restartCreationData(const ConfigurationType& configuration);
};

} // namespace hearts
