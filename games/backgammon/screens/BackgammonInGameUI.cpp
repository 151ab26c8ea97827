#include "games/backgammon/screens/BackgammonInGameUI.hpp"

#include "games/backgammon/screens/BackgammonAssets.hpp"
#include "games/backgammon/screens/BackgammonDoublingPanel.hpp"
#include "games/backgammon/screens/BackgammonStatisticsView.hpp"
#include "games/backgammon/screens/BackgammonWinScreenUI.hpp"
#include "games/backgammon/session/Backgammon.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

namespace backgammon {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Backgammon>;
using Event = platform::InGameUiEvent<Backgammon>;

// Sends `dismissMenu` once the page has gone and no page is left under it, so the overlay does
// not keep an empty sheet over the table.
View dismissingWhenEmpty(View page, const std::shared_ptr<BackgammonPageStack>& navigation,
                         const std::shared_ptr<Dependencies>& dependencies)
{
    std::weak_ptr<BackgammonPageStack> weak = navigation;
    auto send = dependencies->sendEvent;
    return page.onDisappear([weak, send] {
        auto stack = weak.lock();
        if (stack && !stack->current()) {
            send(Event{Event::dismissMenu{}});
        }
    });
}

} // namespace

View BackgammonIcon()
{
    return BackgammonAssets::icon.image().resizable().scaledToFit().frame(50, 50);
}

View BackgammonInGameUI::body(std::shared_ptr<Dependencies> dependencies) const
{
    auto stack = navigation;
    return Component("BackgammonInGameUI", [stack, dependencies](Context& ctx) {
        if (!stack || !dependencies) {
            return EmptyView();
        }
        ctx.observe(stack);
        const auto page = stack->current();
        if (!page) {
            return EmptyView();
        }
        auto send = dependencies->sendEvent;
        View shown = std::visit(
            [&](const auto& p) -> View {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, BackgammonInGamePath::doublingPanel>) {
                    return BackgammonDoublingPanel(p._0, stack);
                } else if constexpr (std::is_same_v<T, BackgammonInGamePath::winScreen>) {
                    BackgammonWinScreenContent content;
                    content.backgammonGameResults = p.rounds;
                    content.players = p.players;
                    content.navigation = stack;
                    content.didPressRestart = [send] { send(Event{Event::didPressRestart{}}); };
                    content.didPressQuit = [send] { send(Event{Event::didPressQuit{}}); };
                    return BackgammonWinScreenUI(std::move(content));
                } else {
                    // The cube's use does not change what the page shows.
                    return BackgammonStatisticsView(dependencies->appDatabase, stack);
                }
            },
            page->value);
        return dismissingWhenEmpty(std::move(shown), stack, dependencies);
    });
}

} // namespace backgammon
