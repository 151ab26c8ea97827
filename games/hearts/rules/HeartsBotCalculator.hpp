#pragma once

#include "games/hearts/rules/HeartsBot.hpp"
#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsGameConfiguration.hpp"
#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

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

    platform::BotThinkingTime thinkingTime() const { return platform::BotThinkingTime::pause(thinkingDelay); }

    // The bot's move for the seat as a move message, or a pass when there is nothing to do,
    // when the creation data is not a running game or when the state cannot be played on (a
    // seat outside 0 ... 3, not all 52 cards). The executor adds the delay.
    platform::EmberwickBotMove<HeartsStateUpdateMessageData>
    decide(std::int64_t seat, const HeartsCreateSessionMessageData& data,
           const platform::EmberwickAIConfiguration& aiConfiguration) const;

private:
    std::shared_ptr<HeartsBotRandom> random_;
};

} // namespace hearts
