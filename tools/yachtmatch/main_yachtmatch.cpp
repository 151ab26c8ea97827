// Plays bot-only yacht matches and prints the average total of each difficulty.
//
//   yachtmatch [matches per difficulty = 1000] [seed = 1]
//
// Each match seats two bots of the same difficulty; every move passes the same check as an
// executed update on a device. Exits with 1 when a move is refused or the averages are not
// ordered hard > medium > easy.

#include "games/yacht/rules/YachtBotMatch.hpp"
#include "tools/CommandLine.hpp"
#include "host/log/Log.hpp"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    constexpr const char* usage = "yachtmatch [matches >= 1] [seed]";
    if (argc > 3)
        tools::usageError("too many arguments", usage);
    const long matches =
        argc > 1 ? tools::numberOption<long>("matches", argv[1], 1, 1'000'000'000L, usage) : 1000;
    const long long seed =
        argc > 2 ? tools::numberOption<long long>("seed", argv[2], LLONG_MIN, LLONG_MAX, usage) : 1;
    yacht::SeededYachtBotRandom random{platform::SeededRandomNumberGenerator(seed)};
    double averages[3] = {};
    const auto difficulties = platform::EmberwickAIConfiguration::allCases();
    for (std::size_t d = 0; d < difficulties.size(); ++d) {
        long long sum = 0;
        long long seatsPlayed = 0;
        for (long m = 0; m < matches; ++m) {
            const auto result = yacht::YachtBotMatch::play({difficulties[d], difficulties[d]}, random);
            if (result.refusal) {
                std::fprintf(stderr, "match %ld (%s) stopped: %s\n", m, difficulties[d].identifier().c_str(),
                             result.refusal->c_str());
                return 1;
            }
            for (auto total : result.totals) {
                sum += total;
                ++seatsPlayed;
            }
        }
        averages[d] = static_cast<double>(sum) / static_cast<double>(seatsPlayed);
        std::printf("%-6s average total %.2f over %ld matches (%lld seats)\n",
                    difficulties[d].identifier().c_str(), averages[d], matches, seatsPlayed);
    }
    const bool ordered = averages[2] > averages[1] && averages[1] > averages[0];
    std::printf("%s\n", ordered ? "hard > medium > easy" : "NOT ordered hard > medium > easy");
    return ordered ? 0 : 1;
}
