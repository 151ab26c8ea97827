#pragma once

#include "games/reversi/screens/ReversiInGameUI.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"

#include <memory>
#include <vector>

namespace reversi {

// The rows of the statistics page, read from the statistics database one query after another.
// A figure the database cannot answer leaves its row out; the order of the rows never changes.
namespace ReversiStatisticsRows {
// Matches played, over all finished matches.
std::vector<ui::LabelDataInstance> totalsHeader(const platform::AppDatabase& database);
// Won, drawn, win percentage, average discs and average flips.
std::vector<ui::LabelDataInstance> totalsBase(const platform::AppDatabase& database);
// The same split by the bot played against.
std::vector<ui::LabelDataInstance> difficultyHeader(const platform::AppDatabase& database,
                                                    const platform::EmberwickAIConfiguration& difficulty);
std::vector<ui::LabelDataInstance> difficultyBase(const platform::AppDatabase& database,
                                                  const platform::EmberwickAIConfiguration& difficulty);
} // namespace ReversiStatisticsRows

// The lifetime statistics of this device's player, a page of the in-game page stack: the
// totals, then one closed section per bot difficulty. The figures are read anew each time a
// section comes on screen; the panel's chevron pops the page.
host::ui::View ReversiStatisticsUI(std::shared_ptr<ReversiPageStack> navigation, platform::AppDatabase appDatabase);

} // namespace reversi
