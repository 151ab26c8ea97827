/*
 * Pins the small value types of a card: how ranks, suits, faces and frozen cards are numbered,
 * ordered, printed, hashed and coded. Two rank numberings run side by side: the case index, with
 * the ace at 0 and the two at 12, serves order, network hash and coding, while the value, with the
 * ace at 14, serves rankWithValue. Static assertions at the end check the card concepts when
 * compiling.
 */
#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/FrozenCard.hpp"
#include "games/cards/tests/TestPile.hpp"
#include "host/json/Json.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <set>

namespace cards {
namespace {

using testing::TestPile;

TEST(Rank, ValueAndItsInverse) {
    EXPECT_EQ(value(Rank::ace), 14);
    EXPECT_EQ(value(Rank::two), 2);
    EXPECT_EQ(rankWithValue(14), Rank::ace);
    EXPECT_EQ(rankWithValue(2), Rank::two);
    EXPECT_EQ(rankWithValue(11), Rank::jack);
    // 1 is refused although numberLabel prints the ace as 1; values run from 2 to 14.
    for (std::int64_t outside : {1, 0, 15, -3}) {
        EXPECT_FALSE(rankWithValue(outside).has_value()) << outside;
    }
}

TEST(Rank, TextsFollowTheCaseTable) {
    EXPECT_EQ(shortName(Rank::ace), "A");
    EXPECT_EQ(shortName(Rank::ten), "10");
    EXPECT_EQ(caseName(Rank::queen), ".queen");
    EXPECT_EQ(numberLabel(Rank::ace), "1");
    EXPECT_EQ(numberLabel(Rank::king), "K");
    EXPECT_EQ(allRanks.front(), Rank::ace);
    EXPECT_EQ(allRanks.back(), Rank::two);
}

TEST(Suit, SymbolsAreTheSuitCharacterAndTheEmojiSelector) {
    EXPECT_EQ(symbol(Suit::hearts), "\u2665\uFE0F");
    // In UTF-8 the suit character and the selector take three bytes each.
    EXPECT_EQ(symbol(Suit::clubs).size(), 6u);
    EXPECT_EQ(caseName(Suit::diamonds), ".diamonds");
    EXPECT_EQ(name(Suit::spades), "Spades");
    EXPECT_EQ(suits(SuitColor::red), (std::array<Suit, 2>{Suit::hearts, Suit::diamonds}));
    EXPECT_EQ(suits(SuitColor::black), (std::array<Suit, 2>{Suit::spades, Suit::clubs}));
}

TEST(RankAndSuit, OrdersByRankThenSuit) {
    EXPECT_LT(Rank::ace, Rank::two);
    // Rank decides before suit: the ace comes first of all ranks, so even its last suit sorts
    // before the king's first.
    EXPECT_LT((RankAndSuit{Rank::ace, Suit::clubs}), (RankAndSuit{Rank::king, Suit::hearts}));
    EXPECT_LT((RankAndSuit{Rank::ten, Suit::hearts}), (RankAndSuit{Rank::ten, Suit::spades}));
    EXPECT_GE((RankAndSuit{Rank::two, Suit::hearts}), (RankAndSuit{Rank::three, Suit::clubs}));
}

TEST(RankAndSuit, NetworkHashPacksRankAndSuitIndices) {
    EXPECT_EQ(networkHash(RankAndSuit{Rank::ace, Suit::hearts}), 0);
    // The rank index fills the high 32 bits and the suit index the low ones: king 1 and spades 1
    // give 4294967297.
    EXPECT_EQ(networkHash(RankAndSuit{Rank::king, Suit::spades}), (std::int64_t{1} << 32) + 1);
    EXPECT_EQ(networkHash(RankAndSuit{Rank::two, Suit::clubs}), 12 * (std::int64_t{1} << 32) + 3);
    // A set drops duplicates, so a size of 52 proves that no two cards share a hash.
    std::set<std::int64_t> hashes;
    for (Suit suit : allSuits) {
        for (Rank rank : allRanks) {
            hashes.insert(networkHash(rank, suit));
        }
    }
    EXPECT_EQ(hashes.size(), 52u);
}

TEST(RankAndSuit, DescriptionNamesBothCases) {
    EXPECT_EQ(description(RankAndSuit{Rank::ace, Suit::hearts}), "RankAndSuit(rank: .ace, suit: .hearts)");
    EXPECT_EQ(description(std::vector<RankAndSuit>{{Rank::two, Suit::clubs}, {Rank::queen, Suit::spades}}),
              "[RankAndSuit(rank: .two, suit: .clubs), RankAndSuit(rank: .queen, suit: .spades)]");
}

TEST(CardCoding, WireForms) {
    EXPECT_EQ(host::encodeJson(RankAndSuit{Rank::queen, Suit::diamonds}), R"({"rank":2,"suit":2})");
    // Here the keys come in the other order, and the unknown one is ignored.
    EXPECT_EQ(host::decodeJson<RankAndSuit>(R"({"suit":3,"rank":12,"extra":true})"),
              (RankAndSuit{Rank::two, Suit::clubs}));
    EXPECT_EQ(host::decodeJson<Suit>("3"), Suit::clubs);
    EXPECT_EQ(host::decodeJson<Rank>("12"), Rank::two);
    EXPECT_EQ(host::encodeJson(Face::up), "true");
    EXPECT_EQ(host::decodeJson<Face>("false"), Face::down);
    for (Face face : allFaces) {
        EXPECT_EQ(host::decodeJson<Face>(host::encodeJson(face)), face);
    }
}

TEST(CardCoding, OutOfRangeValuesAreCorruptedData) {
    struct Case {
        std::string json;
        bool isSuit;
        std::string number;
    };
    // 4 and 13 lie just past the last suit, 3, and the last rank, 12; -1 tests the lower end.
    for (const Case& c : std::vector<Case>{{"4", true, "4"}, {"-1", true, "-1"}, {"13", false, "13"}}) {
        try {
            if (c.isSuit) {
                host::decodeJson<Suit>(c.json);
            } else {
                host::decodeJson<Rank>(c.json);
            }
            FAIL() << c.json;
        } catch (const host::DecodingError& error) {
            EXPECT_EQ(error.kind(), host::DecodingError::Kind::dataCorrupted);
            EXPECT_EQ(error.debugDescription(), "did not expect a value of " + c.number);
        }
    }
    // A missing suit is an error, not a default.
    EXPECT_THROW(host::decodeJson<RankAndSuit>(R"({"rank":1})"), host::DecodingError);
}

TEST(Face, DownIsAHalfTurnAboutTheWidthAxis) {
    const glm::quat down = orientation(Face::down);
    // A half turn has a w near 0; the small remainder itself is pinned here, while the turned
    // vectors below only have to agree within 1e-6.
    EXPECT_FLOAT_EQ(down.w, 7.549790126404332e-08f);
    const glm::vec3 turnedUp = down * glm::vec3(0, 1, 0);
    EXPECT_NEAR(turnedUp.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turnedUp.y, -1.0f, 1e-6f);
    EXPECT_NEAR(turnedUp.z, 0.0f, 1e-6f);
    // The width axis stays put, which tells this half turn from one about the depth axis, which
    // would also point the card's top down.
    const glm::vec3 width = down * glm::vec3(1, 0, 0);
    EXPECT_NEAR(width.x, 1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(width - glm::vec3(1, 0, 0)), 0.0f, 1e-6f);
    EXPECT_EQ(orientation(Face::up), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(flipped(Face::up), Face::down);
    EXPECT_EQ(caseName(Face::down), ".down");
}

TEST(FrenchCardSize, Dimensions) {
    EXPECT_FLOAT_EQ(FrenchCardSize::dimensions.x, 0.0571f);
    EXPECT_FLOAT_EQ(FrenchCardSize::dimensions.y, 0.00025f);
    EXPECT_FLOAT_EQ(FrenchCardSize::dimensions.z, 0.0889f);
}

TEST(FrozenCard, AllFiveFieldsTakePartInEqualityAndHashing) {
    using Frozen = FrozenCard<TestPile>;
    const Frozen a{Rank::ace, Suit::hearts, 3, Face::up, TestPile::stock};
    Frozen b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Frozen>{}(a), std::hash<Frozen>{}(b));
    b.sortOrder = 4;
    EXPECT_NE(a, b);
    // Unequal values may share a hash in general; for this pair the difference shows that
    // sortOrder enters the hash.
    EXPECT_NE(std::hash<Frozen>{}(a), std::hash<Frozen>{}(b));
    EXPECT_EQ(rankAndSuit(a), (RankAndSuit{Rank::ace, Suit::hearts}));
    // Ace and hearts both have index 0, and the sortOrder of 3 plays no part.
    EXPECT_EQ(networkHash(a), 0);
}

TEST(FrozenCard, TextShowsSymbolRankAndPile) {
    const FrozenCard<TestPile> card{Rank::ace, Suit::hearts, 0, Face::down, TestPile::stock};
    EXPECT_EQ(description(card), "\u2665\uFE0FA(.stock)");
    testing::TestCardObject live;
    live.rank = Rank::ten;
    live.suit = Suit::clubs;
    live.pile = TestPile::waste;
    EXPECT_EQ(frozen(live), (FrozenCard<TestPile>{Rank::ten, Suit::clubs, 0, Face::down, TestPile::waste}));
    EXPECT_EQ(cardText(live), "\u2663\uFE0F10(.waste)");
}

static_assert(ImmutableCard<FrozenCard<TestPile>>);
static_assert(MutableCard<testing::TestCardObject>);
// A frozen card can be read but must not count as mutable.
static_assert(!MutableCard<FrozenCard<TestPile>>);
static_assert(CardElement<std::shared_ptr<testing::TestCardObject>>);

} // namespace
} // namespace cards
