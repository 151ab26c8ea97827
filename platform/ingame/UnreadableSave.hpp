#pragma once

#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/ingame/GameMenuServices.hpp"

#include <cstdint>
#include <set>
#include <string>

namespace platform {

// Whether `slot` holds a save that `load` could not read (`loaded` is what it gave): such a
// save is the player's progress and no start may write over it.
template <typename Game>
bool isUnreadableSave(const AnyGameMenuSaveService<Game>& saves, const typename Game::SaveSlot& slot,
                      bool loaded) {
    return !loaded && saves.hasSave(slot);
}

// Whether an unreadable save in `slot` may hold the progress of the day `today`: it was written
// that day, or when it was written cannot be told. A daily start keeps such a save; one written
// on an earlier day holds an earlier day, which is never resumed anyway.
template <typename Game>
bool mayHoldDay(const AnyGameMenuSaveService<Game>& saves, const typename Game::SaveSlot& slot,
                std::int64_t today) {
    const auto written = saves.savedAt(slot);
    return !written || DailyPeriods::dayNumber(*written) >= today;
}

// The slots whose unreadable save has been told this run. Main loop only; tests clear it.
inline std::set<std::string>& toldUnreadableSaves() {
    static std::set<std::string> told;
    return told;
}

// Whether a game's menu tells the player now that the saved match in `slot` cannot be read: a
// save is there (its row is kept as it is) but it is not `readable`. True once a run for each
// game's slot, logged then, so that the player is told once and not at every showing of a menu.
// Main loop only.
template <typename Game>
bool tellOfUnreadableSave(const AnyGameMenuSaveService<Game>& saves, const typename Game::SaveSlot& slot,
                          bool readable) {
    if (readable)
        return false;
    if (!saves.hasSave(slot)) {
        // The whole file of saves was damaged and set aside: whatever was saved is told once,
        // by the first menu shown.
        if (!saves.savesSetAside() || !toldUnreadableSaves().insert("the saved games file").second)
            return false;
        loggerFor(LogCategory::sessionCache)
            .error("the saved games file was damaged and set aside; its saved games cannot be resumed");
        return true;
    }
    if (!toldUnreadableSaves().insert(slot.stateRestorationId()).second)
        return false;
    loggerFor(LogCategory::sessionCache)
        .error("the saved game " + slot.stateRestorationId() + " cannot be read; it is kept as it is");
    return true;
}

} // namespace platform
