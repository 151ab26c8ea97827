#include "games/yacht/screens/YachtInGameUI.hpp"

#include "games/yacht/screens/YachtStatsUI.hpp"
#include "games/yacht/screens/YachtWinScreen.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Component.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

namespace yacht {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Yacht>;
using Event = platform::InGameUiEvent<Yacht>;

using platform::dismissingWhenEmpty;

} // namespace

View YachtIcon() {
    const auto pip = [] { return Circle().fill(host::Rgba::hex(0x1D1D1D)).frame(8, 8); };
    return ZStack({RoundedRectangle(8).fill(host::Rgba::white()).frame(40, 40),
                   VStack(HorizontalAlignment::center, 4,
                          {HStack(VerticalAlignment::center, 14, {pip(), pip()}), pip(),
                           HStack(VerticalAlignment::center, 14, {pip(), pip()})})})
        .frame(50, 50);
}

View YachtInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return Component("YachtInGameUI", [stack, dependencies](Context& ctx) {
        if (!stack)
            return EmptyView();
        ctx.observe(stack);
        const auto page = stack->current();
        if (!page)
            return EmptyView();
        View shown = std::visit(
            [&](const auto& p) -> View {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, YachtInGamePage::winScreen>)
                    return YachtWinScreen(dependencies, p, stack);
                else
                    return YachtStatsUI(dependencies, stack);
            },
            page->value);
        return dismissingWhenEmpty(std::move(shown), stack, dependencies);
    });
}

} // namespace yacht
