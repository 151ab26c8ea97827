/*
 * Pins down the JSON and text forms of the Klondike messages, the game snapshot and the single
 * card, mostly by encoding a value, comparing the string and decoding it again. Input that breaks
 * a rule, such as two case keys, a pile number out of range or an incomplete deck, has to fail
 * while decoding, before a message object exists. The numbers and key names in the expected
 * strings are the stored format, so changing them breaks data written earlier.
 */
#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/rules/KlondikeMessages.hpp"
#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

const std::string U = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
// U is defined above in the same file and so is initialised first; parse would otherwise read an
// unset string. The expected JSON reuses U, so the UUID must be written back in the same
// upper-case form.
const host::UUID matchID = *host::UUID::parse(U);

// Gives the text of the decoding error, or the word "decoded" when the input was accepted, so
// success and failure can both be checked as strings.
constexpr auto expectFailure = &host::testing::decodeError<KlondikeCreateSessionMessageData>;

KlondikeGameStateData snapshot() {
    KlondikeGameStateData state;
    state.currentSeed = 6466;
    state.cards = KlondikeDeal::dealtTable(6466, KlondikeGameMode::oneCardDraw);
    return state;
}

TEST(KlondikeCreateSessionMessageData, SeedsRoundTripAndCaseKeysAreChecked) {
    const KlondikeCreateSessionMessageData newGame{KlondikeCreateSessionMessageData::newGame{matchID, 6466}};
    EXPECT_EQ(host::encodeJson(newGame), R"({"newGame":{"matchID":")" + U + R"(","seed":6466}})");
    EXPECT_EQ(host::decodeJson<KlondikeCreateSessionMessageData>(host::encodeJson(newGame)), newGame);
    const KlondikeCreateSessionMessageData negative{KlondikeCreateSessionMessageData::restart{matchID, -77}};
    EXPECT_EQ(host::decodeJson<KlondikeCreateSessionMessageData>(host::encodeJson(negative)), negative);
    EXPECT_EQ(expectFailure(R"({"newGame":{"matchID":")" + U + R"(","seed":1},"restart":{"matchID":")" + U +
                            R"(","seed":1}})"),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(expectFailure("{}"), "Invalid number of keys found, expected one.");
    // Keys that name no case are skipped in the count, so one known key beside an extra one is
    // accepted.
    EXPECT_EQ(expectFailure(R"({"restart":{"matchID":")" + U + R"(","seed":5},"extra":1})"), "decoded");
    // The one seed without a deal is refused instead of reaching the generator.
    EXPECT_NE(expectFailure(R"({"newGame":{"matchID":")" + U + R"(","seed":-9223372036854775808}})"),
              "decoded");
    EXPECT_EQ(negative.classString(), ".restart(matchID: " + U + " seed: -77)");
}

TEST(KlondikeStateUpdateMessageData, CasesCodeAsDocumented) {
    const KlondikeStateUpdateMessageData move{KlondikeStateUpdateMessageData::move{
        {{cards::Rank::ace, cards::Suit::clubs}}, KlondikePile::foundationClubs}};
    EXPECT_EQ(host::encodeJson(move), R"({"move":{"cards":[{"rank":0,"suit":3}],"toPile":2}})");
    // The index is the position of the case in the variant, so putting the cases in another order
    // breaks these two checks even though the JSON stays the same.
    EXPECT_EQ(host::decodeJson<KlondikeStateUpdateMessageData>(R"({"undo":{}})").value.index(), 5u);
    EXPECT_EQ(
        host::decodeJson<KlondikeStateUpdateMessageData>(R"({"drawNewCardFromStock":{}})").value.index(), 4u);
    const auto drop =
        host::decodeJson<KlondikeStateUpdateMessageData>(R"({"drop":{"cards":[],"onPile":12}})");
    EXPECT_EQ(std::get<KlondikeStateUpdateMessageData::drop>(drop.value).onPile, KlondikePile::tableau7);
    try {
        // 12 is accepted above as tableau7, and 13 is the first number past it. The try block is
        // there to read the error's own text; FAIL covers the case that nothing is thrown.
        host::decodeJson<KlondikeStateUpdateMessageData>(R"({"drop":{"cards":[],"onPile":13}})");
        FAIL();
    } catch (const host::DecodingError& error) {
        EXPECT_EQ(error.debugDescription(), "did not expect a value of 13");
    }
}

// The wire form of every update, as devices and saved games hold it.
TEST(KlondikeStateUpdateMessageData, EveryCaseKeepsItsWireForm) {
    using Update = KlondikeStateUpdateMessageData;
    const std::vector<cards::RankAndSuit> king{{cards::Rank::king, cards::Suit::spades}};
    const struct {
        Update update;
        std::string json;
    } cases[] = {
        {{Update::move{king, KlondikePile::tableau1}},
         R"({"move":{"cards":[{"rank":1,"suit":1}],"toPile":6}})"},
        {{Update::drop{king, KlondikePile::tableau7}},
         R"({"drop":{"cards":[{"rank":1,"suit":1}],"onPile":12}})"},
        {{Update::pickup{king}}, R"({"pickup":{"cards":[{"rank":1,"suit":1}]}})"},
        {{Update::cancelPickup{{}}}, R"({"cancelPickup":{"cards":[]}})"},
        {{Update::drawNewCardFromStock{}}, R"({"drawNewCardFromStock":{}})"},
        {{Update::undo{}}, R"({"undo":{}})"},
    };
    for (const auto& c : cases) {
        // Both directions are compared with the literal string. A round trip alone would still
        // pass if a key or number changed on both sides at once.
        EXPECT_EQ(host::encodeJson(c.update), c.json);
        EXPECT_EQ(host::decodeJson<Update>(c.json), c.update) << c.json;
    }
}

TEST(KlondikeGameStateData, SnapshotsRoundTripAndRefuseIncompleteDecks) {
    const KlondikeGameStateData state = snapshot();
    const KlondikeCreateSessionMessageData running{
        KlondikeCreateSessionMessageData::runningGame{matchID, state}};
    EXPECT_EQ(host::decodeJson<KlondikeCreateSessionMessageData>(host::encodeJson(running)), running);

    auto missing = state;
    missing.cards.pop_back();
    auto duplicated = state;
    duplicated.cards.back() = duplicated.cards.front();
    // The first table has 51 cards, the second has 52 entries with one card twice, so a check of
    // the count alone would let it through. Encoding does not object to either; the refusal comes
    // from decoding.
    for (const auto& bad : {missing, duplicated}) {
        const KlondikeCreateSessionMessageData message{
            KlondikeCreateSessionMessageData::runningGame{matchID, bad}};
        EXPECT_THROW(host::decodeJson<KlondikeCreateSessionMessageData>(host::encodeJson(message)),
                     host::DecodingError);
    }
}

TEST(KlondikeGameStateData, CompletedOnlyWithAllFiftyTwoCardsOnTheFoundations) {
    KlondikeGameStateData state = snapshot();
    for (auto& card : state.cards) {
        // All suits are put on one foundation, and the game still counts as completed: isCompleted
        // looks at whether the cards lie on foundations, not at suit or sequence.
        card.pile = KlondikePile::foundationHearts;
    }
    EXPECT_TRUE(state.isCompleted());
    state.cards[10].pile = KlondikePile::tableau3;
    EXPECT_FALSE(state.isCompleted());
    // Card 10 goes back to a foundation first, so that the duplicate made next is the sole reason
    // for the refusal.
    state.cards[10].pile = KlondikePile::foundationClubs;
    state.cards[11] = state.cards[12]; // 52 entries, 51 distinct cards
    EXPECT_FALSE(state.isCompleted());
    EXPECT_FALSE(KlondikeGameStateData{}.isCompleted());
}

TEST(KlondikeCodableCard, CodesAndDescribesItself) {
    const auto card =
        host::decodeJson<KlondikeCodableCard>(R"({"suit":3,"rank":0,"pile":2,"face":false,"sortOrder":4})");
    EXPECT_EQ(card, (KlondikeCodableCard{cards::Suit::clubs, cards::Rank::ace, KlondikePile::foundationClubs,
                                         cards::Face::down, 4}));
    EXPECT_EQ(
        longDescription(card),
        "KlondikeCodableCard(suit: .clubs, rank: .ace, pile: .foundationClubs, face: .down, sortOrder: 4)");
    auto other = card;
    // The sort order is part of equality: the same card at another height in its pile is a
    // different value.
    other.sortOrder = 5;
    EXPECT_FALSE(card == other);
    // Searching backwards from position 0 can match just at the start, so this tests the beginning
    // of the text and leaves the rest open.
    EXPECT_EQ(snapshot().description().rfind("KlondikeGameStateData(currentSeed: 6466,\n", 0), 0u);
}

} // namespace
} // namespace klondike
