#include "app/GameMenuHost.hpp"

#include "app/DeepLink.hpp"
#include "app/GroupSessions.hpp"
#include "app/MenuStyle.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"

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

View quickGameMenu(GameId game, const MainMenuContext& context) {
    return Component("QuickGameMenu", [game, context](Context& ui) {
        auto opening = ui.state(OpeningState{});
        auto code = ui.state(std::string{});
        const auto* entry = entryOf(game);
        const std::string title = entry ? entry->title.description() : std::string{};

        // Opening a session takes a moment (it reaches the server on a worker); the buttons
        // wait meanwhile, and a failure is said on the card.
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
        auto navigation = context.navigation;
        std::vector<View> rows{
            menuTitle(title),
            menuButton(loc::QFString::Menu::Main::SinglePlayer().description(), MenuButtonRole::primary,
                       [context, game] { context.startSingleplayer(game); }, "gameMenu.single")
                .disabled(opening->busy),
            menuButton(loc::QFString::Multiplayer::PlayTogether().description(), MenuButtonRole::secondary,
                       [open, game] { open([game] { return hostTogether(game); }); }, "gameMenu.host")
                .disabled(opening->busy),
            codeField(code.binding(), join),
            menuButton(loc::QFString::Multiplayer::Join().description(), MenuButtonRole::secondary, join, "gameMenu.join")
                .disabled(opening->busy || code->empty()),
        };
        if (!opening->message.empty()) rows.push_back(menuBody(opening->message).accessibilityIdentifier("gameMenu.status"));
        rows.push_back(menuButton(loc::QFString::Menu::BackButtonLabel().description(), MenuButtonRole::destructive,
                                  [navigation] { navigation->reset(); }, "gameMenu.back"));
        return menuCard(VStack(HorizontalAlignment::center, 14, rows), 520);
    });
}

} // namespace

View GameMenuView(GameId game, const MainMenuContext& context) {
    return quickGameMenu(game, context).id("gameMenu." + linkName(game));
}

} // namespace app
