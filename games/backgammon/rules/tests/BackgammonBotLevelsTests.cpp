#include "games/backgammon/rules/BackgammonBotCalculator.hpp"
#include "games/backgammon/session/BackgammonShippedEvaluator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace backgammon {
namespace {

// Positions with the roll made, met in greedy self-play of the shipped network: every third
// decision of a few games, openings, middle games and bear-offs against contact alike.
std::vector<BackgammonGameState> playedPositions(std::size_t count) {
    BackgammonMLBot greedy(BackgammonShippedEvaluator::evaluator(), 1);
    std::vector<BackgammonGameState> positions;
    for (std::int64_t seed = 1; positions.size() < count; ++seed) {
        auto state = BackgammonGameState({}, {}, BackgammonMatchScore::one, {}, seed).startRound(true);
        for (int step = 0; step < 2000 && state.endingReason == BackgammonEndingReason::none; ++step) {
            if (state.canRollDice()) {
                state = state.rollDice();
                continue;
            }
            if (state.possibleMoves.count() > 0 && !state.board.isRace()) {
                if (step % 3 == 0 && positions.size() < count)
                    positions.push_back(state);
                const auto best = greedy.rankedCandidates(state, state.currentTurn).front().moveSequence;
                for (const auto& action : best)
                    state = state.applying(action);
            }
            if (state.endingReason == BackgammonEndingReason::none)
                state = state.finishTurn();
        }
    }
    return positions;
}

// Which of the position's final boards (in the roll's walk order) the sequence reaches.
int finalBoardIndex(const BackgammonGameState& state, const std::vector<BackgammonMoveAction>& moves) {
    auto after = state;
    for (const auto& action : moves)
        after = after.applying(action);
    const auto& finals = state.possibleMoves.allFinalBoardStates();
    const auto found =
        std::find_if(finals.begin(), finals.end(), [&](const auto& f) { return f.board == after.board; });
    return found == finals.end() ? -1 : static_cast<int>(found - finals.begin());
}

// The choices of one seeded bot carried through the positions at one level.
std::vector<int> choices(const std::vector<BackgammonGameState>& positions,
                         BackgammonBotDifficulty difficulty) {
    BackgammonBotCalculator calculator(
        {}, std::make_shared<BackgammonMLBot>(BackgammonShippedEvaluator::evaluator(), 11));
    std::vector<int> chosen;
    for (const auto& position : positions) {
        const auto decision = calculator.computeMove(seatIndex(position.currentTurn), position, difficulty);
        chosen.push_back(decision.kind == BackgammonBotDecision::Kind::move
                             ? finalBoardIndex(position, decision.moves)
                             : -2);
    }
    return chosen;
}

std::string text(const std::vector<int>& values) {
    std::string out;
    for (const int v : values)
        out += std::to_string(v) + ",";
    return out;
}

// The easy and medium bots keep their play whatever the hard bot's look-ahead: the same seeded bot picks the
// same boards, random draws included (the indexes of the chosen final boards in their walk order).
TEST(BackgammonBotLevels, EasyAndMediumKeepTheirChoices) {
    const auto positions = playedPositions(40);
    EXPECT_EQ(text(choices(positions, BackgammonBotDifficulty::medium)),
              "2,1,27,9,22,6,0,9,7,36,4,19,1,2,2,0,10,1,3,5,32,13,2,6,13,0,7,1,2,18,3,9,3,16,4,0,11,8,3,12,");
    EXPECT_EQ(
        text(choices(positions, BackgammonBotDifficulty::easy)),
        "9,2,19,12,23,0,4,14,4,71,6,4,0,4,0,0,5,3,8,5,8,49,0,20,30,0,3,2,7,15,3,1,1,14,1,2,8,10,10,19,");
}

// The hard seat plays what the one-ply look-ahead over the three best candidates chooses.
TEST(BackgammonBotLevels, HardPlaysTheOnePlyLookAhead) {
    const auto positions = playedPositions(16);
    const auto hard = choices(positions, BackgammonBotDifficulty::hard);
    BackgammonMLBot reference(BackgammonShippedEvaluator::evaluator(), 5);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto& position = positions[i];
        EXPECT_EQ(hard[i],
                  finalBoardIndex(position, reference.chooseMoveOnePly(position, position.currentTurn)))
            << "position " << i;
    }
}

} // namespace
} // namespace backgammon
