/*
 * Checks how KlondikeLedger groups recorded moves, takes the latest group back on a table, and
 * writes itself as text and JSON. Recording changes no table; undo gets one as an argument and
 * edits it in place, so the undo tests lay out by hand the table as it stands after the recorded
 * moves. Undoing deletes nothing: it appends a group of its own, which canUndo, numberOfUndos and
 * the size of moves then reflect.
 */
#include "games/cards/CardList.hpp"
#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeLedger.hpp"
#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using cards::Face;
using cards::Rank;
using cards::Suit;

KlondikeCodableCard card(Suit suit, Rank rank, KlondikePile pile, Face face, std::int64_t order) {
    return {suit, rank, pile, face, order};
}

KlondikeMove moved(std::vector<cards::RankAndSuit> list, KlondikePile from, KlondikePile to) {
    return {KlondikeMove::moved{std::move(list), from, to}};
}

const cards::RankAndSuit aceOfClubs{Rank::ace, Suit::clubs};
const cards::RankAndSuit kingOfHearts{Rank::king, Suit::hearts};

TEST(KlondikeLedger, GroupsCollectAnActionAndLooseRecordsStandAlone) {
    KlondikeLedger ledger;
    ledger.record(KlondikeMove{KlondikeMove::deckFlip{}});
    ledger.beginGroup();
    ledger.record(moved({aceOfClubs}, KlondikePile::tableau1, KlondikePile::foundationClubs));
    ledger.record(KlondikeMove{KlondikeMove::revealed{kingOfHearts, KlondikePile::tableau1}});
    EXPECT_EQ(ledger.moves.size(), 1u); // the open group is not committed yet
    ledger.endGroup();
    ledger.endGroup(); // nothing open: no effect
    // The flip was recorded with no group open, so it became group 0 by itself; the two entries of
    // the action share group 1.
    ASSERT_EQ(ledger.moves.size(), 2u);
    EXPECT_EQ(ledger.moves[1].size(), 2u);
    ledger.beginGroup();
    ledger.endGroup(); // an empty group is committed too
    EXPECT_EQ(ledger.moves.size(), 3u);
}

TEST(KlondikeLedger, RecordMovedWritesOneEntryPerPileOfOrigin) {
    std::vector<KlondikeCodableCard> picked = {
        card(Suit::hearts, Rank::queen, KlondikePile::tableau2, Face::up, 3),
        card(Suit::clubs, Rank::jack, KlondikePile::tableau2, Face::up, 4)};
    KlondikeLedger ledger;
    // The origin is read from the cards' own pile, tableau2 here, since the call names just the
    // destination. The cards must therefore be handed over as they lay before the move.
    ledger.recordMoved(picked, KlondikePile::tableau5);
    ASSERT_EQ(ledger.moves.size(), 1u);
    EXPECT_EQ(ledger.moves[0][0], moved({{Rank::queen, Suit::hearts}, {Rank::jack, Suit::clubs}},
                                        KlondikePile::tableau2, KlondikePile::tableau5));
}

TEST(KlondikeLedger, UndoTakesBackTheWholeLatestGroup) {
    // The ace went from tableau1 to its foundation and uncovered the king, which was turned up.
    std::vector<KlondikeCodableCard> table = {
        card(Suit::clubs, Rank::ace, KlondikePile::foundationClubs, Face::up, 1),
        card(Suit::hearts, Rank::king, KlondikePile::tableau1, Face::up, 1)};
    KlondikeLedger ledger;
    ledger.beginGroup();
    ledger.record(moved({aceOfClubs}, KlondikePile::tableau1, KlondikePile::foundationClubs));
    ledger.record(KlondikeMove{KlondikeMove::revealed{kingOfHearts, KlondikePile::tableau1}});
    ledger.endGroup();

    const auto group = ledger.undo(table);
    EXPECT_EQ(group.size(), 2u);
    const auto pile = cards::cardsInPile(table, KlondikePile::tableau1);
    ASSERT_EQ(pile.size(), 2u);
    EXPECT_EQ(pile[0].rank, Rank::king);
    EXPECT_EQ(pile[0].face, Face::down);
    EXPECT_EQ(pile[1].rank, Rank::ace);
    EXPECT_EQ(pile[1].face, Face::up);
    // Entries are taken back newest first: the king turns down and gets 2, then the ace lands
    // above it at 2 + 1 = 3. In recording order the ace would get 2 and the king 3, leaving the
    // king on top.
    EXPECT_EQ(pile[1].sortOrder, 3); // the king was put back on top of itself first (1 -> 2)
    EXPECT_FALSE(ledger.canUndo());
    // The undone group stays in the ledger and a group with one undo entry follows it, so canUndo
    // is false although moves is not empty.
    EXPECT_EQ(ledger.moves.back(), KlondikeLedger::Group{KlondikeMove{KlondikeMove::undo{}}});
}

TEST(KlondikeLedger, UndoOfADrawAndDeckFlipRestoresTheWasteOrder) {
    // Waste 1, 2, 3 (bottom first) was turned over, then the draw took the stock's top card.
    std::vector<KlondikeCodableCard> table = {
        card(Suit::hearts, Rank::two, KlondikePile::stock, Face::down, 3),
        card(Suit::hearts, Rank::three, KlondikePile::stock, Face::down, 2),
        card(Suit::hearts, Rank::ace, KlondikePile::waste, Face::up, 1)};
    KlondikeLedger ledger;
    ledger.beginGroup();
    ledger.record(KlondikeMove{KlondikeMove::deckFlip{}});
    ledger.record(moved({{Rank::ace, Suit::hearts}}, KlondikePile::stock, KlondikePile::waste));
    ledger.endGroup();
    // The draw is undone first: the ace goes back on the stock above the two (3) and the three
    // (2). Turning that stock over lays its top card down first, giving ace, two, three from the
    // bottom. With the flip undone first, the ace would be left behind in the stock.
    ledger.undo(table);
    const auto waste = cards::cardsInPile(table, KlondikePile::waste);
    ASSERT_EQ(waste.size(), 3u);
    EXPECT_EQ(waste[0].rank, Rank::ace);
    EXPECT_EQ(waste[1].rank, Rank::two);
    EXPECT_EQ(waste[2].rank, Rank::three);
    EXPECT_TRUE(cards::cardsInPile(table, KlondikePile::stock).empty());
}

TEST(KlondikeLedger, UndoGroupsCancelOlderGroupsAndCannotBeUndone) {
    std::vector<KlondikeCodableCard> table;
    KlondikeLedger ledger;
    ledger.record(KlondikeMove{KlondikeMove::deckFlip{}});
    ledger.beginGroup();
    ledger.endGroup();                       // an empty action
    EXPECT_TRUE(ledger.undo(table).empty()); // the empty group is the target
    EXPECT_EQ(ledger.moves.size(), 3u);
    EXPECT_TRUE(ledger.canUndo());
    EXPECT_EQ(ledger.undo(table).size(), 1u); // then the deck flip
    EXPECT_FALSE(ledger.canUndo());
    // An empty result has two meanings: the group taken back was empty, as in the first undo, or
    // there was nothing to take back, as here. Asking canUndo before the call tells them apart.
    EXPECT_TRUE(ledger.undo(table).empty());
    EXPECT_EQ(ledger.moves.size(), 4u); // nothing recorded without a target
    EXPECT_EQ(ledger.numberOfUndos(), 2);
}

TEST(KlondikeLedger, NumberOfUndosCountsGroupsHoldingAnUndo) {
    KlondikeLedger ledger;
    // Two undo entries in one group count once, so these three groups give 2 and not 3.
    ledger.moves = {{KlondikeMove{KlondikeMove::undo{}}, KlondikeMove{KlondikeMove::undo{}}},
                    {KlondikeMove{KlondikeMove::deckFlip{}}},
                    {KlondikeMove{KlondikeMove::undo{}}}};
    EXPECT_EQ(ledger.numberOfUndos(), 2);
}

TEST(KlondikeLedger, DescriptionAndCodingFollowTheStoredForm) {
    KlondikeLedger ledger;
    ledger.moves = {{moved({aceOfClubs}, KlondikePile::waste, KlondikePile::foundationClubs),
                     KlondikeMove{KlondikeMove::revealed{kingOfHearts, KlondikePile::tableau2}}},
                    {KlondikeMove{KlondikeMove::deckFlip{}}, KlondikeMove{KlondikeMove::undo{}}}};
    // An open group shows up in neither the text nor the JSON below, and a decoded ledger has none
    // open.
    ledger.beginGroup();
    EXPECT_EQ(
        ledger.description(),
        "KlondikeLedger(moves: [[KlondikeMove.moved(cards: [RankAndSuit(rank: .ace, suit: .clubs)], from: "
        ".waste, to: .foundationClubs), KlondikeMove.revealed(card: RankAndSuit(rank: .king, suit: .hearts), "
        "in: .tableau2)], [KlondikeMove.deckFlip, KlondikeMove.undo]])");
    const std::string json = host::encodeJson(ledger, {.sortedKeys = true});
    EXPECT_EQ(json, R"({"moves":[[{"moved":{"cards":[{"rank":0,"suit":3}],"from":1,"to":2}},)"
                    R"({"revealed":{"card":{"rank":1,"suit":0},"in":7}}],[{"deckFlip":{}},{"undo":{}}]]})");
    const auto decoded = host::decodeJson<KlondikeLedger>(json);
    EXPECT_EQ(decoded.moves, ledger.moves);
    EXPECT_FALSE(decoded.activeGroup.has_value());
}

TEST(KlondikeLedger, MovesWithoutExactlyOneCaseKeyFailToDecode) {
    // An unknown key such as redo is not counted, so that object fails with the same message as
    // the empty one; the middle object has two known keys.
    for (const char* bad : {R"({"moves":[[{}]]})", R"({"moves":[[{"undo":{},"deckFlip":{}}]]})",
                            R"({"moves":[[{"redo":{}}]]})"}) {
        EXPECT_EQ(host::testing::decodeError<KlondikeLedger>(bad),
                  "Invalid number of keys found, expected one.")
            << bad;
    }
    // The case key is valid here; it is the pile number that fails, since 13 lies past tableau7,
    // which is 12.
    EXPECT_THROW(host::decodeJson<KlondikeLedger>(R"({"moves":[[{"moved":{"cards":[],"from":0,"to":13}}]]})"),
                 host::DecodingError);
}

} // namespace
} // namespace klondike
