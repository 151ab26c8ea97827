#pragma once

#include "games/hearts/screens/HeartsInGameUI.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"

#include <memory>
#include <vector>

namespace hearts {

// The local player's lifetime figures, read afresh from the statistics database. A figure the
// database cannot give (no connection, a failed read, no data for an average or a rate) leaves
// its row out; the others keep their order.
// The header band: games won, win percentage, average score.
std::vector<ui::LabelDataInstance> heartsHeaderStats(const platform::AppDatabase& database);
// The full list: games played and won, win percentage, the four placements, shot moons, lowest,
// average and highest score, rounds played and won, hands taken.
std::vector<ui::LabelDataInstance> heartsAllStats(const platform::AppDatabase& database);

// The statistics page: a bottom panel with both lists; its chevron pops the page.
host::ui::View HeartsStatisticsUI(std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies,
                                  std::shared_ptr<HeartsPageStack> navigation);

} // namespace hearts
