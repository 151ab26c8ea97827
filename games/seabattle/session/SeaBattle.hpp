#pragma once

#include "games/seabattle/rules/SeaBattleBotCalculator.hpp"
#include "games/seabattle/rules/SeaBattleConfiguration.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"
#include "games/seabattle/rules/SeaBattleNetworkReceiver.hpp"
#include "games/seabattle/session/SeaBattleInGameEvent.hpp"
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/SessionType.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace seabattle {

class SeaBattleGameInstance;
struct SeaBattleAssetManifest;
struct SeaBattleButtonLayout;
struct SeaBattleMainMenu;
struct SeaBattleInGameUI;
struct SeaBattleInGameOptionsUI;
struct SeaBattleConfigUI;

// Sea battle as a game of the engine: the types it binds and its static answers. It has no
// state. The whole game, checked against the contract, is games/seabattle/game/SeaBattleGameType.hpp.
struct SeaBattle : platform::DefaultGameType<SeaBattle> {
    using GameMetaData = SeaBattleGameMetaData;
    using GameCreationDataType = SeaBattleCreateSessionMessageData;
    using UpdateGameDataType = SeaBattleStateUpdateMessageData;
    using GameInstanceType = SeaBattleGameInstance;
    using AssetManifestType = SeaBattleAssetManifest;
    using ConfigurationType = SeaBattleConfiguration;
    using ConfigurationUpdateType = SeaBattleGameConfigurationUpdate;
    using NetworkReceiverType =
        SeaBattleNetworkReceiver<SeaBattleGameInstance, platform::GamePlayerSlots<SeaBattle>, SeaBattle>;
    using BotCalculatorType = SeaBattleBotCalculator;
    using GameButtonLayout = SeaBattleButtonLayout;
    using GameMainMenuUIType = SeaBattleMainMenu;
    using InGameUIType = SeaBattleInGameUI;
    using InGameOptionsUIType = SeaBattleInGameOptionsUI;
    using InGameUIEvent = SeaBattleInGameEvent;
    using ShortConfigUIType = SeaBattleConfigUI;
    using ConfigUIType = SeaBattleConfigUI;
    using GameStatisticsType = SeaBattleDatabaseStatistics;

    static constexpr platform::SessionType sessionType = platform::SessionType::seaBattle;

    // A fresh match, loading, with empty unlocked boards and a new identifier every call.
    static GameCreationDataType newGameCreationData(const ConfigurationType& configuration);
    static GameCreationDataType restartCreationData(const ConfigurationType& configuration);
    // Every update that changes a board acts for the seat it names: the placing seat, the
    // attacker. The piece cases name none.
    static std::optional<std::int64_t> requestingSeat(const UpdateGameDataType& update) {
        return update.actingSeat();
    }
};

} // namespace seabattle
