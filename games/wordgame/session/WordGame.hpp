#pragma once

#include "games/wordgame/rules/Configuration.hpp"
#include "games/wordgame/rules/Messages.hpp"
#include "games/wordgame/rules/PersistedData.hpp"
#include "games/wordgame/rules/SaveSlot.hpp"
#include "games/wordgame/rules/WordgameIngameAnalyticsEvent.hpp"
#include "games/wordgame/session/WordGameUIEvent.hpp"
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/DefaultGameType.hpp"
#include "platform/contract/EmberwickGame.hpp"
#include "platform/foundation/SessionType.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace wordgame {

class WordGameGameInstance;
struct WordGameAssetManifest;
// The screens the game binds: games/wordgame/screens/WordGameScreens.hpp.
struct WordGameButtonLayout;
struct WordGameMainMenu;
struct WordGameInGameUI;
struct WordGameInGameOptionsUI;
struct WordGameConfigUI;

// The daily word puzzle as a game of the engine: one seat, no bots, one saved puzzle per
// language. The game instance is also its network receiver. The whole game, checked against
// the contract, is games/wordgame/game/WordGameGameType.hpp.
struct WordGame : platform::DefaultGameType<WordGame> {
    using GameMetaData = platform::GameMetaDataRecord;
    using GameCreationDataType = CreateMessage;
    using UpdateGameDataType = UpdateMessage;
    using GameInstanceType = WordGameGameInstance;
    using AssetManifestType = WordGameAssetManifest;
    using ConfigurationType = Configuration;
    using ConfigurationUpdateType = ConfigurationUpdate;
    using NetworkReceiverType = WordGameGameInstance;
    using BotCalculatorType = platform::AlwaysPassingBotCalculator<WordGame>;
    using PersistedData = WordGamePersistedData;
    using Leaderboards = WordGameLeaderboards;
    using GameButtonLayout = WordGameButtonLayout;
    using GameMainMenuUIType = WordGameMainMenu;
    using InGameUIType = WordGameInGameUI;
    using InGameOptionsUIType = WordGameInGameOptionsUI;
    using InGameUIEvent = WordGameUIEvent;
    using ShortConfigUIType = WordGameConfigUI;
    using ConfigUIType = WordGameConfigUI;
    using SaveSlot = wordgame::SaveSlot;
    using AnalyticsType = WordgameIngameAnalyticsEvent;
    using AiConfigurationType = platform::NoAiConfiguration;
    using GameStatisticsType = WordGameDatabaseStatistics;

    static constexpr platform::SessionType sessionType = platform::SessionType::wordGame;

    static GameMetaData metaData();
    // One seat, the device's language, seven keys, today's puzzle.
    static ConfigurationType defaultConfiguration();
    // Both: the day's start state of the configured language. A puzzle database that cannot
    // be read throws wordgamecore::PuzzleDatabaseError.
    static GameCreationDataType newGameCreationData(const ConfigurationType& configuration);
    static GameCreationDataType restartCreationData(const ConfigurationType& configuration);
    // The one seat acts for every update.
    static std::optional<std::int64_t> requestingSeat(const UpdateGameDataType&) { return 0; }
};

} // namespace wordgame
