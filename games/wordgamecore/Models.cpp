/*
 * Converts ordinals to level types and a puzzle's total to its level list. levelTypeFromInt relies
 * on levelTypeIfValid and ends the program where that gives nothing. levelsForTotal computes one
 * threshold per level type and has pairedLevels join them.
 */
#include "games/wordgamecore/Models.hpp"

#include "platform/foundation/FatalError.hpp"

#include <cmath>
#include <string>

namespace wordgamecore {

LevelType levelTypeFromInt(std::int64_t value) {
    if (auto type = levelTypeIfValid(value))
        return *type;
    platform::fatalError("can not convert int " + std::to_string(value) + " to LevelType");
}

std::optional<LevelType> levelTypeIfValid(std::int64_t value) {
    if (value < 0 || value >= static_cast<std::int64_t>(allLevelTypes.size()))
        return std::nullopt;
    return allLevelTypes[static_cast<std::size_t>(value)];
}

std::vector<Level> pairedLevels(const std::vector<std::int64_t>& minimumScores,
                                const std::vector<LevelType>& types) {
    std::vector<Level> levels;
    for (std::size_t i = 0; i < minimumScores.size() && i < types.size(); ++i)
        levels.push_back({types[i], minimumScores[i]});
    return levels;
}

std::vector<Level> levelsForTotal(std::int64_t total) {
    const std::size_t n = allLevelTypes.size();
    std::vector<std::int64_t> thresholds;
    for (std::size_t j = 0; j < n; ++j) {
        double q = static_cast<double>(j) / static_cast<double>(n - 1);
        // Squaring widens the steps towards the top: for a total of 100, j = 1 gives 1.5625, cut
        // to 1, j = 4 gives 25 and j = 8 gives 100.
        q = q * q;
        const double x = static_cast<double>(total) * q;
        const double truncated = std::trunc(x);
        // Must precede the cast, which is undefined for doubles outside the int64 range; 9.2e18
        // lies just inside it.
        if (!std::isfinite(x) || truncated < -9.2e18 || truncated > 9.2e18)
            platform::fatalError("level threshold does not fit an integer");
        thresholds.push_back(static_cast<std::int64_t>(truncated));
    }
    return pairedLevels(thresholds, std::vector<LevelType>(allLevelTypes.begin(), allLevelTypes.end()));
}

} // namespace wordgamecore
