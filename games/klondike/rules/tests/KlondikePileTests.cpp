/*
 * Pins the identity of the piles: their numeric index, their two listing orders, their labels and
 * their JSON form. The index is what gets encoded, so the index tests and the coding test guard
 * the same numbers from two sides. A last test covers equality of game states, which looks at the
 * case and ignores the data it carries.
 */
#include "games/klondike/rules/KlondikeGameState.hpp"
#include "games/klondike/rules/KlondikePile.hpp"
#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

TEST(KlondikePile, CasesKeepTheirIndicesAndOrders) {
    EXPECT_EQ(KlondikePiles::allCases.size(), 13u);
    EXPECT_EQ(KlondikePiles::allCases.front(), KlondikePile::stock);
    EXPECT_EQ(KlondikePiles::allCases.back(), KlondikePile::tableau7);
    // The two lists differ after stock and waste. `allCases` follows the index, with foundations
    // at 2 to 5 and tableau piles at 6 to 12, while `allPiles` puts the tableau piles at 2 to 8
    // and the foundations last. Position 2 is thus a foundation in one and `tableau1` in the
    // other.
    EXPECT_EQ(caseIndex(KlondikePile::foundationDiamonds), 5);
    EXPECT_EQ(caseIndex(KlondikePile::tableau1), 6);
    EXPECT_EQ(KlondikePiles::allPiles[2], KlondikePile::tableau1);
    EXPECT_EQ(KlondikePiles::allPiles[12], KlondikePile::foundationDiamonds);
    // An index must equal the position in `allCases`; reordering the cases would change the
    // meaning of encoded piles.
    for (std::size_t i = 0; i < KlondikePiles::allCases.size(); ++i)
        EXPECT_EQ(caseIndex(KlondikePiles::allCases[i]), static_cast<std::int64_t>(i));
    const std::array<KlondikePile, 13> walk{KlondikePile::stock,
                                            KlondikePile::waste,
                                            KlondikePile::tableau1,
                                            KlondikePile::tableau2,
                                            KlondikePile::tableau3,
                                            KlondikePile::tableau4,
                                            KlondikePile::tableau5,
                                            KlondikePile::tableau6,
                                            KlondikePile::tableau7,
                                            KlondikePile::foundationClubs,
                                            KlondikePile::foundationHearts,
                                            KlondikePile::foundationSpades,
                                            KlondikePile::foundationDiamonds};
    EXPECT_EQ(KlondikePiles::allPiles, walk);
}

TEST(KlondikePile, ShortLabelsUseLatinOneAndSuperscriptDigits) {
    EXPECT_EQ(description(KlondikePile::stock), "S");
    EXPECT_EQ(description(KlondikePile::waste), "W");
    EXPECT_EQ(description(KlondikePile::foundationDiamonds), "F\u2074");
    // Sizes are in UTF-8 bytes. Superscript 4 lies outside Latin-1 and takes three bytes, so with
    // the "F" the label has 4. Superscript 3, used for spades, is a Latin-1 character of two
    // bytes, giving 3.
    EXPECT_EQ(description(KlondikePile::foundationDiamonds).size(), 4u);
    EXPECT_EQ(description(KlondikePile::foundationSpades).size(), 3u);
    EXPECT_EQ(description(KlondikePile::tableau7), "T\u2077");
    EXPECT_EQ(caseLiteral(KlondikePile::tableau3), ".tableau3");
    EXPECT_EQ(descriptionOfPiles(KlondikePiles::tableauPiles), "[T¹, T², T³, T⁴, T⁵, T⁶, T⁷]");
}

TEST(KlondikePile, CodesAsItsIndexAndRefusesOthers) {
    EXPECT_EQ(host::encodeJson(KlondikePile::tableau7), "12");
    EXPECT_EQ(host::decodeJson<KlondikePile>("2"), KlondikePile::foundationClubs);
    // The nearest values outside the valid range of 0 to 12, one on each side. The error text
    // repeats the refused number.
    for (const char* bad : {"13", "-1"}) {
        EXPECT_EQ(host::testing::decodeError<KlondikePile>(bad),
                  std::string("did not expect a value of ") + bad)
            << bad;
    }
}

TEST(KlondikeGameState, StatesCompareByCaseOnly) {
    const CardRigg<KlondikePile> entry{cards::Suit::clubs, cards::Rank::ace, cards::Face::up,
                                       KlondikePile::foundationClubs, 1};
    // One rigged start carries no cards and the other carries one, yet they are equal. Code that
    // needs to notice a changed card list can't rely on this comparison.
    EXPECT_EQ(KlondikeGameState{KlondikeGameState::startRigged{}},
              KlondikeGameState{KlondikeGameState::startRigged{{entry}}});
    EXPECT_FALSE(KlondikeGameState{KlondikeGameState::start{}} ==
                 KlondikeGameState{KlondikeGameState::running{}});
}

} // namespace
} // namespace klondike
