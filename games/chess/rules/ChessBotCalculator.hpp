#pragma once

#include "games/chess/rules/ChessGameConfiguration.hpp"
#include "games/chess/rules/ChessMessages.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

#include <cstdint>

namespace chess {

struct Chess;

// The bot of a chess seat: rebuilds the match from its creation data and lets the computer
// player of the side to move choose; the executor sends the move after a short pause. The difficulty that
// counts is the one stored with the computer player in the position.
class ChessBotCalculator {
public:
    using Game = Chess;
    using BotMove = platform::EmberwickBotMove<ChessStateUpdateMessageData>;

    static constexpr double thinkingPause = 1.5;

    explicit ChessBotCalculator(const ChessGameConfiguration& configuration)
        : configuration_(configuration) {}

    platform::BotThinkingTime thinkingTime() const { return platform::BotThinkingTime::pause(thinkingPause); }

    // On a worker thread; touches no shared state.
    BotMove decide(std::int64_t seat, const ChessCreateSessionMessageData& data,
                   const platform::EmberwickAIConfiguration& aiConfiguration) const;

    // The choice itself, without the pause. A position that is over, whose side to move is
    // not a computer player, or that cannot be rebuilt gives a pass with a log line.
    static BotMove chooseMove(const ChessCreateSessionMessageData& data);

    const ChessGameConfiguration& configuration() const { return configuration_; }

private:
    ChessGameConfiguration configuration_;
};

} // namespace chess
