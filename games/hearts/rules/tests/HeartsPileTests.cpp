/*
 * Checks the integer code, order and text of the piles, and the JSON form of HeartsGameState. A
 * pile is coded as a base plus a seat: 0 is the stock, and 100, 200, 300 and 400 start the hand,
 * trade, trick and score piles.
 */
#include "games/hearts/rules/HeartsGameState.hpp"
#include "games/hearts/rules/HeartsPile.hpp"
#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

TEST(HeartsPile, AllPilesInTableOrder) {
    const auto& all = HeartsPile::allPiles();
    // One stock plus four kinds of pile for four seats makes 17, so hand 0 sits at index 1 and
    // score 3 at index 16.
    EXPECT_EQ(all.size(), 17u);
    EXPECT_EQ(all.front(), HeartsPile::stock());
    EXPECT_EQ(all[1], HeartsPile::hand(0));
    EXPECT_EQ(all[16], HeartsPile::score(3));
    EXPECT_EQ(HeartsPile::allHands()[3], HeartsPile::hand(3));
    EXPECT_EQ(seats(HeartsPile::allTricks()), (std::vector<std::int64_t>{0, 1, 2, 3}));
}

TEST(HeartsPile, TextsAndIdentity) {
    EXPECT_EQ(description(HeartsPile::trick(3)), ".trick3");
    EXPECT_EQ(description(HeartsPile::stock()), ".stock");
    EXPECT_EQ(labelledDescription(HeartsPile::hand(2)), ".hand(seat: 2)");
    EXPECT_NE(HeartsPile::hand(1), HeartsPile::trade(1));
    // Both piles belong to seat 1, so the hash has to take in the kind of pile too.
    EXPECT_NE(std::hash<HeartsPile>{}(HeartsPile::hand(1)), std::hash<HeartsPile>{}(HeartsPile::trade(1)));
    EXPECT_EQ(HeartsPile::stock(), HeartsPile::stock());
}

TEST(HeartsPile, EveryPileCodesAsItsIntegerAndBack) {
    for (const HeartsPile& pile : HeartsPile::allPiles()) {
        EXPECT_EQ(host::decodeJson<HeartsPile>(host::encodeJson(pile)), pile) << description(pile);
    }
    EXPECT_EQ(host::decodeJson<HeartsPile>("0"), HeartsPile::stock());
    EXPECT_EQ(host::decodeJson<HeartsPile>("100"), HeartsPile::hand(0));
    EXPECT_EQ(host::decodeJson<HeartsPile>("403"), HeartsPile::score(3));
    EXPECT_EQ(host::encodeJson(HeartsPile::trick(1)), "301");
}

TEST(HeartsPile, UnknownIntegersAreRefusedAtTheirPath) {
    // 104 and 404 would be a fifth seat, 4 falls between the stock and the hands, 500 lies beyond
    // the score piles, and -1 is below the stock.
    for (const char* n : {"104", "404", "4", "500", "-1"}) {
        EXPECT_EQ(host::testing::decodeError<HeartsPile>(std::string(n)),
                  std::string("did not expect a value of ") + n)
            << n;
    }
}

TEST(HeartsPileDeathTest, TheStockHasNoSeat) {
    // The call runs in a child process that must die with this message, so rule out the stock
    // before asking a pile for its seat.
    EXPECT_DEATH(HeartsPile::stock().seat(), "cannot get a seat from .stock pile");
}

TEST(HeartsGameState, CodesItsThreeFields) {
    const HeartsGameState state{2, true, 3};
    EXPECT_EQ(host::encodeJson(state), R"({"round":2,"hasTraded":true,"lastTrickTaker":3})");
    EXPECT_EQ(host::decodeJson<HeartsGameState>(host::encodeJson(state)), state);
    // A missing lastTrickTaker is refused, not filled in with a default.
    EXPECT_THROW(host::decodeJson<HeartsGameState>(R"({"round":2,"hasTraded":true})"), host::DecodingError);
}

} // namespace
} // namespace hearts
