/*
 * Checks how recorded tricks become scores, and how a ledger copies, logs, codes and prints
 * itself. New entries go to the current round, the last in the list. A round turns its tricks into
 * points for each seat and then into scores that take shooting the moon into account, and the
 * roundup lists the complete rounds and adds up those before the current one. The winner functions
 * tested at the end work on such totals, where the lowest is best.
 */
#include "games/hearts/rules/HeartsScoreLedger.hpp"
#include "games/hearts/rules/HeartsWinners.hpp"
#include "games/hearts/rules/tests/HeartsTestTable.hpp"
#include "host/json/Json.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

using namespace hearts::testing;

std::vector<RankAndSuit> suitCards(Suit suit) {
    std::vector<RankAndSuit> list;
    for (Rank rank : cards::allRanks) {
        list.push_back(card(rank, suit));
    }
    return list;
}

const RankAndSuit queenSpades = card(Rank::queen, Suit::spades);

// A complete round: the 13 hearts to `heartsTaker`, the queen of spades to `queenTaker`, the
// other 38 cards to seat 3, in 13 trick entries.
HeartsScoreLedger::Round completeRound(std::int64_t number, std::int64_t heartsTaker,
                                       std::int64_t queenTaker) {
    HeartsScoreLedger::Round round;
    round.round = number;
    std::vector<RankAndSuit> rest;
    for (Suit suit : {Suit::spades, Suit::diamonds, Suit::clubs}) {
        for (const RankAndSuit& c : suitCards(suit)) {
            if (c != queenSpades) {
                rest.push_back(c);
            }
        }
    }
    round.tricks.push_back({heartsTaker, suitCards(Suit::hearts)});
    round.tricks.push_back({queenTaker, {queenSpades}});
    // Splits the 38 remaining cards into fours: nine full entries and a last one of two, where min
    // ends the range at 38 instead of 40. With the hearts and the queen that makes twelve entries
    // of uneven size, which isComplete still accepts.
    for (std::size_t i = 0; i < rest.size(); i += 4) {
        std::vector<RankAndSuit> trick(rest.begin() + static_cast<std::ptrdiff_t>(i),
                                       rest.begin() +
                                           static_cast<std::ptrdiff_t>(std::min(rest.size(), i + 4)));
        round.tricks.push_back({3, trick});
    }
    return round;
}

TEST(HeartsScoreLedger, ANewLedgerHoldsOneEmptyRound) {
    const HeartsScoreLedger ledger;
    ASSERT_EQ(ledger.rounds().size(), 1u);
    EXPECT_EQ(ledger.currentRound().round, 0);
    for (std::int64_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(ledger.totalScore(seat), 0);
    }
    const auto roundup = ledger.roundup();
    // The open round has no cards, so the roundup leaves it out, yet totals still holds a zero for
    // each seat.
    EXPECT_TRUE(roundup.rounds.empty());
    EXPECT_EQ(roundup.totals, (std::vector<std::int64_t>{0, 0, 0, 0}));
}

TEST(HeartsScoreLedger, PointsAndScores) {
    struct Case {
        std::int64_t heartsTaker;
        std::int64_t queenTaker;
        // Points are what a seat took: one for each heart and 13 for the queen of spades. Scores
        // differ from them when one seat has all 26; it then scores 0 and the other three get 26
        // each.
        std::vector<std::int64_t> points;
        std::vector<std::int64_t> scores;
    };
    const std::vector<Case> cases = {
        {0, 1, {13, 13, 0, 0}, {13, 13, 0, 0}}, // all hearts without the queen: no moon
        {1, 1, {0, 26, 0, 0}, {26, 0, 26, 26}}, // shooting the moon
        {2, 2, {0, 0, 26, 0}, {26, 26, 0, 26}},
    };
    for (const Case& c : cases) {
        const auto round = completeRound(0, c.heartsTaker, c.queenTaker);
        EXPECT_TRUE(round.isComplete());
        for (std::int64_t seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(round.pointsTaken(seat), c.points[static_cast<std::size_t>(seat)]) << seat;
            EXPECT_EQ(round.score(seat), c.scores[static_cast<std::size_t>(seat)]) << seat;
        }
        EXPECT_EQ(round.didPickupQueenOfSpades(c.queenTaker), true);
    }
    HeartsScoreLedger::Round onlyQueen;
    onlyQueen.tricks.push_back({2, {queenSpades, card(Rank::two, Suit::clubs)}});
    // Two cards are enough to count points but not to make the round complete.
    EXPECT_EQ(onlyQueen.pointsTaken(2), 13);
    EXPECT_EQ(onlyQueen.score(0), 0);
    EXPECT_FALSE(onlyQueen.isComplete());
}

TEST(HeartsScoreLedger, RoundupCountsCompleteRoundsAndTotalsAllButTheCurrent) {
    HeartsScoreLedger ledger({completeRound(0, 1, 1), completeRound(1, 0, 2),
                              HeartsScoreLedger::Round{2, {}, {}}, completeRound(3, 2, 2)});
    // Round 2 was finished without tricks: in the totals (as 0), not in the roundup's rounds.
    // Round 3 is current: complete, yet in neither.
    const auto roundup = ledger.roundup();
    // Rounds 0, 1 and 3 hold all 52 cards and round 2 holds none, which gives three.
    ASSERT_EQ(roundup.rounds.size(), 3u) << "complete rounds, the current one included";
    EXPECT_TRUE(roundup.rounds[0][1].didShootTheMoon);
    EXPECT_EQ(roundup.rounds[0][1].score, 0);
    EXPECT_EQ(roundup.rounds[0][0].score, 26);
    EXPECT_TRUE(roundup.rounds[1][2].didPickupQueenOfSpades);
    // Round 0 gives 26, 0, 26, 26 after seat 1 shot the moon, and round 1 gives 13, 0, 13, 0.
    // Round 3 is current and adds nothing; counting it would raise seat 0 from 39 to 65.
    EXPECT_EQ(roundup.totals, (std::vector<std::int64_t>{26 + 13, 0 + 0, 26 + 13, 26}));
    EXPECT_EQ(ledger.totalScore(2), 39);
}

TEST(HeartsScoreLedger, CopiesAreIndependent) {
    HeartsScoreLedger ledger;
    HeartsScoreLedger copy = ledger.copy();
    // The trick goes into the copy; if the two shared their rounds, the original would show it as
    // well.
    copy.record(1, {queenSpades});
    EXPECT_TRUE(ledger.currentRound().tricks.empty());
    EXPECT_EQ(copy.currentRound().tricks.size(), 1u);
}

TEST(HeartsScoreLedger, FinishRoundLogsTheClosedRound) {
    // Opened first, so that the messages logged below fall within its lifetime.
    host::ScopedLogCapture capture;
    HeartsScoreLedger ledger = ledgerAtRound(1);
    ledger.recordTraded(0, {queenSpades});
    ledger.finishRound();
    EXPECT_TRUE(capture.contains("finishing round 1"));
    EXPECT_TRUE(
        capture.contains("record in round 1 that seat 0 traded [RankAndSuit(rank: .queen, suit: .spades)]"));
    // ledgerAtRound(1) holds rounds 0 and 1, and finishing appends round 2, hence three.
    EXPECT_EQ(ledger.rounds().size(), 3u);
    EXPECT_EQ(ledger.currentRound().round, 2);
}

TEST(HeartsScoreLedger, CodingKeepsEverything) {
    HeartsScoreLedger ledger({completeRound(0, 1, 2), HeartsScoreLedger::Round{1, {}, {}}});
    // Both calls write to round 1, the last one, so the round trip covers a trade and an
    // unfinished round next to a complete one.
    ledger.recordTraded(3, {card(Rank::ace, Suit::clubs), card(Rank::king, Suit::clubs)});
    ledger.record(2, {card(Rank::two, Suit::clubs)});
    const std::string json = host::encodeJson(ledger);
    EXPECT_EQ(host::decodeJson<HeartsScoreLedger>(json), ledger);
    EXPECT_EQ(host::encodeJson(HeartsScoreLedger()), R"({"rounds":[{"round":0,"tricks":[],"trades":[]}]})");
}

TEST(HeartsScoreLedger, LedgersThatCannotBePlayedAreRefused) {
    // In turn: no round at all, a negative round number, seat 4 where seats end at 3, and a
    // missing trades key. Refusing them while decoding means a decoded ledger has a current round.
    for (const char* bad : {R"({"rounds":[]})", R"({"rounds":[{"round":-1,"tricks":[],"trades":[]}]})",
                            R"({"rounds":[{"round":0,"tricks":[{"seat":4,"cards":[]}],"trades":[]}]})",
                            R"({"rounds":[{"round":0,"tricks":[]}]})"}) {
        EXPECT_THROW(host::decodeJson<HeartsScoreLedger>(bad), host::DecodingError) << bad;
    }
}

TEST(HeartsScoreLedger, Texts) {
    HeartsScoreLedger ledger;
    ledger.record(1, {queenSpades});
    // The line breaks belong to the text: an empty list prints as an opening bracket, a newline
    // and a closing bracket.
    EXPECT_EQ(description(ledger), "HeartsScoreLedger(rounds:\n[HeartsScoreLedger.Round(round: 0,\n tricks: "
                                   "[HeartsScoreLedger.LedgerTrickEntry(seat: 1, cards: [RankAndSuit(rank: "
                                   ".queen, suit: .spades)])\n],\n "
                                   "trades: [\n])\n])");
}

TEST(HeartsWinners, ATiedLowestTotalWinsForEveryTiedSeat) {
    // Totals are indexed by seat, and an empty list has no winner.
    EXPECT_EQ(winningSeats({40, 55, 40, 71}), (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(winningSeats({12, 3, 40, 71}), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(winningSeats({}).empty());
    const std::vector<std::int64_t> totals{40, 55, 40, 71};
    // A placement is the number of totals strictly lower, counted from 0: both 40s get 0, and 55
    // has two below it and gets 2, so place 1 stays vacant after the tie.
    EXPECT_EQ(placement(totals, 0), 0);
    EXPECT_EQ(placement(totals, 2), 0);
    EXPECT_EQ(placement(totals, 1), 2);
    EXPECT_EQ(placement(totals, 3), 3);
}

} // namespace
} // namespace hearts
