#pragma once

#include "uicomponents/menus/GameConfigView.hpp"
#include "uicomponents/menus/MenuLook.hpp"

#include "platform/foundation/QFString.hpp"
#include "platform/ingame/GameMenuModel.hpp"

#include "host/gameservice/GameService.hpp"
#include "host/ui/UI.hpp"

#include <functional>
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
    using ConfigBuilder =
        std::function<host::ui::View(std::shared_ptr<platform::GameMenuModel<Game>>, std::function<void()> changed)>;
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
template <typename Game, typename ConfigView> typename GameMenuLook<Game>::ConfigBuilder configBuilder(bool scrolling) {
    if constexpr (GameSpecificConfigurationUI<Game, ConfigView>) {
        return [scrolling](std::shared_ptr<platform::GameMenuModel<Game>> model, std::function<void()> changed) {
            auto config = host::ui::Binding<typename Game::ConfigurationType>::custom(
                [model] { return model->config(); }, [model, changed](const typename Game::ConfigurationType& c) {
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

// The difficulty row: the title on the left, the choices on the right.
template <typename Difficulty>
host::ui::View DifficultySelector(const Difficulty& current, std::function<void(const Difficulty&)> choose) {
    using namespace host::ui;
    std::vector<std::string> titles;
    int selected = -1;
    const auto cases = Difficulty::allCases();
    std::vector<Difficulty> values(cases.begin(), cases.end());
    for (std::size_t i = 0; i < values.size(); ++i) {
        titles.push_back(values[i].shortLocalizedName().description());
        if (values[i] == current) selected = static_cast<int>(i);
    }
    auto selection = Binding<int>::custom([selected] { return selected; }, [values, choose](const int& i) {
        if (i >= 0 && i < static_cast<int>(values.size())) choose(values[static_cast<std::size_t>(i)]);
    });
    return HStack(VerticalAlignment::center, 12, {
        menulook::BodyText(menulook::tr("Game.Difficulty.Difficulty")).textCaseUppercase(),
        Spacer(0),
        menulook::SegmentedPicker(titles, selection, false, "menu.difficulty"),
    });
}

// The standard main menu of a game: the root page (play against bots, play together), the
// play page (difficulty, start, resume, options), the options page and the multiplayer page.
template <typename Game>
host::ui::View DefaultGameMenu(platform::GameMenuUIDependencies<Game> dependencies, GameMenuLook<Game> look) {
    using namespace host::ui;
    using namespace menulook;
    using Model = platform::GameMenuModel<Game>;
    auto lookPtr = std::make_shared<const GameMenuLook<Game>>(std::move(look));
    return Component("DefaultGameMenu", [dependencies, lookPtr](Context& ctx) {
        const auto& look = *lookPtr;
        auto model = ctx.stateObject<Model>([&] {
            auto m = std::make_shared<Model>(dependencies);
            m->appear();
            return m;
        });
        auto revision = ctx.state(0); // rebuilds after a change of the model
        auto changed = [revision] { revision.set(*revision + 1); };
        auto stack = ctx.state(std::vector<GameMenuPath>{});
        auto push = [stack](GameMenuPath p) {
            auto next = *stack;
            next.push_back(p);
            withAnimation(Animation::easeInOut(0.25), [&] { stack.set(next); });
        };
        auto popAll = [stack] { withAnimation(Animation::easeInOut(0.25), [&] { stack.set({}); }); };
        std::function<void()> pop;
        if (!(*stack).empty()) {
            pop = [stack] {
                auto next = *stack;
                if (!next.empty()) next.pop_back();
                withAnimation(Animation::easeInOut(0.25), [&] { stack.set(next); });
            };
        }
        auto cover = [&look](const std::string& text) {
            View title = Text(text).font(host::Font::named("NotoSerif-Black", 34)).textCaseUppercase()
                             .foregroundStyle(LinearGradientStyle{host::evenStops({paleYellow(), darkGold()})})
                             .shadow(darkBrown(), 2, 0, 3);
            if (!look.titleImage.isEmpty())
                title = HStack(VerticalAlignment::center, 10, {look.titleImage.scaledToFit().frame(44, 44), title});
            View back = look.coverImage.isEmpty()
                            ? View(RoundedRectangle(18, true).fill(LinearGradientStyle{host::evenStops({look.color, look.color.mixed(host::Rgba::black(), 0.66f)})}))
                            : look.coverImage.aspectRatio(std::nullopt, ContentMode::fill).frame(std::nullopt, 120).clipShape(RoundedRectangle(18, true));
            return ZStack({back, title}).frame(std::nullopt, 120);
        };
        // A page's head picture, when the game has one.
        auto head = [](const View& picture, std::vector<View>& items) {
            if (!picture.isEmpty())
                items.push_back(picture.aspectRatio(std::nullopt, ContentMode::fill).frame(std::nullopt, 90).clipShape(RoundedRectangle(14, true)));
        };
        View page = EmptyView();
        const auto path = (*stack).empty() ? std::optional<GameMenuPath>() : std::optional<GameMenuPath>((*stack).back());
        if (!path) {
            page = VStack(HorizontalAlignment::center, 12, {
                cover(tr(look.title)),
                BodyText(tr(look.subtitle)).maxWidth().padding(Edges(Edge::bottom), 10),
                MenuButton(tr("Menu.Play.PlayVsAi"), [push] { push(GameMenuPath::playVsAi); }, look.color, "menu.playVsAi"),
                MenuButton(tr("Menu.Game.PlayMultiplayerButton"), [model, push] {
                    model->trackScreenView("multiplayerMenu");
                    push(GameMenuPath::multiplayer);
                }, look.color, "menu.multiplayer").padding(Edges(Edge::top), 10),
            });
        } else if (*path == GameMenuPath::playVsAi) {
            std::vector<View> items;
            head(look.singleplayerCoverImage, items);
            items.push_back(Subtitle(tr("Menu.Play.PlayVsAi")));
            if (look.shortConfig) items.push_back(look.shortConfig(model, changed).padding(Edges(Edge::bottom), 10));
            if (Game::metaData().maxNumberOfAis > 0)
                items.push_back(DifficultySelector<typename Game::AiConfigurationType>(
                model->difficulty(), [model, changed](const typename Game::AiConfigurationType& d) {
                    model->setDifficulty(d);
                    changed();
                }));
            items.push_back(MenuButton(tr("Menu.Play.StartNewGame"), [model] { model->startNewGame(); }, true, "menu.start"));
            if (model->resumableGame())
                items.push_back(MenuButton(tr("Menu.ResumeGame.ResumeGameButtonLabel"), [model] { model->resume(); }, false, "menu.resume"));
            if (look.config)
                items.push_back(MenuButton(tr("Menu.Pause.OptionsButtonLabel"), [model, push] {
                    model->trackScreenView("settings");
                    push(GameMenuPath::options);
                }, false, "menu.options"));
            page = VStack(HorizontalAlignment::center, 20, std::move(items));
        } else if (*path == GameMenuPath::options) {
            page = look.config ? look.config(model, changed) : EmptyView();
        } else {
            std::vector<View> items;
            head(look.multiplayerCoverImage, items);
            items.push_back(Subtitle(tr("Menu.Play.Multiplayer")));
            const auto player = look.gameService ? look.gameService->localPlayer() : host::LocalPlayerState{};
            if (!player.isAuthenticated) {
                items.push_back(BodyText(tr("Multiplayer.GameCenter.SignInRequired")));
                items.push_back(MenuButton(tr("Multiplayer.GameCenter.NotNow"), popAll, false, "menu.notNow"));
            } else if (player.isMultiplayerGamingRestricted) {
                items.push_back(BodyText(tr("Multiplayer.ScreenTime.DeviceRestricted")));
            } else {
                items.push_back(BodyText(tr("Multiplayer.body")));
                if (look.playTogether) items.push_back(look.playTogether());
            }
            page = VStack(HorizontalAlignment::center, 20, std::move(items));
        }
        const std::string pageId = path ? "page." + std::to_string(static_cast<int>(*path)) : std::string("root");
        return MenuCard(tr(look.title), page.padding(Edges(Edge::bottom), 20).id(pageId).transition(Transition::opacity()),
                        [model] { model->quit(); }, pop);
    });
}

} // namespace ui
