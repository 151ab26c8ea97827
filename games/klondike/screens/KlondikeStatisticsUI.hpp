#pragma once

#include "games/klondike/screens/KlondikeInGamePage.hpp"

#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"

#include <memory>

namespace klondike {

// The player's custom games: a one-card and a three-card fold-out, each with its own figures.
host::ui::View KlondikeCustomStatisticsView(platform::AppDatabase appDatabase);
// The player's daily challenges, all days pooled.
host::ui::View KlondikeDailyStatisticsView(platform::AppDatabase appDatabase);

// The in-game statistics page: a bottom panel over the bar, the chosen statistics scrolling
// inside it (800 points at most), closed by popping the page stack. The figures are read afresh
// each time it is shown, on a worker.
host::ui::View KlondikeStatisticsUI(KlondikeStatisticsPath path,
                                    std::shared_ptr<KlondikePageStack> navigation,
                                    platform::AppDatabase appDatabase);

// Klondike's picture where the game's icon belongs: an ace of spades.
host::ui::View KlondikeIcon();

} // namespace klondike
