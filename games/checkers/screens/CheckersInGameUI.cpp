#include "games/checkers/screens/CheckersInGameUI.hpp"

#include "games/checkers/screens/CheckersScreens.hpp"
#include "games/checkers/screens/CheckersStatisticsUI.hpp"
#include "games/checkers/screens/CheckersWinScreen.hpp"
#include "games/checkers/session/Checkers.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace checkers {

using namespace host::ui;

using ui::menulook::tr;

namespace {

using Dependencies = platform::InGameUIDependencies<Checkers>;
using Event = platform::InGameUiEvent<Checkers>;

// Whether the running match can still be given up: it has no forced ending and its moves have
// not ended it either. A record that does not replay counts as open: the instance refuses a
// forfeit it cannot apply.
bool matchIsOpen(const Dependencies& dependencies) {
    if (!dependencies.serialize)
        return true;
    const auto data = dependencies.serialize();
    const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&data.value);
    if (!running)
        return true;
    if (running->state.endingReason != CheckersForcedEndingReason::none)
        return false;
    const auto state = CheckersGameState::fromStateData(dependencies.gameConfiguration, running->state);
    return !state || !state->isOver();
}

} // namespace

View CheckersIcon(double size) {
    auto man = [size](host::Rgba fill, host::Rgba rim) {
        const double d = size * 0.56;
        return ZStack(Alignment::center(), {Circle().fill(fill), Circle().stroke(rim, size * 0.05).padding(size * 0.09)})
            .frame(d, d);
    };
    return ZStack(Alignment::center(),
                  {man(host::Rgba::hex(0xF2E8D5), host::Rgba::hex(0xB9A98C)).offset(size * 0.12, size * 0.1),
                   man(host::Rgba::hex(0xB3261E), host::Rgba::hex(0x6E1510)).offset(-size * 0.1, -size * 0.1)})
        .frame(size, size);
}

View CheckersIngameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    auto stack = navigation;
    return Component("CheckersIngameUI", [stack, dependencies](Context& ctx) {
        if (!stack)
            return EmptyView();
        ctx.observe(stack);
        const auto page = stack->current();
        if (!page)
            return EmptyView();
        View shown = std::visit(
            [&](const auto& p) -> View {
                using T = std::decay_t<decltype(p)>;
                if constexpr (std::is_same_v<T, CheckersInGamePage::winscreen>) {
                    return CheckersWinScreen(CheckersWinScreenContent::make(p.winnerPlayers, p.players, p.statistics),
                                             stack, dependencies->sendEvent);
                } else {
                    return CheckersStatisticsUI(stack, dependencies->appDatabase);
                }
            },
            page->value);
        return platform::dismissingWhenEmpty(std::move(shown), stack, dependencies);
    });
}

View CheckersInGameOptionsButtons(std::shared_ptr<Dependencies> dependencies) {
    return Component("CheckersInGameOptionsButtons", [dependencies](Context& ctx) {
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
                                          send(Event{Event::gameEvent{CheckersInGameEvent::forfeit}});
                                          confirming.set(false);
                                          send(Event{Event::dismissMenu{}});
                                      },
                                      true, "checkers.forfeit.confirm"),
                           MenuButton(tr("Menu.Cancel"), [confirming] { confirming.set(false); },
                                      false, "checkers.forfeit.cancel")})
                .accessibilityIdentifier("checkers.forfeit");
        }
        return VStack(HorizontalAlignment::center, 10,
                      {MenuButton(tr("Menu.Pause.RestartButtonLabel"), [send] { send(Event{Event::didPressRestart{}}); },
                                  true, "ingame.restart"),
                       MenuButton(tr("Menu.Pause.ForfeitButtonLabel"),
                                  [send, dependencies, confirming] {
                                      // A match that is over has nothing left to give up.
                                      if (matchIsOpen(*dependencies))
                                          confirming.set(true);
                                      else
                                          send(Event{Event::dismissMenu{}});
                                  },
                                  true, "checkers.forfeit.ask")});
    });
}

View CheckersInGameOptionsUI::buttons(std::shared_ptr<Dependencies> dependencies) {
    return CheckersInGameOptionsButtons(std::move(dependencies));
}

View CheckersStatsButton(std::shared_ptr<Dependencies> dependencies) {
    auto send = dependencies->sendEvent;
    return VStack(HorizontalAlignment::center, 4,
                  {ui::menulook::RoundIconButton(
                       "chart.bar.fill", [send] { send(Event{Event::gameEvent{CheckersInGameEvent::showStatistics}}); },
                       "checkers.stats"),
                   Text(tr("Menu.Stats"))
                       .font(host::Font::system(12, host::FontWeight::semibold))
                       .foregroundColor(ui::menulook::cream())
                       .textCaseUppercase()});
}

std::vector<View> CheckersButtonLayout::buttons(std::shared_ptr<platform::GameButtonController<Checkers>> controller,
                                                std::shared_ptr<Dependencies> dependencies) {
    const bool disabled = controller && controller->isDisabled(CustomButtonType::stats);
    return {CheckersStatsButton(std::move(dependencies)).disabled(disabled)};
}

} // namespace checkers
