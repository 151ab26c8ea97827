#include "games/chess/screens/ChessInGameUI.hpp"

#include "games/chess/screens/ChessButtonLayout.hpp"
#include "games/chess/screens/ChessScreens.hpp"
#include "games/chess/screens/ChessStatsUI.hpp"
#include "games/chess/session/Chess.hpp"

#include "host/ui/Component.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace chess {

using namespace host::ui;

using ui::menulook::tr;

namespace {

using Dependencies = platform::InGameUIDependencies<Chess>;
using Event = platform::InGameUiEvent<Chess>;

using platform::dismissingWhenEmpty;

} // namespace

View ChessIngameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return Component("ChessIngameUI", [stack, dependencies](Context& ctx) {
        if (!stack)
            return EmptyView();
        ctx.observe(stack);
        const auto page = stack->current();
        if (!page)
            return EmptyView();
        auto send = dependencies->sendEvent;
        std::weak_ptr<ChessPageStack> weak = stack;
        View shown = std::visit(
            [&](const auto& p) -> View {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, ChessInGamePage::winscreen>) {
                    auto leaveWith = [weak, send](Event event) {
                        return [weak, send, event] {
                            if (auto s = weak.lock())
                                s->popWithoutAnimation();
                            send(event);
                        };
                    };
                    return ChessWinScreen(p.result, p.statistics, leaveWith(Event{Event::didPressRestart{}}),
                                          leaveWith(Event{Event::didPressQuit{}}));
                } else if constexpr (std::is_same_v<T, ChessInGamePage::pawnPromotion>) {
                    return ChessPawnPromotionUI(p.send);
                } else {
                    return ChessStatsUI(dependencies->appDatabase, [weak] {
                        if (auto s = weak.lock())
                            s->pop();
                    });
                }
            },
            page->value);
        return dismissingWhenEmpty(std::move(shown), stack, dependencies);
    });
}

View ChessInGameOptionsButtons(std::shared_ptr<Dependencies> dependencies) {
    return Component("ChessInGameOptionsButtons", [dependencies](Context& ctx) {
        auto confirming = ctx.state(false);
        auto send = dependencies->sendEvent;
        using namespace ui::menulook;
        if (*confirming) {
            // The question in place of the menu's buttons: give up, or go back to the menu.
            return VStack(HorizontalAlignment::center, 10,
                          {Text(tr("Menu.InGame.ForfeitAskConfirmation"))
                               .multilineTextAlignment(host::TextAlignment::center)
                               .foregroundColor(host::Rgba::white())
                               .padding(Edges(Edge::leading) | Edge::trailing, 16),
                           MenuButton(tr("Menu.Pause.ForfeitButtonLabel"),
                                      [send, confirming] {
                                          send(Event{Event::gameEvent{ChessInGameEvent::forfeit}});
                                          confirming.set(false);
                                          send(Event{Event::dismissMenu{}});
                                      },
                                      true, "chess.forfeit.confirm"),
                           MenuButton(tr("Menu.Cancel"), [confirming] { confirming.set(false); },
                                      false, "chess.forfeit.cancel")})
                .accessibilityIdentifier("chess.forfeit");
        }
        auto serialize = dependencies->serialize;
        return VStack(HorizontalAlignment::center, 10,
                      {MenuButton(tr("Menu.Pause.RestartButtonLabel"), [send] { send(Event{Event::didPressRestart{}}); },
                                  true, "ingame.restart"),
                       MenuButton(tr("Menu.Pause.ForfeitButtonLabel"),
                                  [send, serialize, confirming] {
                                      // A match that is over has nothing left to give up.
                                      if (serialize && serialize().state.state.type == "inProgress")
                                          confirming.set(true);
                                      else
                                          send(Event{Event::dismissMenu{}});
                                  },
                                  true, "chess.forfeit.ask")});
    });
}

View ChessInGameOptionsUI::buttons(std::shared_ptr<Dependencies> dependencies) {
    return ChessInGameOptionsButtons(std::move(dependencies));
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
