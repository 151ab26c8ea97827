#include "fuzz/game_messages/Receivers.hpp"

#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"
#include "games/hearts/rules/HeartsMatchReferee.hpp"

namespace fuzz::messages {

using namespace hearts;

void heartsCreation(std::string_view json) {
    forRunningGame<HeartsCreateSessionMessageData>(
        json, [](const HeartsCreateSessionMessageData::runningGame& running) {
            const auto table = HeartsMatchReferee::fromState(running.state, nullptr);
            if (!table)
                return;
            for (const std::int64_t seat : table->seatsToAct()) {
                (void)table->nextPileFor(seat);
                (void)table->movableCards(seat);
            }
        });
}

// A move or drop is applied through the referee, which refuses what the rules do not allow; a
// pickup is only judged.
void heartsUpdates(std::string_view input) {
    // The deal is the same for every input: made once, and each input plays on a copy.
    static const HeartsMatchReferee dealt(1);
    HeartsMatchReferee table = dealt;
    forEachUpdate<HeartsStateUpdateMessageData>(input, [&](const HeartsStateUpdateMessageData& update) {
        using Update = HeartsStateUpdateMessageData;
        if (const auto* move = std::get_if<Update::move>(&update.value)) {
            (void)table.actingSeat(move->cards);
            (void)table.apply(move->cards, move->toPile);
        } else if (const auto* drop = std::get_if<Update::drop>(&update.value)) {
            (void)table.apply(drop->cards, drop->onPile);
        } else if (const auto* pickup = std::get_if<Update::pickup>(&update.value)) {
            (void)table.refusalOfPickup(pickup->cards);
        }
    });
}

} // namespace fuzz::messages
