/*
 * Pins down the JSON of snapshots, messages and configurations, mostly by comparing whole texts,
 * so key order, omitted keys and number formatting all count as part of the format. Values are
 * also decoded again and compared with the originals, and malformed texts must end in a
 * host::DecodingError. Beside the coding, the tests check which decoded snapshots count as
 * invalid, how snapshots convert to and from the rules state, and where the seats lie around the
 * table.
 */
#include "games/yacht/rules/YachtGameConfiguration.hpp"
#include "games/yacht/rules/YachtGameStateData.hpp"
#include "games/yacht/rules/YachtMessages.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace yacht {
namespace {

using Update = YachtStateUpdateMessageData;
using Create = YachtCreateSessionMessageData;

// Returns an empty string when decoding succeeds, so comparing with an expected message then
// fails. Exceptions other than DecodingError pass through to the test.
std::string decodingText(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const host::DecodingError& error) {
        return error.debugDescription();
    }
    return "";
}

TEST(YachtSnapshot, InitialForTwoSeats) {
    const auto data = YachtGameStateData::initial(2);
    // A seat without a latest mark has no latestCategory key at all, not a null, and whole floats
    // are written without a fraction.
    EXPECT_EQ(
        host::encodeJson(data),
        R"({"playerScoreData":[{"playerId":0,"scores":{}},{"playerId":1,"scores":{}}],)"
        R"("turnData":{"totalRounds":12,"currentRound":0,"totalPlayers":2,"currentPlayer":0,"throwsPerTurn":3,"currentThrowsLeft":3},)"
        R"("diceStateData":[{"id":0,"result":1,"isLocked":false},{"id":1,"result":1,"isLocked":false},)"
        R"({"id":2,"result":1,"isLocked":false},{"id":3,"result":1,"isLocked":false},{"id":4,"result":1,"isLocked":false}],)"
        R"("throwMetaData":{"alignTowardsPosition":[0,0,0],"diceAreAligned":false},"throwPhaseData":{"phase":"idle"}})");
    EXPECT_EQ(host::decodeJson<YachtGameStateData>(host::encodeJson(data)), data);
    EXPECT_FALSE(data.invalidity());
}

TEST(YachtSnapshot, LatestCategoryOnlyOnTheMarkingSeat) {
    YachtGameState state(12, 3, 3);
    state.setScore(1, YachtCategory::choice, 23);
    state.latestScore = YachtLatestScore{1, YachtCategory::choice};
    // The state holds one latest score for the whole table; the snapshot puts its category on the
    // sheet of the seat that made it, here seat 1 of three.
    const auto data = YachtGameStateData::fromState(state, {"idle"}, {});
    EXPECT_FALSE(data.playerScoreData[0].latestCategory);
    EXPECT_EQ(data.playerScoreData[1].latestCategory, YachtCategory::choice);
    EXPECT_FALSE(data.playerScoreData[2].latestCategory);
    EXPECT_NE(
        host::encodeJson(data).find(R"({"playerId":1,"latestCategory":"choice","scores":{"choice":23}})"),
        std::string::npos);
    const YachtGameState back = host::decodeJson<YachtGameStateData>(host::encodeJson(data)).toState();
    EXPECT_EQ(back, state);
    // Compared on its own as well, so its restoration is tested whatever the state's equality
    // covers.
    EXPECT_EQ(back.latestScore, state.latestScore);
}

TEST(YachtSnapshot, SheetConversionAndTexts) {
    const YachtScoreSheet sheet{{YachtCategory::fullHouse, 25}};
    const auto named = YachtGameStateData::namedScores(sheet);
    EXPECT_EQ(named, (std::map<std::string, std::int64_t>{{"fullHouse", 25}}));
    EXPECT_EQ(YachtGameStateData::categoryScores(named), sheet);
    // Keys must match a category's raw name exactly, including case. The lower-case h gives no
    // sheet at all rather than an empty one.
    EXPECT_EQ(YachtGameStateData::categoryScores({{"fullhouse", 25}}), std::nullopt);

    // The text is round, seat and throws left, as stored: 3, 1 and 2, counted from 0 for round and
    // seat.
    EXPECT_EQ((YachtGameStateData::TurnData{12, 3, 2, 1, 3, 2}.description()), "3 1 2");
    // Dice are listed by id, not in the order given, with L for locked and U for unlocked.
    EXPECT_EQ(DiceGameStateData::describeDice({{1, 5, true}, {0, 3, false}}), "ID0 (3 U), ID1 (5 L)");
    EXPECT_EQ(DiceGameStateData::describeDice({}), "");
    EXPECT_EQ(host::encodeJson(DiceGameStateData::DiceThrowData{2, 6, {0.5f, 0.0f, -1.25f}}),
              R"({"id":2,"endResult":6,"endPosition":[0.5,0,-1.25]})");
}

TEST(YachtSnapshot, DecodingNeedsEveryKeyButLatestCategory) {
    auto text = host::encodeJson(YachtGameStateData::initial(2));
    // Cuts everything from throwMetaData on and puts throwPhaseData, which follows it, back. The
    // text stays well-formed and lacks just the one key.
    const auto withoutMeta =
        text.substr(0, text.find(R"(,"throwMetaData")")) + R"(,"throwPhaseData":{"phase":"idle"}})";
    EXPECT_THROW(host::decodeJson<YachtGameStateData>(withoutMeta), host::DecodingError);
    // The full text has no latestCategory on either seat and still decodes, which makes that key
    // the optional one.
    EXPECT_NO_THROW(host::decodeJson<YachtGameStateData>(text));
}

TEST(YachtSnapshot, InvalidSnapshotsAreNamed) {
    struct Case {
        const char* name;
        // Each entry changes one value of a fresh snapshot that is otherwise valid, so the refusal
        // can only come from that value.
        std::function<void(YachtGameStateData&)> damage;
    };
    const std::vector<Case> cases = {
        {"unknown score key",
         [](auto& d) {
             d.playerScoreData[0].scores["bonus"] = 35;
         }},
        {"seat without a sheet",
         [](auto& d) {
             // Two sheets remain, but for seats 0 and 2, so seat 1 has none; counting the sheets
             // would not notice.
             d.playerScoreData[1].playerId = 2;
         }},
        {"seat twice",
         [](auto& d) {
             d.playerScoreData[1].playerId = 0;
         }},
        {"seat count differs",
         [](auto& d) {
             d.turnData.totalPlayers = 3;
         }},
        {"current player outside",
         [](auto& d) {
             // Seats count from 0, so in a match for two the seat number 2 is already outside.
             d.turnData.currentPlayer = 2;
         }},
        {"negative current player",
         [](auto& d) {
             d.turnData.currentPlayer = -1;
         }},
        {"throws left above",
         [](auto& d) {
             d.turnData.currentThrowsLeft = 4;
         }},
        {"throws left below",
         [](auto& d) {
             d.turnData.currentThrowsLeft = -1;
         }},
        {"round past the last",
         [](auto& d) {
             // With 12 rounds, 12 is still allowed as the finished match, which makes 13 the first
             // value refused.
             d.turnData.currentRound = 13;
         }},
        {"die id",
         [](auto& d) {
             d.diceStateData[0].id = 5;
         }},
        {"die result low",
         [](auto& d) {
             d.diceStateData[0].result = 0;
         }},
        {"die result high",
         [](auto& d) {
             d.diceStateData[0].result = 7;
         }},
        {"negative points",
         [](auto& d) {
             d.playerScoreData[0].scores["ones"] = -1;
         }},
        {"no rounds",
         [](auto& d) {
             d.turnData.totalRounds = 0;
         }},
        {"align not finite",
         [](auto& d) {
             // NAN compares false with every number, so a check that only asks whether a value is
             // too large or too small would not catch it.
             d.throwMetaData.alignTowardsPosition[1] = NAN;
         }},
    };
    for (const auto& c : cases) {
        auto data = YachtGameStateData::initial(2);
        c.damage(data);
        // Any reason will do; its wording is not fixed here.
        EXPECT_TRUE(data.invalidity()) << c.name;
    }
    auto finished = YachtGameStateData::initial(2);
    finished.turnData.currentRound = 12; // the match is over, still a valid snapshot
    EXPECT_FALSE(finished.invalidity());
    // A snapshot without seats is accepted although its current player 0 then has no sheet, an
    // exception to the seat range tested above.
    EXPECT_FALSE(YachtGameStateData::initial(0).invalidity());
}

TEST(YachtMessages, CaseFormsAndKeyOrder) {
    // The turn data describe the table after the mark: seat 0 scores, while the turn already
    // belongs to seat 1 with all 3 throws.
    const Update mark{Update::markScore{{12, 0, 2, 1, 3, 3}, {0, YachtCategory::ones, {{"ones", 3}}}}};
    EXPECT_EQ(
        host::encodeJson(mark),
        R"({"markScore":{"turnData":{"totalRounds":12,"currentRound":0,"totalPlayers":2,"currentPlayer":1,"throwsPerTurn":3,"currentThrowsLeft":3},)"
        R"("scoreData":{"playerId":0,"latestCategory":"ones","scores":{"ones":3}}}})");
    // Parsing yields an optional, read here without a check because the text is a well-formed
    // UUID. It has to come out again in the same upper-case form.
    const host::UUID id = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(host::encodeJson(Create{Create::newGame{id}}),
              R"({"newGame":{"matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F"}})");
    const Create running{Create::runningGame{id, YachtGameStateData::initial(2)}};
    const auto runningText = host::encodeJson(running);
    // Checks only that the snapshot's parts are present under their names; the round trip below
    // compares the contents.
    for (const char* key :
         {"playerScoreData", "turnData", "diceStateData", "throwPhaseData", "throwMetaData"}) {
        EXPECT_NE(runningText.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(host::decodeJson<Create>(runningText), running);

    // One update of each form, in the same order as the texts below. The loop indexes both lists
    // by the length of this one, so a new entry needs its text too.
    const std::vector<Update> updates = {
        mark,
        Update{Update::throwPhase{{"holding"}}},
        Update{Update::diceState{{{1, 4, true}}}},
        Update{Update::beginThrow{{{0, 6, {0.1f, 0, 0.2f}}}, {12, 0, 2, 0, 3, 2}, {0, 0, 0.35f}, false}},
        Update{Update::putDownDice{{{0, 1, false}}, {0, 0, -0.35f}}},
        Update{Update::botLockThenThrow{
            {{0, 3, true}}, {{1, 2, {0, 0, 0}}}, {12, 0, 2, 1, 3, 1}, {0, 0, -0.35f}}},
    };
    const std::vector<std::string> texts = {"Mark Score",  "Throw Phase",   "Dice State",
                                            "Begin Throw", "Put Down Dice", "(Bot) Lock Then Throw"};
    for (std::size_t i = 0; i < updates.size(); ++i) {
        // Values such as 0.1f have no exact binary form, so the encoder must write enough digits
        // for the very same float to come back.
        EXPECT_EQ(host::decodeJson<Update>(host::encodeJson(updates[i])), updates[i]);
        EXPECT_EQ(updates[i].debugDescription(), texts[i]);
    }
}

TEST(YachtMessages, DecodingNeedsExactlyOneCaseKey) {
    const std::string invalid = "Invalid number of keys found, expected one.";
    // Two known cases at once are refused, and so are, below, an unknown case and an empty object;
    // all three give the same message.
    EXPECT_EQ(decodingText([] {
                  host::decodeJson<Update>(
                      R"({"diceState":{"data":[]},"throwPhase":{"data":{"phase":"idle"}}})");
              }),
              invalid);
    EXPECT_EQ(decodingText([] { host::decodeJson<Update>(R"({"rollDice":{}})"); }), invalid);
    EXPECT_EQ(decodingText([] { host::decodeJson<Create>(R"({})"); }), invalid);
    // Only known case names are counted, so a foreign key beside one of them does no harm.
    EXPECT_EQ(host::decodeJson<Update>(R"({"diceState":{"data":[]},"extra":{}})"),
              (Update{Update::diceState{}}));
    // The flag that closes a beginThrow is left out, and decoding throws instead of assuming
    // false.
    EXPECT_THROW(
        host::decodeJson<Update>(
            R"({"beginThrow":{"throwData":[],"turnData":{"totalRounds":12,"currentRound":0,"totalPlayers":2,"currentPlayer":0,"throwsPerTurn":3,"currentThrowsLeft":2},"alignTowardsLocalPosition":[0,0,0]}})"),
        host::DecodingError);
}

TEST(YachtConfiguration, DefaultCodingAndAnalytics) {
    const auto config = YachtGameConfiguration::defaultConfiguration();
    EXPECT_EQ(config.numberOfPlayerSlots(), 2);
    EXPECT_EQ(config.theme, DiceTheme::classic);
    EXPECT_EQ(host::encodeJson(config), R"({"playerSlots":2,"theme":{"classic":{}}})");
    // Key order does not matter and the unknown key x is skipped, while the missing playerSlots
    // below is an error and does not fall back to the default of 2.
    EXPECT_EQ(host::decodeJson<YachtGameConfiguration>(R"({"theme":{"red":{}},"playerSlots":3,"x":1})"),
              (YachtGameConfiguration{3, DiceTheme::red}));
    EXPECT_THROW(host::decodeJson<YachtGameConfiguration>(R"({"theme":{"red":{}}})"), host::DecodingError);
    // Analytics has its own spelling of the theme, wood_gold, where the JSON coding says woodGold.
    EXPECT_EQ(host::encodeJson(YachtGameConfiguration{3, DiceTheme::woodGold}.analyticsData()),
              R"({"yacht_config_theme":"wood_gold","yacht_config_number_of_player_slots":3})");
}

TEST(YachtConfiguration, UpdatesApplyAndCode) {
    // An update replaces one field and keeps the other: the 3 slots stay when the theme changes,
    // and gold stays when the slots change.
    EXPECT_EQ(YachtGameConfigurationUpdate::theme(DiceTheme::red).apply({3, DiceTheme::classic}),
              (YachtGameConfiguration{3, DiceTheme::red}));
    EXPECT_EQ(YachtGameConfigurationUpdate::playerSlots(4).apply({2, DiceTheme::gold}),
              (YachtGameConfiguration{4, DiceTheme::gold}));
    const auto update = YachtGameConfigurationUpdate::playerSlots(3);
    // The new value is wrapped under the key _0 inside the case name; a theme there is an object
    // of its own.
    EXPECT_EQ(host::encodeJson(update), R"({"playerSlots":{"_0":3}})");
    EXPECT_EQ(host::decodeJson<YachtGameConfigurationUpdate>(host::encodeJson(update)), update);
    EXPECT_EQ(host::encodeJson(YachtGameConfigurationUpdate::theme(DiceTheme::woodGold)),
              R"({"theme":{"_0":{"woodGold":{}}}})");
    const std::string invalid = "Invalid number of keys found, expected one.";
    EXPECT_EQ(decodingText([] {
                  host::decodeJson<YachtGameConfigurationUpdate>(
                      R"({"theme":{"_0":{"red":{}}},"playerSlots":{"_0":2}})");
              }),
              invalid);
    EXPECT_EQ(decodingText([] { host::decodeJson<YachtGameConfigurationUpdate>(R"({})"); }), invalid);
}

TEST(YachtConfiguration, SeatPositionsAndMetaData) {
    struct Case {
        std::int64_t seats;
        std::vector<std::array<float, 3>> positions;
    };
    // The seats lie evenly on a circle of radius 0.35, beginning at positive z and turning towards
    // negative x. For three seats the step is 120 degrees: seat 1 has x = -0.35 * sin 120 =
    // -0.3031 and z = 0.35 * cos 120 = -0.175.
    const std::vector<Case> cases = {
        {2, {{0, 0, 0.35f}, {0, 0, -0.35f}}},
        {3, {{0, 0, 0.35f}, {-0.3031f, 0, -0.175f}, {0.3031f, 0, -0.175f}}},
        {4, {{0, 0, 0.35f}, {-0.35f, 0, 0}, {0, 0, -0.35f}, {0.35f, 0, 0}}},
    };
    for (const auto& c : cases) {
        const auto seats = PlayerSlotConfiguration::configurations(c.seats);
        // Must stop the test on a mismatch, since the loop indexes both lists together.
        ASSERT_EQ(seats.size(), c.positions.size());
        for (std::size_t i = 0; i < seats.size(); ++i) {
            for (std::size_t axis = 0; axis < 3; ++axis) {
                // The expected values are rounded to four places, so an exact comparison would
                // fail for three seats.
                EXPECT_NEAR(seats[i].position[axis], c.positions[i][axis], 1e-4) << c.seats << " seat " << i;
            }
        }
        // Seat 0 has to match exactly, without the tolerance used above.
        EXPECT_EQ(seats[0].position, (std::array<float, 3>{0, 0, 0.35f}));
    }
    // Goes beyond the 2 to 4 slots a match offers: the layout itself works for other counts, and
    // for 0 it gives an empty list.
    for (std::int64_t n = 1; n <= 8; ++n) {
        EXPECT_EQ(PlayerSlotConfiguration::configurations(n).size(), static_cast<std::size_t>(n));
    }
    EXPECT_TRUE(PlayerSlotConfiguration::configurations(0).empty());

    const YachtGameMetaData meta;
    EXPECT_EQ(meta.maxNumberOfAis, 4);
    EXPECT_EQ(meta.playerSlotCountRange, (platform::ClosedRange{2, 4}));
    for (const auto& text : {meta.analyticsNameString, meta.deepLinkNameString, meta.persistedDataKey,
                             meta.saveSlotGameIdentifier, meta.multiplayerIdentifier}) {
        EXPECT_EQ(text, "Yacht");
    }
    EXPECT_EQ(meta.title, platform::QFString::localized("Games.YachtTitle"));
}

} // namespace
} // namespace yacht
