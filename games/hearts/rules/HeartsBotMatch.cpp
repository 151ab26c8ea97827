/*
 * Plays a match without a user interface by asking the calculator for each waiting seat's move and
 * dropping it on the referee's table, counting accepted and refused moves until the match ends or
 * stalls.
 */
#include "games/hearts/rules/HeartsBotMatch.hpp"

#include "games/hearts/rules/HeartsBotCalculator.hpp"
#include "games/hearts/rules/HeartsMatchReferee.hpp"

#include <array>

namespace hearts {

BotMatchOutcome playBotMatch(std::int64_t seed) {
    using Difficulty = platform::EmberwickAIConfiguration;
    // The bots draw from a generator of their own, seeded one above the table's. It also picks the
    // difficulties, so those draws come before any move.
    auto random = std::make_shared<SeededHeartsBotRandom>(platform::SeededRandomNumberGenerator(seed + 1));
    const HeartsBotCalculator calculator(HeartsGameConfiguration{}, random);
    std::array<Difficulty, 4> difficulties{};
    for (auto& difficulty : difficulties) {
        difficulty = Difficulty::allCases()[random->index(3)];
    }
    HeartsMatchReferee table(seed);
    BotMatchOutcome outcome;
    while (!table.isMatchOver()) {
        bool moved = false;
        for (std::int64_t seat : table.seatsToAct()) {
            // The state is read again for each seat, so a later seat sees the cards dropped
            // earlier in the same sweep.
            const HeartsCreateSessionMessageData data{
                HeartsCreateSessionMessageData::runningGame{host::UUID(), table.state()}};
            const auto answer = calculator.decide(seat, data, difficulties[static_cast<std::size_t>(seat)]);
            if (answer.isPass()) {
                continue;
            }
            const auto& move = std::get<HeartsStateUpdateMessageData::move>(answer.data()->value);
            if (table.drop(move.cards, move.toPile)) {
                ++outcome.appliedMoves;
                moved = true;
            } else {
                ++outcome.refusedMoves;
            }
        }
        // A sweep without an accepted move ends the match; otherwise a table where all seats pass
        // could loop forever.
        if (!moved) {
            outcome.lockedUp = true;
            break;
        }
    }
    outcome.ledger = table.ledger();
    return outcome;
}

} // namespace hearts
