#pragma once

#include "games/seabattle/screens/SeaBattleInGameUI.hpp"

#include "host/async/Task.hpp"
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "uicomponents/LabelData.hpp"

#include <memory>
#include <vector>

namespace seabattle {

// The local player's sea battle record: matches played (the header card), won, the win and hit
// percentages and the per-match means, then one fold-out per bot difficulty. Every figure is a
// query over "seaBattleMatches"; a query that answers nothing leaves its row out, a 0 shows.
// The panel's chevron pops the page.
struct SeaBattleStatisticsUI {
    std::shared_ptr<SeaBattlePageStack> navigation;
    platform::AppDatabase appDatabase;

    host::ui::View body() const;

    // The rows of the four blocks, each query awaited after the one before.
    static host::Task<std::vector<ui::LabelDataInstance>> totalHeaderRows(platform::AppDatabase database);
    static host::Task<std::vector<ui::LabelDataInstance>> totalRows(platform::AppDatabase database);
    static host::Task<std::vector<ui::LabelDataInstance>>
    difficultyHeaderRows(platform::AppDatabase database, platform::EmberwickAIConfiguration difficulty);
    static host::Task<std::vector<ui::LabelDataInstance>>
    difficultyRows(platform::AppDatabase database, platform::EmberwickAIConfiguration difficulty);
};

} // namespace seabattle
