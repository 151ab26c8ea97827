#include "app/LobbyScreens.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"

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
        parts.seats = {{"Ada", host::Rgba::hex(0x638BC7)}, {"Bot", host::Rgba::hex(0xE03D27)}};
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

} // namespace
} // namespace app
