#pragma once

#include "games/yacht/rules/YachtBotCalculator.hpp"
#include "games/yacht/rules/YachtGameConfiguration.hpp"
#include "games/yacht/rules/YachtMessages.hpp"
#include "games/yacht/session/YachtInGameEvent.hpp"
#include "games/yacht/stats/YachtDatabaseStatistics.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/foundation/SessionType.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace yacht {

class YachtGameInstance;
class YachtNetworkReciever;
struct YachtAssetManifest;
struct YachtButtonLayout;
struct YachtMainMenu;
struct YachtInGameUI;
struct YachtInGameOptionsUI;
struct YachtShortConfigUI;
struct YachtConfigUI;

// Yacht as a game of the engine: the types it binds and its static answers. The presentation
// types are completed in their own folders; the whole game, checked against the contract, is
// games/yacht/game/YachtGameType.hpp.
struct Yacht : platform::DefaultGameType<Yacht> {
    using GameMetaData = YachtGameMetaData;
    using GameCreationDataType = YachtCreateSessionMessageData;
    using UpdateGameDataType = YachtStateUpdateMessageData;
    using GameInstanceType = YachtGameInstance;
    using AssetManifestType = YachtAssetManifest;
    using ConfigurationType = YachtGameConfiguration;
    using ConfigurationUpdateType = YachtGameConfigurationUpdate;
    using NetworkReceiverType = YachtNetworkReciever;
    using BotCalculatorType = YachtBotCalculator;
    using GameButtonLayout = YachtButtonLayout;
    using GameMainMenuUIType = YachtMainMenu;
    using InGameUIType = YachtInGameUI;
    using InGameOptionsUIType = YachtInGameOptionsUI;
    using InGameUIEvent = YachtInGameEvent;
    using ShortConfigUIType = YachtShortConfigUI;
    using ConfigUIType = YachtConfigUI;
    using GameStatisticsType = YachtDatabaseStatistics;

    static constexpr platform::SessionType sessionType = platform::SessionType::yacht;

    // A fresh match identifier every call.
    static GameCreationDataType newGameCreationData(const ConfigurationType& configuration);
    static GameCreationDataType restartCreationData(const ConfigurationType& configuration);
    // The seat an update acts for where it names one: the marking seat, the throwing seat.
    // Lock changes, phases and put-downs name none; the receiver judges them against the turn.
    static std::optional<std::int64_t> requestingSeat(const UpdateGameDataType& update);
};

} // namespace yacht
