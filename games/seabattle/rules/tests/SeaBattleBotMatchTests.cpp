#include "games/seabattle/rules/SeaBattleBotMatch.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using platform::EmberwickAIConfiguration;

// Bot-only matches over every pairing of difficulties: each ends with one winner, and every
// move either bot made was accepted by the rules as a request and as an execute. (The tool
// bench_seabattle plays a thousand; a hundred keep this test quick under the sanitizers.)
TEST(SeaBattleBotMatch, BotMatchesEndWithAWinnerAndNoViolation) {
    const auto levels = EmberwickAIConfiguration::allCases();
    std::array<int, 2> wins{};
    int hardOverEasy = 0;
    int hardAgainstEasy = 0;
    for (std::int64_t seed = 1; seed <= 100; ++seed) {
        const std::array<EmberwickAIConfiguration, 2> pairing{
            levels[static_cast<std::size_t>(seed % 3)], levels[static_cast<std::size_t>((seed / 3) % 3)]};
        const auto result = playBotMatch(seed, pairing);
        ASSERT_TRUE(result.violations.empty()) << "seed " << seed << ": " << result.violations.front();
        ASSERT_TRUE(result.winningSeat.has_value()) << "seed " << seed;
        EXPECT_GE(result.missilesFired, 17 + 16) << "a fleet of 17 cells cannot sink sooner";
        EXPECT_LE(result.missilesFired, 199);
        const auto winner = static_cast<std::size_t>(*result.winningSeat);
        ++wins[winner];
        if (pairing[0] != pairing[1] && pairing[0] != EmberwickAIConfiguration::medium() &&
            pairing[1] != EmberwickAIConfiguration::medium()) {
            ++hardAgainstEasy;
            hardOverEasy += pairing[winner] == EmberwickAIConfiguration::hard() ? 1 : 0;
        }
    }
    EXPECT_GT(wins[0], 0);
    EXPECT_GT(wins[1], 0);
    EXPECT_GT(hardOverEasy * 2, hardAgainstEasy) << "hard bots sink fleets faster than easy ones";
}

TEST(SeaBattleBotMatch, ASeedReplaysTheSameMatch) {
    const std::array<EmberwickAIConfiguration, 2> pairing{EmberwickAIConfiguration::medium(),
                                                          EmberwickAIConfiguration::hard()};
    const auto first = playBotMatch(42, pairing);
    const auto second = playBotMatch(42, pairing);
    EXPECT_EQ(first.finalState.gameDataNetworked.boards, second.finalState.gameDataNetworked.boards);
    EXPECT_EQ(first.winningSeat, second.winningSeat);
}

} // namespace
} // namespace seabattle
