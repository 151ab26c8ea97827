#pragma once

#include "platform/analytics/Leaderboards.hpp"
#include "platform/contract/PlayerData.hpp"

#include "host/ui/UI.hpp"

#include <functional>
#include <vector>

namespace ui {

// The global rankings table of a daily result: ordinal rank, name and score per entry, sorted
// by rank (stable). An empty list shows the heading alone.
host::ui::View TopPlayersView(std::vector<platform::LeaderboardEntry> topPlayers);

} // namespace ui
