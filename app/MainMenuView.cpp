#include "app/MainMenuView.hpp"

#include "app/DailyMenuView.hpp"
#include "app/GameListView.hpp"
#include "app/GameMenuScreenView.hpp"
#include "app/GameMenuHost.hpp"
#include "app/MenuStyle.hpp"
#include "app/SessionStarts.hpp"
#include "host/async/MainLoop.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/StoreNotices.hpp"
#include "platform/foundation/AppReview.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/ingame/NewsRegistry.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/menus/GameServiceViews.hpp"
#include "uicomponents/menus/NewsView.hpp"
#include "uicomponents/menus/OptionsView.hpp"

namespace app {
namespace {

using namespace host::ui;

// A card the shell does not fill itself: its title and the way back.
View placeholderCard(const std::string& title, const MainMenuContext& context) {
    auto navigation = context.navigation;
    return menuCard(VStack(HorizontalAlignment::center, 20,
                           {menuTitle(title), menuButton(
                                                  loc::QFString::Menu::BackButtonLabel().description(),
                                                  MenuButtonRole::secondary,
                                                  [navigation] { navigation->reset(); }, "card.back")}),
                    500);
}

// Says that a game cannot open and why; Back closes it.
View cannotOpenCard(const MainMenuContext& context) {
    auto navigation = context.navigation;
    return menuCard(
        VStack(HorizontalAlignment::center, 20,
               {menuTitle(navigation->noticeTitle()),
                menuBody(navigation->noticeText()).accessibilityIdentifier("cannotOpen.reason"),
                menuButton(
                    loc::QFString::Menu::BackButtonLabel().description(), MenuButtonRole::secondary,
                    [navigation] { navigation->reset(); }, "cannotOpen.back")}),
        500);
}

} // namespace

void MainMenuContext::startSingleplayer(GameId game) const {
    std::optional<Path> route;
    try {
        route = startSession ? startSession(game, appDatabase, services.sessionServices()) : std::nullopt;
    } catch (const GameCannotOpen& error) {
        if (error.file().empty())
            navigation->showUnreadableSave();
        else
            navigation->showCannotOpen(error.file());
        return;
    }
    if (!route) {
        platform::makeLogger("app").info("this game has no table yet");
        return;
    }
    openTable(std::move(*route));
}

void MainMenuContext::openTable(Path path) const {
    // Neither the card nor the game list fades: a glass card over the table's first frames
    // would cost each of them its blur, and the player asked for the table.
    navigation->close();
    routes->setPath(std::move(path), false);
}

void MainMenuContext::enterSession(SessionOffer offer) const {
    auto offers = services.offers;
    navigation->reset([offers, offer] {
        if (offers)
            offers->send(offer);
    });
}

View mainMenuDestination(AppPath node, const MainMenuContext& context) {
    if (auto game = gameOfNode(node))
        return GameMenuView(*game, context);
    switch (node) {
    case AppPath::dailyMenu:
        return DailyMenuView(context);
    case AppPath::cannotOpen:
        return cannotOpenCard(context);
    case AppPath::options: {
        auto navigation = context.navigation;
        return ui::OptionsView(context.services.options, [navigation] { navigation->reset(); });
    }
    case AppPath::news: {
        auto navigation = context.navigation;
        return ui::NewsView(std::make_shared<const platform::NewsRegistry>(),
                            [navigation] { navigation->reset(); });
    }
    case AppPath::analyticsConsent: {
        auto navigation = context.navigation;
        return ui::AnalyticsConsentView(context.services.options.settings,
                                        [navigation] { navigation->reset(); });
    }
    default:
        return placeholderCard(loc::QFString::Menu::Main::MainMenu().description(), context);
    }
}

namespace {

// Each time the main menu comes on screen without a card: the articles the player has not seen
// yet, else the analytics question once it is due. The question waits for the loop's next turn:
// the analytics session is made once the first screen is up, which the game list is.
// What the stores could not keep is told over the list: what is noted now, and what a store
// notes while the list is up (the game service's declarations come after the first frame).
void tellStoreNoticesOnArrival(const std::shared_ptr<MainMenuNavigation>& navigation) {
    navigation->tellStoreNotices();
    std::weak_ptr<MainMenuNavigation> weak = navigation;
    platform::onStoreNotice([weak, loop = &host::MainLoop::current()] {
        if (weak.expired())
            return;
        loop->post([weak] {
            if (auto shown = weak.lock())
                shown->tellStoreNotices();
        });
    });
}

void presentPendingPrompt(const MainMenuContext& context) {
    auto navigation = context.navigation;
    if (navigation->current())
        return;
    if (platform::NewsRegistry().hasUnseenNews()) {
        navigation->navigate(AppPath::news);
        return;
    }
    if (!context.services.analytics)
        return;
    host::MainLoop::current().post([navigation, analytics = context.services.analytics] {
        const auto session = analytics();
        if (session && !navigation->current() && session->shouldAskForConsent())
            navigation->navigate(AppPath::analyticsConsent);
    });
}

} // namespace

View MainMenuView(MainMenuContext context) {
    return Component("MainMenuView", [context](Context& ui) {
        ui.observe(context.navigation);
        auto navigation = context.navigation;
        GameListActions actions;
        // A tile tells the analytics session which game's menu opens, then opens it.
        actions.openGameMenu = [navigation, analytics = context.services.analytics](GameId game) {
            if (const auto session = analytics ? analytics() : nullptr)
                trackGameMenuScreenView(*session, game);
            navigation->navigate(gameMenuNode(game));
        };
        actions.openOptions = [navigation] {
            navigation->navigate(AppPath::options);
        };
        actions.openDaily = [navigation] {
            navigation->navigate(AppPath::dailyMenu);
        };
        // Each showing of the list counts towards the analytics question (on the loop's next
        // turn, like the question itself), and starts the menu music.
        actions.onAppear = [analytics = context.services.analytics, music = context.services.playMenuMusic] {
            if (analytics) {
                host::MainLoop::current().post([analytics] {
                    if (const auto session = analytics())
                        session->countMenuState();
                });
            }
            if (music)
                music();
        };
        View list = GameListView(actions);
        auto gameServiceViews = context.gameServiceViews;
        if (gameServiceViews) {
            // The game list signs the player in and shows the access point; a card over it hides it.
            const auto direction = ui.environment().layoutDirection;
            list =
                ui::gameKitAccessPoint(list, gameServiceViews, true).onAppear([gameServiceViews, direction] {
                    gameServiceViews->authenticate(direction);
                });
        }
        // The card comes on a see-through card sheet over the list: the card draws its own look,
        // nothing behind it takes clicks, and a downward swipe or Escape closes it.
        const Binding<std::optional<AppPath>> shown(
            [navigation] { return navigation->current(); },
            [navigation](const std::optional<AppPath>& node, const Transaction&) {
                if (node)
                    navigation->navigate(*node);
                else
                    navigation->reset();
            });
        View screen = ui::cardSheet<AppPath>(list, shown, [context, gameServiceViews](const AppPath& node) {
            View card = mainMenuDestination(node, context);
            // The options and the news leave the access point as it is; every other card hides it.
            const bool keepsAccessPoint = node == AppPath::options || node == AppPath::news;
            return gameServiceViews && !keepsAccessPoint
                       ? ui::gameKitAccessPoint(card, gameServiceViews, false)
                       : card;
        });
        return screen
            .onExitCommand([navigation] {
                if (navigation->current())
                    navigation->reset();
            })
            // The pending article or question first; then, in every case, a rating is asked for
            // when a game marked the moment.
            .onAppear([context] {
                tellStoreNoticesOnArrival(context.navigation);
                presentPendingPrompt(context);
                platform::AppReview::requestIfDue();
            });
    });
}

} // namespace app
