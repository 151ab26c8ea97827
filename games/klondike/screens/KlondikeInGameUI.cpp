/*
 * Supplies what Klondike shows over a running match: the pages on the stack and the contents of
 * the options menu. `KlondikeInGameUI::body` maps each page kind to its view and hands it the
 * stack; the options buttons instead send events, first to close the menu and then to restart.
 * Both draw on the same `InGameUIDependencies`, and the configuration in it decides whether the
 * match counts as a daily challenge.
 */
#include "games/klondike/screens/KlondikeInGameUI.hpp"

#include "games/klondike/screens/KlondikeScreens.hpp"

#include "games/klondike/screens/KlondikeStatisticsUI.hpp"
#include "games/klondike/screens/KlondikeWinScreen.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "platform/ingame/PageStackDismissal.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"

namespace klondike {

using namespace host::ui;

namespace {

using Dependencies = platform::InGameUIDependencies<Klondike>;
using Event = platform::InGameUiEvent<Klondike>;

View optionsButton(const platform::QFString& title, const ui::ImageAsset& icon, std::function<void()> action,
                   const char* id) {
    return buttonStyle(Button(ui::QFText(title), std::move(action)),
                       ui::EmberwickButtonStyle(ui::EmberwickButtonStyle::Style::secondary,
                                                View(icon.image()), std::nullopt,
                                                ui::EmberwickButtonStyle::Weight::regular))
        .accessibilityIdentifier(id);
}

} // namespace

View KlondikeInGameUI::body(std::shared_ptr<Dependencies> dependencies) const {
    // The closures hold a copy of `navigation`, so they do not depend on this object, which may be
    // gone when a page is built.
    auto stack = navigation;
    return showPages(
        "KlondikeInGameUI", dependencies,
        [stack, dependencies](const KlondikeInGamePage::winscreen& p) -> View {
            return KlondikeWinScreen(p.data, stack, dependencies);
        },
        [stack, dependencies](const KlondikeInGamePage::statistics& p) -> View {
            return KlondikeStatisticsUI(p.path, stack, dependencies->appDatabase);
        });
}

platform::QFString KlondikeInGameOptionsUI::title(const KlondikeGameConfiguration& configuration) {
    if (configuration.initialDifficulty.dayNumber() != nullptr)
        return loc::QFString::Klondike::Daily::Title();
    return Klondike::metaData().title;
}

View KlondikeInGameOptionsUI::titleImage() {
    return KlondikeIcon();
}

View KlondikeInGameOptionsUI::buttons(std::shared_ptr<Dependencies> dependencies) {
    auto send = dependencies->sendEvent;
    auto serialize = dependencies->serialize;
    const KlondikeGameConfiguration configuration = dependencies->gameConfiguration;
    std::vector<View> buttons{optionsButton(
        loc::QFString::Menu::Pause::RestartButtonLabel(), ui::UIAssets::RoundButtons::reset,
        [send, serialize] {
            // The game is read at the press, not when the menu is built, and before the menu
            // closes, so that `sameDealAgain` works from the match as it stands then.
            const auto running = serialize();
            send(Event{Event::dismissMenu{}});
            send(Event{Event::restart{sameDealAgain(running)}});
        },
        "klondike.options.restart")};
    // A day has one deal, so a daily challenge can be restarted but offers no new deck.
    if (!configuration.initialDifficulty.dayNumber()) {
        buttons.push_back(optionsButton(
            loc::QFString::Klondike::NewDeck(), ui::UIAssets::RoundButtons::newGame,
            [send, configuration] {
                send(Event{Event::dismissMenu{}});
                // Here no running state is needed: the configuration copied when the menu was
                // built is enough to ask for another deal.
                send(Event{Event::restart{newDeckOfTheSameKind(configuration)}});
            },
            "klondike.options.newdeck"));
    }
    return VStack(HorizontalAlignment::center, std::move(buttons));
}

} // namespace klondike
