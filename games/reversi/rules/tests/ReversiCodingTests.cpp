/*
 * Pins the JSON forms of the configuration, the messages and the match record, because both ends
 * of a match and stored games have to agree on them. Encoding is compared as exact text, so key
 * names and their order count. Values made of alternatives are coded as an object with one key
 * that names the case, and decoding must find exactly one known key. Decoding checks the shape of
 * the data but not the rules of the game.
 */
#include "games/reversi/rules/ReversiGameConfiguration.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"

#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

// The same text is parsed into matchId and spliced into the expected JSON, so an id has to encode
// exactly as written here, capitals included.
const char* const uuidText = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
const host::UUID matchId = *host::UUID::parse(uuidText);

using host::testing::decodeError;

TEST(ReversiConfiguration, CodesTheSeatCountAndIgnoresUpdates) {
    const ReversiGameConfiguration configuration;
    EXPECT_EQ(host::encodeJson(configuration), R"({"numberOfPlayerSlots":2})");
    EXPECT_EQ(host::decodeJson<ReversiGameConfiguration>(R"({"numberOfPlayerSlots":2})"), configuration);
    // Comparing with "decoded" asks just that decoding fails, here for a missing and then a
    // mistyped seat count; the wording of the error is left open.
    EXPECT_NE(decodeError<ReversiGameConfiguration>("{}"), "decoded");
    EXPECT_NE(decodeError<ReversiGameConfiguration>(R"({"numberOfPlayerSlots":"two"})"), "decoded");

    // Updates are accepted but have no effect: asking for 3 slots still leaves 2, and a theme
    // leaves the configuration equal to what it was.
    EXPECT_EQ(ReversiConfigurationUpdate::playerSlots(3).apply(configuration).numberOfPlayerSlots(), 2);
    EXPECT_EQ(ReversiConfigurationUpdate{ReversiConfigurationUpdate::Theme{4}}.apply(configuration),
              configuration);
    EXPECT_EQ(host::encodeJson(configuration.analyticsData()), R"({"reversi_config_theme":"default"})");
    // The theme reported is "default" whatever value the configuration was built with.
    EXPECT_EQ(host::encodeJson(ReversiGameConfiguration{5}.analyticsData()),
              R"({"reversi_config_theme":"default"})");
}

TEST(ReversiConfiguration, UpdateCodingNeedsExactlyOneCase) {
    EXPECT_EQ(host::encodeJson(ReversiConfigurationUpdate::playerSlots(2)),
              R"({"playerSlots":{"numberOfSlots":2}})");
    EXPECT_EQ(host::encodeJson(ReversiConfigurationUpdate{ReversiConfigurationUpdate::Theme{1}}),
              R"({"theme":{"theme":1}})");
    EXPECT_EQ(host::decodeJson<ReversiConfigurationUpdate>(R"({"playerSlots":{"numberOfSlots":2}})"),
              ReversiConfigurationUpdate::playerSlots(2));
    // Two known cases in one object are ambiguous, so decoding refuses them instead of picking
    // one.
    EXPECT_EQ(
        decodeError<ReversiConfigurationUpdate>(R"({"theme":{"theme":1},"playerSlots":{"numberOfSlots":2}})"),
        "Invalid number of keys found, expected one.");
    // The case name alone is not enough; its fields are required too.
    EXPECT_NE(decodeError<ReversiConfigurationUpdate>(R"({"theme":{}})"), "decoded");
}

TEST(ReversiMetaData, DescribesATwoSeatGameWithOneBot) {
    const ReversiGameMetaData meta;
    EXPECT_EQ(meta.maxNumberOfAis, 1);
    // Both ends of the range are 2, so a match cannot start with fewer or more seats. With at most
    // one bot, at least one seat is left for a person.
    EXPECT_EQ(meta.playerSlotCountRange, (platform::ClosedRange{2, 2}));
    EXPECT_EQ(meta.title, platform::QFString::localized("Games.ReversiTitle"));
    EXPECT_EQ(meta.saveSlotGameIdentifier, "Reversi");
    EXPECT_EQ(meta.multiplayerIdentifier, "Reversi");
}

TEST(ReversiMessages, CreationDataCodesAsOneCase) {
    const ReversiGameCreationData newGame{ReversiGameCreationData::newGame{matchId}};
    const std::string json = host::encodeJson(newGame);
    EXPECT_EQ(json, std::string(R"({"newGame":{"matchId":")") + uuidText + R"("}})");
    EXPECT_EQ(host::decodeJson<ReversiGameCreationData>(json), newGame);

    // An empty move list decodes, although ReversiMatchReferee::replayed refuses a record without
    // the opening. Whoever uses a decoded record still has to replay it.
    const std::string running =
        std::string(R"({"runningGame":{"data":{"moves":[]},"matchId":")") + uuidText + R"("}})";
    const auto decoded = host::decodeJson<ReversiGameCreationData>(running);
    // std::get throws when another alternative is held, so the case is asserted first.
    ASSERT_TRUE(std::holds_alternative<ReversiGameCreationData::runningGame>(decoded.value));
    EXPECT_TRUE(std::get<ReversiGameCreationData::runningGame>(decoded.value).data.moves.empty());
    EXPECT_EQ(decoded.matchId(), matchId);

    const std::string u = std::string("\"") + uuidText + "\"";
    EXPECT_NE(decodeError<ReversiGameCreationData>(R"({"runningGame":{"matchId":)" + u + "}}"), "decoded");
    EXPECT_EQ(decodeError<ReversiGameCreationData>(R"({"newGame":{"matchId":)" + u +
                                                   R"(},"restartGame":{"matchId":)" + u + "}}"),
              "Invalid number of keys found, expected one.");
    // No key, two known keys and a single unknown key all end in the same error.
    EXPECT_EQ(decodeError<ReversiGameCreationData>("{}"), "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeError<ReversiGameCreationData>(R"({"oldGame":{}})"),
              "Invalid number of keys found, expected one.");
}

TEST(ReversiMessages, StateUpdatesAndTheMatchRecordCodeByFieldNames) {
    const ReversiStateUpdateMessageData place{ReversiStateUpdateMessageData::placeDisk{0, 19}};
    EXPECT_EQ(host::encodeJson(place), R"({"placeDisk":{"seat":0,"tileIndex":19}})");
    // The unknown key "other" is not counted, so one known case beside it still decodes.
    EXPECT_EQ(host::decodeJson<ReversiStateUpdateMessageData>(R"({"pass":{"seat":1},"other":3})"),
              (ReversiStateUpdateMessageData{ReversiStateUpdateMessageData::pass{1}}));
    EXPECT_NE(decodeError<ReversiStateUpdateMessageData>(R"({"pass":{}})"), "decoded");
    EXPECT_NE(decodeError<ReversiStateUpdateMessageData>(R"({"placeDisk":{"seat":0}})"), "decoded");

    ReversiNetworkedData record{{openingMoves.begin(), openingMoves.end()}};
    record.moves.push_back({0, 19});
    // Entries keep the order in which they were played, with the opening included as ordinary
    // moves. The two adjacent raw strings join into one text.
    EXPECT_EQ(
        host::encodeJson(record),
        R"({"moves":[{"playerID":0,"tileIndex":28},{"playerID":1,"tileIndex":27},{"playerID":0,"tileIndex":35},)"
        R"({"playerID":1,"tileIndex":36},{"playerID":0,"tileIndex":19}]})");
    EXPECT_EQ(host::decodeJson<ReversiNetworkedData>(host::encodeJson(record)), record);
}

} // namespace
} // namespace reversi
