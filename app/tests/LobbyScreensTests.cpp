#include "app/LobbyScreens.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"

#include "host/image/Jpeg.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/PlayerIcon.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace host::ui;

// The seating screen with the game's configuration views: the short one under the seats, the
// full one in a sheet that the options button opens and the chevron closes.
struct LobbyScreenFixture : ::testing::Test {
    host::TestMainLoop loop;
    bool showingOptions = false;

    View screen(bool withOptions) {
        LobbyScreenParts parts;
        parts.seats = {{"Ada", host::Rgba::hex(0x638BC7), std::nullopt}, {"Bot", host::Rgba::hex(0xE03D27), std::nullopt}};
        parts.status.showsStart = true;
        parts.shortConfig = Text("short").accessibilityIdentifier("config.short");
        if (withOptions) {
            parts.options = [] { return Text("full").accessibilityIdentifier("config.full"); };
            parts.showingOptions = Binding<bool>::custom([this] { return showingOptions; },
                                                         [this](const bool& v) { showingOptions = v; });
        }
        return lobbySeatingScreen(parts);
    }
    void settle(ViewHost& host) {
        for (int i = 0; i < 3; ++i) {
            host.render();
            loop.runUntilIdle();
            loop.advance(1.0);
        }
        host.render();
    }
    void tap(ViewHost& host, const std::string& id) {
        auto frame = host.frameOf(id);
        ASSERT_TRUE(frame) << id;
        host::ui::testing::click(host, frame->center());
        settle(host);
    }
};

TEST_F(LobbyScreenFixture, TheOptionsSheetOpensFromItsButtonAndClosesWithTheChevron) {
    {
        ViewHost host(screen(true), {1280, 800});
        settle(host);
        EXPECT_TRUE(host.frameOf("config.short"));
        EXPECT_FALSE(host.frameOf("config.full"));
        tap(host, "lobby.options");
        EXPECT_TRUE(showingOptions);
    }
    {
        // The screen is rebuilt from the flag, as its component does on every change.
        ViewHost host(screen(true), {1280, 800});
        settle(host);
        EXPECT_TRUE(host.frameOf("config.full"));
        tap(host, "lobby.options.close");
        EXPECT_FALSE(showingOptions);
    }
}

TEST_F(LobbyScreenFixture, AGameWithoutAFullConfigurationHasNoOptionsButton) {
    ViewHost host(screen(false), {1280, 800});
    settle(host);
    EXPECT_TRUE(host.frameOf("config.short"));
    EXPECT_FALSE(host.frameOf("lobby.options"));
}

// A seated player with a photo shows it in the seat row; bytes that are no photo show the figure.
TEST_F(LobbyScreenFixture, ASeatShowsThePlayersPhoto) {
    host::Bitmap green{16, 16, 3, {}};
    for (int i = 0; i < 16 * 16; ++i) green.pixels.insert(green.pixels.end(), {30, 200, 60});
    const platform::GameCenterIconData photo{platform::jpegIconData(green)};
    const platform::GameCenterIconData garbage{platform::ByteBuffer{1, 2, 3}};
    ASSERT_TRUE(photo.rawBitData);
    ASSERT_FALSE(ui::playerPhoto(garbage));
    LobbyScreenParts parts;
    parts.seats = {{"Ada", host::Rgba::hex(0x638BC7), ui::playerPhoto(photo)}, {"Bob", host::Rgba::hex(0xE03D27), ui::playerPhoto(garbage)}};
    parts.status.showsStart = true;
    // The screen as players read it, for the picture.
    loc::installLocalizations();
    ViewHost host(lobbySeatingScreen(parts), {1280, 800});
    settle(host);
    host::ui::testing::keepPicture(host, "lobby-photo.png");
    platform::installQFStringLocalizer(nullptr);
    const auto seen = host.frameOf("lobby.seat.0.photo");
    ASSERT_TRUE(seen);
    EXPECT_FALSE(host.frameOf("lobby.seat.1.photo"));
    const double scale = host.pixelScale();
    const host::Rgba middle = host.layer().pixel(static_cast<int>(seen->center().x * scale), static_cast<int>(seen->center().y * scale));
    EXPECT_GT(middle.g, 0.6f);
    EXPECT_LT(middle.r, 0.3f);
}

} // namespace
} // namespace app
