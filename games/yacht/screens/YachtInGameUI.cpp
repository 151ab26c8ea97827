#include "games/yacht/screens/YachtInGameUI.hpp"

#include "games/yacht/screens/YachtStatsUI.hpp"
#include "games/yacht/screens/YachtWinScreen.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Component.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

namespace yacht {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Yacht>;
using Event = platform::InGameUiEvent<Yacht>;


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
    return platform::pageStackHost("YachtInGameUI", stack, dependencies, [stack, dependencies](const auto& page) {
        return std::visit(platform::overloaded{[&](const YachtInGamePage::winScreen& p) -> View {
                                                   return YachtWinScreen(dependencies, p, stack);
                                               },
                                               [&](const auto&) -> View { return YachtStatsUI(dependencies, stack); }},
                          page.value);
    });
}

} // namespace yacht
