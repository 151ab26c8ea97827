#pragma once

#include "games/wordgamecore/Models.hpp"

#include "platform/foundation/QFString.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace wordgame {

// The result of one played day.
struct MatchWonStatistics {
    std::string matchId;
    std::vector<std::string> foundWords; // in row order
    std::vector<std::string> totalWords; // found or not, in row order
    wordgamecore::LevelType highestLevel = wordgamecore::LevelType::beginner;
    std::int64_t points = 0;
    std::int64_t hintsUsed = 0;
};

struct WordGameWeeklyStatistics {
    struct DayStatistics {
        struct notPlayed {
            std::int64_t totalWords = 0;
        };
        struct played {
            wordgamecore::LevelType highestLevel = wordgamecore::LevelType::beginner;
            std::int64_t foundWords = 0;
            std::int64_t totalWords = 0;
        };
        struct upcoming {};
        using Value = std::variant<notPlayed, played, upcoming>;

        std::int64_t dayNumber = 0;
        std::int64_t weekdayNumber = 1; // 1 Monday .. 7 Sunday
        Value value = upcoming{};

        // What the week table shows for the day.
        static platform::QFString valueText(const DayStatistics& day);
    };
    std::vector<DayStatistics> days; // Monday to Sunday
};

// The name and emoji of a level, as the week table writes them: "WordGame.Level.Legend", "🦄".
platform::QFString levelName(wordgamecore::LevelType level);
std::string_view levelEmoji(wordgamecore::LevelType level);

// The instant as the device writes a short date with the hour ("Jun 11, 1 AM" style).
std::string shortDateText(double unixSeconds);

} // namespace wordgame
