/*
 * Describes the game to the platform and supplies its default configuration and start states. A
 * configuration leads to a puzzle through its language and day number, which WordGameDailyPuzzles
 * turns into the creation message.
 */
#include "games/wordgame/session/WordGame.hpp"

#include "games/wordgame/rules/WordGameStartStates.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"
#include "localizations/QFStringKeys.hpp"

namespace wordgame {

WordGame::GameMetaData WordGame::metaData() {
    platform::GameMetaDataRecord record;
    record.saveSlotGameIdentifier = "WordGame";
    record.persistedDataKey = "WordGame";
    record.maxNumberOfAis = 0;
    // Lowest and highest count alike: exactly one seat.
    record.playerSlotCountRange = {1, 1};
    record.title = loc::QFString::Games::WordGameTitle();
    record.analyticsNameString = "WordGame";
    record.deepLinkNameString = "WordGame";
    record.multiplayerIdentifier = "WordGame";
    return record;
}

WordGame::ConfigurationType WordGame::defaultConfiguration() {
    return dailyConfiguration(preferredLanguageOfDevice());
}

WordGame::GameCreationDataType WordGame::newGameCreationData(const ConfigurationType& configuration) {
    // A new game and a restart share one path, so the same language and day number ask for the
    // same start state.
    return restartCreationData(configuration);
}

WordGame::GameCreationDataType WordGame::restartCreationData(const ConfigurationType& configuration) {
    return WordGameDailyPuzzles::startState(configuration.language, configuration.dayNumber());
}

} // namespace wordgame
