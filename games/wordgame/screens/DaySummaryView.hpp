#pragma once

#include "games/wordgame/rules/Language.hpp"
#include "games/wordgame/stats/WordGameWeeklyStatistics.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace wordgame {

// The answer of one day's puzzle in one language: its words sorted shorter first, its letters,
// and, once the player's result of that day has been read, the level reached, how many words
// were found and which (found words as written, missed ones in light red).
struct DaySummary {
    std::int64_t dayNumber = 0;
    Language language = Language::americanEnglish;
    std::vector<std::string> allWords;
    std::vector<std::string> mustUseLetters;
    std::vector<std::string> normalLetters;

    // The puzzle of the day, or why the puzzle database cannot give it.
    static std::variant<DaySummary, std::string> read(Language language, std::int64_t dayNumber);
    // The puzzle of the day; nothing (logged) when the puzzle database cannot be read.
    static std::optional<DaySummary> of(Language language, std::int64_t dayNumber);
    // Shorter words first, then in text order.
    static std::vector<std::string> sorted(std::vector<std::string> words);
};

struct DaySummaryResult {
    wordgamecore::LevelType highestLevel = wordgamecore::LevelType::beginner;
    std::int64_t foundWordsCount = 0;
    // For each of the summary's words: whether it was missed (found words compare without case).
    std::vector<bool> missed;

    // The stored match of the day, or nothing (no database, a failed read, no match).
    static std::optional<DaySummaryResult> read(const platform::AppDatabase& database,
                                                const DaySummary& summary);
    // "<level> <emoji> <n of m words found>".
    std::string levelLine(std::int64_t totalWords) const;
};

// The summary as the main menu's answer page shows it; reads the result when it appears.
host::ui::View DaySummaryView(std::int64_t dayNumber, Language language, platform::AppDatabase database);

} // namespace wordgame
