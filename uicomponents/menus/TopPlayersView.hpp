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

// Shows a loading text until the photo of a player is known, then the caller's content. The
// loader answers once (with or without bytes); a view that left the screen ignores a late answer.
host::ui::View WaitForIconDataView(std::function<host::Task<platform::GameCenterIconData>()> loadIcon,
                                   std::function<host::ui::View(const platform::GameCenterIconData&)> content);

} // namespace ui
