#pragma once

#include "platform/foundation/Overloaded.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "platform/ingame/InGameUiEvent.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/NavigationModels.hpp"

#include "host/ui/View.hpp"

#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace ui {

// The page host a game's instance shows on the in-game overlay (the game type's `InGameUIType`):
// the top page of the game's page stack over the table, or nothing. A game's host derives from
// it, names its pages (`Page`, a struct holding a variant of one struct per page) and draws them
// in `body` with `showPages`. A page that leaves the screen while the stack has become empty
// sends `dismissMenu`, so closing the last page also closes the overlay's sheet; a page covered
// by a newer one, or popped to one beneath, sends nothing.
template <typename G, typename Page> struct InGamePageHost {
    using Game = G;
    using Path = Page;
    using Dependencies = platform::InGameUIDependencies<G>;
    using Event = platform::InGameUiEvent<G>;

    std::shared_ptr<StackNavigation<Page>> navigation;

    // The top page, drawn by the one of `draw` (a function a kind of page) that takes its case;
    // nothing without a stack, dependencies or page. `name` names the view for tests.
    template <typename... Draw>
    host::ui::View showPages(std::string name, std::shared_ptr<Dependencies> dependencies,
                             Draw... draw) const {
        return platform::pageStackHost(std::move(name), navigation, std::move(dependencies),
                                       [drawPage = platform::overloaded{std::move(draw)...}](
                                           const Page& page) { return std::visit(drawPage, page.value); });
    }
};

} // namespace ui
