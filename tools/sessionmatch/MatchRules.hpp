#pragma once

#include "games/reversi/rules/ReversiBot.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/yacht/rules/YachtBotCalculator.hpp"
#include "games/yacht/rules/YachtGameState.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tools {

// Reversi for NetworkedBotMatch: the referee's board, the medium bot.
struct ReversiMatchRules {
    using Update = reversi::ReversiStateUpdateMessageData;
    reversi::ReversiMatchReferee referee;

    bool isOver() const { return referee.isMatchOver(); }
    int seatToMove() const { return referee.seatToMove(); }
    std::optional<int> seatOf(const Update& update) const;
    std::optional<std::string> refusal(const Update& update) const { return referee.refusalOf(update); }
    void apply(const Update& update);
    std::optional<Update> decide(int seat) const;
    std::string fingerprint() const;
};

// Yacht for NetworkedBotMatch: the rules state, the bots drawing from a seeded source (each
// device its own seed; the dice a bot throws travel in its update).
struct YachtMatchRules {
    using Update = yacht::YachtStateUpdateMessageData;
    YachtMatchRules(std::int64_t seats, std::int64_t seed);

    bool isOver() const { return state.isGameOver(); }
    int seatToMove() const { return static_cast<int>(state.currentPlayer); }
    // Every yacht update acts for the seat whose turn it is.
    std::optional<int> seatOf(const Update&) const { return seatToMove(); }
    std::optional<std::string> refusal(const Update& update) const;
    void apply(const Update& update);
    std::optional<Update> decide(int seat) const;
    std::string fingerprint() const;

    yacht::YachtGameState state;
    std::shared_ptr<yacht::YachtBotCalculator> calculator;
};

} // namespace tools
