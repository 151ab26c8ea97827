#pragma once

#include "games/checkers/rules/CheckersBotSearch.hpp"
#include "games/checkers/rules/CheckersGameConfigurationUpdate.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"

#include "host/async/Task.hpp"
#include "platform/contract/AiConfiguration.hpp"

#include <cstdint>
#include <optional>

namespace checkers {

struct Checkers;

// The checkers bot. It rates every legal move by a depth-limited minimax search, the root
// moves on worker threads at once, cut short after `searchTimeLimit` seconds; the difficulty
// only chooses among the rated moves: the worst, the most even or the best. It never
// answers sooner than `minimumAnswerSeconds` after the request.
class CheckersBotCalculator {
public:
    using Game = Checkers;
    using Move = platform::EmberwickBotMove<CheckersStateUpdateMessageData>;

    explicit CheckersBotCalculator(const CheckersGameConfiguration& configuration)
        : configuration(configuration) {}

    // A coroutine: it takes its arguments by value, so they outlive the caller's.
    host::Task<Move> computeMove(std::int64_t seat, CheckersCreateSessionMessageData creationData,
                                 platform::EmberwickAIConfiguration aiConfiguration) const;

    // The match to rate, or nothing (logged) when running-game data does not replay legally.
    std::optional<CheckersGameState> rootState(const CheckersCreateSessionMessageData& creationData) const;

    static CheckersBotChoice choiceFor(const platform::EmberwickAIConfiguration& aiConfiguration);

    CheckersGameConfiguration configuration;
    double searchTimeLimit = 6.0;
    double minimumAnswerSeconds = 1.0;
};

} // namespace checkers
