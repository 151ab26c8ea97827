#pragma once

#include "games/checkers/rules/CheckersBotSearch.hpp"
#include "games/checkers/rules/CheckersGameConfigurationUpdate.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

#include <cstdint>
#include <optional>

namespace checkers {

struct Checkers;

// The checkers bot. It rates every legal move by a depth-limited minimax search, the root
// moves on several threads at once, cut short after `searchTimeLimit` seconds; the difficulty
// only chooses among the rated moves: the worst, the most even or the best. The executor
// sends no move sooner than `minimumAnswerSeconds` after the request.
class CheckersBotCalculator {
public:
    using Game = Checkers;
    using Move = platform::EmberwickBotMove<CheckersStateUpdateMessageData>;

    explicit CheckersBotCalculator(const CheckersGameConfiguration& configuration)
        : configuration(configuration) {}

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
};

} // namespace checkers
