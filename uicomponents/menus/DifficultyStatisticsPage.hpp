#pragma once

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/LabelData.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Rows of a game's statistics page. A figure the database cannot give leaves its row out.
namespace StatisticsRows {
using Rows = std::vector<LabelDataInstance>;
// A count or average as a whole number.
void appendCount(Rows& rows, const platform::QFString& title, std::optional<std::int64_t> figure);
// A percentage (0 to 100) as a whole number with the language's percent sign ("45%", "45 %").
void appendPercentage(Rows& rows, const platform::QFString& title, std::optional<float> figure);
// The same percentage (0 to 100) as a whole number without the percent sign.
void appendPercentageNumber(Rows& rows, const platform::QFString& title, std::optional<float> figure);
// "Game.Difficulty.Easy", ".Medium" or ".Hard".
platform::QFString difficultyTitle(const platform::EmberwickAIConfiguration& difficulty);
} // namespace StatisticsRows

// What a two-player game against bots shows on its statistics page: the totals and, per bot
// difficulty, the matches against it. Each reader blocks on the database.
struct DifficultyStatisticsContent {
    platform::QFString title;
    // The game's statistics, for the line that tells of a result it could not record.
    platform::AppDatabase database;
    std::function<StatisticsRows::Rows()> totalsHeader;
    std::function<StatisticsRows::Rows()> totals;
    std::function<StatisticsRows::Rows(const platform::EmberwickAIConfiguration&)> difficultyHeader;
    std::function<StatisticsRows::Rows(const platform::EmberwickAIConfiguration&)> difficulty;
};

// The lifetime statistics in a bottom panel over the table: the title, the line that tells of a
// result not recorded (UnrecordedResultNotice), the totals, and a fold-out per bot difficulty, each block
// read afresh on a worker every time it appears. The panel's close chevron calls `close`.
host::ui::View DifficultyStatisticsPage(host::ui::View icon, DifficultyStatisticsContent content,
                                        std::function<void()> close, std::string accessibilityIdentifier);

} // namespace ui
