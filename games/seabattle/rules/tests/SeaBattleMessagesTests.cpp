/*
 * Pins the JSON form of the sea battle's messages and checks what the network receiver lets
 * through to a game. The first tests encode and decode updates and the creation message directly;
 * the receiver tests put a FakeInstance behind the receiver, then read its call list and the
 * captured log. The fake does not change its snapshot when an attack arrives, so a run of updates
 * is judged against the same position throughout.
 */
#include "games/seabattle/rules/SeaBattleConfiguration.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"
#include "games/seabattle/rules/SeaBattleNetworkReceiver.hpp"

#include "games/seabattle/rules/tests/SeaBattleTestBoards.hpp"

#include "host/json/testing/DecodeError.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using Update = SeaBattleStateUpdateMessageData;

constexpr auto decodeFailure = &host::testing::decodeError<Update>;

TEST(SeaBattleMessages, EveryUpdateRoundTripsInItsCaseForm) {
    const std::vector<Update> updates{
        {Update::pickupPiece{1}},
        {Update::dropPiece{2}},
        {Update::placeShip{3.5, 1, SeaBattleShipType::cruiser, {{3, 4}, SeaBattleOrientation::westEast}}},
        {Update::removeShip{4, 0, SeaBattleShipType::destroyer}},
        {Update::setBoardShipsLockState{5, 1, true}},
        {Update::attackPosition{6, 0, 1, {9, 0}}},
    };
    // A round trip alone would still pass if encoder and decoder changed a key together, so the
    // two literal texts below fix the key names and their order.
    for (const auto& update : updates)
        EXPECT_EQ(host::decodeJson<Update>(host::encodeJson(update)), update) << update.description();
    EXPECT_EQ(host::encodeJson(updates[2]),
              R"({"placeShip":{"startTime":3.5,"seat":1,"shipType":{"cruiser":{}},)"
              R"("pose":{"position":[3,4],"orientation":{"westEast":{}}}}})");
    // The whole start time 6 is written without a decimal point, while 3.5 above keeps its
    // fraction.
    EXPECT_EQ(host::encodeJson(updates[5]),
              R"({"attackPosition":{"startTime":6,"attackerSeat":0,"targetSeat":1,"position":[9,0]}})");
}

TEST(SeaBattleMessages, ReadingCountsOnlyCaseKeys) {
    const std::string place = R"({"startTime":0,"seat":1,"shipType":{"cruiser":{}},)"
                              R"("pose":{"position":[3,4],"orientation":{"westEast":{}}}})";
    // An empty object holds no case key and placeShip beside removeShip makes two; both fail with
    // the same text.
    EXPECT_EQ(decodeFailure("{}"), "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeFailure(R"({"placeShip":)" + place +
                            R"(,"removeShip":{"startTime":0,"seat":1,"shipType":{"cruiser":{}}}})"),
              "Invalid number of keys found, expected one.");
    // "extra" names no case, so the count is still one and the update decodes.
    EXPECT_TRUE(std::holds_alternative<Update::placeShip>(
        host::decodeJson<Update>(R"({"placeShip":)" + place + R"(,"extra":1})").value));
    // find gives npos when the text is absent, so this requires the error to name the missing
    // field.
    EXPECT_NE(
        decodeFailure(R"({"placeShip":{"startTime":0,"seat":1,"shipType":{"cruiser":{}}}})").find("pose"),
        std::string::npos);
    EXPECT_TRUE(std::holds_alternative<Update::pickupPiece>(
        host::decodeJson<Update>(R"({"pickupPiece":{"startTime":0}})").value));
}

TEST(SeaBattleMessages, UpdatesNameTheSeatTheyActFor) {
    // The second value is the attacker and the third the target: {0, 1, 0, ...} acts for seat 1,
    // not for the seat under fire.
    EXPECT_EQ((Update{Update::attackPosition{0, 1, 0, {1, 1}}}).actingSeat(), 1);
    EXPECT_EQ((Update{Update::removeShip{0, 0, SeaBattleShipType::carrier}}).actingSeat(), 0);
    EXPECT_EQ((Update{Update::dropPiece{0}}).actingSeat(), std::nullopt);
}

TEST(SeaBattleMessages, TheCreationMessageCarriesTheSnapshotWhole) {
    const SeaBattleCreateSessionMessageData message{testing::fightingMatch()};
    const std::string json = host::encodeJson(message);
    // A backward search from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(json.rfind(R"({"currentState":{"gameDataNetworked":)", 0), 0u);
    EXPECT_EQ(host::decodeJson<SeaBattleCreateSessionMessageData>(json), message);
    EXPECT_THROW(host::decodeJson<SeaBattleCreateSessionMessageData>("{}"), host::DecodingError);
}

struct FakeSlots {};

// A game instance that records what the receiver hands it.
struct FakeInstance {
    // Both boards are locked and seat 0 is to fire, which decides the refusals expected below.
    SeaBattleGameSerialized snapshot = testing::fightingMatch();
    std::vector<std::string> calls;

    SeaBattleGameSerialized serializedState() const { return snapshot; }
    void applySerializedState(const SeaBattleGameSerialized& s) {
        snapshot = s;
        calls.push_back("restore");
    }
    void playerSlotsChanged(const FakeSlots&) { calls.push_back("seats"); }
    void didReceivePlaceShip(std::int64_t, SeaBattleShipType, SeaBattleOrientation, GridPosition) {
        calls.push_back("place");
    }
    void didReceiveRemoveShip(std::int64_t, SeaBattleShipType) { calls.push_back("remove"); }
    void didReceiveShipsLockState(std::int64_t, bool) { calls.push_back("lock"); }
    // Records its arguments as well, so a test sees that attacker, target and cell arrive in the
    // right order, as in "attack 0>1 (5,5)".
    void didReceiveAttackPosition(std::int64_t a, std::int64_t t, GridPosition p) {
        calls.push_back("attack " + std::to_string(a) + ">" + std::to_string(t) + " " + p.description());
    }
};

// Reports a callback that no longer matches the concept here, before the receiver template is
// used.
static_assert(SeaBattleUpdateHandler<FakeInstance, FakeSlots>);

TEST(SeaBattleNetworkReceiver, HandsLegalExecutesToTheGameAndDropsTheRestWithALogLine) {
    auto game = std::make_shared<FakeInstance>();
    SeaBattleNetworkReceiver<FakeInstance, FakeSlots> receiver(game);
    host::ScopedLogCapture capture;
    receiver.receiveStateUpdate({Update::attackPosition{0, 0, 1, {5, 5}}});
    // It is still seat 0's turn, because the fake noted the attack above without adding it to its
    // snapshot.
    receiver.receiveStateUpdate({Update::attackPosition{0, 1, 0, {5, 5}}});                 // out of turn
    receiver.receiveStateUpdate({Update::attackPosition{0, 0, 1, {10, 5}}});                // off the board
    receiver.receiveStateUpdate({Update::placeShip{0, 0, SeaBattleShipType::cruiser, {}}}); // locked board
    receiver.receiveStateUpdate({Update::dropPiece{0}});
    // Comparing the whole list also proves that the four later updates reached no callback.
    EXPECT_EQ(game->calls, (std::vector<std::string>{"attack 0>1 (5,5)"}));
    EXPECT_TRUE(capture.contains(
        "Refused executed update attackPosition seat 1 on seat 0 at (5,5): it is the turn of seat 0"));
    EXPECT_TRUE(capture.contains("is off the board"));
    EXPECT_TRUE(capture.contains("the ships of seat 0 are locked"));
}

TEST(SeaBattleNetworkReceiver, RestartsOnlyFromSnapshotsThatFitAndAnswersWithACopy) {
    auto game = std::make_shared<FakeInstance>();
    SeaBattleNetworkReceiver<FakeInstance, FakeSlots> receiver(game);
    host::ScopedLogCapture capture;
    auto broken = testing::newMatch();
    // Seven seats contradict the two boards made by newMatch, so the snapshot must be refused
    // before the game is touched.
    broken.gameDataNetworked.seatCount = 7;
    receiver.restart({broken}, {});
    EXPECT_TRUE(game->calls.empty());
    EXPECT_TRUE(capture.contains("Refused restart from a snapshot that is no match"));
    const SeaBattleCreateSessionMessageData intro{testing::newMatch({SeaBattleGameStateSerialized::intro{}})};
    receiver.restart(intro, {});
    EXPECT_EQ(game->snapshot, intro.currentState);
    // Writing to the returned message must not reach the game's own boards, which have no attacks
    // yet.
    auto copy = receiver.currentCreationData();
    copy.currentState.gameDataNetworked.boards[0].attackPoints.push_back({1, 1});
    EXPECT_TRUE(game->snapshot.gameDataNetworked.boards[0].attackPoints.empty()) << "the message is a copy";
    receiver.playerSlotsChanged({});
    EXPECT_EQ(game->calls.back(), "seats");
}

} // namespace
} // namespace seabattle
