#pragma once

#include "games/yacht/screens/YachtInGameUI.hpp"

#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"

#include <memory>
#include <vector>

namespace yacht {

// The local player's figures over completed matches, read afresh. A figure the database cannot
// give (no connection, a failed read, no value) leaves its row out; the others keep their order.
// The header band: games played and won, average score.
std::vector<ui::LabelDataInstance> yachtHeaderStats(const platform::AppDatabase& database);
// The list: played, won, win percentage, highest, average, lowest and summed totals, and how
// often four of a kind, the small and big straights and a yacht were scored.
std::vector<ui::LabelDataInstance> yachtAllStats(const platform::AppDatabase& database);

// The statistics page: a bottom panel with both lists; its chevron pops the page.
host::ui::View YachtStatisticsUI(std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies,
                                 std::shared_ptr<YachtPageStack> navigation);

} // namespace yacht
