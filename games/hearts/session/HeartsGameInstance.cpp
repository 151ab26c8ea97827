/*
 * Maps in-game control events onto controller calls; the stats event becomes a call to
 * showStatistics.
 */
#include "games/hearts/session/HeartsGameInstance.hpp"

namespace hearts {

void HeartsGameInstance::handleInGameUIEvent(HeartsInGameEvent event) {
    switch (event) {
    case HeartsInGameEvent::stats:
        game->showStatistics();
        break;
    }
}

} // namespace hearts
