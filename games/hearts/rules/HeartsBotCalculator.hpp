#pragma once

#include "games/hearts/rules/HeartsBot.hpp"
#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsGameConfiguration.hpp"
#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"
#include "host/async/Task.hpp"
#include "platform/contract/AiConfiguration.hpp"

#include <cstdint>
#include <memory>

namespace hearts {

// The Hearts game type, defined with the game's session.
struct Hearts;

// The Hearts bot as the engine's bot executor runs it: on a worker thread, on the snapshot of
// the running match it was handed (its own copy of the ledger and cards), never the live game.
class HeartsBotCalculator {
public:
    using Game = Hearts;

    // How long the bot "thinks" before it answers.
    static constexpr double thinkingDelay = 0.5;

    // The configuration is not used.
    explicit HeartsBotCalculator(const HeartsGameConfiguration& configuration);
    // Draws from the given source instead of the system's (tests, simulations).
    HeartsBotCalculator(const HeartsGameConfiguration& configuration,
                        std::shared_ptr<HeartsBotRandom> random);

    // After the delay: the bot's move for the seat as a move message, or a pass when there is
    // nothing to do, when the creation data is not a running game, when the state cannot be
    // played on (a seat outside 0 ... 3, not all 52 cards) or when the task was cancelled while
    // waiting (its seat is no longer a bot's, so its answer must not be sent).
    host::Task<platform::EmberwickBotMove<HeartsStateUpdateMessageData>>
    computeMove(std::int64_t seat, HeartsCreateSessionMessageData data,
                platform::EmberwickAIConfiguration aiConfiguration) const;

    // The decision itself, without waiting.
    platform::EmberwickBotMove<HeartsStateUpdateMessageData>
    decide(std::int64_t seat, const HeartsCreateSessionMessageData& data,
           const platform::EmberwickAIConfiguration& aiConfiguration) const;

private:
    std::shared_ptr<HeartsBotRandom> random_;
};

} // namespace hearts
