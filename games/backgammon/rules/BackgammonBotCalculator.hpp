#pragma once

#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonMLBot.hpp"
#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backgammon {

// The backgammon game type, declared with the game's session.
struct Backgammon;

enum class BackgammonBotDifficulty { easy, medium, hard };

// What a bot seat asks for: one of the state-update messages a bot sends, or nothing.
struct BackgammonBotDecision {
    enum class Kind { pass, move, confirm, doubleAccept, doubleReject, requestDouble, rollDice };
    Kind kind = Kind::pass;
    std::vector<BackgammonMoveAction> moves;        // move
    BackgammonColor color = BackgammonColor::light; // confirm: the turn; doubling: the requester

    friend bool operator==(const BackgammonBotDecision&, const BackgammonBotDecision&) = default;
};

// The backgammon bot of one match: from the match state and a seat it decides whether to
// answer a double, roll, offer the cube, move or confirm. It never changes the state it is
// given. Single-threaded like all rules code: the bot's score cache and the replays are kept
// between decisions without locks, so one calculator decides one thing at a time (its bot
// executor serialises the decisions of every seat).
class BackgammonBotCalculator {
public:
    using Game = Backgammon;
    using BotAnswer = platform::EmberwickBotMove<BackgammonStateUpdateMessageData>;

    // The bot plays with the given evaluator (the session's calculator loads the shipped one).
    BackgammonBotCalculator(const BackgammonGameConfiguration& configuration,
                            std::shared_ptr<BackgammonMLBot> bot);

    // The state of a running match, replayed from its log; none when the log does not fit. A log
    // that goes on from one replayed before (without undos) is replayed only from where that ended.
    std::optional<BackgammonGameState> runningGame(const host::UUID& matchID,
                                                   const std::vector<BackgammonAction>& moves,
                                                   BackgammonMatchScore matchScore, std::int64_t seed,
                                                   std::string* error = nullptr) const;
    // A new match before its first round.
    BackgammonGameState newGame(const host::UUID& matchID, std::int64_t seed) const;
    // A debug match on a board read from its text drawing; none when the text does not fit.
    std::optional<BackgammonGameState> debugGame(const host::UUID& matchID, std::string_view boardText,
                                                 std::int64_t seed, std::string* error = nullptr) const;

    // The seat's next request. A seat other than 0 or 1 has nothing to do.
    BackgammonBotDecision computeMove(int seat, const BackgammonGameState& state,
                                      BackgammonBotDifficulty difficulty) const;

    // The bot as the bot executor runs it, on a worker thread: the state is rebuilt from the
    // creation data it is handed, never taken from the live game. Creation data that describes
    // no playable state (a log that does not fit, a board text that does not read) gives a pass.
    BotAnswer decide(std::int64_t seat, const BackgammonCreateSessionMessageData& data,
                     const platform::EmberwickAIConfiguration& aiConfiguration) const;
    // It answers at once.
    platform::BotThinkingTime thinkingTime() const { return platform::BotThinkingTime::none(); }
    // The state the creation data describes, with this calculator's configuration.
    std::optional<BackgammonGameState> stateFor(const BackgammonCreateSessionMessageData& data,
                                                std::string* error = nullptr) const;

    static BackgammonBotDifficulty difficultyFor(const platform::EmberwickAIConfiguration& aiConfiguration);
    // The state-update request for a decision; a pass stays a pass.
    static BotAnswer answerFor(const BackgammonBotDecision& decision);

    const BackgammonGameConfiguration& configuration() const { return configuration_; }
    BackgammonMLBot& mlBot() { return *mlBot_; }

private:
    struct ReplayCache;

    std::optional<BackgammonGameState> runningGame(const BackgammonGameConfiguration& configuration,
                                                   const host::UUID& matchID,
                                                   const std::vector<BackgammonAction>& moves,
                                                   BackgammonMatchScore matchScore, std::int64_t seed,
                                                   std::string* error) const;
    std::optional<BackgammonGameState> stateFor(const BackgammonCreateSessionMessageData& data,
                                                const BackgammonGameConfiguration& configuration,
                                                std::string* error) const;

    BackgammonGameConfiguration configuration_;
    std::shared_ptr<BackgammonMLBot> mlBot_;
    // The last replays, so that a decision replays only what the log gained since the last one.
    std::shared_ptr<ReplayCache> replays_;
};

} // namespace backgammon
