/*
 * Pins the JSON form of endings, levels and panels, the mapping between level types and integers,
 * and the score thresholds of the nine levels. An enum case is written as an object with one key,
 * the case name, whose value holds the payload. Decoding depends on finding exactly one such key.
 */
#include "games/wordgamecore/Models.hpp"

#include "host/json/Codable.hpp"

#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

using namespace wordgamecore;

namespace {
using host::testing::decodeError;

} // namespace

TEST(ModelCoding, CaseFormsOfEndingsLevelsAndPanels) {
    const std::string wrongCount = "Invalid number of keys found, expected one.";
    EXPECT_EQ(host::decodeJson<EndingReason>(R"({"timeOver":{}})"), EndingReason::timeOver);
    EXPECT_EQ(decodeError<EndingReason>(R"({"timeOver":{},"foundAllWords":{}})"), wrongCount);
    EXPECT_EQ(decodeError<EndingReason>("{}"), wrongCount);
    // Keys that name no case are left out of the count, so extra does no harm beside nice.
    EXPECT_EQ(host::decodeJson<LevelType>(R"({"extra":1,"nice":{}})"), LevelType::nice);
    // Content inside a case without payload is ignored.
    EXPECT_EQ(host::decodeJson<LevelType>(R"({"nice":{"x":1}})"), LevelType::nice);
    EXPECT_EQ(host::encodeJson(Level{LevelType::nice, 57}), R"({"type":{"nice":{}},"minimumScore":57})");
    EXPECT_EQ(host::decodeJson<Level>(R"({"type":{"nice":{}},"minimumScore":57})"),
              (Level{LevelType::nice, 57}));
    const Panel hint{Panel::confirmHint{0}};
    EXPECT_EQ(host::encodeJson(hint), R"({"confirmHint":{"availableHints":0}})");
    EXPECT_EQ(host::decodeJson<Panel>(R"({"confirmHint":{"availableHints":0}})"), hint);
    EXPECT_EQ(host::encodeJson(Panel{Panel::weeklyStatistics{}}), R"({"weeklyStatistics":{}})");
    EXPECT_NE((Panel{Panel::confirmHint{1}}), (Panel{Panel::confirmHint{2}}));
    EXPECT_EQ(decodeError<Panel>("{}"), wrongCount);
}

TEST(LevelType, FromOrdinal) {
    for (std::int64_t i = 0; i < 9; ++i)
        EXPECT_EQ(ordinal(levelTypeFromInt(i)), i);
    EXPECT_EQ(levelTypeFromInt(0), LevelType::beginner);
    EXPECT_EQ(levelTypeFromInt(8), LevelType::genius);
    // levelTypeIfValid answers nullopt for a number outside 0 to 8, where levelTypeFromInt stops
    // the program.
    EXPECT_EQ(levelTypeIfValid(9), std::nullopt);
    EXPECT_EQ(levelTypeIfValid(-1), std::nullopt);
}

TEST(LevelTypeDeathTest, OrdinalOutOfRangeIsAProgrammingError) {
    EXPECT_DEATH(levelTypeFromInt(9), "can not convert int 9 to LevelType");
}

TEST(Levels, ThresholdsFollowTheSquareOfTheLevel) {
    // Level i of 0 to 8 needs total * i * i / 64 points, rounded down. For a total of 100, level 3
    // needs 900 / 64 = 14 and level 8 needs the full 100.
    auto thresholds = [](std::int64_t total) {
        std::vector<std::int64_t> scores;
        for (const Level& level : levelsForTotal(total))
            scores.push_back(level.minimumScore);
        return scores;
    };
    EXPECT_EQ(thresholds(10), (std::vector<std::int64_t>{0, 0, 0, 1, 2, 3, 5, 7, 10}));
    EXPECT_EQ(thresholds(64), (std::vector<std::int64_t>{0, 1, 4, 9, 16, 25, 36, 49, 64}));
    EXPECT_EQ(thresholds(100), (std::vector<std::int64_t>{0, 1, 6, 14, 25, 39, 56, 76, 100}));
    EXPECT_EQ(thresholds(250), (std::vector<std::int64_t>{0, 3, 15, 35, 62, 97, 140, 191, 250}));
    // A zero total is allowed and gives nine thresholds of 0.
    EXPECT_EQ(thresholds(0), std::vector<std::int64_t>(9, 0));
    const auto levels = levelsForTotal(100);
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i].type, allLevelTypes[i]);
    // Pairing stops at the shorter list: three scores and one type give one level.
    EXPECT_EQ(pairedLevels({1, 2, 3}, {LevelType::good}).size(), 1u);
}
