#pragma once

#include "games/chess/rules/ChessBotCalculator.hpp"
#include "games/chess/rules/ChessGameConfiguration.hpp"
#include "games/chess/rules/ChessMessages.hpp"
#include "games/chess/session/ChessInGameEvent.hpp"
#include "games/chess/stats/ChessDatabaseStatistics.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/foundation/SessionType.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace chess {

class ChessGameInstance;
struct ChessAssetManifest;
struct ChessButtonLayout;
struct ChessMainMenu;
struct ChessIngameUI;
struct ChessInGameOptionsUI;
struct ChessShortConfigUI;
struct ChessConfigUI;

// Chess's static description.
struct ChessGameMetaData {
    std::int64_t maxNumberOfAis = 1;
    platform::ClosedRange playerSlotCountRange{2, 2};
    platform::QFString title = loc::QFString::Games::ChessTitle();
    std::string saveSlotGameIdentifier = "Chess";
    std::string persistedDataKey = "ChessPersistedData";
    std::string analyticsNameString = "Chess";
    std::string deepLinkNameString = "Chess";
    std::string multiplayerIdentifier = "Chess";
};

// Chess as a game of the engine: the types it binds and its static answers. It has no state.
// Seat 0 plays white and seat 1 black. The presentation types are completed in their own
// folders; the whole game, checked against the contract, is games/chess/game/ChessGameType.hpp.
struct Chess : platform::DefaultGameType<Chess> {
    using GameMetaData = ChessGameMetaData;
    using GameCreationDataType = ChessCreateSessionMessageData;
    using UpdateGameDataType = ChessStateUpdateMessageData;
    using GameInstanceType = ChessGameInstance;
    using AssetManifestType = ChessAssetManifest;
    using ConfigurationType = ChessGameConfiguration;
    using ConfigurationUpdateType = ChessGameConfigurationUpdate;
    // The game instance is its own receiver.
    using NetworkReceiverType = ChessGameInstance;
    using BotCalculatorType = ChessBotCalculator;
    using GameButtonLayout = ChessButtonLayout;
    using GameMainMenuUIType = ChessMainMenu;
    using InGameUIType = ChessIngameUI;
    using InGameOptionsUIType = ChessInGameOptionsUI;
    using InGameUIEvent = ChessInGameEvent;
    using ShortConfigUIType = ChessShortConfigUI;
    using ConfigUIType = ChessConfigUI;
    using GameStatisticsType = ChessDatabaseStatistics;

    static constexpr platform::SessionType sessionType = platform::SessionType::chess;

    static GameCreationDataType newGameCreationData(const ConfigurationType&) {
        return makeNewGameCreationData();
    }
    static GameCreationDataType restartCreationData(const ConfigurationType&) {
        return makeRestartCreationData();
    }
    // Chess updates name no seat; the running match decides it (ChessGameInstance::requestingSeat).
};

} // namespace chess
