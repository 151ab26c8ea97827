#pragma once

#include "games/reversi/rules/ReversiBot.hpp"
#include "games/reversi/rules/ReversiGameConfiguration.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

#include <cstdint>

namespace reversi {

struct Reversi;

// Reversi's computer opponent. It rebuilds the position from the match record and plays the
// greedy move its difficulty asks for; the bot executor holds the move back for a short pause. Every setting
// of a computation lives in that computation, so one calculator may serve two seats at once.
class ReversiBotCalculator {
public:
    using Game = Reversi;
    using Move = platform::EmberwickBotMove<ReversiStateUpdateMessageData>;

    // The pause before a bot answers, so that its move can be followed.
    static constexpr double thinkingSeconds = 0.6;

    explicit ReversiBotCalculator(const ReversiGameConfiguration& configuration)
        : configuration(configuration) {}

    platform::BotThinkingTime thinkingTime() const {
        return platform::BotThinkingTime::pause(thinkingSeconds);
    }

    // The decision itself; the executor adds the pause.
    Move decide(std::int64_t seat, const ReversiGameCreationData& creationData,
                const platform::EmberwickAIConfiguration& aiConfiguration) const;

    // How a difficulty plays the position: easy and a leading medium bot play the worst
    // one-reply move without corner scoring, a medium bot behind or level the best immediate
    // move, a hard bot the best five-reply greedy line.
    static ReversiBotPlan planFor(const platform::EmberwickAIConfiguration& aiConfiguration, int seat,
                                  const BoardModel& board);

    ReversiGameConfiguration configuration;
};

} // namespace reversi
