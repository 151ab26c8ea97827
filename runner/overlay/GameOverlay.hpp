#pragma once

#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "host/storage/ResourceBundle.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/analytics/AnalyticsScreen.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "platform/ingame/PlatformNotificationController.hpp"
#include "runner/SimpleRunnerScene.hpp"
#include "runner/overlay/InGameControls.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/MarkdownView.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/menus/InGameOptionsMenu.hpp"
#include "uicomponents/menus/GameServiceViews.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/MenuLook.hpp"
#include "uicomponents/menus/OptionsView.hpp"
#include "uicomponents/menus/PlatformNotificationView.hpp"

#include <memory>
#include <vector>

namespace runner {

// What a game adds to the 2D interface over its table. Each member is optional; a game without
// it gets the default named here.
//   static std::vector<host::ui::View> Game::GameButtonLayout::buttons(controller, dependencies)
//       its own buttons in the bar, after the options button (default: none);
//   host::ui::View Game::InGameUIType::body(dependencies) const
//       a page the game shows over the table through InGameUI::showInGameUi (default: nothing);
//   static host::ui::View Game::InGameOptionsUIType::buttons(dependencies)
//       its buttons in the options menu (default: restart);
//   static constexpr const char* Game::InGameOptionsUIType::rulesBundle
//       the resource folder of its how-to-play articles (default: no articles);
//   static platform::QFString Game::InGameOptionsUIType::title(configuration)
//       the options menu's title for the match's configuration (default: the game's title);
//   static host::ui::View Game::InGameOptionsUIType::titleImage()
//       the icon by that title (default: its main menu's, or none);
//   static host::ui::View Game::InGameOptionsUIType::body(dependencies, menu)
//       what the options sheet shows, given `menu`, which makes the menu around the buttons it
//       is given (default: the menu around the game's buttons).
template <typename Game> struct GameOverlayParts {
    using Dependencies = platform::InGameUIDependencies<Game>;
    using Controller = platform::GameButtonController<Game>;
    using Event = platform::InGameUiEvent<Game>;

    static std::vector<host::ui::View> barButtons(const std::shared_ptr<Controller>& controller,
                                                  const std::shared_ptr<Dependencies>& dependencies) {
        if constexpr (requires { Game::GameButtonLayout::buttons(controller, dependencies); }) {
            return Game::GameButtonLayout::buttons(controller, dependencies);
        } else {
            return {};
        }
    }
    static host::ui::View page(const typename Game::InGameUIType& page,
                               const std::shared_ptr<Dependencies>& dependencies) {
        if constexpr (requires { page.body(dependencies); }) {
            return page.body(dependencies);
        } else {
            return host::ui::EmptyView();
        }
    }
    static host::ui::View optionsButtons(const std::shared_ptr<Dependencies>& dependencies) {
        if constexpr (requires { Game::InGameOptionsUIType::buttons(dependencies); }) {
            return Game::InGameOptionsUIType::buttons(dependencies);
        } else {
            // The restart of every game that has no buttons of its own: secondary, with the
            // kit's reset picture.
            auto send = dependencies->sendEvent;
            return ui::menulook::MenuButton(
                loc::QFString::Menu::Pause::RestartButtonLabel().description(),
                [send] { send(Event{typename Event::didPressRestart{}}); },
                ui::EmberwickButtonStyle(
                    ui::EmberwickButtonStyle::Style::secondary,
                    host::ui::View(ui::UIAssets::RoundButtons::reset.image().resizable()), std::nullopt,
                    ui::EmberwickButtonStyle::Weight::regular),
                "ingame.restart");
        }
    }
    static platform::QFString optionsTitle(const std::shared_ptr<Dependencies>& dependencies) {
        if constexpr (requires { Game::InGameOptionsUIType::title(dependencies->gameConfiguration); }) {
            return Game::InGameOptionsUIType::title(dependencies->gameConfiguration);
        } else {
            return Game::metaData().title;
        }
    }
    // The game's icon, shown in the options menu's title bar: the options' own, else its main
    // menu's where that has one.
    static host::ui::View titleImage() {
        if constexpr (requires { Game::InGameOptionsUIType::titleImage(); }) {
            return Game::InGameOptionsUIType::titleImage();
        } else if constexpr (requires { Game::GameMainMenuUIType::titleImage(); }) {
            return Game::GameMainMenuUIType::titleImage();
        } else {
            return host::ui::EmptyView();
        }
    }
    static std::function<host::ui::View()> howToPlay() {
        if constexpr (requires { Game::InGameOptionsUIType::rulesBundle; }) {
            return [] {
                auto bundle = host::ResourceBundle::named(Game::InGameOptionsUIType::rulesBundle);
                return bundle ? ui::RulesTab(*bundle) : host::ui::EmptyView();
            };
        } else {
            return nullptr;
        }
    }
};

// The options menu of a match: the game's own buttons, its how-to-play articles and the
// shared options, with home and dismiss reported as in-game events.
template <typename Game>
host::ui::View GameOptionsMenu(const std::shared_ptr<platform::InGameUIDependencies<Game>>& dependencies,
                               ui::OptionsServices options) {
    using Parts = GameOverlayParts<Game>;
    using Event = platform::InGameUiEvent<Game>;
    auto send = dependencies->sendEvent;
    ui::InGameOptionsMenuContent menu;
    menu.title = Parts::optionsTitle(dependencies);
    menu.titleImage = Parts::titleImage();
    menu.services = std::move(options);
    menu.buttons = [dependencies] {
        return Parts::optionsButtons(dependencies);
    };
    menu.howToPlay = Parts::howToPlay();
    // Every opening of the rules is a screen view of the match.
    menu.didOpenHowToPlay = [analytics = std::weak_ptr(dependencies->analytics)] {
        if (auto match = analytics.lock())
            match->trackScreenView(platform::AnalyticsScreen{platform::AnalyticsScreen::rules{}});
    };
    menu.didPressQuit = [send] {
        send(Event{typename Event::didPressQuit{}});
    };
    menu.didPressDismiss = [send] {
        send(Event{typename Event::dismissMenu{}});
    };
    auto gameServiceViews = menu.services.gameServiceViews;
    host::ui::View view = host::ui::EmptyView();
    if constexpr (requires(std::function<host::ui::View(host::ui::View)> around) {
                      Game::InGameOptionsUIType::body(dependencies, around);
                  }) {
        view = Game::InGameOptionsUIType::body(dependencies, [menu](host::ui::View buttons) {
            auto withButtons = menu;
            withButtons.buttons = [buttons] {
                return buttons;
            };
            return ui::InGameOptionsMenu(std::move(withButtons));
        });
    } else {
        view = ui::InGameOptionsMenu(std::move(menu));
    }
    // The game service's access point is offered while the menu is on screen.
    return gameServiceViews ? ui::gameKitAccessPoint(view, gameServiceViews, true) : view;
}

// What covers the table for one value of InGameUI's `showing`: the game's page, or the notice
// of a lost connection or of an opponent who left (whose only way out is home). The options
// menu is left to the caller, which shows it in a sheet or in place; nothing otherwise.
template <typename Game>
host::ui::View GameOverlayContent(const typename platform::InGameUI<Game>::Showing& showing,
                                  const std::shared_ptr<platform::InGameUIDependencies<Game>>& dependencies) {
    using Showing = typename platform::InGameUI<Game>::Showing;
    using Event = platform::InGameUiEvent<Game>;
    auto send = dependencies->sendEvent;
    auto backToHome = [send] {
        send(Event{typename Event::didPressQuit{}});
    };
    if (const auto* page = std::get_if<typename Showing::inGameUi>(&showing.value))
        return GameOverlayParts<Game>::page(page->page, dependencies).environmentObject(dependencies);
    if (const auto* lost = std::get_if<typename Showing::networkError>(&showing.value))
        return MatchEndedNotice(lostSessionText(lost->cause), backToHome);
    if (showing.template is<typename Showing::opponentDisconnected>())
        return MatchEndedNotice(loc::QFString::Menu::Multiplayer::OpponentDisconnected(), backToHome);
    if (showing.template is<typename Showing::reconnecting>())
        return MatchEndedNotice(loc::QFString::Menu::Multiplayer::Reconnecting(), backToHome);
    return host::ui::EmptyView();
}

// Rebuilds the calling component whenever InGameUI's `showing` changes.
template <typename Game>
void rebuildOnShowingChanges(host::ui::Context& ctx,
                             const std::shared_ptr<platform::InGameUI<Game>>& inGameUI) {
    auto revision = ctx.state(0);
    ctx.onReceive(inGameUI->showingPublisher(),
                  [revision](const typename platform::InGameUI<Game>::Showing&) {
                      // The value is stored just after it is sent: rebuild on the next turn, the
                      // pages coming and going with a critically damped spring.
                      host::MainLoop::current().post([revision] {
                          host::ui::withAnimation(host::ui::Animation::spring(0.5, 1.0, 0),
                                                  [&] { revision.set(*revision + 1); });
                      });
                  });
}

// The game's sheet: what InGameUI shows over the table, and the options menu in a card sheet
// while InGameUI shows it.
template <typename Game>
host::ui::View SheetGameOverlay(std::shared_ptr<platform::InGameUI<Game>> inGameUI,
                                std::shared_ptr<platform::InGameUIDependencies<Game>> dependencies,
                                ui::OptionsServices options) {
    using namespace host::ui;
    return Component("SheetGameOverlay", [inGameUI, dependencies, options](Context& ctx) {
        rebuildOnShowingChanges<Game>(ctx, inGameUI);
        View content = GameOverlayContent<Game>(inGameUI->showing(), dependencies);
        View stack = ZStack(Alignment::center(), {content.transition(Transition::opacity())});
        auto menuShown = Binding<bool>::custom(
            [inGameUI] { return inGameUI->isShowingIngameHamburger(); },
            [inGameUI](const bool& shown) { inGameUI->setShowingIngameHamburger(shown); });
        return ui::cardSheet(stack, menuShown, [dependencies, options] {
            return GameOptionsMenu<Game>(dependencies, options);
        });
    });
}

// Sets `flag` while the view is on screen, each change drawn with the standard spring.
inline host::ui::View trackPresence(host::ui::View view, host::ui::Binding<bool> flag) {
    using host::ui::Animation;
    return view
        .onAppear(
            [flag] { host::ui::withAnimation(Animation::spring(0.5, 1.0, 0), [&] { flag.set(true); }); })
        .onDisappear(
            [flag] { host::ui::withAnimation(Animation::spring(0.5, 1.0, 0), [&] { flag.set(false); }); });
}

// The inline form of the game's sheet, for a host that shows the options menu in place: the
// same content, the menu over the table instead of in a sheet, and `showing` true while any of
// it is on screen.
template <typename Game>
host::ui::View GameOverlay(std::shared_ptr<platform::InGameUI<Game>> inGameUI,
                           std::shared_ptr<platform::InGameUIDependencies<Game>> dependencies,
                           host::ui::Binding<bool> showing, ui::OptionsServices options) {
    using namespace host::ui;
    using Showing = typename platform::InGameUI<Game>::Showing;
    return Component("GameOverlay", [inGameUI, dependencies, showing, options](Context& ctx) {
        rebuildOnShowingChanges<Game>(ctx, inGameUI);
        const auto& current = inGameUI->showing();
        View content = EmptyView();
        if (current.template is<typename Showing::ingameHamburger>())
            content = trackPresence(GameOptionsMenu<Game>(dependencies, options), showing)
                          .accessibilityIdentifier("overlay.menu");
        else if (!current.template is<typename Showing::none>())
            content = trackPresence(GameOverlayContent<Game>(current, dependencies), showing)
                          .accessibilityIdentifier("overlay.content");
        return ZStack(Alignment::center(), {content.transition(Transition::opacity())});
    });
}

// The in-game controls: home and the bar (the options button, then the game's buttons), or the
// question whether to go home in their place.
// The question says the game is saved only while `isKept` says so (none: always), and why not
// when `notSaved` tells of a failure.
template <typename Game>
host::ui::View
ScreenspaceIngameButtons(std::shared_ptr<platform::GameButtonController<Game>> buttonController,
                         std::shared_ptr<platform::InGameUIDependencies<Game>> dependencies,
                         std::function<bool()> isKept = nullptr,
                         std::function<std::optional<platform::QFString>()> notSaved = nullptr) {
    using namespace host::ui;
    using Event = platform::InGameUiEvent<Game>;
    return Component("ScreenspaceIngameButtons", [buttonController, dependencies, isKept,
                                                  notSaved](Context& ctx) {
        auto revision = ctx.state(0);
        ctx.onReceive(buttonController->enabledButtonsPublisher(), [revision](const auto&) {
            host::MainLoop::current().post([revision] { revision.set(*revision + 1); });
        });
        auto send = dependencies->sendEvent;
        // The options button leads the bar; the game's own buttons follow it in their order.
        std::vector<View> buttons{ui::InGameOptionsButtonFor<Game>(*dependencies)};
        for (auto& button : GameOverlayParts<Game>::barButtons(buttonController, dependencies))
            buttons.push_back(std::move(button));
        return HomeAndBar(
            std::move(buttons), [send] { send(Event{typename Event::didPressQuit{}}); }, isKept, notSaved);
    });
}

// Everything over a loaded match: the in-game controls with the join and leave notices above
// them, and the game's sheet, stacked by the overlay manager.
template <typename Game>
host::ui::View InGameOverlay(const SceneLoadResult<Game>& loaded, ui::OptionsServices options) {
    auto controller = loaded.buttonController;
    auto dependencies = loaded.inGameUIDependencies;
    auto notifications = loaded.platformNotificationController;
    auto inGameUI = loaded.inGameUI;
    auto isKept = loaded.isKept;
    auto notSaved = loaded.notSaved;
    return ui::InGameOverlayManager(
        [controller, dependencies, notifications, isKept, notSaved] {
            return host::ui::ZStack(
                {ScreenspaceIngameButtons<Game>(controller, dependencies, isKept, notSaved),
                 ui::PlatformNotificationView(notifications)});
        },
        [inGameUI, dependencies, options] {
            return SheetGameOverlay<Game>(inGameUI, dependencies, options);
        });
}

} // namespace runner
