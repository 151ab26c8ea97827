#pragma once

#include "platform/foundation/Logging.hpp"
#include "platform/ingame/GameMenuServices.hpp"

#include <set>
#include <string>

namespace platform {

// Whether a game's menu tells the player now that the saved match in `slot` cannot be read: a
// save is there (its row is kept as it is) but it is not `readable`. True once a run for each
// game's slot, logged then, so that the player is told once and not at every showing of a menu.
// Main loop only.
template <typename Game>
bool tellOfUnreadableSave(const AnyGameMenuSaveService<Game>& saves, const typename Game::SaveSlot& slot,
                          bool readable) {
    if (readable || !saves.hasSave(slot))
        return false;
    static std::set<std::string> told;
    if (!told.insert(slot.stateRestorationId()).second)
        return false;
    loggerFor(LogCategory::sessionCache)
        .error("the saved game " + slot.stateRestorationId() + " cannot be read; it is kept as it is");
    return true;
}

} // namespace platform
