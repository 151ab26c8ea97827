#include "games/chess/screens/ChessInGameUI.hpp"

#include "games/chess/screens/ChessButtonLayout.hpp"
#include "games/chess/screens/ChessScreens.hpp"
#include "games/chess/screens/ChessStatisticsUI.hpp"
#include "games/chess/session/Chess.hpp"

#include "host/ui/Component.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/menus/ForfeitableOptionsMenu.hpp"
#include "uicomponents/menus/InGameBarButton.hpp"

namespace chess {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Chess>;
using Event = platform::InGameUiEvent<Chess>;

} // namespace

View ChessIngameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return showPages(
        "ChessIngameUI", dependencies,
        [stack, dependencies](const ChessInGamePage::winscreen& p) -> View {
            auto send = dependencies->sendEvent;
            return ChessWinScreen(p.result, p.statistics,
                                  platform::leavingPage<Chess>(stack, send, Event{Event::didPressRestart{}}),
                                  platform::leavingPage<Chess>(stack, send, Event{Event::didPressQuit{}}));
        },
        [](const ChessInGamePage::pawnPromotion& p) -> View { return ChessPawnPromotionUI(p.send); },
        [stack, dependencies](const ChessInGamePage::statistics&) -> View {
            return ChessStatisticsUI(dependencies->appDatabase,
                                     [weak = std::weak_ptr<ChessPageStack>(stack)] {
                                         if (auto s = weak.lock())
                                             s->pop();
                                     });
        });
}

View ChessInGameOptionsUI::body(std::shared_ptr<Dependencies> dependencies, std::function<View(View)> menu) {
    auto send = dependencies->sendEvent;
    return ui::ForfeitableOptionsMenu({ChessMainMenu::titleImage(), std::move(menu),
                                       [serialize = dependencies->serialize] {
                                           return serialize && serialize().state.state.type == "inProgress";
                                       },
                                       [send] { send(Event{Event::didPressRestart{}}); },
                                       [send] { send(Event{Event::gameEvent{ChessInGameEvent::forfeit}}); },
                                       [send] { send(Event{Event::dismissMenu{}}); }, "chess"});
}

} // namespace chess
