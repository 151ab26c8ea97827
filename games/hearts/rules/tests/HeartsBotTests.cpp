/*
 * Checks which cards the bot chooses in the pass and in the tricks, and how the calculator wraps
 * that choice for a running game. Chance is replaced by a scripted source, so each expected card
 * follows from the hand that was set up and the numbers that were queued. Tables are either built
 * card by card for one decision or taken from a referee when the bot's move must also be accepted
 * by the rules.
 */
#include "games/hearts/rules/HeartsBot.hpp"
#include "games/hearts/rules/HeartsBotCalculator.hpp"
#include "games/hearts/rules/HeartsMatchReferee.hpp"
#include "games/hearts/rules/tests/HeartsTestTable.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace hearts {
namespace {

using namespace hearts::testing;
using Difficulty = platform::EmberwickAIConfiguration;

// Draws and indices given in advance; 0 when the script runs out.
class ScriptedRandom final : public HeartsBotRandom {
public:
    std::deque<double> draws;
    std::deque<std::size_t> indices;

    double draw() override { return pop(draws, 0.0); }
    // The remainder keeps a scripted index inside the range asked for: 7 with a count of 3 gives
    // 1. The count must be at least 1.
    std::size_t index(std::size_t count) override { return pop(indices, std::size_t{0}) % count; }

private:
    // Takes the oldest entry first. An empty queue gives the fallback instead of failing, so a
    // test scripts only the numbers it cares about.
    template <class T> static T pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) {
            return fallback;
        }
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

const RankAndSuit twoClubs = card(Rank::two, Suit::clubs);
const RankAndSuit queenSpades = card(Rank::queen, Suit::spades);
const RankAndSuit aceSpades = card(Rank::ace, Suit::spades);
const RankAndSuit kingSpades = card(Rank::king, Suit::spades);

// The expected order is queen, ace, king, which is neither the order of rank nor the order in
// which the cards were put into the hand.
TEST(HeartsBot, HardPassesTheDangerousSpadesFirst) {
    ScriptedRandom random;
    const HeartsBot bot(random);
    auto table =
        TableBuilder().put({kingSpades, queenSpades, aceSpades}, HeartsPile::hand(1)).fillHands().frozen();
    const auto move = bot.nextMove(1, Difficulty::hard(), HeartsScoreLedger(), table);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->cards, (std::vector{queenSpades, aceSpades, kingSpades}));
    EXPECT_EQ(move->to, HeartsPile::trade(1));
}

// The hand holds 2 clubs, 3 diamonds, 4 hearts and 4 spades, 13 cards in all. The spades stop at
// the five, so no queen, king or ace of spades claims a place in the pass.
TEST(HeartsBot, HardDepletesItsShortestSuit) {
    ScriptedRandom random;
    const HeartsBot bot(random);
    TableBuilder builder;
    builder.put({card(Rank::five, Suit::clubs), card(Rank::jack, Suit::clubs)}, HeartsPile::hand(0));
    builder.put({card(Rank::three, Suit::diamonds), card(Rank::queen, Suit::diamonds),
                 card(Rank::nine, Suit::diamonds)},
                HeartsPile::hand(0));
    builder.put({card(Rank::two, Suit::hearts), card(Rank::three, Suit::hearts),
                 card(Rank::four, Suit::hearts), card(Rank::five, Suit::hearts)},
                HeartsPile::hand(0));
    builder.put({card(Rank::two, Suit::spades), card(Rank::three, Suit::spades),
                 card(Rank::four, Suit::spades), card(Rank::five, Suit::spades)},
                HeartsPile::hand(0));
    const auto move = bot.nextMove(0, Difficulty::hard(), HeartsScoreLedger(), builder.fillHands(1).frozen());
    ASSERT_TRUE(move);
    // Both clubs go, highest first, which empties that suit. The third card is the highest of the
    // next shortest suit, the diamonds.
    EXPECT_EQ(move->cards, (std::vector{card(Rank::jack, Suit::clubs), card(Rank::five, Suit::clubs),
                                        card(Rank::queen, Suit::diamonds)}));
}

// Covers both sides of the limit: a draw of exactly 0.4 still picks at random, while 0.41 picks
// the dangerous card.
TEST(HeartsBot, MediumPassesAtRandomUnlessTheDrawExceedsFourTenths) {
    auto table = TableBuilder().put({queenSpades}, HeartsPile::hand(2)).fillHands().frozen();
    // Scripted indices are compared with positions in this list, so the test relies on the bot
    // seeing the hand in the same order.
    const auto hand = cards::cardsInPile(table, HeartsPile::hand(2));
    {
        ScriptedRandom random;
        random.draws = {0.4, 0.4, 0.4};
        // Index 5 takes the sixth card. Index 0 then takes the first card, which is still in the
        // hand.
        random.indices = {5, 0, 0};
        const auto move = HeartsBot(random).nextMove(2, Difficulty::medium(), HeartsScoreLedger(), table);
        ASSERT_TRUE(move);
        EXPECT_EQ(move->cards[0], rankAndSuit(hand[5]));
        EXPECT_EQ(move->cards[1], rankAndSuit(hand[0]));
    }
    {
        ScriptedRandom random;
        // Only the first draw is above the limit, so only the first card is checked. No indices
        // are queued, so a random pick gets index 0.
        random.draws = {0.41, 0.0, 0.0};
        const auto move = HeartsBot(random).nextMove(2, Difficulty::medium(), HeartsScoreLedger(), table);
        ASSERT_TRUE(move);
        EXPECT_EQ(move->cards[0], queenSpades);
    }
}

TEST(HeartsBot, ASeatTakenOverMidPassCompletesItsPass) {
    HeartsMatchReferee table(31);
    const auto hand = cards::rankAndSuits(cards::cardsInPile(table.cards(), HeartsPile::hand(0)));
    ASSERT_TRUE(table.drop({hand[0]}, HeartsPile::trade(0))); // the player put one card down, then left
    ScriptedRandom random;
    const HeartsBot bot(random);
    const auto state = table.state();
    // The bot decides from the snapshot's ledger and cards, as it would for a seat it takes over,
    // and the live table then judges the move.
    const auto move = bot.nextMove(0, Difficulty::easy(), state.ledger, cards::frozenCards(state.cards));
    ASSERT_TRUE(move);
    // One card of the three is already down, so 3 - 1 = 2 remain. A full pass of three would put
    // four cards on the pile.
    EXPECT_EQ(move->cards.size(), 2u);
    EXPECT_TRUE(table.drop(move->cards, move->to));
    // Seat 0 now has three cards on its trade pile while the other seats have passed none, so it
    // has to wait.
    EXPECT_FALSE(bot.nextMove(0, Difficulty::easy(), table.ledger(), table.frozen()))
        << "the pass is complete";
}

TEST(HeartsBot, WhenThereIsNothingToDo) {
    ScriptedRandom random;
    const HeartsBot bot(random);
    auto builder = TableBuilder();
    builder.put(twoClubs, HeartsPile::hand(0)).fillHands();
    const auto dealt = builder.frozen();
    // Round 3 does not pass: straight to the tricks, where only the holder of the two of clubs moves.
    EXPECT_EQ(bot.nextMove(0, Difficulty::easy(), ledgerAtRound(3), dealt)->to, HeartsPile::trick(0));
    EXPECT_FALSE(bot.nextMove(1, Difficulty::hard(), ledgerAtRound(3), dealt)) << "not its turn";
    // Rounds count from 0 to 3, so a ledger at round 4 lies past the last one.
    EXPECT_FALSE(bot.nextMove(1, Difficulty::hard(), ledgerAtRound(4), dealt)) << "the match is over";
    // Three cards already on the trade pile: nothing more to pass.
    const auto hand = cards::rankAndSuits(cards::cardsInPile(dealt, HeartsPile::hand(1)));
    auto passed = builder;
    passed.put({hand[0], hand[1], hand[2]}, HeartsPile::trade(1));
    EXPECT_FALSE(bot.nextMove(1, Difficulty::hard(), HeartsScoreLedger(), passed.frozen()));
    // Its card already lies on the trick.
    auto played = TableBuilder();
    played.put(twoClubs, HeartsPile::trick(0)).fillHands(1);
    // Calls the trick step directly, so the empty answer comes from that step and not from a check
    // made earlier in nextMove.
    EXPECT_FALSE(bot.playTrickCard(0, Difficulty::hard(), ledgerAtRound(3), played.frozen()));
}

TEST(HeartsBot, EveryDifficultyOpensWithTheTwoOfClubs) {
    const auto table = TableBuilder().put(twoClubs, HeartsPile::hand(3)).fillHands().frozen();
    for (const Difficulty& difficulty : Difficulty::allCases()) {
        ScriptedRandom random;
        // An index other than 0 would show up as a wrong card if the bot chose from the whole
        // hand. With the two of clubs as the only choice, 7 % 1 = 0 still finds it.
        random.indices = {7, 7, 7};
        const auto move = HeartsBot(random).nextMove(3, difficulty, ledgerAtRound(3), table);
        ASSERT_TRUE(move) << difficulty.identifier();
        EXPECT_EQ(move->cards, std::vector{twoClubs});
        EXPECT_EQ(move->to, HeartsPile::trick(3));
    }
}

// The cases step down the order of preference: queen, ace and king of spades, then the highest
// heart, then the highest card left. The jack of hearts goes before the ace of clubs, so suit
// counts before rank there.
TEST(HeartsBot, HardDiscardsInOrderWhenVoid) {
    // Seat 3 led the eight of diamonds after the opening trick; seat 0 has no diamonds.
    const std::vector<std::pair<std::vector<RankAndSuit>, RankAndSuit>> cases = {
        {{queenSpades, aceSpades, card(Rank::ace, Suit::hearts)}, queenSpades},
        {{kingSpades, aceSpades, card(Rank::ace, Suit::hearts)}, aceSpades},
        {{kingSpades, card(Rank::ace, Suit::hearts)}, kingSpades},
        {{card(Rank::four, Suit::hearts), card(Rank::jack, Suit::hearts), card(Rank::ace, Suit::clubs)},
         card(Rank::jack, Suit::hearts)},
        {{card(Rank::four, Suit::clubs), card(Rank::jack, Suit::spades)}, card(Rank::jack, Suit::spades)},
    };
    for (const auto& [hand, expected] : cases) {
        TableBuilder builder;
        // The opening trick is shortened to its one decisive card. It has to appear both in the
        // score pile and in the ledger below, so that cards and ledger agree that the first trick
        // is over and seat 3 leads.
        builder.put(twoClubs, HeartsPile::score(3));
        builder.put(card(Rank::eight, Suit::diamonds), HeartsPile::trick(3));
        for (const RankAndSuit& c : hand) {
            builder.put(c, HeartsPile::hand(0));
        }
        auto ledger = ledgerAtRound(3);
        ledger.record(3, {twoClubs});
        ScriptedRandom random;
        const auto move = HeartsBot(random).nextMove(0, Difficulty::hard(), ledger, builder.frozen());
        ASSERT_TRUE(move);
        EXPECT_EQ(move->cards, std::vector{expected}) << description(expected);
    }
}

// The four stays below the eight that was led, while the king would beat it. The ace of hearts is
// no option as long as the hand has diamonds.
TEST(HeartsBot, HardFollowsWithItsLowestCardOfTheLedSuit) {
    TableBuilder builder;
    builder.put(twoClubs, HeartsPile::score(3));
    builder.put(card(Rank::eight, Suit::diamonds), HeartsPile::trick(3));
    builder.put(
        {card(Rank::king, Suit::diamonds), card(Rank::four, Suit::diamonds), card(Rank::ace, Suit::hearts)},
        HeartsPile::hand(0));
    auto ledger = ledgerAtRound(3);
    ledger.record(3, {twoClubs});
    ScriptedRandom random;
    const auto move = HeartsBot(random).nextMove(0, Difficulty::hard(), ledger, builder.frozen());
    ASSERT_TRUE(move);
    EXPECT_EQ(move->cards, std::vector{card(Rank::four, Suit::diamonds)});
}

TEST(HeartsBotCalculator, AnswersOnlyForARunningGame) {
    auto random = std::make_shared<ScriptedRandom>();
    const HeartsBotCalculator calculator(HeartsGameConfiguration{}, random);
    HeartsMatchReferee table(4);
    const auto state = table.state();
    const HeartsCreateSessionMessageData running{
        HeartsCreateSessionMessageData::runningGame{host::UUID::random(), state}};
    // The seat comes from the table itself, so the calculator is asked for one that really has a
    // move to make.
    const auto answer = calculator.decide(table.seatsToAct().front(), running, Difficulty::hard());
    ASSERT_FALSE(answer.isPass());
    const auto* move = std::get_if<HeartsStateUpdateMessageData::move>(&answer.data()->value);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->cards.size(), 3u);

    // A game that is still to be created has no table to decide on, so the answer is a pass.
    EXPECT_TRUE(
        calculator.decide(0, HeartsCreateSessionMessageData::makeNewGame(), Difficulty::hard()).isPass());
    EXPECT_TRUE(calculator.decide(7, running, Difficulty::hard()).isPass()) << "no such seat";
    // Works on a copy and removes one card, leaving 51, so the running state used above stays
    // whole.
    HeartsCreateSessionMessageData broken = running;
    std::get<HeartsCreateSessionMessageData::runningGame>(broken.value).state.cards.pop_back();
    EXPECT_TRUE(calculator.decide(0, broken, Difficulty::hard()).isPass()) << "not all 52 cards";
}

TEST(HeartsBotCalculator, ThinksHalfASecondBeforeItsMoveIsSent) {
    auto random = std::make_shared<ScriptedRandom>();
    const HeartsBotCalculator calculator(HeartsGameConfiguration{}, random);
    HeartsMatchReferee table(4);
    const HeartsCreateSessionMessageData running{
        HeartsCreateSessionMessageData::runningGame{host::UUID::random(), table.state()}};
    // Decides a move first, so the pause is read after a real answer. The scripted source keeps
    // the result the same on each run.
    EXPECT_FALSE(calculator.decide(0, running, Difficulty::easy()).isPass());
    EXPECT_EQ(calculator.thinkingTime(), platform::BotThinkingTime::pause(0.5));
}

// The calculator must also be constructible from a configuration alone, without a random source.
// Losing that constructor stops the build instead of failing a test.
static_assert(std::constructible_from<HeartsBotCalculator, const HeartsGameConfiguration&>);

} // namespace
} // namespace hearts
