#pragma once

#include "games/wordgame/screens/HintReminders.hpp"

#include "host/json/Date.hpp"
#include "host/ui/View.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace wordgame {

struct WordGame;

// The hint panel, shown while the puzzle asks to confirm a hint: a bottom panel listing the
// hints (used, available, or the hour they unlock), what a hint does, and one button for the
// next unused hint. Its dismiss chevron sends `dismissMenu`.
struct WordGameHintPanelContent {
    std::vector<host::Date> hintRevealTimes;
    std::int64_t availableHints = 0;
    std::int64_t usedHints = 0;
};
host::ui::View WordGameHintPanel(WordGameHintPanelContent content,
                                 std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies);

// The button for the next hint: uses it once unlocked, else sets up or takes back a reminder
// for its time. Its face follows the clock (it wakes at `nextHintTime`) and the reminders.
host::ui::View WordGameUseHintButton(host::Date nextHintTime,
                                     std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies);

} // namespace wordgame
