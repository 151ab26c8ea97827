/*
 * Keeps one result per language and game mode in a map, together with the JSON coding and the hash
 * that the map needs. The value repeats the key's language and game mode, so an entry describes
 * its day even when read without its key. The hash specialization has to stand after the key type
 * and before the map that uses it, which is why the wordgame namespace is closed and opened again
 * around it.
 */
#pragma once

// The older record of played days, kept in the cloud key-value store by earlier versions.
// Nothing writes it any more; the statistics migrations read it.

#include "games/wordgame/rules/Configuration.hpp"
#include "games/wordgame/rules/Language.hpp"

#include "games/wordgamecore/Models.hpp"

#include "host/json/Codable.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace wordgame {

struct WordGamePersistedGameKey {
    Language language = Language::americanEnglish;
    GameMode gameMode;
    friend bool operator==(const WordGamePersistedGameKey&, const WordGamePersistedGameKey&) = default;
};
HOST_CODABLE(WordGamePersistedGameKey, language, gameMode)

struct WordGamePersistedGameData {
    std::int64_t points = 0;
    wordgamecore::LevelType highestLevel = wordgamecore::LevelType::beginner;
    std::vector<std::string> foundWords;
    std::vector<std::string> missingWords;
    std::vector<std::string> mustUseLetters;
    std::vector<std::string> normalLetters;
    Language language = Language::americanEnglish;
    GameMode gameMode;
    friend bool operator==(const WordGamePersistedGameData&, const WordGamePersistedGameData&) = default;
};
HOST_CODABLE(WordGamePersistedGameData, points, highestLevel, foundWords, missingWords, mustUseLetters,
             normalLetters, language, gameMode)

} // namespace wordgame

template <> struct std::hash<wordgame::WordGamePersistedGameKey> {
    std::size_t operator()(const wordgame::WordGamePersistedGameKey& key) const noexcept {
        // Equal keys have equal day numbers and languages, so they hash alike, as the map
        // requires. Game modes that share a day number would only collide here; operator== still
        // tells them apart.
        return std::hash<std::int64_t>{}(key.gameMode.dayNumber()) * 31u +
               static_cast<std::size_t>(key.language);
    }
};

namespace wordgame {

// Coded as {"playedGames":[key, data, key, data, ...]}.
struct WordGamePersistedData {
    std::unordered_map<WordGamePersistedGameKey, WordGamePersistedGameData> playedGames;
    friend bool operator==(const WordGamePersistedData&, const WordGamePersistedData&) = default;
};
HOST_CODABLE(WordGamePersistedData, playedGames)

} // namespace wordgame
