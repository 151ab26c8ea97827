#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/screens/KlondikeScreens.hpp"
#include "games/klondike/session/Klondike.hpp"
#include "games/klondike/session/KlondikePages.hpp"

#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/OverlayPageStack.hpp"

#include <memory>

namespace klondike {

// The controller's pages as the in-game overlay shows them: each call pushes its page on the
// match's page stack and has the overlay draw `KlondikeInGameUI` on that stack. The statistics
// page shows the daily challenges' figures in a daily challenge, the custom games' otherwise.
class KlondikeOverlayPages final : public KlondikePages, public platform::OverlayPageStack<Klondike> {
public:
    KlondikeOverlayPages(std::shared_ptr<platform::InGameUI<Klondike>> inGameUI,
                         KlondikeGameConfiguration configuration)
        : OverlayPageStack(std::move(inGameUI)), configuration_(std::move(configuration)) {}

    void showWin(const KlondikeStatistics& statistics, std::optional<std::int64_t> points) override;
    void showStatistics() override;
    // Empties the stack and takes the game's page off the table.
    void close() override;

private:
    KlondikeGameConfiguration configuration_;
};

} // namespace klondike
