/*
 * Answers for a bot seat: it takes the running match out of the session data, lets
 * YachtBot::computeMove choose and wraps the result as a state update to execute. Where there is
 * no running match, no valid state, no seat position for a throw or no move, the answer is a pass.
 */
#include "games/yacht/rules/YachtBotCalculator.hpp"

#include "platform/foundation/Logging.hpp"

namespace yacht {

YachtBotCalculator::YachtBotCalculator(const YachtGameConfiguration& configuration)
    : YachtBotCalculator(configuration,
                         std::make_shared<SystemYachtBotRandom>(platform::PsuedoRandomNumberGenerator{})) {}

// decide dereferences random without a check, so it must not be null. Calls to decide share this
// one source, and each throw moves it on.
YachtBotCalculator::YachtBotCalculator(const YachtGameConfiguration&, std::shared_ptr<YachtBotRandom> random)
    : random_(std::move(random)) {}

YachtBotCalculator::BotAnswer
YachtBotCalculator::decide(std::int64_t seat, const YachtCreateSessionMessageData& data,
                           const platform::EmberwickAIConfiguration& aiConfiguration) const {
    using Update = YachtStateUpdateMessageData;
    const auto* running = std::get_if<YachtCreateSessionMessageData::runningGame>(&data.value);
    if (running == nullptr) {
        return BotAnswer::pass();
    }
    // Must come before computeMove, which works on the dice and sheets as given.
    if (auto invalid = running->state.invalidity()) {
        platform::logBotMessage(
            "bot " + std::to_string(seat) + " refused the match: " + *invalid,
            platform::GameBotExecutorLogCategory::botExecutor(platform::SessionType::yacht));
        return BotAnswer::pass();
    }
    const YachtBotMove move = YachtBot::computeMove(seat, aiConfiguration, running->state, *random_);
    if (const auto* roll = std::get_if<YachtBotMove::rollDice>(&move.value)) {
        const auto seats = PlayerSlotConfiguration::configurations(roll->turnData.totalPlayers);
        // Tested while still signed, since the cast would turn a negative seat into a huge index.
        if (seat < 0 || seat >= static_cast<std::int64_t>(seats.size())) {
            return BotAnswer::pass();
        }
        const TablePosition position = seats[static_cast<std::size_t>(seat)].position;
        return BotAnswer::execute(
            Update{Update::botLockThenThrow{roll->lockData, roll->throwData, roll->turnData, position}});
    }
    if (const auto* mark = std::get_if<YachtBotMove::markScore>(&move.value)) {
        return BotAnswer::execute(Update{Update::markScore{mark->turnData, mark->scoreData}});
    }
    return BotAnswer::pass();
}

} // namespace yacht
