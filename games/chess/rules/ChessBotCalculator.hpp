#pragma once

#include "games/chess/rules/ChessGameConfiguration.hpp"
#include "games/chess/rules/ChessMessages.hpp"
#include "host/async/Task.hpp"
#include "platform/contract/AiConfiguration.hpp"

#include <cstdint>

namespace chess {

struct Chess;

// The bot of a chess seat: rebuilds the match from its creation data, lets the computer
// player of the side to move choose, and answers after a short pause. The difficulty that
// counts is the one stored with the computer player in the position.
class ChessBotCalculator {
public:
    using Game = Chess;
    using BotMove = platform::EmberwickBotMove<ChessStateUpdateMessageData>;

    static constexpr double thinkingPause = 1.5;

    explicit ChessBotCalculator(const ChessGameConfiguration& configuration) : configuration_(configuration) {}

    // Awaited on a worker thread; touches no shared state.
    // The arguments are taken by value: the task may outlive the caller's objects.
    host::Task<BotMove> computeMove(std::int64_t seat, ChessCreateSessionMessageData data,
                                    platform::EmberwickAIConfiguration aiConfiguration) const;

    // The choice itself, without the pause. A position that is over, whose side to move is
    // not a computer player, or that cannot be rebuilt gives a pass with a log line.
    static BotMove chooseMove(const ChessCreateSessionMessageData& data);

    const ChessGameConfiguration& configuration() const { return configuration_; }

private:
    ChessGameConfiguration configuration_;
};

} // namespace chess
