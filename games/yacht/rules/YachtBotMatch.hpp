#pragma once

#include "games/yacht/rules/YachtBotRandom.hpp"
#include "games/yacht/rules/YachtGameState.hpp"
#include "games/yacht/rules/YachtMessages.hpp"
#include "platform/contract/AiConfiguration.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace yacht {

// Applies an executed, already checked update to a rules state the way every device's real
// state follows it (without the table's animations).
void applyExecutedUpdate(YachtGameState& state, const YachtStateUpdateMessageData& update);

// A match played by bots alone, every move through the same check a device applies to an
// executed update. For simulations and for proving the bots against each other.
struct YachtBotMatch {
    struct Result {
        std::vector<std::int64_t> totals; // by seat
        std::int64_t moves = 0;
        std::optional<std::string> refusal; // the check refused a bot's move: the match stopped
    };

    static Result play(const std::vector<platform::EmberwickAIConfiguration>& seats, YachtBotRandom& random);
};

} // namespace yacht
