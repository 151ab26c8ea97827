#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/rules/KlondikeLeaderboards.hpp"
#include "games/klondike/rules/KlondikeMessages.hpp"
#include "games/klondike/rules/KlondikePersistedData.hpp"
#include "games/klondike/rules/KlondikeSeeds.hpp"
#include "games/klondike/session/KlondikeCustomButton.hpp"
#include "games/klondike/session/KlondikeGameSaveSlot.hpp"
#include "games/klondike/stats/KlondikeDatabaseStatistics.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/foundation/SessionType.hpp"

#include <memory>

namespace klondike {

class KlondikeGameInstance;
class KlondikeNetworkReceiver;
struct KlondikeAssetManifest;
struct KlondikeButtonLayout;
struct KlondikeMainMenu;
struct KlondikeInGameUI;
struct KlondikeInGameOptionsUI;
struct KlondikeShortConfigUI;
struct KlondikeConfigUI;

// Klondike as a game of the engine: the types it binds and its static answers. It has no state.
// One seat and no bots; its updates name no seat, and every one acts for seat 0. The whole
// game, checked against the contract, is games/klondike/game/KlondikeGameType.hpp.
struct Klondike : platform::DefaultGameType<Klondike> {
    using GameMetaData = KlondikeGameMetaData;
    using GameCreationDataType = KlondikeCreateSessionMessageData;
    using UpdateGameDataType = KlondikeStateUpdateMessageData;
    using GameInstanceType = KlondikeGameInstance;
    using AssetManifestType = KlondikeAssetManifest;
    using ConfigurationType = KlondikeGameConfiguration;
    using ConfigurationUpdateType = KlondikeGameConfigurationUpdate;
    using NetworkReceiverType = KlondikeNetworkReceiver;
    using BotCalculatorType = platform::AlwaysPassingBotCalculator<Klondike>;
    using PersistedData = KlondikePersistedData;
    using Leaderboards = KlondikeLeaderboards;
    using GameButtonLayout = KlondikeButtonLayout;
    using CustomButtonType = KlondikeCustomButton;
    using GameMainMenuUIType = KlondikeMainMenu;
    using InGameUIType = KlondikeInGameUI;
    using InGameOptionsUIType = KlondikeInGameOptionsUI;
    using InGameUIEvent = KlondikeInGameEvent;
    using ShortConfigUIType = KlondikeShortConfigUI;
    using ConfigUIType = KlondikeConfigUI;
    using SaveSlot = KlondikeGameSaveSlot;
    using GameStatisticsType = KlondikeDatabaseStatistics;
    // No bots: seat data that names a bot's difficulty does not decode.
    using AiConfigurationType = platform::NoAiConfiguration;

    static constexpr platform::SessionType sessionType = platform::SessionType::klondike;

    // A fresh identity and a seed of the configuration's difficulty every call.
    static GameCreationDataType newGameCreationData(const ConfigurationType& configuration) {
        return makeCreationData(configuration, KlondikeCreationCase::newGame);
    }
    static GameCreationDataType restartCreationData(const ConfigurationType& configuration) {
        return makeCreationData(configuration, KlondikeCreationCase::restart);
    }
};

} // namespace klondike
