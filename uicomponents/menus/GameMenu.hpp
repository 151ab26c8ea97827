#pragma once

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/GameConfigView.hpp"
#include "uicomponents/menus/MenuLook.hpp"
#include "uicomponents/AdaptiveLayout.hpp"
#include "uicomponents/CardNavigation.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/UIAssets.hpp"

#include "platform/foundation/QFString.hpp"
#include "platform/ingame/GameMenuModel.hpp"

#include "host/gameservice/GameService.hpp"
#include "host/ui/UI.hpp"

#include <functional>
#include <limits>
#include <memory>

namespace ui {

// How a game's main menu looks: its name, one-line description and colour, and which
// configuration views it offers (each a view over the configuration, or none).
template <typename Game> struct GameMenuLook {
    platform::QFString title;
    platform::QFString subtitle;
    host::Rgba color = host::Rgba::hex(0x1DA8A0);
    // The short configuration shown on the play page, and the full one behind "options"; a
    // view calls `changed` after it changed the model, so that the menu shows the change.
    using ConfigBuilder = std::function<host::ui::View(std::shared_ptr<platform::GameMenuModel<Game>>,
                                                       std::function<void()> changed)>;
    ConfigBuilder shortConfig;
    ConfigBuilder config;
    std::shared_ptr<host::GameService> gameService; // multiplayer page: signed in or not
    // What the multiplayer page offers a signed-in player (hosting and joining a session).
    std::function<host::ui::View()> playTogether;
    // The game's own pictures, where it has them (resizable views): its icon beside the title on
    // the cover, the cover behind the title, and the heads of the play and play-together pages.
    // Without a cover the title stands on a gradient in the game's colour.
    host::ui::View titleImage;
    host::ui::View coverImage;
    host::ui::View singleplayerCoverImage;
    host::ui::View multiplayerCoverImage;
};

enum class GameMenuPath { playVsAi, options, multiplayer };

// The configuration builder of a menu for one of the game's configuration view types, over the
// menu model's configuration and seating; none when the game has no such view.
template <typename Game, typename ConfigView>
typename GameMenuLook<Game>::ConfigBuilder configBuilder(bool scrolling) {
    if constexpr (GameSpecificConfigurationUI<Game, ConfigView>) {
        return
            [scrolling](std::shared_ptr<platform::GameMenuModel<Game>> model, std::function<void()> changed) {
                auto config = host::ui::Binding<typename Game::ConfigurationType>::custom(
                    [model] { return model->config(); },
                    [model, changed](const typename Game::ConfigurationType& c) {
                        model->setConfig(c);
                        changed();
                    });
                auto seats = host::ui::Binding<std::vector<platform::PlayerSlotState<Game>>>::custom(
                    [model] { return model->playerSlots(); },
                    [model, changed](const std::vector<platform::PlayerSlotState<Game>>& s) {
                        model->setPlayerSlots(s);
                        changed();
                    });
                host::ui::View view = GameConfigView<Game, ConfigView>(config, seats);
                return scrolling ? host::ui::ScrollView(view, host::ui::Axis::vertical, true) : view;
            };
    } else {
        return nullptr;
    }
}

// The difficulty row: the title on the left, the choices on the right, each choice's title
// centred in 50 points; in a narrow window the title above the choices, each on its own line, so
// that neither is squeezed.
template <typename Difficulty>
host::ui::View DifficultySelector(const Difficulty& current, std::function<void(const Difficulty&)> choose) {
    using namespace host::ui;
    std::vector<std::string> titles;
    int selected = -1;
    const auto cases = Difficulty::allCases();
    std::vector<Difficulty> values(cases.begin(), cases.end());
    for (std::size_t i = 0; i < values.size(); ++i) {
        titles.push_back(values[i].shortLocalizedName().description());
        if (values[i] == current)
            selected = static_cast<int>(i);
    }
    auto selection = Binding<int>::custom([selected] { return selected; },
                                          [values, choose](const int& i) {
                                              if (i >= 0 && i < static_cast<int>(values.size()))
                                                  choose(values[static_cast<std::size_t>(i)]);
                                          });
    return Component("DifficultySelector", [titles, selection](Context& context) {
        // The caption as written, in the card's light body text; kept to one line, so that a
        // narrow window does not break it letter by letter.
        View title = menulook::BodyText(menulook::tr(loc::QFString::Game::Difficulty::Difficulty()))
                         .lineLimit(1)
                         .minimumScaleFactor(0.7);
        View picker = menulook::SegmentedPicker(titles, selection, false, "menu.difficulty", -1, 50);
        if (context.environment().horizontalSizeClass == SizeClass::compact)
            return VStack(HorizontalAlignment::center, 8, {title, picker});
        return HStack(VerticalAlignment::center, {title.fixedSize(), Spacer(0), picker});
    });
}

namespace gamemenu {

using Push = std::function<void(GameMenuPath)>;
template <typename Game> using ModelPtr = std::shared_ptr<platform::GameMenuModel<Game>>;

// A page: its head picture (when the game has one) over its content column.
inline host::ui::View page(const host::ui::View& picture, std::vector<host::ui::View> items) {
    using namespace host::ui;
    std::vector<View> column;
    // The picture fills a band of the width offered, cut to it: filled by its own proportions
    // it would be wider than a narrow window and widen the column and its buttons with it.
    FrameBounds offeredWidth;
    offeredWidth.minWidth = 0;
    offeredWidth.maxWidth = std::numeric_limits<double>::infinity();
    if (!picture.isEmpty())
        column.push_back(picture.aspectRatio(std::nullopt, ContentMode::fill)
                             .frame(std::nullopt, 110)
                             .frame(offeredWidth)
                             .clipShape(RoundedRectangle(14, true)));
    column.push_back(VStack(HorizontalAlignment::center, 20, std::move(items)).padding(Edges::horizontal()));
    return scrollIfNecessary(VStack(HorizontalAlignment::center, 20, std::move(column))
                                 .padding(Edges(Edge::bottom), 50)
                                 .padding(Edges::horizontal(), 16));
}

// The game's cover; without a cover of its own the game's name stands on a gradient in its colour.
template <typename Game> host::ui::View cover(const GameMenuLook<Game>& look) {
    using namespace host::ui;
    using namespace menulook;
    if (!look.coverImage.isEmpty())
        return look.coverImage;
    View name = Text(tr(look.title))
                    .font(host::Font::named("NotoSerif-Black", 34))
                    .textCaseUppercase()
                    .foregroundStyle(LinearGradientStyle{host::evenStops({paleYellow(), darkGold()})})
                    .shadow(darkBrown(), 2, 0, 3)
                    .lineLimit(1)
                    .minimumScaleFactor(0.5)
                    .padding(Edges::horizontal());
    return ZStack({RoundedRectangle(14, true).fill(LinearGradientStyle{
                       host::evenStops({look.color, look.color.mixed(host::Rgba::black(), 0.66f)})}),
                   name});
}

// The root page: the game's description, play against bots, play together.
template <typename Game>
host::ui::View rootPage(const GameMenuLook<Game>& look, const ModelPtr<Game>& model, const Push& push) {
    using namespace host::ui;
    using namespace menulook;
    return page(
        cover(look),
        {
            BodyText(tr(look.subtitle)).maxWidth().padding(Edges(Edge::bottom), 10),
            MenuButton(
                tr(loc::QFString::Menu::Play::PlayVsAi()), [push] { push(GameMenuPath::playVsAi); },
                EmberwickButtonStyle::initColor(look.color, View(UIAssets::Icons::ai.image().resizable())),
                "menu.playVsAi"),
            MenuButton(
                tr(loc::QFString::Menu::Game::PlayMultiplayerButton()),
                [model, push] {
                    model->trackScreenView({platform::AnalyticsScreen::multiplayerMenu{}});
                    push(GameMenuPath::multiplayer);
                },
                look.color, "menu.multiplayer")
                .padding(Edges(Edge::top), 10),
        });
}

// The play page: the short configuration, the difficulty, start, resume (or why a save cannot be
// resumed) and the way to the options.
template <typename Game>
host::ui::View playPage(const GameMenuLook<Game>& look, const ModelPtr<Game>& model,
                        const std::function<void()>& changed, const Push& push) {
    using namespace host::ui;
    using namespace menulook;
    std::vector<View> items{Subtitle(tr(loc::QFString::Menu::Play::PlayVsAi()))};
    if (look.shortConfig)
        items.push_back(look.shortConfig(model, changed).padding(Edges(Edge::bottom), 10));
    items.push_back(DifficultySelector<typename Game::AiConfigurationType>(
        model->difficulty(), [model, changed](const typename Game::AiConfigurationType& d) {
            model->setDifficulty(d);
            changed();
        }));
    // Start and resume wear the card's own button look.
    items.push_back(
        Button(Text(tr(loc::QFString::Menu::Play::StartNewGame())), [model] { model->startNewGame(); })
            .frame(maximumWidthFrame(420))
            .accessibilityIdentifier("menu.start"));
    if (model->resumableGame())
        items.push_back(Button(Text(tr(loc::QFString::Menu::ResumeGame::ResumeGameButtonLabel())),
                               [model] { model->resume(); })
                            .frame(maximumWidthFrame(420))
                            .accessibilityIdentifier("menu.resume"));
    else if (model->tellsOfUnreadableSave())
        items.push_back(BodyText(tr(loc::QFString::Menu::ResumeGame::Unreadable()))
                            .maxWidth()
                            .accessibilityIdentifier("menu.unreadableSave"));
    if (look.config)
        items.push_back(buttonStyle(Button(Text(tr(loc::QFString::Menu::Pause::OptionsButtonLabel())),
                                           [model, push] {
                                               model->trackScreenView(
                                                   {platform::AnalyticsScreen::settings{}});
                                               push(GameMenuPath::options);
                                           }),
                                    EmberwickRoundButtonStyle{RoundButtonIcon::settings, true})
                            .accessibilityIdentifier("menu.options"));
    // The configuration's dropdown lists open over this page.
    return dropdownPickerOverlay(page(look.singleplayerCoverImage, std::move(items)));
}

// The multiplayer page: sign in first, a restricted device is told so, else what the game offers.
template <typename Game>
host::ui::View multiplayerPage(const GameMenuLook<Game>& look, const std::function<void()>& back) {
    using namespace host::ui;
    using namespace menulook;
    std::vector<View> items{Subtitle(tr(loc::QFString::Menu::Play::Multiplayer()))};
    const auto player = look.gameService ? look.gameService->localPlayer() : host::LocalPlayerState{};
    if (!player.isAuthenticated) {
        items.push_back(BodyText(tr(loc::QFString::Multiplayer::GameCenter::SignInRequired())));
        items.push_back(Button(Text(tr(loc::QFString::Multiplayer::GameCenter::NotNow())), back)
                            .frame(maximumWidthFrame(420))
                            .accessibilityIdentifier("menu.notNow"));
    } else if (player.isMultiplayerGamingRestricted) {
        items.push_back(BodyText(tr(loc::QFString::Multiplayer::ScreenTime::DeviceRestricted())));
    } else {
        items.push_back(BodyText(tr(loc::QFString::Multiplayer::body())));
        if (look.playTogether)
            items.push_back(look.playTogether());
    }
    return page(look.multiplayerCoverImage, std::move(items));
}

} // namespace gamemenu

// The standard main menu of a game on a card navigation in the game's colour: the root page
// (play against bots, play together), the play page (difficulty, start, resume, options), the
// options page and the multiplayer page. Pages slide in; the title bar's chevron, Escape or a
// swipe from the left edge go back, its cross (or Escape on the root page) quits.
template <typename Game>
host::ui::View DefaultGameMenu(platform::GameMenuUIDependencies<Game> dependencies, GameMenuLook<Game> look) {
    using namespace host::ui;
    using Model = platform::GameMenuModel<Game>;
    using Navigation = StackNavigation<GameMenuPath>;
    auto lookPtr = std::make_shared<const GameMenuLook<Game>>(std::move(look));
    return Component("DefaultGameMenu", [dependencies, lookPtr](Context& ctx) {
        const auto& look = *lookPtr;
        auto model = ctx.stateObject<Model>([&] {
            auto m = std::make_shared<Model>(dependencies);
            m->appear();
            return m;
        });
        auto navigation = ctx.stateObject<Navigation>([] { return std::make_shared<Navigation>(); });
        ctx.observe(navigation);
        auto revision = ctx.state(0); // rebuilds after a change of the model
        std::function<void()> changed = [revision] {
            revision.set(*revision + 1);
        };
        std::weak_ptr<Navigation> weakNavigation = navigation;
        gamemenu::Push push = [weakNavigation](GameMenuPath p) {
            if (auto n = weakNavigation.lock())
                n->push(p);
        };
        auto build = [&](const std::optional<GameMenuPath>& path) -> View {
            if (!path)
                return gamemenu::rootPage(look, model, push);
            switch (*path) {
            case GameMenuPath::playVsAi:
                return gamemenu::playPage(look, model, changed, push);
            case GameMenuPath::options:
                return look.config ? look.config(model, changed).padding().padding(Edges(Edge::bottom), 50)
                                   : EmptyView();
            case GameMenuPath::multiplayer:
                return gamemenu::multiplayerPage(look, [weakNavigation] {
                    if (auto n = weakNavigation.lock())
                        n->pop();
                });
            }
            return EmptyView();
        };
        // The pages are built here, now: each rebuild of the menu builds them again.
        std::vector<View> pages;
        for (const auto& p : navigation->stack())
            pages.push_back(build(p));
        View root = build(std::nullopt);
        auto pageOf = [root, pages, stack = navigation->stack()](const std::optional<GameMenuPath>& p) {
            if (!p)
                return root;
            for (std::size_t i = stack.size(); i-- > 0;)
                if (stack[i] == *p)
                    return pages[i];
            return View(EmptyView());
        };
        return cardNavigationFrame(dropdownPickerOverlay(CardNavigation<GameMenuPath>(
            look.title, look.titleImage, look.color, Navigation::binding(navigation), pageOf,
            [model] { model->quit(); })));
    });
}

} // namespace ui
