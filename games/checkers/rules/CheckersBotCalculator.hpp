#pragma once

#include "games/checkers/rules/CheckersBotSearch.hpp"
#include "games/checkers/rules/CheckersGameConfigurationUpdate.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

#include <cstdint>
#include <optional>
#include <utility>

namespace checkers {

struct Checkers;

// The checkers bot. It rates every legal move by a depth-limited minimax search, cut short
// after `searchTimeLimit` seconds; the difficulty only chooses among the rated moves: the worst,
// the most even or the best. The executor sends no move sooner than `minimumAnswerSeconds`
// after the request. The root moves are rated one after the other; the children of every node
// the search expands go through `parallelFor`, which whoever makes the bot may give to rate them
// at once (the session runs them on the worker pool); without one they are rated one after
// another, with the same ratings and so the same choice.
class CheckersBotCalculator {
public:
    using Game = Checkers;
    using Move = platform::EmberwickBotMove<CheckersStateUpdateMessageData>;
    using ParallelFor = CheckersBotSearch::ParallelFor;

    explicit CheckersBotCalculator(const CheckersGameConfiguration& configuration,
                                   ParallelFor parallelFor = {})
        : configuration(configuration), parallelFor(std::move(parallelFor)) {}

    Move decide(std::int64_t seat, const CheckersCreateSessionMessageData& creationData,
                const platform::EmberwickAIConfiguration& aiConfiguration) const;

    // The search's own time counts toward the pause.
    platform::BotThinkingTime thinkingTime() const {
        return platform::BotThinkingTime::atLeast(minimumAnswerSeconds);
    }

    // The match to rate, or nothing (logged) when running-game data does not replay legally.
    std::optional<CheckersGameState> rootState(const CheckersCreateSessionMessageData& creationData) const;

    static CheckersBotChoice choiceFor(const platform::EmberwickAIConfiguration& aiConfiguration);

    CheckersGameConfiguration configuration;
    double searchTimeLimit = 6.0;
    double minimumAnswerSeconds = 1.0;
    ParallelFor parallelFor;
};

} // namespace checkers
