#include "games/chess/screens/ChessInGameUI.hpp"

#include "games/chess/screens/ChessButtonLayout.hpp"
#include "games/chess/screens/ChessScreens.hpp"
#include "games/chess/screens/ChessStatsUI.hpp"
#include "games/chess/session/Chess.hpp"

#include "host/ui/Component.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/menus/ForfeitableOptionsMenu.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace chess {

using namespace host::ui;

using ui::menulook::tr;

namespace {

using Dependencies = platform::InGameUIDependencies<Chess>;
using Event = platform::InGameUiEvent<Chess>;


} // namespace

View ChessIngameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return platform::pageStackHost("ChessIngameUI", stack, dependencies, [stack, dependencies](const auto& page) {
        auto send = dependencies->sendEvent;
        return std::visit(
            platform::overloaded{
                [&](const ChessInGamePage::winscreen& p) -> View {
                    return ChessWinScreen(p.result, p.statistics,
                                          platform::leavingPage<Chess>(stack, send, Event{Event::didPressRestart{}}),
                                          platform::leavingPage<Chess>(stack, send, Event{Event::didPressQuit{}}));
                },
                [&](const ChessInGamePage::pawnPromotion& p) -> View { return ChessPawnPromotionUI(p.send); },
                [&](const auto&) -> View {
                    return ChessStatsUI(dependencies->appDatabase, [weak = std::weak_ptr<ChessPageStack>(stack)] {
                        if (auto s = weak.lock())
                            s->pop();
                    });
                }},
            page.value);
    });
}

View ChessInGameOptionsUI::body(std::shared_ptr<Dependencies> dependencies, std::function<View(View)> menu) {
    auto send = dependencies->sendEvent;
    return ui::ForfeitableOptionsMenu({ChessMainMenu::titleImage(),
                                       std::move(menu),
                                       [serialize = dependencies->serialize] { return serialize && serialize().state.state.type == "inProgress"; },
                                       [send] { send(Event{Event::didPressRestart{}}); },
                                       [send] { send(Event{Event::gameEvent{ChessInGameEvent::forfeit}}); },
                                       [send] { send(Event{Event::dismissMenu{}}); },
                                       "chess"});
}

View ChessStatsButton(std::shared_ptr<Dependencies> dependencies) {
    auto send = dependencies->sendEvent;
    return VStack(HorizontalAlignment::center, 4,
                  {ui::menulook::RoundIconButton(
                       "chart.bar.fill", [send] { send(Event{Event::gameEvent{ChessInGameEvent::stats}}); }, "chess.stats"),
                   Text(tr("Menu.Stats"))
                       .font(host::Font::system(12, host::FontWeight::semibold))
                       .foregroundColor(ui::menulook::cream())
                       .textCaseUppercase()});
}

std::vector<View> ChessButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Chess>> controller,
                                             std::shared_ptr<Dependencies> dependencies) {
    const bool disabled = controller && controller->isDisabled(CustomButtonType::stats);
    return {ChessStatsButton(std::move(dependencies)).disabled(disabled)};
}

} // namespace chess
