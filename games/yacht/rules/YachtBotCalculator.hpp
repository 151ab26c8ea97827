#pragma once

#include "games/yacht/rules/YachtBot.hpp"
#include "games/yacht/rules/YachtGameConfiguration.hpp"
#include "games/yacht/rules/YachtMessages.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/BotThinkingTime.hpp"

#include <cstdint>
#include <memory>

namespace yacht {

// The yacht game type, declared with the game's session.
struct Yacht;

// The yacht bot as the bot executor runs it: on the snapshot of the running match it was
// handed, never on the live game.
class YachtBotCalculator {
public:
    using Game = Yacht;
    using BotAnswer = platform::EmberwickBotMove<YachtStateUpdateMessageData>;

    // The pause before every move.
    static constexpr double thinkingDelay = 0.5;

    explicit YachtBotCalculator(const YachtGameConfiguration& configuration);
    // Draws from the given source instead of the system's (tests, simulations).
    YachtBotCalculator(const YachtGameConfiguration& configuration, std::shared_ptr<YachtBotRandom> random);

    platform::BotThinkingTime thinkingTime() const { return platform::BotThinkingTime::pause(thinkingDelay); }

    // The seat's move (the executor adds the pause); a pass for new or restarted matches. A
    // snapshot that cannot describe a match, or a seat outside it, gives a pass.
    BotAnswer decide(std::int64_t seat, const YachtCreateSessionMessageData& data,
                     const platform::EmberwickAIConfiguration& aiConfiguration) const;

private:
    std::shared_ptr<YachtBotRandom> random_;
};

} // namespace yacht
