/*
 * Scores ledgers assembled by hand and checks the statistics counters. A ledger is a list of
 * groups of moves, and an undo is a further group that cancels an earlier one instead of erasing
 * it. The small builders make one-move groups, the table of cases strings them together, and each
 * ledger is scored both with standard scoring and with none. The expected values also show that
 * the total is limited to zero at the end and not after each move.
 */
#include "games/klondike/rules/KlondikeLedger.hpp"
#include "games/klondike/rules/KlondikeStatistics.hpp"
#include "host/json/Json.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using cards::Rank;
using cards::Suit;

KlondikeLedger::Group move(int count, KlondikePile from, KlondikePile to) {
    // The cards are copies of one card, since the score depends on how many move and between which
    // piles, not on their rank or suit.
    std::vector<cards::RankAndSuit> list(static_cast<std::size_t>(count), {Rank::two, Suit::clubs});
    return {KlondikeMove{KlondikeMove::moved{list, from, to}}};
}
const KlondikeLedger::Group flip = {KlondikeMove{KlondikeMove::deckFlip{}}};
const KlondikeLedger::Group undo = {KlondikeMove{KlondikeMove::undo{}}};
KlondikeLedger::Group reveal(KlondikePile pile) {
    return {KlondikeMove{KlondikeMove::revealed{{Rank::two, Suit::clubs}, pile}}};
}

struct ScoreCase {
    const char* name;
    std::vector<KlondikeLedger::Group> groups;
    KlondikeGameMode mode;
    std::int64_t expected;
};

TEST(KlondikeScore, FollowsTheStandardRules) {
    using P = KlondikePile;
    // One flip costs 100 in one-card draw and twelve cards earn 120, so 20 remains. A running
    // total held at zero would forget the early debt and give 120.
    std::vector<KlondikeLedger::Group> twelveUp;
    twelveUp.push_back(flip);
    for (int i = 0; i < 12; ++i) {
        twelveUp.push_back(move(1, P::tableau3, P::foundationHearts));
    }
    // The sums behind the less obvious cases: "up, down, up" is 10 - 15 + 10 = 5. In three-card
    // draw the first three flips are free and later ones cost 20, so five flips after five cards
    // give 50 - 40 = 10. "penalty eats later gains" is -15 + 10 = -5, raised to 0.
    const std::vector<ScoreCase> cases = {
        {"tableau to foundation",
         {move(1, P::tableau1, P::foundationClubs)},
         KlondikeGameMode::oneCardDraw,
         10},
        {"waste to foundation, two cards",
         {move(2, P::waste, P::foundationClubs)},
         KlondikeGameMode::oneCardDraw,
         20},
        {"undone foundation move",
         {move(1, P::tableau1, P::foundationClubs), undo},
         KlondikeGameMode::oneCardDraw,
         0},
        {"up, down, up",
         {move(1, P::tableau1, P::foundationClubs), move(1, P::foundationClubs, P::tableau2),
          move(1, P::tableau2, P::foundationClubs)},
         KlondikeGameMode::oneCardDraw,
         5},
        {"revealed tableau card", {reveal(P::tableau4)}, KlondikeGameMode::oneCardDraw, 5},
        {"revealed elsewhere", {reveal(P::waste)}, KlondikeGameMode::oneCardDraw, 0},
        {"flip then twelve up", twelveUp, KlondikeGameMode::oneCardDraw, 20},
        {"single flip clamps", {flip}, KlondikeGameMode::oneCardDraw, 0},
        {"three free flips",
         {move(3, P::tableau1, P::foundationClubs), flip, flip, flip},
         KlondikeGameMode::threeCardDraw,
         30},
        {"fourth and fifth flips",
         {move(5, P::tableau1, P::foundationClubs), flip, flip, flip, flip, flip},
         KlondikeGameMode::threeCardDraw,
         10},
        {"undone flip costs nothing",
         {move(1, P::tableau1, P::foundationClubs), flip, undo},
         KlondikeGameMode::oneCardDraw,
         10},
        {"waste to tableau", {move(1, P::waste, P::tableau1)}, KlondikeGameMode::oneCardDraw, 0},
        {"penalty eats later gains",
         {move(1, P::foundationClubs, P::tableau1), move(1, P::tableau1, P::foundationClubs)},
         KlondikeGameMode::oneCardDraw,
         0},
    };
    for (const ScoreCase& c : cases) {
        KlondikeLedger ledger;
        ledger.moves = c.groups;
        EXPECT_EQ(ledger.score(c.mode, KlondikeScoringSystem::standard), c.expected) << c.name;
        // With scoring off, the same moves are worth nothing whatever the mode.
        EXPECT_EQ(ledger.score(c.mode, KlondikeScoringSystem::none), 0) << c.name;
    }
}

TEST(KlondikeScore, OpenGroupDoesNotCount) {
    KlondikeLedger ledger;
    // The group is begun but not ended, so its move isn't part of the score yet. As a finished
    // group, this waste to foundation move would earn 10.
    ledger.beginGroup();
    ledger.record(KlondikeMove{
        KlondikeMove::moved{{{Rank::ace, Suit::clubs}}, KlondikePile::waste, KlondikePile::foundationClubs}});
    EXPECT_EQ(ledger.score(KlondikeGameMode::oneCardDraw, KlondikeScoringSystem::standard), 0);
}

TEST(KlondikeStatistics, CountsLogAndCodeTheirFields) {
    // The capture has to exist before the increments, because it is their log lines that are
    // checked.
    host::ScopedLogCapture capture;
    KlondikeStatistics statistics;
    statistics.incrementMoves();
    statistics.incrementDeckFlips();
    EXPECT_TRUE(capture.contains("increment number of moves to 1"));
    EXPECT_TRUE(capture.contains("increment number of deck flips to 1"));
    statistics.durationTime = 12.5;
    EXPECT_EQ(statistics.description(),
              "KlondikeStatistics(numberOfDeckFlips: 1, numberOfMoves: 1, durationTime: 12.5)");
    // A whole number of seconds still prints with a decimal, as 0.0.
    EXPECT_EQ(KlondikeStatistics{}.description(),
              "KlondikeStatistics(numberOfDeckFlips: 0, numberOfMoves: 0, durationTime: 0.0)");
    EXPECT_EQ(host::decodeJson<KlondikeStatistics>(host::encodeJson(statistics)), statistics);
    // The duration is missing here. It is a required field, so decoding throws and doesn't fall
    // back to zero.
    EXPECT_THROW(host::decodeJson<KlondikeStatistics>(R"({"numberOfDeckFlips":1,"numberOfMoves":2})"),
                 host::DecodingError);
}

} // namespace
} // namespace klondike
