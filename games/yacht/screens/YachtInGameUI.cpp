#include "games/yacht/screens/YachtInGameUI.hpp"

#include "games/yacht/screens/YachtStatisticsUI.hpp"
#include "games/yacht/screens/YachtWinScreen.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/ui/Component.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

namespace yacht {

using namespace host::ui;

View YachtIcon() {
    const auto pip = [] {
        return Circle().fill(host::Rgba::hex(0x1D1D1D)).frame(8, 8);
    };
    return ZStack({RoundedRectangle(8).fill(host::Rgba::white()).frame(40, 40),
                   VStack(HorizontalAlignment::center, 4,
                          {HStack(VerticalAlignment::center, 14, {pip(), pip()}), pip(),
                           HStack(VerticalAlignment::center, 14, {pip(), pip()})})})
        .frame(50, 50);
}

View YachtInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return showPages(
        "YachtInGameUI", dependencies,
        [stack, dependencies](const YachtInGamePage::winScreen& p) -> View {
            return YachtWinScreen(dependencies, p, stack);
        },
        [stack, dependencies](const YachtInGamePage::stats&) -> View {
            return YachtStatisticsUI(dependencies, stack);
        });
}

} // namespace yacht
