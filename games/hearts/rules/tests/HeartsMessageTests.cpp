/*
 * Pins the JSON and text forms of cards, game states, and the session and update messages, so that
 * a changed key name, key order or number shows up as a failed comparison. Many tests encode a
 * value, compare the text exactly, then decode it and compare again with ==, which covers both
 * directions. Refusal tests start from handwritten JSON and look at the DecodingError it causes,
 * in part through a shared helper. Tables come from TableBuilder, and one fixed match id is shared
 * by the session messages built from explicit values.
 */
#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"
#include "games/hearts/rules/tests/HeartsTestTable.hpp"
#include "host/json/Json.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

using namespace hearts::testing;
using Create = HeartsCreateSessionMessageData;
using Update = HeartsStateUpdateMessageData;

// The parse result is dereferenced without a check, so the text must be a valid UUID. The expected
// JSON and descriptions below repeat it literally and have to change with it.
const host::UUID matchID = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

// Runs decode and hands back the text of the DecodingError it throws. When nothing is thrown,
// ADD_FAILURE marks the test as failed but lets it go on, and the empty result then fails the
// caller's comparison too. An exception of an unrelated type is not caught here.
std::string expectDecodingError(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const host::DecodingError& error) {
        return error.debugDescription();
    }
    ADD_FAILURE() << "decoded";
    return {};
}

TEST(HeartsCodableCard, WireFormAndTexts) {
    const HeartsCodableCard queen{Suit::spades, Rank::queen, HeartsPile::trick(1), cards::Face::up, 2};
    // Suit, rank and pile travel as integers: spades is 1, queen is 2, and the trick pile of seat
    // 1 is 301, the base 300 plus the seat.
    EXPECT_EQ(host::encodeJson(queen), R"({"suit":1,"rank":2,"pile":301,"face":true,"sortOrder":2})");
    EXPECT_EQ(host::decodeJson<HeartsCodableCard>(host::encodeJson(queen)), queen);
    HeartsCodableCard inHand = queen;
    inHand.pile = HeartsPile::hand(2);
    EXPECT_EQ(description(inHand), "\u2660\uFE0FQ(.hand2)");
    EXPECT_EQ(
        longDescription(inHand),
        "HeartsCodableCard(suit: .spades, rank: .queen, pile: .hand(seat: 2), face: .up, sortOrder: 2)");
    HeartsCodableCard moved = queen;
    // Equality covers the sort order, so the same card at another position is a different value.
    // The network hash below still equals that of the bare rank and suit, which carry no pile,
    // face or position.
    moved.sortOrder = 3;
    EXPECT_NE(moved, queen);
    EXPECT_EQ(cards::networkHash(queen), cards::networkHash(RankAndSuit{Rank::queen, Suit::spades}));
}

TEST(HeartsCodableCard, BadPileIsRefusedAtThePilePath) {
    try {
        // Hands occupy 100 to 103, so 104 is the first integer after the last seat. The error must
        // carry the coding path as well as the value, so that a bad field can be located inside a
        // larger message.
        host::decodeJson<HeartsCodableCard>(R"({"suit":1,"rank":2,"pile":104,"face":true,"sortOrder":2})");
        FAIL();
    } catch (const host::DecodingError& error) {
        EXPECT_EQ(error.debugDescription(), "did not expect a value of 104");
        EXPECT_EQ(host::codingPathText(error.codingPath()), "pile");
    }
    EXPECT_THROW(
        host::decodeJson<HeartsCodableCard>(R"({"suit":1,"rank":2,"pile":104,"face":true,"sortOrder":99})"),
        host::DecodingError);
}

TEST(HeartsGameStateData, BuiltPileByPileWithPositions) {
    TableBuilder builder;
    builder.fillHands();
    auto& table = builder.codable();
    const auto state = HeartsGameStateData::fromTable(HeartsScoreLedger(), table);
    ASSERT_EQ(state.cards.size(), 52u);
    EXPECT_TRUE(state.hasCompleteDeck());
    // Cards come out hand by hand, 13 each, with positions restarting at 0 in each hand: index 27
    // is hand 27 / 13 = 2, position 27 % 13 = 1. The ASSERT on the size above keeps this loop from
    // reading past the end.
    for (std::size_t i = 0; i < 52; ++i) {
        EXPECT_EQ(state.cards[i].pile, HeartsPile::hand(static_cast<std::int64_t>(i / 13)));
        EXPECT_EQ(state.cards[i].sortOrder, static_cast<std::int64_t>(i % 13));
    }
    EXPECT_EQ(host::decodeJson<HeartsGameStateData>(host::encodeJson(state)), state);

    // A state without cards still writes one round, since a new ledger starts with round 0. It
    // also decodes again, so a complete deck is not a condition of decoding.
    const HeartsGameStateData empty{HeartsScoreLedger(), {}};
    EXPECT_EQ(host::encodeJson(empty),
              R"({"ledger":{"rounds":[{"round":0,"tricks":[],"trades":[]}]},"cards":[]})");
    EXPECT_EQ(host::decodeJson<HeartsGameStateData>(host::encodeJson(empty)), empty);
    EXPECT_FALSE(empty.hasCompleteDeck());
}

TEST(HeartsGameStateData, HoldsItsOwnCopyOfTheLedger) {
    TableBuilder builder;
    builder.fillHands();
    HeartsScoreLedger live;
    const auto state = HeartsGameStateData::fromTable(live, builder.codable());
    // The live ledger moves on after the snapshot: it gains a trick and, through finishRound, a
    // second round. The state must show neither, or a state already captured would change as play
    // continues.
    live.record(1, {card(Rank::queen, Suit::spades)});
    live.finishRound();
    EXPECT_TRUE(state.ledger.currentRound().tricks.empty());
    EXPECT_EQ(state.ledger.rounds().size(), 1u);
}

TEST(HeartsMessages, CreationDataForms) {
    const Create newGame{Create::newGame{matchID, -5}};
    EXPECT_EQ(host::encodeJson(newGame),
              R"({"newGame":{"matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","seed":-5}})");
    EXPECT_EQ(host::decodeJson<Create>(host::encodeJson(newGame)), newGame);
    // As a signed 64-bit value this is -9223372036854775807, the lowest seed that still decodes;
    // one less is refused in the next test.
    const Create restart{Create::restart{matchID, std::int64_t(0x8000000000000001ULL)}};
    EXPECT_EQ(host::decodeJson<Create>(host::encodeJson(restart)), restart);

    TableBuilder builder;
    builder.fillHands();
    HeartsScoreLedger ledger;
    // A recorded trade makes this ledger differ from a default one, so the round trip would notice
    // a ledger that got lost on the way.
    ledger.recordTraded(0, {card(Rank::two, Suit::clubs)});
    const Create running{
        Create::runningGame{matchID, HeartsGameStateData::fromTable(ledger, builder.codable())}};
    EXPECT_EQ(host::decodeJson<Create>(host::encodeJson(running)), running);
    EXPECT_EQ(running.matchID(), matchID);
}

TEST(HeartsMessages, TheMostNegativeSeedIsRefused) {
    // The limit holds for both cases that carry a seed. The value itself fits in a signed 64-bit
    // integer, but its magnitude has no positive counterpart there.
    for (const char* json :
         {R"({"newGame":{"matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","seed":-9223372036854775808}})",
          R"({"restart":{"matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","seed":-9223372036854775808}})"}) {
        EXPECT_EQ(expectDecodingError([&] { host::decodeJson<Create>(json); }),
                  "did not expect a value of -9223372036854775808");
    }
}

TEST(HeartsMessages, CaseKeysMustBeExactlyOne) {
    // No key, two known keys and one unknown key all give the same text. An unknown name such as
    // jump counts as no key at all, so the message does not mention it.
    for (const char* json :
         {"{}", R"({"pickup":{"cards":[]},"drop":{"cards":[],"onPile":0}})", R"({"jump":{}})"}) {
        EXPECT_EQ(expectDecodingError([&] { host::decodeJson<Update>(json); }),
                  "Invalid number of keys found, expected one.")
            << json;
    }
    EXPECT_EQ(expectDecodingError([&] { host::decodeJson<Create>("{}"); }),
              "Invalid number of keys found, expected one.");
}

TEST(HeartsMessages, UpdateForms) {
    EXPECT_EQ(host::decodeJson<Update>(R"({"pickup":{"cards":[]}})"), (Update{Update::pickup{}}));
    // Bare cards write rank before suit, unlike HeartsCodableCard, and ranks run from ace as 0 to
    // two as 12. A move names its target toPile, while a drop uses onPile.
    const Update move{Update::move{{card(Rank::two, Suit::clubs)}, HeartsPile::trick(2)}};
    EXPECT_EQ(host::encodeJson(move), R"({"move":{"cards":[{"rank":12,"suit":3}],"toPile":302}})");
    const Update drop{
        Update::drop{{card(Rank::ace, Suit::hearts), card(Rank::king, Suit::hearts)}, HeartsPile::trade(0)}};
    EXPECT_EQ(host::encodeJson(drop),
              R"({"drop":{"cards":[{"rank":0,"suit":0},{"rank":1,"suit":0}],"onPile":200}})");
    for (const Update& update : {move, drop, Update{Update::cancelPickup{{card(Rank::ten, Suit::spades)}}}}) {
        EXPECT_EQ(host::decodeJson<Update>(host::encodeJson(update)), update);
    }
}

// The wire form of every case, as devices and saved games hold it.
TEST(HeartsMessages, EveryCaseKeepsItsWireForm) {
    const std::string id = R"("matchID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F")";
    // The text in each row is handwritten and also used for decoding, so an encoder and decoder
    // that changed together would still be caught. Empty card lists keep their cards key.
    const struct {
        Update update;
        std::string json;
    } updates[] = {
        {{Update::pickup{{card(Rank::queen, Suit::spades)}}},
         R"({"pickup":{"cards":[{"rank":2,"suit":1}]}})"},
        {{Update::cancelPickup{{}}}, R"({"cancelPickup":{"cards":[]}})"},
        {{Update::drop{{}, HeartsPile::trick(0)}}, R"({"drop":{"cards":[],"onPile":300}})"},
    };
    for (const auto& c : updates) {
        EXPECT_EQ(host::encodeJson(c.update), c.json);
        EXPECT_EQ(host::decodeJson<Update>(c.json), c.update) << c.json;
    }
    const struct {
        Create create;
        std::string json;
    } creations[] = {
        {{Create::newGame{matchID, 42}}, R"({"newGame":{)" + id + R"(,"seed":42}})"},
        {{Create::restart{matchID, -7}}, R"({"restart":{)" + id + R"(,"seed":-7}})"},
    };
    for (const auto& c : creations) {
        EXPECT_EQ(host::encodeJson(c.create), c.json);
        EXPECT_EQ(host::decodeJson<Create>(c.json), c.create) << c.json;
    }
    const Create running{Create::runningGame{matchID, HeartsGameStateData{}}};
    // With start position 0, rfind can match only at the front, so this is a starts-with test. It
    // fixes the key order up to state and leaves the state's contents to the round trip below.
    EXPECT_EQ(host::encodeJson(running).rfind(R"({"runningGame":{)" + id + R"(,"state":{)", 0), 0u);
    EXPECT_EQ(host::decodeJson<Create>(host::encodeJson(running)), running);
}

TEST(HeartsMessages, CreationTexts) {
    // The texts are compared whole, spacing included: newGame has a space after "matchID:" and
    // restart has none.
    EXPECT_EQ(description(Create{Create::newGame{matchID, 42}}),
              "HeartsCreateSessionMessageData.newGame(matchID: "
              "UUID(uuidString:E621E1F8-C36C-495A-93FC-0C247A3E6E5F), "
              "seed: 42)");
    EXPECT_EQ(description(Create{Create::restart{matchID, -7}}),
              "HeartsCreateSessionMessageData.restart(matchID:UUID(uuidString:E621E1F8-C36C-495A-93FC-"
              "0C247A3E6E5F), "
              "seed: -7)");
    const std::string running = description(Create{Create::runningGame{matchID, HeartsGameStateData{}}});
    EXPECT_EQ(
        running.rfind("HeartsCreateSessionMessageData.runningGame(matchID: UUID(uuidString:E621E1F8", 0), 0u);
    EXPECT_NE(running.find("state: HeartsGameStateData(ledger: HeartsScoreLedger(rounds:"),
              std::string::npos);
}

TEST(HeartsMessages, FreshMatchesHaveTheirOwnIdentity) {
    // Neither factory takes an id, so each call has to supply its own, and a restart gets one just
    // as a new game does.
    const Create a = Create::makeNewGame();
    const Create b = Create::makeRestart();
    EXPECT_NE(a.matchID(), b.matchID());
    EXPECT_TRUE(std::holds_alternative<Create::restart>(b.value));
}

} // namespace
} // namespace hearts
