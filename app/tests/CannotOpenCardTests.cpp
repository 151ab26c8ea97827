// What tells the player that a game cannot open: the main menu's card (laid out in the language
// with the longest title: the title stays one line above the file it names) and the table's
// loading screen when a file of the game's own cannot be read.
#include "app/MainMenuView.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/contract/NetworkParticipantDatabase.hpp"
#include "runner/SimpleGameRunnerLoaderView.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace app {
namespace {

// Where the first text containing one of `needles` is laid out: its lines' own box, without the
// margin the display list keeps around it for glyphs that reach past their box.
std::optional<host::Rect> drawnText(const host::ui::ViewHost& host,
                                    std::initializer_list<const char*> needles) {
    for (const char* needle : needles)
        for (const host::ui::DisplayItem* item : host::ui::testing::shownTextItems(host)) {
            const auto& text = std::get<host::ui::draw::Text>(item->op);
            if (text.text.plainText().find(needle) == std::string::npos || !text.layout)
                continue;
            const host::Size size = text.layout->size();
            const double margin = item->bounds.height - size.height;
            return host::Rect{item->bounds.x + margin / 2, item->bounds.y + margin / 2, size.width,
                              size.height};
        }
    return std::nullopt;
}

TEST(CannotOpenCard, ItsGermanTitleStaysOneLineAboveTheFileItNames) {
    const char* previous = std::getenv("PLAYDEN_LOCALE");
    const std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("PLAYDEN_LOCALE", "de", 1);
    loc::installLocalizations();
    host::TestMainLoop loop;
    MainMenuContext context;
    context.navigation = std::make_shared<MainMenuNavigation>();
    context.navigation->showCannotOpen("word_game_data.db");
    host::ui::ViewHost host(mainMenuDestination(AppPath::cannotOpen, context), {1280, 800});
    host.setEnvironment(
        [](host::ui::EnvironmentValues& environment) { environment.localeIdentifier = "de"; });
    host::ui::testing::settle(host, loop);

    const auto title = drawnText(host, {"SPIEL", "Spiel"});
    const auto reason = drawnText(host, {"word_game_data.db"});
    ASSERT_TRUE(title.has_value());
    ASSERT_TRUE(reason.has_value());
    EXPECT_LE(title->maxY(), reason->minY()) << "the title runs into the reason below it";
    EXPECT_LT(title->height, reason->height) << "the title takes one line, the reason two";
    EXPECT_LE(title->width, 500);

    if (kept)
        ::setenv("PLAYDEN_LOCALE", kept->c_str(), 1);
    else
        ::unsetenv("PLAYDEN_LOCALE");
    platform::installQFStringLocalizer(nullptr);
}

// The table's loading screen, when the session could not be built for a file the loader could
// not read: it says so and names the file (not its folder), and Back stays.
TEST(CannotOpenCard, TheLoadingScreenSaysTheGameCannotOpenAndNamesTheFile) {
    loc::installLocalizations();
    host::TestMainLoop loop;
    const platform::QFAssetLoadError unreadable(platform::QFAssetLoadError::internalError{
        "/opt/playden/resources/Card3DAssets_Card3DAssetsSmall.bundle/Card/Decks/SpadeAce.glb",
        "file not found"});
    host::ui::ViewHost host(runner::SimpleGameRunnerLoaderView(
                                std::make_shared<platform::NetworkParticipantDatabase>(), {}, [] {},
                                runner::SessionLoadError(unreadable)),
                            {1280, 800});
    host::ui::testing::settle(host, loop);

    const auto title = host::ui::testing::shownText(
        host, platform::QFString::localized("Menu.CannotOpen.Title").description());
    const auto file = host::ui::testing::shownText(host, "SpadeAce.glb");
    ASSERT_TRUE(title.has_value());
    ASSERT_TRUE(file.has_value());
    EXPECT_LT(title->midY(), file->minY()) << "the title above the file";
    EXPECT_FALSE(host::ui::testing::shownText(host, "/opt/playden")) << "the file's name, not its folder";
    EXPECT_TRUE(host::ui::testing::shownText(
        host, platform::QFString::localized("Menu.BackButtonLabel").description()));
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace app
