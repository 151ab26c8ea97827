#pragma once

#include "games/seabattle/rules/SeaBattleBotRandom.hpp"
#include "games/seabattle/rules/SeaBattleConfiguration.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

#include <cstdint>

namespace seabattle {

struct SeaBattle;

// The sea battle's computer opponent. It keeps nothing between calls: each move is decided
// afresh from the snapshot it is handed, which is its own copy of the match, so a computation
// on a worker thread never shares an object with the running game.
class SeaBattleBotCalculator {
public:
    using Game = SeaBattle;
    using Move = platform::EmberwickBotMove<SeaBattleStateUpdateMessageData>;

    SeaBattleBotCalculator() = default;
    // The configuration plays no part.
    explicit SeaBattleBotCalculator(const SeaBattleConfiguration&) {}

    // It answers at once.
    platform::BotThinkingTime thinkingTime() const { return platform::BotThinkingTime::none(); }

    // The decision with the system's draws.
    Move decide(std::int64_t seat, const SeaBattleCreateSessionMessageData& creationData,
                const platform::EmberwickAIConfiguration& aiConfiguration) const;

    // The decision itself, with the draws from the given generator. Placing: the next ship,
    // then the lock; fighting: an attack when it is the seat's turn and no ceasefire is on.
    // Everything else, and a snapshot that does not fit a match, is a pass.
    static Move decide(std::int64_t seat, const SeaBattleCreateSessionMessageData& creationData,
                       const platform::EmberwickAIConfiguration& aiConfiguration, SeaBattleBotRandom& random);
};

} // namespace seabattle
