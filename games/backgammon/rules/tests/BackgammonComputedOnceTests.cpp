#include "games/backgammon/rules/BackgammonBoardState.hpp"
#include "games/backgammon/rules/BackgammonComputedOnce.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <span>
#include <thread>
#include <vector>

namespace backgammon {
namespace {

// Readers racing on the first read may each compute the value, but all of them get the one value
// published first, and it is kept: later reads compute nothing.
TEST(BackgammonComputedOnce, ReadersRacingOnTheFirstReadAllGetTheOneKeptValue) {
    for (int round = 0; round < 50; ++round) {
        const BackgammonComputedOnce<std::vector<int>> once;
        std::atomic<int> computations{0};
        const auto compute = [&] {
            ++computations;
            return std::vector<int>{1, 2, 3};
        };
        std::vector<const std::vector<int>*> seen(4, nullptr);
        std::vector<std::thread> readers;
        for (std::size_t t = 0; t < seen.size(); ++t)
            readers.emplace_back([&, t] { seen[t] = &once.get(compute); });
        for (auto& reader : readers)
            reader.join();
        for (const auto* value : seen)
            EXPECT_EQ(value, seen.front());
        EXPECT_EQ(*seen.front(), (std::vector<int>{1, 2, 3}));
        const int before = computations.load();
        EXPECT_GE(before, 1);
        EXPECT_EQ(&once.get(compute), seen.front());
        EXPECT_EQ(computations.load(), before);
    }
}

// Copies of a board handed to other threads share its piece list: read there at once, they all
// see one list, the one a board of the same content computes on its own.
TEST(BackgammonBoardState, CopiesReadOnSeveralThreadsAtOnceShareOnePieceList) {
    const auto board = BackgammonBoardState::start();
    const std::vector<BackgammonBoardState> copies(4, board);
    std::vector<std::span<const BackgammonPiecePosition>> seen(copies.size());
    std::vector<std::thread> readers;
    for (std::size_t t = 0; t < copies.size(); ++t)
        readers.emplace_back([&, t] { seen[t] = copies[t].allPieces(); });
    for (auto& reader : readers)
        reader.join();
    const auto lone = BackgammonBoardState::start();
    const auto alone = lone.allPieces();
    for (const auto pieces : seen) {
        EXPECT_EQ(pieces.data(), seen.front().data());
        EXPECT_TRUE(std::equal(pieces.begin(), pieces.end(), alone.begin(), alone.end()));
    }
    EXPECT_EQ(board.allPieces().data(), seen.front().data());
}

} // namespace
} // namespace backgammon
