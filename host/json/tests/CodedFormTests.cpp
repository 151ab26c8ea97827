/*
 * Pins the exact JSON text of the seating types and the errors their decoding reports. Values go
 * through encodeJson and decodeJson, and the results are compared with literal texts or with the
 * starting value. Failure cases are rows of data checked by one shared helper, which compares the
 * error's kind, path and description. A change to key names, key order or error wording therefore
 * shows up here.
 */
#include "host/json/tests/SeatingTypes.hpp"

#include <gtest/gtest.h>

namespace seating {
namespace {

using host::decodeJson;
using host::DecodingError;
using host::encodeJson;

PlayerName custom(std::string name) {
    return PlayerName{PlayerName::custom{std::move(name)}};
}

// Shared by the literal seating text and the round-trip test below; changing a value here means
// changing that literal too.
NetworkPlayer localPlayer() {
    return NetworkPlayer{NetworkParticipant{0, PlayerName{}, "🦊"},
                         PlayerData{PlayerColor::singlePlayerGray, PlayerName{}, GameCenterIconData{}}};
}

TEST(CodedForm, YellowPlayerWithoutNameOrPhotoHasTheDocumentedForm) {
    PlayerData data{PlayerColor::yellow, PlayerName{}, GameCenterIconData{}};
    // A case without payload is an object holding an empty object under the case name. An icon
    // without bytes leaves its key out rather than writing null. Keys appear in declaration order,
    // since sorting is off by default.
    EXPECT_EQ(encodeJson(data), R"({"color":{"yellow":{}},"name":{"defaultName":{}},"gameCenterIcon":{}})");
}

TEST(CodedForm, SeatingOfPlayerBotAndFreeSeatHasTheDocumentedForm) {
    std::vector<PlayerSlotState> seating{
        PlayerSlotState{PlayerSlotState::player{localPlayer()}},
        PlayerSlotState{PlayerSlotState::ai{EmberwickAIConfiguration::medium, AIColor::red}},
        PlayerSlotState{PlayerSlotState::empty{}},
    };
    std::string text = encodeJson(seating);
    // "player" appears twice in a row because the outer key is the case and the inner one is the
    // label of its payload. The emoji is expected as plain UTF-8, not as an escape.
    EXPECT_EQ(text,
              R"([{"player":{"player":{"networkParticipant":{"id":0,"displayName":{"defaultName":{}},)"
              R"("emoji":"🦊"},"playerData":{"color":{"singlePlayerGray":{}},"name":{"defaultName":{}},)"
              R"("gameCenterIcon":{}}}}},{"ai":{"configuration":{"medium":{}},"color":{"red":{}}}},)"
              R"({"empty":{}}])");
    EXPECT_EQ(decodeJson<std::vector<PlayerSlotState>>(text), seating);
}

TEST(CodedForm, CustomNamesAndIconBytesRoundTrip) {
    // The empty name must come back as a custom name, not as the default one. The others exercise
    // quote and newline escapes and characters of two and four bytes.
    for (std::string name : {"", "Ann", "Zoë \"the\" ß 🎲", "line\nbreak"}) {
        EXPECT_EQ(decodeJson<PlayerName>(encodeJson(custom(name))), custom(name)) << name;
    }
    // A payload without a label is coded under "_0".
    EXPECT_EQ(encodeJson(custom("Ann")), R"({"custom":{"_0":"Ann"}})");

    GameCenterIconData icon{host::Bytes{0xFF, 0xD8, 0xFF, 0x00, 0x10}};
    // FF D8 FF encodes to "/9j/" and the remaining 00 10 to "ABA=", so this covers padding as well
    // as slashes, which stay unescaped by default.
    EXPECT_EQ(encodeJson(icon), R"({"rawBitData":"/9j/ABA="})");
    EXPECT_EQ(decodeJson<GameCenterIconData>(encodeJson(icon)), icon);
}

TEST(CodedForm, ReadingIgnoresKeysThatNameNoCase) {
    // The unknown key does not count towards the one case key that is required, whatever its
    // value.
    EXPECT_EQ(decodeJson<PlayerColor>(R"({"yellow":{},"other":1})"), PlayerColor::yellow);
    // Unknown keys are ignored beside the case as well as inside its payload.
    EXPECT_EQ(decodeJson<PlayerSlotState>(R"({"empty":{"ignored":[1]},"note":"x"})"),
              PlayerSlotState{PlayerSlotState::empty{}});
    EXPECT_EQ(
        decodeJson<PlayerData>(
            R"({"extra":true,"color":{"red":{}},"name":{"custom":{"_0":"Bo","_1":2}},"gameCenterIcon":{}})"),
        (PlayerData{PlayerColor::red, custom("Bo"), GameCenterIconData{}}));
}

// Writing leaves the key out, but reading accepts an explicit null as the same thing.
TEST(CodedForm, IconWithNullOrMissingBytesReadsAsNoBytes) {
    EXPECT_EQ(decodeJson<GameCenterIconData>("{}"), GameCenterIconData{});
    EXPECT_EQ(decodeJson<GameCenterIconData>(R"({"rawBitData":null})"), GameCenterIconData{});
}

TEST(CodedForm, LocalSingleplayerSeatRoundTrips) {
    PlayerSlotState seat{PlayerSlotState::player{localPlayer()}};
    EXPECT_EQ(decodeJson<PlayerSlotState>(encodeJson(seat)), seat);
}

// One text that must fail to decode, with the error expected from it. The name only labels the
// messages, to tell the rows of a loop apart.
struct Failure {
    std::string name;
    std::string json;
    DecodingError::Kind kind;
    std::string path;
    std::string description;
    // Left empty, the error's type is not compared; expectFailure skips that check.
    std::string type = {};
};

template <class T> void expectFailure(const Failure& failure) {
    try {
        (void)decodeJson<T>(failure.json);
        // Reached only when decoding succeeds. It records a failure without throwing, so the
        // remaining rows still run.
        ADD_FAILURE() << failure.name << ": decoded";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), failure.kind) << failure.name;
        // Paths are compared in text form: keys are joined by dots, an array element reads "Index
        // 1", and the top level is empty.
        EXPECT_EQ(host::codingPathText(error.codingPath()), failure.path) << failure.name;
        EXPECT_EQ(error.debugDescription(), failure.description) << failure.name;
        if (!failure.type.empty()) {
            EXPECT_EQ(error.type(), failure.type) << failure.name;
        }
    }
}

const std::string invalidKeys = "Invalid number of keys found, expected one.";
using K = DecodingError::Kind;

TEST(CodedForm, VariantsRefuseNoneOrSeveralCaseKeys) {
    // Case names are matched with their letter case, so "Yellow" is an unknown key and leaves no
    // case at all, the same failure as an empty object.
    for (const Failure& f : std::vector<Failure>{
             {"two colours", R"({"yellow":{},"red":{}})", K::typeMismatch, "", invalidKeys, "PlayerColor"},
             {"no colour", "{}", K::typeMismatch, "", invalidKeys, "PlayerColor"},
             {"only unknown keys", R"({"Yellow":{}})", K::typeMismatch, "", invalidKeys, "PlayerColor"},
         }) {
        expectFailure<PlayerColor>(f);
    }
    // In the last row the outer "ai" is valid and the fault lies in its colour, so the path and
    // the type name the inner variant, not the seat.
    for (const Failure& f : std::vector<Failure>{
             {"empty and ai", R"({"empty":{},"ai":{"configuration":{"easy":{}},"color":{"red":{}}}})",
              K::typeMismatch, "", invalidKeys, "PlayerSlotState"},
             {"nothing", "{}", K::typeMismatch, "", invalidKeys, "PlayerSlotState"},
             {"nested bad colour", R"({"ai":{"configuration":{"easy":{}},"color":{}}})", K::typeMismatch,
              "ai.color", invalidKeys, "AIColor"},
         }) {
        expectFailure<PlayerSlotState>(f);
    }
    expectFailure<std::vector<PlayerSlotState>>({"second seat", R"([{"empty":{}},{"empty":{},"player":{}}])",
                                                 K::typeMismatch, "Index 1", invalidKeys});
}

// The key set in the message is named after the case ("ai" gives AiCodingKeys), while a plain
// record uses CodingKeys. The path leads to the object that lacks the key and does not include the
// key itself.
TEST(CodedForm, MissingPayloadKeysNameTheirKeySet) {
    expectFailure<PlayerName>(
        {"custom without _0", R"({"custom":{}})", K::keyNotFound, "custom",
         R"(No value associated with key CustomCodingKeys(stringValue: "_0", intValue: nil) ("_0").)"});
    expectFailure<PlayerSlotState>(
        {"player without player", R"({"player":{}})", K::keyNotFound, "player",
         R"(No value associated with key PlayerCodingKeys(stringValue: "player", intValue: nil) ("player").)"});
    expectFailure<PlayerSlotState>(
        {"ai without configuration", R"({"ai":{"color":{"red":{}}}})", K::keyNotFound, "ai",
         R"(No value associated with key AiCodingKeys(stringValue: "configuration", intValue: nil) ("configuration").)"});
    expectFailure<PlayerData>(
        {"record without icon", R"({"color":{"red":{}},"name":{"defaultName":{}}})", K::keyNotFound, "",
         R"(No value associated with key CodingKeys(stringValue: "gameCenterIcon", intValue: nil) ("gameCenterIcon").)"});
}

// A wrong type and a null are different kinds of error: the number gives typeMismatch, the null
// valueNotFound. Both are reported at the case key.
TEST(CodedForm, CaseValueMustBeAnObject) {
    expectFailure<PlayerColor>({"number under case", R"({"yellow":1})", K::typeMismatch, "yellow",
                                "Expected to decode Dictionary<String, Any> but found a number instead."});
    expectFailure<PlayerSlotState>({"empty with null", R"({"empty":null})", K::valueNotFound, "empty",
                                    "Cannot get keyed decoding container -- found null value instead"});
    // Here the case object is fine and its payload is not, so the path goes one step further, to
    // "_0".
    expectFailure<PlayerName>({"custom name not text", R"({"custom":{"_0":5}})", K::typeMismatch, "custom._0",
                               "Expected to decode String but found a number instead.", "String"});
}

TEST(CodedForm, BytesThatAreNotBase64Fail) {
    // Three characters without padding do not make a full Base64 group. The type is right, so the
    // error is dataCorrupted, unlike the number below.
    expectFailure<GameCenterIconData>({"bad base64", R"({"rawBitData":"abc"})", K::dataCorrupted,
                                       "rawBitData", "Encountered Data is not valid Base64."});
    expectFailure<GameCenterIconData>({"bytes as number", R"({"rawBitData":12})", K::typeMismatch,
                                       "rawBitData", "Expected to decode Data but found a number instead."});
}

// The text lists "name" before "color", so this shows that the order of the fields in the type
// decides, not their order in the JSON.
TEST(CodedForm, FirstFailingFieldInDeclarationOrderIsReported) {
    // Both "color" and "name" are wrong; "color" comes first.
    expectFailure<PlayerData>({"two bad fields", R"({"name":7,"color":7,"gameCenterIcon":{}})",
                               K::typeMismatch, "color",
                               "Expected to decode Dictionary<String, Any> but found a number instead."});
}

} // namespace
} // namespace seating
