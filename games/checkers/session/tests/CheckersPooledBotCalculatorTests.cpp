#include "games/checkers/session/CheckersPooledBotCalculator.hpp"

#include "games/checkers/rules/CheckersBotSearch.hpp"
#include "games/checkers/rules/CheckersGameState.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace checkers {
namespace {

// Positions along seeded random lines, from the opening to the middle game.
std::vector<CheckersGameState> positionsAlongRandomLines(const CheckersGameConfiguration& configuration) {
    std::vector<CheckersGameState> positions;
    for (std::uint64_t seed : {3u, 8u, 21u}) {
        std::mt19937_64 random(seed);
        CheckersGameState state = CheckersGameState::fromMoves(configuration, {});
        for (int ply = 0; ply < 24 && !state.isOver(); ++ply) {
            if (ply % 8 == 0)
                positions.push_back(state);
            const auto& moves = state.possibleMoves();
            state = state.applying(moves[random() % moves.size()]);
        }
    }
    return positions;
}

// The bot's choice is made from the root ratings alone, so equal ratings in the same order mean
// the same move for the same position and random draws.
TEST(CheckersPooledBotCalculator, RatesEveryRootMoveAsTheSequentialSearchDoes) {
    for (const auto rule :
         {CheckersForcedCapture::mustCaptureIfPossible, CheckersForcedCapture::mayCaptureIfPossible}) {
        CheckersGameConfiguration configuration;
        configuration.forcedCaptures = rule;
        const CheckersPooledBotCalculator pooled(configuration);
        ASSERT_TRUE(pooled.parallelFor);
        const CheckersBotSearch search(configuration);
        for (const CheckersGameState& position : positionsAlongRandomLines(configuration)) {
            const auto alone = search.rateRoot(position, {});
            const auto atOnce = search.rateRoot(position, {}, pooled.parallelFor);
            ASSERT_EQ(atOnce.size(), alone.size());
            ASSERT_FALSE(alone.empty());
            for (std::size_t i = 0; i < alone.size(); ++i) {
                EXPECT_EQ(atOnce[i].move, alone[i].move) << caseName(rule) << " move " << i;
                EXPECT_EQ(atOnce[i].rating, alone[i].rating) << caseName(rule) << " move " << i;
            }
        }
    }
}

} // namespace
} // namespace checkers
