/*
 * Asks the state's virtual hint() for the current hint; without one the box is hidden, otherwise
 * its text is set before showing.
 */
#include "games/seabattle/session/states/SeaBattleGameStateRunner.hpp"

namespace seabattle {

void SeaBattleGameStateRunner::refreshHint() {
    const auto shown = hint();
    if (!shown) {
        table().hideHint();
        return;
    }
    table().setHintMessage(shown->message, shown->withHeader);
    table().showHint();
}

} // namespace seabattle
