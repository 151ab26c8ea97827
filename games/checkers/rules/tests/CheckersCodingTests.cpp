/*
 * Checks that configurations, configuration updates, colours, piece ids and session messages
 * become fixed JSON text and read back to equal values. Encoded output is compared as whole
 * strings, so key order and spacing are part of what is pinned. Refused input goes through
 * decodeError, whose result is compared with an exact message or with "decoded", the text that
 * stands for accepted input. Choices take two forms: forcedCaptures, theme and endingReason are
 * number codes, while draws, colours, piece ids and message kinds are objects whose key names the
 * case. The last test pins the readable classString() text instead.
 */
#include "games/checkers/rules/CheckersGameConfigurationUpdate.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"

#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

const char* const uuidText = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
// Dereferenced while the file's globals are initialised, so uuidText has to stay parseable. Its
// upper-case letters matter too, because the encoded id is compared with this same spelling.
const host::UUID matchId = *host::UUID::parse(uuidText);
// The id with its JSON quotes, ready to be spliced between raw string pieces.
const std::string quotedId = std::string("\"") + uuidText + "\"";

using host::testing::decodeError;

// The seat count is left out on writing and passed over on reading: 5 goes in,
// numberOfPlayerSlots() still says 2, and encoding the result again shows no trace of it.
TEST(CheckersConfigurationCoding, WritesCodesAndDrawsButNoSeatCount) {
    EXPECT_EQ(host::encodeJson(CheckersGameConfiguration{}),
              R"({"forcedCaptures":1,"supportedDraws":[{"threeRepeatedStatesDraw":{}}],"theme":1})");
    const auto decoded = host::decodeJson<CheckersGameConfiguration>(
        R"({"forcedCaptures":0,"supportedDraws":[],"theme":2,"numberOfPlayerSlots":5})");
    EXPECT_EQ(decoded.numberOfPlayerSlots(), 2);
    // Code 0 reads as mustCaptureIfPossible; the default configuration above writes 1, which is
    // mayCaptureIfPossible.
    EXPECT_EQ(decoded.forcedCaptures, CheckersForcedCapture::mustCaptureIfPossible);
    EXPECT_EQ(decoded.theme, CheckersTheme::traditional);
    EXPECT_TRUE(decoded.supportedDraws.empty());
    EXPECT_EQ(host::encodeJson(decoded), R"({"forcedCaptures":0,"supportedDraws":[],"theme":2})");
    const std::string withDifficulty =
        R"({"forcedCaptures":0,"supportedDraws":[],"theme":2,"aiDifficulty":{"hard":{}}})";
    // A key the configuration does not know, here aiDifficulty, neither fails the decoding nor
    // makes the result unequal.
    EXPECT_EQ(host::decodeJson<CheckersGameConfiguration>(withDifficulty), decoded);
}

// Themes go up to 2 and capture rules up to 1, so 3 and 2 are refused instead of falling back to a
// default. The first checks leave the wording of the error open; the last two fix it.
TEST(CheckersConfigurationCoding, RefusesUnknownCodesAndMissingKeys) {
    EXPECT_NE(decodeError<CheckersGameConfiguration>(R"({"forcedCaptures":0,"supportedDraws":[],"theme":3})"),
              "decoded");
    EXPECT_NE(decodeError<CheckersGameConfiguration>(R"({"forcedCaptures":2,"supportedDraws":[],"theme":1})"),
              "decoded");
    // An absent supportedDraws is an error, unlike an empty list, which decodes to no draws.
    EXPECT_NE(decodeError<CheckersGameConfiguration>(R"({"forcedCaptures":0,"theme":1})"), "decoded");
    // Each list element names exactly one draw. Two names in one object and no name at all give
    // the same message.
    EXPECT_EQ(
        decodeError<CheckersGameConfiguration>(
            R"({"forcedCaptures":0,"supportedDraws":[{"fourtyMoveDraw":{},"threeRepeatedStatesDraw":{}}],"theme":1})"),
        "Invalid number of keys found, expected one.");
    EXPECT_EQ(
        decodeError<CheckersGameConfiguration>(R"({"forcedCaptures":0,"supportedDraws":[{}],"theme":1})"),
        "Invalid number of keys found, expected one.");
}

// An update carries a single change, and apply() returns a configuration in which the other
// settings are as before. Asking for 4 seats therefore gives back something equal to the standard
// configuration.
TEST(CheckersConfigurationUpdate, AppliesOneChangeAndKeepsTwoSeats) {
    const CheckersGameConfiguration standard;
    EXPECT_EQ(CheckersGameConfigurationUpdate::playerSlots(4).apply(standard), standard);
    CheckersGameConfiguration three = standard;
    // Writes 3 straight into the field, so the next check shows that an update of the theme alone
    // also ends with two seats.
    three.playerSlotCount = 3;
    const auto classic = CheckersGameConfigurationUpdate::theme(CheckersTheme::classic).apply(three);
    EXPECT_EQ(classic.numberOfPlayerSlots(), 2);
    EXPECT_EQ(classic.theme, CheckersTheme::classic);
    EXPECT_EQ(classic.forcedCaptures, standard.forcedCaptures);
    EXPECT_EQ(classic.supportedDraws, standard.supportedDraws);
    EXPECT_EQ(CheckersGameConfigurationUpdate::forcedCaptures(CheckersForcedCapture::mustCaptureIfPossible)
                  .apply(standard)
                  .forcedCaptures,
              CheckersForcedCapture::mustCaptureIfPossible);

    // The case name is the key and its unlabelled value sits under "_0". Theme classic has code 0,
    // next to 1 for wood and 2 for traditional.
    EXPECT_EQ(host::encodeJson(CheckersGameConfigurationUpdate::theme(CheckersTheme::classic)),
              R"({"theme":{"_0":0}})");
    EXPECT_EQ(host::decodeJson<CheckersGameConfigurationUpdate>(R"({"playerSlots":{"_0":2}})"),
              CheckersGameConfigurationUpdate::playerSlots(2));
    // Both keys are known cases, so the decoder cannot pick one change and refuses the object.
    EXPECT_EQ(decodeError<CheckersGameConfigurationUpdate>(R"({"theme":{"_0":0},"forcedCaptures":{"_0":0}})"),
              "Invalid number of keys found, expected one.");
}

TEST(CheckersConfigurationCoding, AnalyticsNameTheThemeAndTheCaptureRule) {
    // Analytics carry names where the configuration's own JSON carries codes: theme 1 becomes
    // "wood" and forcedCaptures 1 becomes "mayCaptureIfPossible".
    EXPECT_EQ(host::encodeJson(CheckersGameConfiguration{}.analyticsData()),
              R"({"checkers_config_theme":"wood","checkers_config_forced_capture":"mayCaptureIfPossible"})");
    const CheckersGameMetaData meta;
    EXPECT_EQ(meta.title, platform::QFString::localized("Games.CheckersTitle"));
    // The outer parentheses keep the preprocessor from splitting the braced pair at its comma into
    // two macro arguments.
    EXPECT_EQ(meta.playerSlotCountRange, (platform::ClosedRange{2, 2}));
    EXPECT_EQ(meta.persistedDataKey, "Checkers");
}

TEST(CheckersMessagesCoding, ColoursAndPieceIdsCodeAsCases) {
    EXPECT_EQ(host::encodeJson(CheckersColor::white), R"({"white":{}})");
    EXPECT_EQ(host::decodeJson<CheckersColor>(R"({"black":{}})"), CheckersColor::black);
    // Exactly one known case must be present, so two colours fail just as the empty object below
    // does.
    EXPECT_EQ(decodeError<CheckersColor>(R"({"white":{},"black":{}})"),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeError<CheckersColor>("{}"), "Invalid number of keys found, expected one.");
    // The number in the key is padded to two digits, so 7 is written as piece07.
    EXPECT_EQ(host::encodeJson(pieceId(7)), R"({"piece07":{}})");
    // Keys that name no case are left out of the count: "other" is passed over and piece23 remains
    // the one match.
    EXPECT_EQ(host::decodeJson<CheckersPieceId>(R"({"piece23":{},"other":1})"), pieceId(23));
}

// The key is spelled matchID in the JSON although the C++ constant is matchId. The refusals
// further down include the C++ spelling, so renaming the key breaks decoding.
TEST(CheckersMessagesCoding, CreationDataUsesMatchIDKeys) {
    const CheckersCreateSessionMessageData newGame{CheckersCreateSessionMessageData::newGame{matchId}};
    EXPECT_EQ(host::encodeJson(newGame), R"({"newGame":{"matchID":)" + quotedId + "}}");
    EXPECT_EQ(host::decodeJson<CheckersCreateSessionMessageData>(host::encodeJson(newGame)), newGame);

    const CheckersCreateSessionMessageData running{
        CheckersCreateSessionMessageData::runningGame{{}, matchId}};
    // A default state is still written in full, with an empty move list and ending code 0, and it
    // comes before the match id.
    EXPECT_EQ(host::encodeJson(running),
              R"({"runningGame":{"state":{"moves":[],"endingReason":0},"matchID":)" + quotedId + "}}");
    // Two moves, each a from and a to square, with a forced ending other than none. Only the round
    // trip is checked here, so the JSON text of a move inside a state is not pinned by this test.
    const CheckersCreateSessionMessageData played{CheckersCreateSessionMessageData::runningGame{
        {{{{5, 2}, {6, 3}}, {{6, 5}, {7, 4}}}, CheckersForcedEndingReason::blackForfeited}, matchId}};
    EXPECT_EQ(host::decodeJson<CheckersCreateSessionMessageData>(host::encodeJson(played)), played);

    EXPECT_NE(decodeError<CheckersCreateSessionMessageData>(R"({"newGame":{"matchId":)" + quotedId + "}}"),
              "decoded");
    EXPECT_NE(decodeError<CheckersCreateSessionMessageData>(R"({"newGame":{"matchID":"nope"}})"), "decoded");
    // The message is complete apart from ending code 4, which belongs to no forced ending, so one
    // bad code deep inside refuses the whole message.
    EXPECT_NE(decodeError<CheckersCreateSessionMessageData>(
                  R"({"runningGame":{"state":{"moves":[],"endingReason":4},"matchID":)" + quotedId + "}}"),
              "decoded");
}

TEST(CheckersMessagesCoding, StateUpdatesNeedEveryField) {
    const CheckersStateUpdateMessageData move{CheckersStateUpdateMessageData::move{5, 2, 6, 3}};
    // A move message lists its four coordinates flat, in the order fromX, fromY, toX, toY, so {5,
    // 2, 6, 3} means (5, 2) to (6, 3).
    EXPECT_EQ(host::encodeJson(move), R"({"move":{"fromX":5,"fromY":2,"toX":6,"toY":3}})");
    EXPECT_EQ(host::decodeJson<CheckersStateUpdateMessageData>(
                  R"({"move":{"fromX":5,"fromY":2,"toX":6,"toY":3},"x":1})"),
              move);
    // The colour keeps its own case form inside the message, which gives three nested objects.
    EXPECT_EQ(host::encodeJson(CheckersStateUpdateMessageData{
                  CheckersStateUpdateMessageData::forfeit{CheckersColor::black}}),
              R"({"forfeit":{"colorWhoForfeited":{"black":{}}}})");
    EXPECT_EQ(
        decodeError<CheckersStateUpdateMessageData>(
            R"({"move":{"fromX":5,"fromY":2,"toX":6,"toY":3},"forfeit":{"colorWhoForfeited":{"black":{}}}})"),
        "Invalid number of keys found, expected one.");
    // Without toY the move is refused; it is not read as row 0.
    EXPECT_NE(decodeError<CheckersStateUpdateMessageData>(R"({"move":{"fromX":5,"fromY":2,"toX":6}})"),
              "decoded");
}

TEST(CheckersMessagesText, DescribesCreationDataWithoutItsIdentifier) {
    // The id is random on each run, so a fixed expected text can match only if the id is left out.
    EXPECT_EQ(
        (CheckersCreateSessionMessageData{CheckersCreateSessionMessageData::restart{host::UUID::random()}}
             .classString()),
        "CheckersCreateSessionMessageData.restart");
    EXPECT_EQ(
        (CheckersCreateSessionMessageData{CheckersCreateSessionMessageData::newGame{matchId}}.classString()),
        "CheckersCreateSessionMessageData.newGame");
    // An empty move list still prints its brackets on separate lines. The runs of spaces belong to
    // the expected text.
    const CheckersCreateSessionMessageData empty{CheckersCreateSessionMessageData::runningGame{{}, matchId}};
    EXPECT_EQ(empty.classString(),
              "CheckersCreateSessionMessageData.runningGame(state:     CheckersGameStateData(moves:\n[\n],\n"
              "                          endingReason: CheckersForcedEndingReason.none))");
    const CheckersCreateSessionMessageData two{CheckersCreateSessionMessageData::runningGame{
        {{{{5, 2}, {6, 3}}, {{6, 5}, {7, 4}}}, CheckersForcedEndingReason::agreedDraw}, matchId}};
    // Moves are separated by a comma and a line break, with no comma after the last one; the comma
    // after the closing bracket belongs to the moves field.
    EXPECT_EQ(
        two.classString(),
        "CheckersCreateSessionMessageData.runningGame(state:     CheckersGameStateData(moves:\n"
        "[CheckersMoveData(from: CheckersPositionData(x: 5, y: 2), to: CheckersPositionData(x: 6, y: 3)),\n"
        "CheckersMoveData(from: CheckersPositionData(x: 6, y: 5), to: CheckersPositionData(x: 7, y: 4))\n],\n"
        "                          endingReason: CheckersForcedEndingReason.agreedDraw))");
}

} // namespace
} // namespace checkers
