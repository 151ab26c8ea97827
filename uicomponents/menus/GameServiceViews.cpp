/*
 * Builds the game service's screens (sign in, one leaderboard, a dashboard with achievements), the
 * badge that opens them and the question about analytics. The shared GameKitViewManager holds what
 * is presented: gameKitOverlay observes it and has GameServiceScreen turn its current item into a
 * page, and presses on the badge, a board or the close control go back to the manager. The lists
 * load in a task attached to their view and keep the result in component state as a shared
 * pointer, where null means still loading and an empty list means there is nothing to show.
 */
#include "uicomponents/menus/GameServiceViews.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/MenuLook.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/StatsViews.hpp"

#include "host/gameservice/LocalGameService.hpp"
#include "platform/contract/PlayerName.hpp"

#include <atomic>
#include <cmath>

namespace ui {

using namespace host::ui;
using namespace menulook;
using Item = platform::PresentingItem;

namespace {

// A leaderboard's name as players know it, in their language; its identifier where it has none.
std::string leaderboardTitle(const platform::GameKitViewManager& manager, const std::string& identifier) {
    // Null here means that the manager knows no title for the identifier, so the raw identifier is
    // shown untranslated.
    const auto* title = manager.leaderboardTitle(identifier);
    return title ? tr(*title) : identifier;
}

// Shows the "not authenticated" text and, only when the service is a LocalGameService, a name
// field and a button that signs in with it. The page neither closes nor replaces itself after the
// press.
View signInPage(std::shared_ptr<platform::GameKitViewManager> manager) {
    return Component("GameServiceSignIn", [manager](Context& ctx) {
        // The typed name lives in component state, so it survives the rebuilds that typing can
        // cause.
        auto alias = ctx.state(std::string());
        // The cast gives null for another kind of service. The form below is then left out,
        // because signIn is called on the local type.
        auto local = std::dynamic_pointer_cast<host::LocalGameService>(manager->gameService());
        std::vector<View> rows{BodyText(tr(loc::QFString::Menu::NotAuthenticated()))};
        if (local) {
            rows.push_back(TextField(tr(loc::QFString::Klondike::Leaderboard::Name()), alias.binding())
                               .padding(10)
                               .background(RoundedRectangle(10, true).fill(host::Rgba::white(0.9f)))
                               .frame(std::optional<double>(420), std::nullopt)
                               .accessibilityIdentifier("gameservice.alias"));
            // The press captures the service's shared pointer, which keeps it alive for as long as
            // the button exists, and reads the name when pressed rather than when the page is
            // built.
            rows.push_back(MenuButton(
                tr(loc::QFString::Multiplayer::GameCenter::Heading()),
                [local, alias] {
                    // No name given: the default name, in the language of whoever reads it.
                    local->signIn(*alias);
                },
                true, "gameservice.signIn"));
        }
        return VStack(HorizontalAlignment::center, 16, std::move(rows));
    });
}

// The entries of one leaderboard for one period and scope.
View leaderboardEntries(std::shared_ptr<host::GameService> service, Item::leaderboard board) {
    // Two states drive four looks: failed, loading (entries null), loaded but empty, and loaded
    // with rows. The task at the end sets one of the two states, and the body then picks the look
    // from them.
    return Component("GameServiceLeaderboardEntries", [service, board](Context& ctx) {
        auto entries = ctx.state(std::shared_ptr<const host::LeaderboardEntries>());
        auto failed = ctx.state(false);
        std::vector<View> rows;
        // The failure has to be tested first. After a failed load entries is still null, so the
        // next branch would show the progress view for good.
        if (*failed) {
            rows.push_back(BodyText("\u2014"));
        } else if (!*entries) {
            rows.push_back(ProgressView());
        } else if ((*entries)->entries.empty()) {
            // Looks the same as a failure, but carries an identifier, which tells an empty board
            // from one that could not be loaded.
            rows.push_back(BodyText("\u2014").accessibilityIdentifier("gameservice.noEntries"));
        } else {
            // Rows keep the order in which the service returned them, and the rank is the entry's
            // own number, not its position in this loop. The service's formatted score is
            // preferred; only when that is empty is the raw score formatted here, as a decimal
            // with 2 passed for the digits.
            for (const auto& entry : (*entries)->entries) {
                rows.push_back(
                    HStack(VerticalAlignment::center, 12,
                           {
                               BodyText(std::to_string(entry.rank) + "."),
                               BodyText(gameServicePlayerName(entry.player.alias)),
                               Spacer(),
                               BodyText(entry.formattedScore.empty()
                                            ? platform::QFString::initNumber(
                                                  entry.score, platform::QFNumberStyle::decimal, 2)
                                                  .description()
                                            : entry.formattedScore),
                           })
                        .accessibilityIdentifier("gameservice.entry." + std::to_string(entry.rank)));
            }
        }
        return VStack(HorizontalAlignment::center, 10, std::move(rows))
            .task([service, board, entries, failed]() -> host::Task<void> {
                // An exception must not leave the task: it is turned into the failed state, which
                // the body shows as a dash.
                try {
                    auto loaded = co_await service->loadEntries(board.identifier, board.playerScope,
                                                                board.timeScope, 1, 25);
                    // The result is moved into an immutable shared object, so later rebuilds pass
                    // a pointer along instead of copying the list.
                    entries.set(std::make_shared<const host::LeaderboardEntries>(std::move(loaded)));
                } catch (const std::exception&) {
                    failed.set(true);
                }
            });
    });
}

using TimeScope = host::LeaderboardTimeScopeKind;
using PlayerScope = host::LeaderboardPlayerScopeKind;

// The all-time case leaves the switch and shares the final return, so a value outside the three
// listed periods is also titled "all time".
platform::QFString timeScopeTitle(TimeScope scope) {
    switch (scope) {
    case TimeScope::today:
        return loc::QFString::Menu::Leaderboard::Today();
    case TimeScope::week:
        return loc::QFString::Menu::Stats::ThisWeek();
    case TimeScope::allTime:
        break;
    }
    return loc::QFString::Menu::Leaderboard::AllTime();
}

// Only friendsOnly gets the friends title; whatever else comes in is titled as global.
platform::QFString playerScopeTitle(PlayerScope scope) {
    return scope == PlayerScope::friendsOnly ? loc::QFString::Klondike::Leaderboard::Friends()
                                             : loc::QFString::Klondike::Leaderboard::Global();
}

// One leaderboard: its period (today, this week, all time) and its scope (everyone or friends)
// chosen above its entries; it opens on the period and scope it was asked for.
View leaderboardPage(std::shared_ptr<platform::GameKitViewManager> manager, Item::leaderboard board) {
    // The pickers write into two states seeded from the requested board. A change builds this page
    // again, and the entries are then asked for with the new pair.
    return Component("GameServiceLeaderboard", [manager, board](Context& ctx) {
        auto timeScope = ctx.state(board.timeScope);
        auto playerScope = ctx.state(board.playerScope);
        View periods = ui::SegmentedPicker<TimeScope>(
            timeScope.binding(), {TimeScope::today, TimeScope::week, TimeScope::allTime},
            [](const TimeScope& scope) {
                // The identifier ends in the enumerator's number, so reordering the enumeration
                // changes it. The scope picker below works the same way.
                return View(Text(tr(timeScopeTitle(scope))))
                    .accessibilityIdentifier(std::string("gameservice.period.") +
                                             std::to_string(static_cast<int>(scope)));
            });
        View scopes = ui::SegmentedPicker<PlayerScope>(
            playerScope.binding(), {PlayerScope::global, PlayerScope::friendsOnly},
            [](const PlayerScope& scope) {
                return View(Text(tr(playerScopeTitle(scope))))
                    .accessibilityIdentifier(std::string("gameservice.scope.") +
                                             std::to_string(static_cast<int>(scope)));
            });
        // Combines the fixed board identifier with the current choice of both pickers; the
        // captured board keeps the values the page was opened with.
        Item::leaderboard shown{board.identifier, *playerScope, *timeScope};
        // Both numbers go into the key, with a dot between them, so changing either picker gives
        // the list a different id. A key made from the period alone would leave the old entries in
        // place when only the scope changes.
        const std::string key = std::to_string(static_cast<int>(shown.timeScope)) + "." +
                                std::to_string(static_cast<int>(shown.playerScope));
        return VStack(HorizontalAlignment::center, 14,
                      {Subtitle(leaderboardTitle(*manager, board.identifier)), periods, scopes,
                       // A new period or scope is a new list, which loads its entries again.
                       leaderboardEntries(manager->gameService(), shown).id("entries." + key)});
    });
}

// The player's achievements: each one's title and how far along it is (hidden ones only once
// earned).
View achievementsList(std::shared_ptr<host::GameService> service) {
    // Joins two answers of the service, the descriptions and the player's progress, into pairs of
    // title and percent, which the body draws in the order of the descriptions.
    return Component("GameServiceAchievements", [service](Context& ctx) {
        using Rows = std::vector<std::pair<std::string, double>>;
        // Null until the task ends. The task sets it after a failure too, so the progress view
        // does not stay.
        auto rows = ctx.state(std::shared_ptr<const Rows>());
        std::vector<View> views{Subtitle(tr(loc::QFString::Menu::Achievements()))};
        if (!*rows)
            views.push_back(ProgressView());
        else if ((*rows)->empty())
            views.push_back(BodyText("\u2014"));
        else
            for (const auto& [title, percent] : **rows) {
                // The tick needs the full 100 percent, and the figure is rounded down so that it
                // can't claim completion early: 99.7 becomes 99 and is passed on as 0.99, with no
                // tick. Values outside 0 to 100 are clamped first, so 120 gives 1.0.
                views.push_back(
                    HStack(VerticalAlignment::center, 12,
                           {BodyText((percent >= 100.0 ? "\u2713 " : "") + title), Spacer(),
                            BodyText(percentFigure(std::floor(std::clamp(percent, 0.0, 100.0)) / 100.0)
                                         .description())})
                        .accessibilityIdentifier("gameservice.achievement"));
            }
        return VStack(HorizontalAlignment::center, 8, std::move(views))
            .task([service, rows]() -> host::Task<void> {
                // Declared outside the try block because it is used after it. Both loads finish
                // before the first row is added, so if either of them throws, the list is still
                // empty and the page shows the dash.
                Rows loaded;
                try {
                    const auto descriptions = co_await service->loadAchievementDescriptions();
                    const auto progress = co_await service->loadAchievements();
                    for (const auto& description : descriptions) {
                        // An achievement without a progress record counts as 0 percent. The search
                        // does not stop at the first match, so with several records for one
                        // identifier the last one counts.
                        double percent = 0;
                        for (const auto& achievement : progress)
                            if (achievement.identifier == description.identifier)
                                percent = achievement.percentComplete;
                        // At 60 percent a hidden achievement is skipped while a visible one is
                        // listed; at 100 percent both are listed.
                        if (description.isHidden && percent < 100.0)
                            continue;
                        // An empty title falls back to the identifier, so that no row is left
                        // without a name.
                        loaded.emplace_back(
                            description.title.empty() ? description.identifier : description.title, percent);
                    }
                } catch (const std::exception&) {
                }
                // Stands after the catch so that it runs on success and on failure alike.
                rows.set(std::make_shared<const Rows>(std::move(loaded)));
            });
    });
}

// The player's page: who is signed in, the game's leaderboards (each opens on today's scores
// of everyone) and the achievements.
View dashboardPage(std::shared_ptr<platform::GameKitViewManager> manager) {
    // Stacks the player's name, one button for each loaded leaderboard, and the achievements,
    // which load in a component of their own. A slow or failed load of the boards therefore does
    // not hold the achievements back.
    return Component("GameServiceDashboard", [manager](Context& ctx) {
        // The name below comes from the manager's authentication state, so the page has to be
        // built again when the manager changes.
        ctx.observe(manager);
        auto boards = ctx.state(std::shared_ptr<const std::vector<host::Leaderboard>>());
        std::vector<View> rows;
        // The pointer refers into the manager's own state and is used only within this build.
        // Without a signed-in player the name row is simply missing.
        if (auto signedIn = std::get_if<platform::GameKitAuthenticationState::authenticated>(
                &manager->authenticationState().value))
            rows.push_back(Subtitle(gameServicePlayerName(signedIn->player.alias))
                               .accessibilityIdentifier("gameservice.player"));
        rows.push_back(Subtitle(tr(loc::QFString::Menu::ViewLeaderboard())));
        if (!*boards)
            rows.push_back(ProgressView());
        else
            for (const auto& board : **boards) {
                // The identifier is copied into the press because board is a reference that is
                // only good inside this loop, while the press comes later.
                rows.push_back(MenuButton(
                    leaderboardTitle(*manager, board.baseLeaderboardID),
                    [manager, id = board.baseLeaderboardID] {
                        // The press hands the request to the manager instead of swapping the page
                        // here, so the dashboard keeps no navigation state.
                        manager->showLeaderboard(id, host::LeaderboardPlayerScopeKind::global,
                                                 host::LeaderboardTimeScopeKind::today);
                    },
                    false, "gameservice.board." + board.baseLeaderboardID));
            }
        rows.push_back(achievementsList(manager->gameService()));
        // The loading task takes a weak pointer, so a pending load does not by itself keep the
        // manager alive.
        std::weak_ptr<platform::GameKitViewManager> weak = manager;
        return ScrollView(VStack(HorizontalAlignment::center, 10, std::move(rows))
                              .task([weak, boards]() -> host::Task<void> {
                                  // The manager is locked only long enough to fetch the service
                                  // and the identifiers. If it is already gone there is nothing to
                                  // load, and the task ends without setting the state.
                                  auto m = weak.lock();
                                  if (!m)
                                      co_return;
                                  auto service = m->gameService();
                                  auto identifiers = m->leaderboardIdentifiers();
                                  // Has to come before the co_await; otherwise the coroutine would
                                  // hold the manager for the whole load. The service stays alive
                                  // through its own shared pointer.
                                  m.reset();
                                  try {
                                      boards.set(std::make_shared<const std::vector<host::Leaderboard>>(
                                          co_await service->loadLeaderboards(identifiers)));
                                  } catch (const std::exception&) {
                                      // An empty list, unlike null, ends the progress view: after
                                      // a failure the heading stands with no buttons under it.
                                      boards.set(std::make_shared<const std::vector<host::Leaderboard>>());
                                  }
                              }));
    });
}

} // namespace

std::string gameServicePlayerName(const std::string& alias) {
    // The default name is looked up at display time and not stored, so an empty alias follows the
    // current language.
    return alias.empty() ? tr(loc::QFString::Nametag::DefaultName()) : alias;
}

// Picks the page by the kind of item: sign in, a leaderboard, and the dashboard for whatever else
// the item holds.
View GameServiceScreen(std::shared_ptr<platform::GameKitViewManager> manager, Item item) {
    View page = EmptyView();
    if (std::holds_alternative<Item::signIn>(item.screen))
        page = signInPage(manager);
    else if (auto board = std::get_if<Item::leaderboard>(&item.screen))
        page = leaderboardPage(manager, *board);
    else
        page = dashboardPage(manager);
    // The item's id becomes the page's identity. Presenting another item starts a fresh page, even
    // one of the same kind, and does not take over the chosen period or the loaded rows of the
    // previous one.
    return MenuCard(tr(loc::QFString::Menu::GameService()), page.id(std::to_string(item.id)),
                    [manager] { manager->dismiss(); });
}

View gameKitOverlay(View content, std::shared_ptr<platform::GameKitViewManager> manager) {
    // Wraps the content in a stack and adds the cover as a second layer while the manager has an
    // item.
    return Component("gameKitOverlay", [content, manager](Context& ctx) {
        ctx.observe(manager);
        // Inside a sheet or a pushed page the environment can close what it is presented in.
        const bool isPresented = static_cast<bool>(ctx.environment().dismiss);
        const auto& item = manager->item();
        // Input is blocked for as long as an item exists, even in an overlay that does not draw
        // the cover itself, as when the cover is in a sheet above it.
        std::vector<View> layers{content.allowsHitTesting(!item.has_value())};
        // Of several overlays on screen, only those placed like the one that appeared last host
        // the cover.
        if (item && manager->childIsPresented() == isPresented)
            layers.push_back(
                ZStack({Color(host::Rgba::black()).ignoresSafeArea(), GameServiceScreen(manager, *item)})
                    .transition(Transition::opacity())
                    .accessibilityIdentifier("gameservice.cover"));
        // Each overlay reports its placement when it appears. With a sheet open the flag is true,
        // so the sheet's overlay draws the cover and the root's does not; when the sheet goes, the
        // flag returns to false and the root's overlay is the one that matches.
        return ZStack(std::move(layers))
            .onAppear([manager, isPresented] { manager->setChildIsPresented(isPresented); })
            .onDisappear([manager] { manager->setChildIsPresented(false); });
    });
}

View GameServiceAccessPoint(std::shared_ptr<platform::GameKitViewManager> manager) {
    return Component("GameServiceAccessPoint", [manager](Context& ctx) {
        ctx.observe(manager);
        // Visibility is the manager's decision, made from the requests that gameKitAccessPoint
        // sends; this view only follows it.
        if (!manager->isAccessPointActive())
            return EmptyView();
        const auto& state = manager->authenticationState();
        auto signedIn = std::get_if<platform::GameKitAuthenticationState::authenticated>(&state.value);
        // Going through gameServicePlayerName gives a player with an empty alias the first
        // character of the default name. The question mark therefore stands only for nobody being
        // signed in.
        const std::string initial =
            signedIn ? platform::firstCharacters(gameServicePlayerName(signedIn->player.alias), 1) : "?";
        // The infinite bounds make the frame fill the space it is offered, so that its alignment
        // can move the button into a corner, with the padding keeping it 16 points from the edges.
        // A placement other than topLeading ends up at the top right.
        return RoundIconButton(
                   "person.fill", [manager] { manager->showDashboard(); }, "gameservice.accessPoint")
            // The initial on a disc of its own: the button's corner, where it sits, lies outside the
            // button's circle, over whatever the screen shows there.
            .overlay(Text(initial)
                         .font(host::Font::system(10, host::FontWeight::bold))
                         .foregroundColor(darkBrown())
                         .frame(15, 15)
                         .background(Circle().fill(paleYellow()))
                         .overlay(Circle().stroke(darkBrown(), 1)),
                     Alignment::bottomTrailing())
            .padding(16)
            .frame(FrameBounds{std::nullopt, std::numeric_limits<double>::infinity(), std::nullopt,
                               std::nullopt, std::numeric_limits<double>::infinity(), std::nullopt,
                               manager->accessPointPlacement() ==
                                       platform::GameServiceAccessPointPlacement::topLeading
                                   ? Alignment::topLeading()
                                   : Alignment::topTrailing()});
    });
}

// Ties a request for the badge to the time the view is on screen: it is made on appearing and
// withdrawn on disappearing, under a number that tells this view's request from those of others.
View gameKitAccessPoint(View view, std::shared_ptr<platform::GameKitViewManager> manager, bool visible) {
    // Shared by all uses of this function in the process. It starts at 1 because 0 marks a view
    // that has no number yet.
    static std::atomic<std::uint64_t> nextRequester{1};
    return Component("GameServiceAccessPointRequest", [view, manager, visible](Context& ctx) {
        auto id = ctx.state(std::uint64_t{0});
        // The number is drawn once and kept in state, so a rebuild withdraws the same request that
        // it made. A new number on each build would leave earlier requests standing.
        if (*id == 0)
            id.set(nextRequester++);
        const auto requester = *id;
        return view
            .onAppear([manager, requester, visible] { manager->requestAccessPoint(requester, visible); })
            .onDisappear([manager, requester] { manager->withdrawAccessPoint(requester); });
    });
}

View AnalyticsConsentView(std::shared_ptr<platform::AppSettings> settings, std::function<void()> onDone) {
    // Both buttons share this function and differ only in the value they pass.
    auto answer = [settings, onDone](bool consent) {
        // A refusal is stored as an optional that holds false, which differs from an empty
        // optional. The setting is written before onDone runs, so the callback can already read
        // the answer.
        settings->set(std::optional<bool>(consent), platform::AppSettings::hasConsentedToAnalytics());
        if (onDone)
            onDone();
    };
    // The question, then "no" in the secondary look before "yes" in the primary one.
    return MenuCard(tr(loc::QFString::Menu::Settings::AnalyticsButtonLabel()),
                    VStack(HorizontalAlignment::center, 20,
                           {
                               BodyText(tr(loc::QFString::Intro::AnalyticsConsent::Text())),
                               MenuButton(
                                   tr(loc::QFString::Intro::AnalyticsConsent::DisableButton()),
                                   [answer] { answer(false); }, false, "consent.no"),
                               MenuButton(
                                   tr(loc::QFString::Intro::AnalyticsConsent::EnableButton()),
                                   [answer] { answer(true); }, true, "consent.yes"),
                           })
                        .padding(),
                    nullptr);
}

} // namespace ui
