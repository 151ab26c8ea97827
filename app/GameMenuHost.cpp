#include "app/GameMenuHost.hpp"

#include "app/DeepLink.hpp"
#include "app/GroupSessions.hpp"
#include "app/MenuStyle.hpp"
#include "app/Playing.hpp"
#include "app/TableGames.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "uicomponents/menus/GameMenu.hpp"

namespace app {
namespace {

using namespace host::ui;

const GameListEntry* entryOf(GameId game) {
    for (const auto& entry : gameListEntries()) {
        if (entry.game == game) return &entry;
    }
    return nullptr;
}

// What the short menu shows while a session opens or after it failed.
struct OpeningState {
    bool busy = false;
    std::string message;
    friend bool operator==(const OpeningState&, const OpeningState&) = default;
};

View codeField(Binding<std::string> code, std::function<void()> submit) {
    return TextField(loc::QFString::Multiplayer::SessionCode::Enter().description(), code, std::move(submit))
        .font(host::Font::system(15, host::FontWeight::regular, host::FontDesign::monospaced))
        .foregroundColor(host::Rgba::hex(0x321C01))
        .frame(maximumWidthFrame(400))
        .accessibilityIdentifier("gameMenu.code");
}

// Hosting a session for friends ("Play together", which shows the code they type) and joining
// one by its code. Opening a session takes a moment (it reaches the server on a worker): the
// buttons wait meanwhile, and a failure is said under them.
View playTogetherControls(GameId game, const MainMenuContext& context) {
    return Component("PlayTogether", [game, context](Context& ui) {
        auto opening = ui.state(OpeningState{});
        auto code = ui.state(std::string{});
        auto open = [opening, context](std::function<host::Task<SessionOpening>()> start) {
            if (opening->busy) return;
            opening.set({true, loc::QFString::Menu::Multiplayer::Connecting().description()});
            host::spawn([opening, context, start]() -> host::Task<void> {
                auto result = co_await start();
                if (!result.offer) {
                    opening.set({false, loc::QFString::Menu::Multiplayer::ConnectionFailed().description() + ": " +
                                            result.error});
                    co_return;
                }
                // The card closes now; its state stays as it is.
                context.enterSession(*result.offer);
            });
        };
        auto join = [open, code, game] {
            const std::string typed = *code;
            open([game, typed] { return joinTogether(game, typed); });
        };
        std::vector<View> rows{
            menuButton(loc::QFString::Multiplayer::PlayTogether().description(), MenuButtonRole::secondary,
                       [open, game] { open([game] { return hostTogether(game); }); }, "gameMenu.host")
                .disabled(opening->busy),
            codeField(code.binding(), join),
            menuButton(loc::QFString::Multiplayer::Join().description(), MenuButtonRole::secondary, join, "gameMenu.join")
                .disabled(opening->busy || code->empty()),
        };
        if (!opening->message.empty()) rows.push_back(menuBody(opening->message).accessibilityIdentifier("gameMenu.status"));
        return VStack(HorizontalAlignment::center, 14, rows);
    });
}

// The short menu of a game without a table yet: it can be played together only once it has one,
// but a session can be hosted or joined.
View quickGameMenu(GameId game, const MainMenuContext& context) {
    const auto* entry = entryOf(game);
    const std::string title = entry ? entry->title.description() : std::string{};
    auto navigation = context.navigation;
    return menuCard(VStack(HorizontalAlignment::center, 14,
                           {menuTitle(title),
                            menuButton(loc::QFString::Menu::Main::SinglePlayer().description(), MenuButtonRole::primary,
                                       [context, game] { context.startSingleplayer(game); }, "gameMenu.single"),
                            playTogetherControls(game, context),
                            menuButton(loc::QFString::Menu::BackButtonLabel().description(), MenuButtonRole::destructive,
                                       [navigation] { navigation->reset(); }, "gameMenu.back")}),
                    520);
}

// The stores a game's menu reads and writes, opened once per showing of the menu.
template <typename Game> struct GameMenuStores {
    platform::SQLConfigurationService<Game> configurations;
    platform::CoreDataSaveService saves;
};

// A game's own main menu: play against the bots (difficulty, new game, resume), play together.
// Its events start a match (the card closes first) or close the card.
template <typename Game> View gameMainMenu(GameId game, const MainMenuContext& context) {
    return Component("GameMainMenu", [game, context](Context& ui) {
        auto stores = ui.stateObject<GameMenuStores<Game>>([] { return std::make_shared<GameMenuStores<Game>>(); });
        platform::GameMenuUIDependencies<Game> dependencies;
        dependencies.loadConfiguration = [stores] { return stores->configurations.loadConfiguration(); };
        dependencies.saveConfiguration = [stores](const auto& c) { stores->configurations.saveConfiguration(c); };
        dependencies.loadPlayerSlots = [stores] { return stores->configurations.loadPlayerSlots(); };
        dependencies.savePlayerSlots = [stores](const auto& s) { stores->configurations.savePlayerSlots(s); };
        dependencies.loadAutoSave = [stores] {
            return stores->saves.template restoredGameState<Game>(Game::SaveSlot::autoSave());
        };
        dependencies.sendEvent = [context](platform::GameMenuUiEvent<Game> event) {
            using Event = platform::GameMenuUiEvent<Game>;
            auto navigation = context.navigation;
            if (auto* start = std::get_if<typename Event::startGame>(&event.value)) {
                auto routes = context.routes;
                auto path = Path::playing(makeSingleplayerPlaying<Game>(start->config, start->state, start->initialPlayerSlots,
                                                                        context.appDatabase, context.services.sessionServices()));
                navigation->reset([routes, path] { routes->setPath(path); });
            } else {
                navigation->reset();
            }
        };
        ui::GameMenuLook<Game> look;
        if (const auto* entry = entryOf(game)) {
            look.title = entry->title;
            look.subtitle = entry->subtitle;
            look.color = entry->dark;
        }
        look.gameService = context.services.gameService;
        look.shortConfig = ui::configBuilder<Game, typename Game::ShortConfigUIType>(false);
        look.config = ui::configBuilder<Game, typename Game::ConfigUIType>(true);
        look.playTogether = [game, context] { return playTogetherControls(game, context); };
        return ui::DefaultGameMenu<Game>(std::move(dependencies), std::move(look));
    });
}

} // namespace

View GameMenuView(GameId game, const MainMenuContext& context) {
    auto menu = visitTableGame(game, [&](auto type) {
        using Game = typename decltype(type)::type;
        // A game without bots (the word game) has no difficulty to choose: the short menu serves.
        if constexpr (std::is_same_v<typename Game::AiConfigurationType, platform::NoAiConfiguration>) {
            return quickGameMenu(game, context);
        } else {
            return gameMainMenu<Game>(game, context);
        }
    });
    return (menu ? *menu : quickGameMenu(game, context)).id("gameMenu." + linkName(game));
}

} // namespace app
