#pragma once

#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/OverlayPageStack.hpp"

#include <memory>

namespace platform {

// A game's pages interface as the in-game overlay shows it: each call pushes its page on the
// game's page stack and has the overlay draw the game's page host on that stack. The two calls
// every game answers alike are answered here: the statistics page (`StatisticsPage`, the page
// stack's case for it) and closing; a game's pages add the rest.
template <typename Game, typename Pages, typename StatisticsPage>
class OverlayGamePages : public Pages, public OverlayPageStack<Game> {
public:
    explicit OverlayGamePages(std::shared_ptr<InGameUI<Game>> inGameUI)
        : OverlayPageStack<Game>(std::move(inGameUI)) {}

    void showStatistics() override { this->push({StatisticsPage{}}); }
    // Empties the stack (a restarted match finds no stale page under its next one) and takes
    // the game's page off the table.
    void close() override { this->closePages(); }
};

} // namespace platform
