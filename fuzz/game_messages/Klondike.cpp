#include "fuzz/game_messages/Receivers.hpp"

#include "games/klondike/rules/KlondikeMessages.hpp"
#include "games/klondike/rules/KlondikeMatchReferee.hpp"

namespace fuzz::messages {

using namespace klondike;

void klondikeCreation(std::string_view json) {
    forRunningGame<KlondikeCreateSessionMessageData>(
        json, [](const KlondikeCreateSessionMessageData::runningGame& running) {
            for (const KlondikeGameMode mode : allGameModes) {
                auto table = KlondikeMatchReferee::fromState(running.state, mode, nullptr);
                if (!table)
                    continue;
                (void)table->isWon();
                (void)table->state();
                (void)table->draw();
                (void)table->undo();
            }
        });
}

// Every update is judged first, then carried out as the game does: a refused one changes nothing.
void klondikeUpdates(std::string_view input) {
    // The deal is the same for every input: made once, and each input plays on a copy.
    static const KlondikeMatchReferee dealt(1, KlondikeGameMode::threeCardDraw);
    KlondikeMatchReferee table = dealt;
    forEachUpdate<KlondikeStateUpdateMessageData>(input, [&](const KlondikeStateUpdateMessageData& update) {
        using Update = KlondikeStateUpdateMessageData;
        if (table.refusalOf(update))
            return;
        if (const auto* move = std::get_if<Update::move>(&update.value))
            (void)table.drop(move->cards, move->toPile);
        else if (const auto* drop = std::get_if<Update::drop>(&update.value))
            (void)table.drop(drop->cards, drop->onPile);
        else if (std::holds_alternative<Update::drawNewCardFromStock>(update.value))
            (void)table.draw();
        else if (std::holds_alternative<Update::undo>(update.value))
            (void)table.undo();
    });
}

} // namespace fuzz::messages
