#pragma once

#include "games/wordgame/rules/Language.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "uicomponents/LabelData.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace wordgame {

struct WordGame;

// The figures of the statistics screen for one language, read from the statistics database.
struct WordGameStatisticsFigures {
    using Rows = std::vector<ui::LabelDataInstance>;
    // One row per day, Monday to Sunday: the weekday and what the day holds.
    std::optional<Rows> thisWeek;
    std::optional<Rows> lastWeek;
    // Games played, the current streak and the longest one: each only when it could be read.
    Rows header;
    // Always five: the longest word ("-" without one), the puzzles ended at the three highest
    // levels (0 when unreadable), and the words found in every language.
    Rows highlights;

    // Blocks on the database: run it on a worker. Every part, in the order the screen reads them.
    static WordGameStatisticsFigures load(const platform::AppDatabase& database, Language language,
                                          std::int64_t today);
    // The parts one at a time, each into its own fields.
    static void loadThisWeek(WordGameStatisticsFigures& figures, const platform::AppDatabase& database,
                             Language language, std::int64_t today);
    static void loadLastWeek(WordGameStatisticsFigures& figures, const platform::AppDatabase& database,
                             Language language, std::int64_t today);
    static void loadHeader(WordGameStatisticsFigures& figures, const platform::AppDatabase& database,
                           Language language, std::int64_t today);
    static void loadHighlights(WordGameStatisticsFigures& figures, const platform::AppDatabase& database,
                               Language language, std::int64_t today);
};

// The statistics screen over the typewriter: a bottom panel with the title, a band of header
// figures, the highlights and two folding week tables. Its figures are read anew each time it
// appears; its dismiss chevron sends `dismissMenu`.
host::ui::View WordGameStatisticsUI(platform::AppDatabase database, Language language,
                                    std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies);

} // namespace wordgame
