/*
 * Passes the in-game bar's events to the controller: an undo goes out as a request, not applied
 * here.
 */
#include "games/klondike/session/KlondikeGameInstance.hpp"

namespace klondike {

void KlondikeGameInstance::handleInGameUIEvent(KlondikeInGameEvent event) {
    switch (event) {
    case KlondikeInGameEvent::undo:
        game->requestUndo();
        break;
    case KlondikeInGameEvent::showStatistics:
        game->showStatistics();
        break;
    }
}

} // namespace klondike
