#pragma once

#include "games/reversi/rules/ReversiBot.hpp"
#include "games/reversi/rules/ReversiGameConfiguration.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"

#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

#include <atomic>
#include <cstdint>

namespace reversi {

struct Reversi;

// Reversi's computer opponent. It rebuilds the position from the match record and plays the
// greedy move its difficulty asks for; the bot executor holds the move back for a short pause.
// Corner scoring belongs to the calculator: an easy computation, or a medium one while leading,
// switches it off for every later computation of the match. The executor runs one decision at
// a time, so the switch is the only state decisions share.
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
    // one-reply move and switch corner scoring off, a medium bot behind or level the best
    // immediate move, a hard bot the best five-reply greedy line; both of these last with
    // corner scoring as it stands.
    ReversiBotPlan planFor(const platform::EmberwickAIConfiguration& aiConfiguration, int seat,
                           const BoardModel& board) const;

    bool scoresCorners() const { return scoreSettingsUseCorners_.load(); }

    ReversiGameConfiguration configuration;

private:
    mutable std::atomic<bool> scoreSettingsUseCorners_{true};
};

} // namespace reversi
