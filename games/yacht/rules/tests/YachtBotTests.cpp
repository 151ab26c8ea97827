/*
 * Feeds the bot hand-built snapshots and checks which dice it keeps or which category it marks,
 * then checks how the calculator wraps such moves in messages, and finally plays whole matches
 * between bots. The helpers build a two-seat snapshot and read the move variant that comes back.
 * Randomness always comes in from outside: single decisions draw from a script, so their results
 * can be named exactly, while the full matches draw from a seeded generator.
 */
#include "games/yacht/rules/YachtBot.hpp"
#include "games/yacht/rules/YachtBotCalculator.hpp"
#include "games/yacht/rules/YachtBotMatch.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace yacht {
namespace {

using Difficulty = platform::EmberwickAIConfiguration;
using C = YachtCategory;

// Scripted draws: unit floats from a list (then 0.99), dice faces cycling 1 ... 6.
class ScriptedRandom final : public YachtBotRandom {
public:
    // Used up from the front, one per unitFloat() call. A test that passes the same object to
    // several moves carries the unused draws and the face counter along, so it sets this again
    // before a draw that matters.
    std::vector<float> units;
    std::int64_t nextFace = 0;
    float unitFloat() override {
        // Must come before front(), which is undefined on an empty vector.
        if (units.empty())
            return 0.99f;
        float u = units.front();
        units.erase(units.begin());
        return u;
    }
    float inClosedRange(float lower, float) override { return lower; }
    std::size_t index(std::size_t) override { return 0; }
    // The counter runs on across throws: 0 gives 1, 5 gives 6, 6 gives 1 again.
    std::int64_t dieFace() override { return nextFace++ % 6 + 1; }
};

// Starts from a fresh two-seat match with seat 0 on turn. Faces go to dice 0, 1, 2 ... by position
// without a bounds check, so pass no more faces than there are dice; dice without a face keep
// their initial one.
YachtGameStateData stateWith(std::vector<std::int64_t> faces, std::int64_t throwsLeft,
                             std::map<std::string, std::int64_t> seat0Scores = {}) {
    auto data = YachtGameStateData::initial(2);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        data.diceStateData[i].result = faces[i];
    }
    data.turnData.currentThrowsLeft = throwsLeft;
    data.playerScoreData[0].scores = std::move(seat0Scores);
    return data;
}

// A category counts as filled because its key is present, so 0 is enough to close it. An empty
// list gives a full sheet.
std::map<std::string, std::int64_t> allMarkedBut(std::vector<C> open) {
    std::map<std::string, std::int64_t> scores;
    for (C category : allYachtCategories) {
        if (std::find(open.begin(), open.end(), category) == open.end()) {
            scores[std::string(rawValue(category))] = 0;
        }
    }
    return scores;
}

// std::get throws if the move is not a throw, so a test calling this also fails when the bot marks
// instead. Ids come in the order of lockData.
std::vector<std::int64_t> lockedIds(const YachtBotMove& move) {
    std::vector<std::int64_t> ids;
    for (const auto& die : std::get<YachtBotMove::rollDice>(move.value).lockData) {
        if (die.isLocked)
            ids.push_back(die.id);
    }
    return ids;
}

std::optional<C> markedCategory(const YachtBotMove& move) {
    if (const auto* mark = std::get_if<YachtBotMove::markScore>(&move.value))
        return mark->scoreData.latestCategory;
    return std::nullopt;
}

TEST(YachtBot, NoMoveOutOfTurnAndFirstRollThrowsEveryFreeDie) {
    ScriptedRandom random;
    auto data = YachtGameStateData::initial(2);
    // Seat 1 is asked while seat 0 is on turn. Index 2 is the alternative expected when there is
    // no move to make, so reordering the variant's alternatives breaks this check.
    EXPECT_EQ(YachtBot::computeMove(1, Difficulty::hard(), data, random).value.index(), 2u);
    // A die locked before the first throw stays out of it: the locks come back unchanged, four of
    // the five dice are thrown, and the throws left go from 3 to 2.
    data.diceStateData[2].isLocked = true;
    const auto move = YachtBot::computeMove(0, Difficulty::medium(), data, random);
    const auto& roll = std::get<YachtBotMove::rollDice>(move.value);
    EXPECT_EQ(roll.lockData, data.diceStateData);
    EXPECT_EQ(roll.throwData.size(), 4u);
    EXPECT_EQ(roll.turnData.currentThrowsLeft, 2);
}

TEST(YachtBot, ImmediateMarksOnEveryDifficulty) {
    for (const auto& difficulty : Difficulty::allCases()) {
        // With throws left the bot could still roll; five of a kind has to be marked at once all
        // the same.
        for (std::int64_t left : {0, 1, 2}) {
            ScriptedRandom random;
            const auto move = YachtBot::computeMove(0, difficulty, stateWith({6, 6, 6, 6, 6}, left), random);
            EXPECT_EQ(markedCategory(move), C::yacht);
            EXPECT_EQ(std::get<YachtBotMove::markScore>(move.value).scoreData.scores.at("yacht"), 50);
        }
    }
}

TEST(YachtBot, HardSetsUpStraights) {
    ScriptedRandom random;
    const auto move = YachtBot::computeMove(0, Difficulty::hard(), stateWith({2, 3, 4, 6, 6}, 2), random);
    auto locked = lockedIds(move);
    // Makes the check independent of the order in which the dice are listed.
    std::sort(locked.begin(), locked.end());
    EXPECT_EQ(locked, (std::vector<std::int64_t>{0, 1, 2, 3})); // 6 4 3 2; the second 6 (id 4) rolls
    EXPECT_EQ(std::get<YachtBotMove::rollDice>(move.value).throwData.size(), 1u);

    // With fiveInARow closed, a fifth number in the run gains nothing, so 1 2 3 4 is marked for 30
    // although two throws are left.
    const auto shortcut = YachtBot::computeMove(0, Difficulty::hard(),
                                                stateWith({1, 2, 3, 4, 6}, 2, {{"fiveInARow", 0}}), random);
    EXPECT_EQ(markedCategory(shortcut), C::fourInARow);
    EXPECT_EQ(std::get<YachtBotMove::markScore>(shortcut.value).scoreData.scores.at("fourInARow"), 30);
}

TEST(YachtBot, PairsAndRepeatsOnMedium) {
    ScriptedRandom random;
    // Two pairs are both kept while fullHouse is open; once it is closed, only the higher pair,
    // the fives, stays.
    auto move = YachtBot::computeMove(0, Difficulty::medium(), stateWith({5, 5, 2, 2, 1}, 2), random);
    EXPECT_EQ(lockedIds(move), (std::vector<std::int64_t>{0, 1, 2, 3}));
    move = YachtBot::computeMove(0, Difficulty::medium(), stateWith({5, 5, 2, 2, 1}, 2, {{"fullHouse", 0}}),
                                 random);
    EXPECT_EQ(lockedIds(move), (std::vector<std::int64_t>{0, 1}));
    for (const auto& difficulty : {Difficulty::easy(), Difficulty::medium()}) {
        move = YachtBot::computeMove(0, difficulty, stateWith({4, 4, 4, 1, 2}, 1), random);
        EXPECT_EQ(lockedIds(move), (std::vector<std::int64_t>{0, 1, 2}));
        // The same three fours are let go once fours, fourOfAKind, yacht and fullHouse are all
        // filled, so all five dice roll.
        move = YachtBot::computeMove(
            0, difficulty,
            stateWith({4, 4, 4, 1, 2}, 1,
                      {{"fours", 12}, {"fourOfAKind", 0}, {"yacht", 0}, {"fullHouse", 0}}),
            random);
        EXPECT_TRUE(lockedIds(move).empty());
    }
}

// A die that shows no face (a state from elsewhere might hold one) is never worth keeping: it is
// an error in the log, and the bot goes on with the dice it can read instead of ending the match.
TEST(YachtBot, ADieShowingNoFaceIsAnErrorAndPassedOver) {
    struct Case {
        const char* name;
        Difficulty difficulty;
        std::vector<std::int64_t> faces;
        std::vector<std::int64_t> locked;
    };
    // The locked list holds die ids, not faces: for 7 7 4 4 1 the pair of fours sits at ids 2 and
    // 3.
    const Case cases[] = {
        {"three sevens on medium", Difficulty::medium(), {7, 7, 7, 1, 2}, {}},
        {"a pair of sevens beside a pair of fours on medium", Difficulty::medium(), {7, 7, 4, 4, 1}, {2, 3}},
        {"a zero among repeats on medium", Difficulty::medium(), {0, 0, 0, 3, 5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to exist before computeMove runs, or the error record would not be captured.
        host::ScopedLogCapture log;
        ScriptedRandom random;
        const auto move =
            YachtBot::computeMove(0, c.difficulty, stateWith(c.faces, 2, {{"fullHouse", 0}}), random);
        // Stops here on a mark, before lockedIds would throw on the wrong alternative.
        ASSERT_TRUE(std::holds_alternative<YachtBotMove::rollDice>(move.value)) << "it throws again";
        EXPECT_EQ(lockedIds(move), c.locked);
        const auto records = log.sink().records();
        EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                [](const auto& record) { return record.level == host::LogLevel::error; }));
    }
}

TEST(YachtBot, MarksWhenNoThrowsAreLeft) {
    ScriptedRandom random;
    EXPECT_EQ(
        markedCategory(YachtBot::computeMove(0, Difficulty::medium(), stateWith({1, 2, 2, 5, 6}, 0), random)),
        C::choice);
    // No die shows a 1, so the hard bot gives up ones for 0 rather than use twos for 4.
    const auto hard = YachtBot::computeMove(0, Difficulty::hard(), stateWith({2, 2, 3, 5, 6}, 0), random);
    EXPECT_EQ(markedCategory(hard), C::ones);
    EXPECT_EQ(std::get<YachtBotMove::markScore>(hard.value).scoreData.scores.at("ones"), 0);
    // This and the next check bracket a cut-off of the medium bot: four threes with a 1 (13 in
    // all) do not go into fourOfAKind, four fours with a 1 (17 in all) do.
    EXPECT_NE(
        markedCategory(YachtBot::computeMove(0, Difficulty::medium(), stateWith({3, 3, 3, 3, 1}, 0), random)),
        C::fourOfAKind);
    EXPECT_EQ(
        markedCategory(YachtBot::computeMove(0, Difficulty::medium(), stateWith({4, 4, 4, 4, 1}, 0), random)),
        C::fourOfAKind);

    random.units = {0.3f}; // easy: the random mark, among scoring categories first
    EXPECT_EQ(
        markedCategory(YachtBot::computeMove(0, Difficulty::easy(), stateWith({2, 2, 3, 5, 6}, 0), random)),
        C::twos);
    // No throws are left and the full sheet has nothing open, so even the random mark finds no
    // move.
    random.units = {0.3f};
    EXPECT_EQ(
        YachtBot::computeMove(0, Difficulty::easy(), stateWith({2, 2, 3, 5, 6}, 0, allMarkedBut({})), random)
            .value.index(),
        2u);
}

// Only the hard bot settles early for a good-enough mark; the others take their fallback.
TEST(YachtBot, GoodEnoughMarksAreTheHardBotsAlone) {
    struct Case {
        Difficulty difficulty;
        C marked;
    };
    // Choice is closed in both cases because medium would otherwise have it to fall back on. With
    // 6 6 6 5 1, hard takes sixes for 18 while medium gives away ones.
    const Case cases[] = {
        {Difficulty::hard(), C::sixes},
        {Difficulty::medium(), C::ones},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty.identifier());
        ScriptedRandom random;
        const auto move =
            YachtBot::computeMove(0, c.difficulty, stateWith({6, 6, 6, 5, 1}, 0, {{"choice", 24}}), random);
        EXPECT_EQ(markedCategory(move), c.marked);
    }
}

// A turn that is past the last round marks with what the dice show, even with throws left.
TEST(YachtBot, PastTheLastRoundMarksInsteadOfThrowing) {
    auto data = stateWith({4, 4, 4, 4, 2}, 2);
    // Rounds count from 0, so a current round equal to the total is one past the last.
    data.turnData.currentRound = data.turnData.totalRounds;
    ScriptedRandom random;
    EXPECT_EQ(markedCategory(YachtBot::computeMove(0, Difficulty::medium(), data, random)), C::fourOfAKind);
}

TEST(YachtBot, MarkByTheLastSeatStartsTheNextRound) {
    auto data = stateWith({1, 2, 3, 4, 5}, 0);
    data.turnData.currentPlayer = 1;
    ScriptedRandom random;
    const auto move = YachtBot::computeMove(1, Difficulty::hard(), data, random);
    const auto& mark = std::get<YachtBotMove::markScore>(move.value);
    // Seat 1 is the last of two, so the round goes from 0 to 1, the turn returns to seat 0 and the
    // throws are refilled from 0 to 3. The mark itself still belongs to seat 1.
    EXPECT_EQ(mark.turnData, (YachtGameStateData::TurnData{12, 1, 2, 0, 3, 3}));
    EXPECT_EQ(mark.scoreData.playerId, 1);
}

TEST(YachtBotCalculator, PassesForNewMatchesAndTranslatesMoves) {
    const YachtBotCalculator calculator(YachtGameConfiguration{}, std::make_shared<ScriptedRandom>());
    EXPECT_EQ(calculator.thinkingTime(), platform::BotThinkingTime::pause(0.5));
    // A new game carries no snapshot, so there is nothing to decide on.
    const YachtCreateSessionMessageData fresh{YachtCreateSessionMessageData::newGame{host::UUID::random()}};
    auto answer = calculator.decide(0, fresh, Difficulty::hard());
    EXPECT_TRUE(answer.isPass());

    const YachtCreateSessionMessageData running{
        YachtCreateSessionMessageData::runningGame{host::UUID::random(), YachtGameStateData::initial(2)}};
    answer = calculator.decide(0, running, Difficulty::hard());
    // The initial dice all show 1, which would read as five of a kind. With no throw made yet the
    // bot must throw all five instead of marking them.
    ASSERT_FALSE(answer.isPass());
    const auto& botThrow = std::get<YachtStateUpdateMessageData::botLockThenThrow>(answer.data()->value);
    EXPECT_EQ(botThrow.alignTowardsLocalPosition, (TablePosition{0, 0, 0.35f}));
    EXPECT_EQ(botThrow.throwData.size(), 5u);

    auto damaged = YachtGameStateData::initial(2);
    // The seat asked and the current player are both 5, so the turn check alone would not stop the
    // bot; the pass comes from a seat outside the two-seat match.
    damaged.turnData.currentPlayer = 5;
    EXPECT_TRUE(calculator
                    .decide(5, {YachtCreateSessionMessageData::runningGame{host::UUID(), damaged}},
                            Difficulty::easy())
                    .isPass());
}

TEST(YachtBotMatch, BotsFinishMatchesWithEveryMoveAccepted) {
    // One generator serves all matches, so each starts where the last one stopped; changing the
    // order or number of matches changes the later ones.
    SeededYachtBotRandom random{platform::SeededRandomNumberGenerator(42)};
    for (const auto& difficulty : Difficulty::allCases()) {
        for (int m = 0; m < 5; ++m) {
            const auto result = YachtBotMatch::play({difficulty, Difficulty::hard(), difficulty}, random);
            // The streamed text is evaluated only when the expectation fails, so the optional is
            // read only when it holds a reason.
            EXPECT_FALSE(result.refusal) << *result.refusal;
            EXPECT_EQ(result.totals.size(), 3u);
            // Twelve rounds for three seats, each turn taking at least one throw and one mark: 72
            // moves or more.
            EXPECT_GE(result.moves, 12 * 3 * 2);
        }
    }
}

} // namespace
} // namespace yacht
