#pragma once

#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"

#include "platform/contract/AiConfiguration.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace seabattle {

// The outcome of a match played by two bots without a scene.
struct SeaBattleBotMatchResult {
    std::optional<std::int64_t> winningSeat;
    std::int64_t requests = 0;
    std::int64_t missilesFired = 0;
    // Every request the rules refused, pass where a move was due, or broken expectation.
    std::vector<std::string> violations;
    SeaBattleGameSerialized finalState;
};

// Plays a whole match between two bots the way devices do: each bot's move is checked as a
// request against the state, applied as an executed update, and the states step on as they do
// after their animations. Draws come from the seed, so a match can be replayed.
SeaBattleBotMatchResult playBotMatch(std::int64_t seed,
                                     const std::array<platform::EmberwickAIConfiguration, 2>& levels);

} // namespace seabattle
