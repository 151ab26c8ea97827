/*
 * Builds the card for one game's menu and the parts that the games' menus share. GameMenuView asks
 * tableGame for the game's own menu and falls back to the short one, which embeds
 * playTogetherControls. Those controls run hosting and joining through a single opener: it marks
 * the state busy, awaits the session on a spawned task, then either enters the session or shows
 * the error. entryOf and standardMenuLook supply the title, subtitle and colour that a game's menu
 * is dressed with.
 */
#include "app/GameMenuHost.hpp"

#include "app/FirstScreenAhead.hpp"
#include "host/async/WorkerPool.hpp"

#include "app/DeepLink.hpp"
#include "app/GroupSessions.hpp"
#include "app/MenuStyle.hpp"
#include "app/GameMainMenu.hpp"
#include "app/GameMenuScreenView.hpp"
#include "app/TableGames.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"

namespace app {

using namespace host::ui;

// The pointer refers into the static tile table, so it stays valid for the life of the process. It
// is null for a game without a tile, and callers test for that.
const GameListEntry* entryOf(GameId game) {
    for (const auto& entry : gameListEntries()) {
        if (entry.game == game)
            return &entry;
    }
    return nullptr;
}

namespace {

// What the short menu shows while a session opens or after it failed.
struct OpeningState {
    // The two fields together tell three situations apart: busy with a message means connecting,
    // not busy with a message means the last attempt failed, and not busy without one means
    // nothing has been tried yet.
    bool busy = false;
    std::string message;
    friend bool operator==(const OpeningState&, const OpeningState&) = default;
};

// The field writes straight into the bound state, which is also what enables the join button.
// Submitting the field runs the same action as that button.
View codeField(Binding<std::string> code, std::function<void()> submit) {
    return TextField(loc::QFString::Multiplayer::SessionCode::Enter().description(), code, std::move(submit))
        .font(host::Font::system(15, host::FontWeight::regular, host::FontDesign::monospaced))
        .foregroundColor(host::Rgba::hex(0x321C01))
        .frame(maximumWidthFrame(400))
        .accessibilityIdentifier("gameMenu.code");
}

} // namespace

View playTogetherControls(GameId game, const MainMenuContext& context) {
    return Component("PlayTogether", [game, context](Context& ui) {
        auto opening = ui.state(OpeningState{});
        auto code = ui.state(std::string{});
        // Takes a function that makes the task, not the task itself, so an attempt turned away
        // below never calls hostTogether or joinTogether.
        auto open = [opening, context](std::function<host::Task<SessionOpening>()> start) {
            // Disabling the buttons is not enough: the code field stays active while a session
            // opens, and submitting it arrives here as well.
            if (opening->busy)
                return;
            // Set before the task is spawned, so a second tap is already turned away while the
            // first attempt waits to run.
            opening.set({true, loc::QFString::Menu::Multiplayer::Connecting().description()});
            // The lambda is handed over uncalled. Its coroutine reads opening, context and start
            // from the closure after the co_await, so the closure has to live until the coroutine
            // ends.
            host::spawn([opening, context, start]() -> host::Task<void> {
                auto result = co_await start();
                // Clearing busy here is what makes the buttons usable for another try; the message
                // stays until the next attempt replaces it.
                if (!result.offer) {
                    opening.set({false, loc::QFString::Menu::Multiplayer::ConnectionFailed().description() +
                                            ": " + result.error});
                    co_return;
                }
                // The card closes now; its state stays as it is.
                context.enterSession(*result.offer);
            });
        };
        // The code is copied at the moment of the press, so typing on while the session opens does
        // not change what is being joined.
        auto join = [open, code, game] {
            const std::string typed = *code;
            open([game, typed] { return joinTogether(game, typed); });
        };
        std::vector<View> rows{
            // Inviting friends opens a session of our own whose code the lobby shares. Every tap
            // is reported as a choice of playing together, before its outcome is known.
            menuButton(
                loc::QFString::Multiplayer::InviteFriends().description(), MenuButtonRole::secondary,
                [open, game, analytics = context.services.analytics] {
                    // Analytics may be missing in two ways, as an unset function or as a null
                    // session; either one skips the report and the session still opens.
                    if (const auto session = analytics ? analytics() : nullptr)
                        trackGameScreenView(*session, game,
                                            platform::AnalyticsScreen{platform::AnalyticsScreen::multiplayer{
                                                platform::Analytics::MatchType::facetime}});
                    open([game] { return hostTogether(game); });
                },
                "gameMenu.host")
                .disabled(opening->busy),
            codeField(code.binding(), join),
            menuButton(loc::QFString::Multiplayer::Join().description(), MenuButtonRole::secondary, join,
                       "gameMenu.join")
                .disabled(opening->busy || code->empty()),
        };
        if (!opening->message.empty())
            rows.push_back(menuBody(opening->message).accessibilityIdentifier("gameMenu.status"));
        return VStack(HorizontalAlignment::center, 14, rows);
    });
}

View quickGameMenu(GameId game, const MainMenuContext& context) {
    // A game without a tile still gets a working card, with an empty title.
    const auto* entry = entryOf(game);
    const std::string title = entry ? entry->title.description() : std::string{};
    auto navigation = context.navigation;
    return menuCard(
        VStack(HorizontalAlignment::center, 14,
               {menuTitle(title),
                menuButton(
                    loc::QFString::Menu::Main::SinglePlayer().description(), MenuButtonRole::primary,
                    [context, game] { context.startSingleplayer(game); }, "gameMenu.single"),
                playTogetherControls(game, context),
                menuButton(
                    loc::QFString::Menu::BackButtonLabel().description(), MenuButtonRole::destructive,
                    [navigation] { navigation->reset(); }, "gameMenu.back")}),
        520);
}

std::optional<StandardMenuLook> standardMenuLook(GameId game) {
    namespace Keys = loc::QFString;
    // Channels are fractions from 0 to 1, not bytes: 0.439 corresponds to about 112 of 255. Alpha
    // is fixed at fully opaque.
    auto srgb = [](float r, float g, float b) {
        return host::Rgba{r, g, b, 1.0f};
    };
    switch (game) {
    case GameId::backgammon:
        return StandardMenuLook{Keys::Backgammon::Subtitle(), srgb(0.439f, 0.384f, 0.306f)};
    case GameId::checkers:
        return StandardMenuLook{Keys::Checkers::subtitle(), srgb(0.333f, 0.588f, 0.333f)};
    case GameId::chess:
        return StandardMenuLook{Keys::Chess::subtitle(), srgb(0.29f, 0.255f, 0.235f)};
    case GameId::hearts:
        return StandardMenuLook{Keys::Hearts::subtitle(), srgb(0.51f, 0.176f, 0.176f)};
    case GameId::reversi:
        return StandardMenuLook{Keys::Reversi::subtitle(), srgb(0.113f, 0.659f, 0.627f)};
    case GameId::seaBattle:
        return StandardMenuLook{Keys::SeaBattle::subtitle(), srgb(0.161f, 0.514f, 0.71f)};
    case GameId::yacht:
        return StandardMenuLook{Keys::Yacht::subtitle(), srgb(0.42f, 0.247f, 0.416f)};
    // Klondike and the word game end up here. With no value, gameMainMenu keeps the subtitle and
    // dark colour it took from the tile's entry.
    default:
        return std::nullopt;
    }
}

View GameMenuView(GameId game, const MainMenuContext& context) {
    // A null table entry is the normal sign that the game uses the short menu.
    const auto* table = tableGame(game);
    return (table ? table->mainMenu(context) : quickGameMenu(game, context))
        .id("gameMenu." + linkName(game))
        .onAppear([] { prepareLoadingScreenAhead(host::WorkerPool::shared()); });
}

} // namespace app
