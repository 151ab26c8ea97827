#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/rules/KlondikeMessages.hpp"
#include "games/klondike/rules/KlondikeSeedTables.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace klondike {

// Where a running game is saved: the daily challenge apart from everything else.
enum class KlondikeSaveSlot { autoSave, daily };

struct KlondikeSaveSlots {
    static constexpr KlondikeSaveSlot autoSave = KlondikeSaveSlot::autoSave;
    // "Klondike_autosave", "Klondike_daily".
    static std::string stateRestorationId(KlondikeSaveSlot slot);
    // `daily` exactly for the standard daily configuration.
    static KlondikeSaveSlot slotForConfiguration(const KlondikeGameConfiguration& configuration);
};

// The events of the in-game button bar.
enum class KlondikeInGameEvent { undo, showStatistics };

// The candidate deal seeds of a difficulty in a draw mode: the table (easy, medium, hard), the
// three tables joined (any), one fresh random seed (random), or the day's one seed from the
// one-card table of its weekday (daily, whatever the draw mode; negative days wrap around).
std::vector<std::int64_t> seedsFor(const KlondikeDifficulty& difficulty, KlondikeGameMode gameMode);

enum class KlondikeCreationCase { newGame, restart };

// A fresh match identifier and a seed drawn uniformly from seedsFor (0 when it is empty).
KlondikeCreateSessionMessageData makeCreationData(const KlondikeGameConfiguration& configuration,
                                                  KlondikeCreationCase creationCase);

} // namespace klondike
