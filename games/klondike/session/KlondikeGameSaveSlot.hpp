#pragma once

#include "games/klondike/rules/KlondikeSeeds.hpp"

#include <string>

namespace klondike {

struct Klondike;

// Where a running match is saved, as the engine asks for it: the daily challenge apart from
// every other match.
struct KlondikeGameSaveSlot {
    using Game = Klondike;

    KlondikeSaveSlot slot = KlondikeSaveSlot::autoSave;

    static KlondikeGameSaveSlot autoSave() { return {}; }
    static KlondikeGameSaveSlot slotForConfiguration(const KlondikeGameConfiguration& configuration) {
        return {KlondikeSaveSlots::slotForConfiguration(configuration)};
    }
    // "Klondike_autosave", "Klondike_daily".
    std::string stateRestorationId() const { return KlondikeSaveSlots::stateRestorationId(slot); }
    std::string description() const { return slot == KlondikeSaveSlot::daily ? "daily" : "autoSave"; }
    friend bool operator==(const KlondikeGameSaveSlot&, const KlondikeGameSaveSlot&) = default;
};

} // namespace klondike
