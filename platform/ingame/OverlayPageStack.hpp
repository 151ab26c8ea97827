#pragma once

#include "platform/ingame/InGameUI.hpp"

#include <memory>
#include <utility>

namespace platform {

// A game's pages on the in-game overlay: the game's page stack, and the overlay asked to draw the
// game's page host (`Game::InGameUIType`, made from the stack) whenever a page is pushed. A game's
// overlay pages derive from it beside their pages interface. The overlay is held weakly: the
// session runner owns it and may let go of it first.
template <typename Game> class OverlayPageStack {
public:
    using PageHost = typename Game::InGameUIType;
    using Page = typename PageHost::Path;
    using Stack = typename decltype(PageHost::navigation)::element_type;

    explicit OverlayPageStack(std::shared_ptr<InGameUI<Game>> inGameUI) : inGameUI_(std::move(inGameUI)) {}

    const std::shared_ptr<Stack> stack = std::make_shared<Stack>();

protected:
    // Pushes the page and has the overlay draw the game's pages.
    void push(Page page) {
        stack->push(std::move(page));
        if (auto ui = inGameUI_.lock())
            ui->showInGameUi(PageHost{stack});
    }

    // Empties the stack (a restarted match finds no stale page under its next one); where a page
    // was up, takes the game's pages off the overlay.
    void closePages() {
        const bool hadPages = stack->current().has_value();
        stack->setStack({});
        if (hadPages)
            takeOffOverlay();
    }

    // Closes the overlay where it shows the game's pages; another screen on it (the menu, a
    // network error) stays.
    void takeOffOverlay() {
        auto ui = inGameUI_.lock();
        if (ui && ui->showing().template is<typename InGameUI<Game>::Showing::inGameUi>())
            ui->dismiss();
    }

private:
    std::weak_ptr<InGameUI<Game>> inGameUI_;
};

} // namespace platform
