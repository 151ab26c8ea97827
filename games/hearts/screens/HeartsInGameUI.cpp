#include "games/hearts/screens/HeartsInGameUI.hpp"

#include "games/hearts/screens/HeartsStatsUI.hpp"
#include "games/hearts/screens/HeartsWinScreenUI.hpp"
#include "games/hearts/session/Hearts.hpp"

#include "host/ui/Component.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"

namespace hearts {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Hearts>;
using Event = platform::InGameUiEvent<Hearts>;

using platform::dismissingWhenEmpty;

} // namespace

View HeartsIcon() {
    return ZStack({RoundedRectangle(6).fill(host::Rgba::white()).frame(34, 46),
                   View(Text("\u2665").font(host::Font::system(30, host::FontWeight::bold)).foregroundColor(host::Rgba::hex(0xC5435B)))})
        .frame(50, 50);
}

View HeartsInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return Component("HeartsInGameUI", [stack, dependencies](Context& ctx) {
        if (!stack)
            return EmptyView();
        ctx.observe(stack);
        const auto page = stack->current();
        if (!page)
            return EmptyView();
        auto send = dependencies->sendEvent;
        View shown = std::visit(
            [&](const auto& p) -> View {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, HeartsInGamePage::winScreen>) {
                    HeartsWinScreenContent content{p.scoreLedgerRoundup, p.winnerSlots, p.players,
                                                   [send] { send(Event{Event::didPressQuit{}}); }};
                    return HeartsWinScreenUI(std::move(content));
                } else {
                    return HeartsStatsUI(dependencies, stack);
                }
            },
            page->value);
        return dismissingWhenEmpty(std::move(shown), stack, dependencies);
    });
}

} // namespace hearts
