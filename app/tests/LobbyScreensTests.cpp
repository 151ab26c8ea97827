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
        parts.seats = {{"Ada", host::Rgba::hex(0x638BC7), std::nullopt},
                       {"Bot", host::Rgba::hex(0xE03D27), std::nullopt}};
        parts.status.showsStart = true;
        parts.shortConfig = Text("short").accessibilityIdentifier("config.short");
        if (withOptions) {
            parts.options = [] {
                return Text("full").accessibilityIdentifier("config.full");
            };
            parts.showingOptions = Binding<bool>::custom([this] { return showingOptions; },
                                                         [this](const bool& v) { showingOptions = v; });
        }
        return lobbySeatingScreen(parts);
    }
    void settle(ViewHost& host) { host::ui::testing::settle(host, loop); }
    void tap(ViewHost& host, const std::string& id) {
        ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, id)) << id;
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
    for (int i = 0; i < 16 * 16; ++i)
        green.pixels.insert(green.pixels.end(), {30, 200, 60});
    const platform::GameCenterIconData photo{platform::jpegIconData(green)};
    const platform::GameCenterIconData garbage{platform::ByteBuffer{1, 2, 3}};
    ASSERT_TRUE(photo.rawBitData);
    ASSERT_FALSE(ui::playerPhoto(garbage));
    LobbyScreenParts parts;
    parts.seats = {{"Ada", host::Rgba::hex(0x638BC7), ui::playerPhoto(photo)},
                   {"Bob", host::Rgba::hex(0xE03D27), ui::playerPhoto(garbage)}};
    parts.status.showsStart = true;
    // The screen as players read it, for the picture.
    loc::installLocalizations();
    ViewHost host(lobbySeatingScreen(parts), {1280, 800});
    settle(host);
    host::ui::testing::keepPicture(host, "lobby-photo.png");
    platform::installQFStringLocalizer(nullptr);
    // Each seat is a player badge: the avatar at the row's leading end, then the name.
    const double scale = host.pixelScale();
    auto greenInAvatar = [&](const std::string& id) {
        const auto row = host.frameOf(id);
        EXPECT_TRUE(row) << id;
        if (!row)
            return false;
        for (double x = row->x + 10; x < row->x + 80; x += 2) {
            const host::Rgba seen =
                host.layer().pixel(static_cast<int>(x * scale), static_cast<int>(row->center().y * scale));
            if (seen.g > 0.6f && seen.r < 0.3f)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(greenInAvatar("lobby.seat.0"));
    EXPECT_FALSE(greenInAvatar("lobby.seat.1"));
}

// Every seat row is the kit's badge seat: the badge carries the upper-cased name and the row
// has the round seat button; a tap on the badge and one on the button each select the seat.
TEST_F(LobbyScreenFixture, SeatRowsAreBadgeSeatsThatSelectTheirSeat) {
    loc::installLocalizations();
    std::vector<std::size_t> selected;
    LobbyScreenParts parts;
    parts.seats = {{"Ada", host::Rgba::hex(0x638BC7), std::nullopt},
                   {"Bot", host::Rgba::hex(0xE03D27), std::nullopt}};
    parts.status.showsStart = true;
    parts.selectSeat = [&](std::size_t seat) {
        selected.push_back(seat);
    };
    ViewHost host(lobbySeatingScreen(parts), {1280, 800});
    settle(host);
    host::ui::testing::keepPicture(host, "lobby-badges.png");
    EXPECT_TRUE(host::ui::testing::shownText(host, "ADA"));
    EXPECT_TRUE(host::ui::testing::shownText(host, "BOT"));
    const auto row = host.frameOf("lobby.seat.1");
    ASSERT_TRUE(row);
    EXPECT_NEAR(row->height, 70 + 2 * 8, 1.0) << "the kit's seat row: 70 points and its padding";
    // The badge stands in the row's first quarter, the round seat button in its last.
    host::ui::testing::click(host, {row->x + row->width * 0.22, row->center().y});
    settle(host);
    host::ui::testing::click(host, {row->x + row->width * 0.8, row->center().y});
    settle(host);
    EXPECT_EQ(selected, (std::vector<std::size_t>{1, 1}));
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace app
