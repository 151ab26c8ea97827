/*
 * Turns a request for one seat's move into an answer for the executor. decide checks the creation
 * data, asks a HeartsBot for a move on the frozen cards and wraps the result as a move message or
 * a pass.
 */
#include "games/hearts/rules/HeartsBotCalculator.hpp"

namespace hearts {

using BotAnswer = platform::EmberwickBotMove<HeartsStateUpdateMessageData>;

HeartsBotCalculator::HeartsBotCalculator(const HeartsGameConfiguration& configuration)
    : HeartsBotCalculator(configuration,
                          std::make_shared<SystemHeartsBotRandom>(platform::PsuedoRandomNumberGenerator{})) {}

HeartsBotCalculator::HeartsBotCalculator(const HeartsGameConfiguration&,
                                         std::shared_ptr<HeartsBotRandom> random)
    : random_(std::move(random)) {}

BotAnswer HeartsBotCalculator::decide(std::int64_t seat, const HeartsCreateSessionMessageData& data,
                                      const platform::EmberwickAIConfiguration& aiConfiguration) const {
    // The null test has to stay first in the condition, because the deck check dereferences this
    // pointer.
    const auto* running = std::get_if<HeartsCreateSessionMessageData::runningGame>(&data.value);
    if (running == nullptr || seat < 0 || seat >= numberOfSeats || !running->state.hasCompleteDeck()) {
        return BotAnswer::pass();
    }
    // Built anew for each call and keeps only a reference to the random source, which random_
    // holds alive.
    const HeartsBot bot(*random_);
    const auto move =
        bot.nextMove(seat, aiConfiguration, running->state.ledger, cards::frozenCards(running->state.cards));
    if (!move) {
        return BotAnswer::pass();
    }
    return BotAnswer::execute(
        HeartsStateUpdateMessageData{HeartsStateUpdateMessageData::move{move->cards, move->to}});
}

} // namespace hearts
