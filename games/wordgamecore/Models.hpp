#pragma once

// The rules engine's small values: levels, endings, panels, rejection reasons and buttons.

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace wordgamecore {

enum class LevelType { beginner, goodStart, movingUp, good, solid, nice, great, amazing, genius };
inline constexpr std::array<LevelType, 9> allLevelTypes{
    LevelType::beginner, LevelType::goodStart, LevelType::movingUp, LevelType::good,  LevelType::solid,
    LevelType::nice,     LevelType::great,     LevelType::amazing,  LevelType::genius};
HOST_CODABLE_CASES(LevelType, beginner, goodStart, movingUp, good, solid, nice, great, amazing, genius)

inline std::int64_t ordinal(LevelType type) {
    return static_cast<std::int64_t>(type);
}
// The level type of an ordinal written by this program; any other value is a programming
// error and ends the program with "can not convert int <n> to LevelType".
LevelType levelTypeFromInt(std::int64_t value);
// The same for values read from outside (a statistics row): nothing when out of range.
std::optional<LevelType> levelTypeIfValid(std::int64_t value);

struct Level {
    LevelType type = LevelType::beginner;
    std::int64_t minimumScore = 0;
    friend bool operator==(const Level&, const Level&) = default;
};
HOST_CODABLE(Level, type, minimumScore)

// Pairs the i-th type with the i-th score, as far as the shorter list goes.
std::vector<Level> pairedLevels(const std::vector<std::int64_t>& minimumScores,
                                const std::vector<LevelType>& types);
// The nine levels of a puzzle whose words total `total` points: level j needs (j/8)^2 * total.
std::vector<Level> levelsForTotal(std::int64_t total);

enum class EndingReason { foundAllWords, timeOver };
HOST_CODABLE_CASES(EndingReason, foundAllWords, timeOver)

// The panel cases live outside Panel so that Panel's variant is default-constructible.
struct PanelConfirmHint {
    std::int64_t availableHints = 0;
    friend bool operator==(const PanelConfirmHint&, const PanelConfirmHint&) = default;
};
struct PanelWeeklyStatistics {
    friend bool operator==(const PanelWeeklyStatistics&, const PanelWeeklyStatistics&) = default;
};

struct Panel {
    using confirmHint = PanelConfirmHint;
    using weeklyStatistics = PanelWeeklyStatistics;
    std::variant<confirmHint, weeklyStatistics> value;
    friend bool operator==(const Panel&, const Panel&) = default;
};
HOST_CODABLE(PanelConfirmHint, availableHints)
HOST_CODABLE_VARIANT(Panel, value, confirmHint, weeklyStatistics)

enum class InvalidWordReason { tooShort, doesNotHaveRequiredLetters, invalidWord, alreadySubmitted };

enum class WordGameButton { submit, erase };

} // namespace wordgamecore
