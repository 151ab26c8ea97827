/*
 * Fixes the JSON text of the stored record of played days and of the in-game analytics events. The
 * record is built by hand, encoded, compared at its beginning and decoded again. The events are
 * compared as whole strings, so a renamed key or a changed order fails here.
 */
#include "games/wordgame/rules/PersistedData.hpp"
#include "games/wordgame/rules/WordgameIngameAnalyticsEvent.hpp"

#include <gtest/gtest.h>

using namespace wordgame;

TEST(PersistedData, PlayedGamesAreAFlatArrayOfKeysAndValues) {
    EXPECT_EQ(host::encodeJson(WordGamePersistedData{}), R"({"playedGames":[]})");
    WordGamePersistedGameData game;
    game.points = 12;
    game.highestLevel = wordgamecore::LevelType::good;
    game.foundWords = {"cdef"};
    game.missingWords = {"abcd", "bcde"};
    game.mustUseLetters = {"c"};
    game.normalLetters = {"a", "b", "d", "e", "f"};
    game.language = Language::americanEnglish;
    game.gameMode = GameMode::dailyOf(20100);
    WordGamePersistedData record;
    record.playedGames[{Language::americanEnglish, GameMode::dailyOf(20100)}] = game;
    const std::string json = host::encodeJson(record);
    // One map entry becomes two neighbouring array elements, the key and then its data. With a
    // single entry, the unspecified iteration order of the unordered map cannot affect the text.
    EXPECT_EQ(
        json.rfind(
            R"({"playedGames":[{"language":{"americanEnglish":{}},"gameMode":{"daily":{"dayNumber":20100}}},{"points":12,"highestLevel":{"good":{}})",
            0),
        0u);
    EXPECT_EQ(host::decodeJson<WordGamePersistedData>(json), record);
    // Three elements cannot be split into pairs, and a number is not a key object either.
    EXPECT_THROW(host::decodeJson<WordGamePersistedData>(R"({"playedGames":[1,2,3]})"), host::DecodingError);
}

TEST(IngameAnalyticsEvent, FlatObjectsWithTheirKeys) {
    using E = WordgameIngameAnalyticsEvent;
    EXPECT_EQ(host::encodeJson(E{E::openPanel{PanelType::weeklyStats}}),
              R"({"ingame_event_type":"wordgame_open_panel","ingame_wordgame_panel_name":"weeklystats"})");
    EXPECT_EQ(
        host::encodeJson(E{E::updateStreak{3, 7}}),
        R"({"ingame_event_type":"wordgame_update_streak","ingame_wordgame_current_streak":3,"ingame_wordgame_longest_streak":7})");
    // A false flag is written out, not dropped, and the same holds for the zero hint count in the
    // found word event below.
    EXPECT_EQ(
        host::encodeJson(E{E::setHintNotification{false, 1, 2, 30}}),
        R"({"ingame_event_type":"wordgame_set_hint_notification","ingame_wordgame_hints_notification_enabled":false,)"
        R"("ingame_wordgame_hints_used":1,"ingame_wordgame_words_found":2,"ingame_wordgame_words_total":30})");
    EXPECT_EQ(
        host::encodeJson(E{E::foundWord{"plane", 0, 1, 30}}),
        R"({"ingame_event_type":"wordgame_found_word","ingame_wordgame_word_found":"plane",)"
        R"("ingame_wordgame_hints_used":0,"ingame_wordgame_words_found":1,"ingame_wordgame_words_total":30})");
}
