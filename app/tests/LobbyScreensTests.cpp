#include "app/InvitationSharing.hpp"
#include "app/Lobby.hpp"
#include "app/LobbyScreens.hpp"
#include "games/backgammon/screens/BackgammonConfigViews.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "uicomponents/Contrast.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"

#include "host/image/Jpeg.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/PlayerIcon.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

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

// The header: the emblem, at most 300 points wide, stands over the title; the panel shades down
// from the card colour at its top to about a third of it at its foot.
TEST_F(LobbyScreenFixture, TheHeaderCarriesTheEmblemOverTheTitleOnTheShadedPanel) {
    ViewHost host(screen(true), {1280, 800});
    settle(host);
    const auto emblem = host.frameOf("lobby.emblem");
    const auto title = host.frameOf("lobby.title");
    ASSERT_TRUE(emblem);
    ASSERT_TRUE(title);
    EXPECT_LE(emblem->width, 300.5);
    EXPECT_LE(emblem->maxY(), title->minY() + 0.5) << "the emblem above the title";
    EXPECT_LE(title->maxY() - emblem->minY(), 100.5) << "the header at most 100 tall";
    const auto quit = host.frameOf("lobby.quit");
    ASSERT_TRUE(quit);
    // Beside the title, near the panel's top, the plate is about the card colour.
    const host::Rgba top = host.layer().pixel(static_cast<int>((title->minX() - 40) * host.pixelScale()),
                                              static_cast<int>(title->center().y * host.pixelScale()));
    EXPECT_NEAR(top.r, 0.41f, 0.06f);
    EXPECT_GT(top.r, top.b);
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

// A player goes by one name in the lobby and on the match's plates: without a name of their
// own, by their colour ("Blue (you)" on this device's seat); a long name is cut as the plates
// cut it. No seat is marked: this device's own looks like any other.
TEST_F(LobbyScreenFixture, APlayerHasTheNameOfTheMatchPlatesAndNoSeatIsMarked) {
    loc::installLocalizations();
    using Seat = platform::PlayerSlotState<backgammon::Backgammon>;
    const auto seated = [](std::int64_t participant, platform::PlayerColor color, platform::PlayerName name) {
        return Seat::player(platform::NetworkPlayer{platform::NetworkParticipant{participant, name, ""},
                                                    platform::PlayerData{color, name, {}}});
    };
    const std::int64_t local = 7;
    const struct {
        const char* what;
        Seat seat;
        platform::PlayerSlotOccupant plate;
        std::string name;
    } cases[] = {
        {"own seat, no name", seated(local, platform::PlayerColor::blue, platform::PlayerName::defaultName()),
         platform::PlayerSlotOccupant::localPlayer({platform::PlayerColor::blue, {}, {}}), "Blue (you)"},
        {"another player, no name",
         seated(8, platform::PlayerColor::red, platform::PlayerName::defaultName()),
         platform::PlayerSlotOccupant::remotePlayer({platform::PlayerColor::red, {}, {}}), "Red"},
        {"own seat, a long name",
         seated(local, platform::PlayerColor::green, platform::PlayerName::custom("Maximiliane Alexandra")),
         platform::PlayerSlotOccupant::localPlayer(
             {platform::PlayerColor::green, platform::PlayerName::custom("Maximiliane Alexandra"), {}}),
         "Maximiliane Ale"},
    };
    std::vector<SeatRow> rows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SeatRow row = seatRowFor(c.seat, local);
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.name, c.plate.displayName().description());
        rows.push_back(row);
    }

    LobbyScreenParts parts;
    parts.seats = rows;
    ViewHost host(lobbySeatingScreen(parts), {1280, 800});
    settle(host);
    host::ui::testing::keepPicture(host, "lobby-seats.png");
    EXPECT_TRUE(host::ui::testing::shownText(host, "BLUE (YOU)"));
    // Every row's edge is the same: nothing marks this device's own seat.
    const auto edge = [&](std::size_t seat) {
        const auto row = host.frameOf("lobby.seat." + std::to_string(seat));
        EXPECT_TRUE(row);
        if (!row)
            return 0.0;
        const host::Rgba seen = host.layer().pixel(static_cast<int>((row->x + 1.5) * host.pixelScale()),
                                                   static_cast<int>(row->center().y * host.pixelScale()));
        return ui::relativeLuminance(seen);
    };
    EXPECT_NEAR(edge(0), edge(1), 0.05);
    EXPECT_NEAR(edge(2), edge(1), 0.05);
    platform::installQFStringLocalizer(nullptr);
}

// A host's lobby with all it can hold (the code box with its note, two seats, a game's tall
// settings and three buttons) fits its window or scrolls: its title shows whole from the start,
// its last button comes into view with the wheel, and a lobby that fits stays in the middle.
TEST_F(LobbyScreenFixture, AHostsLobbyFitsItsWindowOrScrollsToItsLastButton) {
    loc::installLocalizations();
    LobbyScreenParts parts;
    parts.seats = {{"Ada", host::Rgba::hex(0x638BC7), std::nullopt},
                   {"Bot", host::Rgba::hex(0xE03D27), std::nullopt}};
    parts.invitation = "ABCD-EFGH";
    parts.shareInvitation = [] {
    };
    parts.invitationNote = "The code is on the clipboard";
    parts.status.showsStart = true;
    parts.shortConfig = Text("settings").frame(400, 320);
    parts.options = [] {
        return Text("full");
    };
    parts.showingOptions = Binding<bool>::custom([this] { return showingOptions; },
                                                 [this](const bool& v) { showingOptions = v; });
    const Rect tall{0, 0, 1280, 2000};
    ViewHost roomy(lobbySeatingScreen(parts), tall.size());
    settle(roomy);
    const auto roomyTitle = roomy.frameOf("lobby.title");
    const auto roomyOptions = roomy.frameOf("lobby.options");
    ASSERT_TRUE(roomyTitle && roomyOptions);
    EXPECT_GT(roomyTitle->minY(), 200) << "a lobby that fits stands in the middle";
    EXPECT_LT(roomyOptions->maxY(), tall.maxY() - 200);
    for (const host::Size window : {host::Size{1280, 800}, host::Size{640, 800}, host::Size{1280, 600}}) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        ViewHost host(lobbySeatingScreen(parts), window);
        settle(host);
        host::ui::testing::keepPicture(host, "lobby-host-" + std::to_string(int(window.height)) + ".png");
        const auto title = host.frameOf("lobby.title");
        ASSERT_TRUE(title);
        EXPECT_GE(title->minY(), 0);
        EXPECT_NEAR(title->height, roomyTitle->height, 1);
        bool reached = false;
        for (int notch = 0; notch < 60 && !reached; ++notch) {
            const auto options = host.frameOf("lobby.options");
            ASSERT_TRUE(options);
            reached = options->minY() >= 0 && options->maxY() <= window.height;
            host::ScrollEvent wheel;
            wheel.x = static_cast<float>(window.width / 2);
            wheel.y = static_cast<float>(window.height / 2);
            wheel.dy = 40;
            host.handle(wheel);
            settle(host);
        }
        EXPECT_TRUE(reached) << "the options button never came into view";
    }
    platform::installQFStringLocalizer(nullptr);
}

// What a text looks like on screen: the colour most of its box shows (what lies behind it) and
// the one that stands out most from that (its ink).
struct TextOnScreen {
    std::string text;
    double size = 0;
    double contrast = 0;
};

std::vector<TextOnScreen> textsOnScreen(const ViewHost& host) {
    const auto& picture = host.layer();
    std::vector<TextOnScreen> found;
    for (const DisplayItem& item : host.displayList()) {
        const auto* text = std::get_if<host::ui::draw::Text>(&item.op);
        if (!text || text->text.plainText().find_first_not_of(" ") == std::string::npos)
            continue;
        TextOnScreen seen{text->text.plainText(), 1000, 0};
        for (const auto& run : text->text.runs)
            seen.size = std::min(seen.size, run.attributes.font.size);
        const int x0 = std::max(0, static_cast<int>(item.bounds.x));
        const int y0 = std::max(0, static_cast<int>(item.bounds.y));
        const int x1 = std::min(picture.width(), static_cast<int>(item.bounds.x + item.bounds.width));
        const int y1 = std::min(picture.height(), static_cast<int>(item.bounds.y + item.bounds.height));
        std::map<std::uint32_t, int> counts;
        const auto key = [](const host::Rgba& c) {
            const auto byte = [](float v) {
                return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
            };
            return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        };
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ++counts[key(picture.pixel(x, y))];
        if (counts.empty())
            continue;
        const auto behind = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
        const auto colour = [](std::uint32_t k) {
            return host::Rgba{((k >> 16) & 255) / 255.0f, ((k >> 8) & 255) / 255.0f, (k & 255) / 255.0f, 1};
        };
        for (const auto& [k, n] : counts)
            seen.contrast = std::max(seen.contrast, ui::contrastRatio(colour(k), colour(behind)));
        found.push_back(seen);
    }
    return found;
}

// Every text of the lobby, the game's settings under the seats included, can be read at
// 1280 x 800: at least 11 points high and at least 4.5:1 against what lies behind it.
// The invitation's button offers the session through the sharing sheet, which on the desktop
// puts the code on the clipboard and says so; a clipboard that refuses it is said too.
TEST_F(LobbyScreenFixture, TheInvitationIsCopiedToTheClipboard) {
    loc::installLocalizations();
    for (const bool clipboardTakesIt : {true, false}) {
        std::vector<std::string> copied;
        host::ui::setClipboardWriter([&](const std::string& text) {
            copied.push_back(text);
            return clipboardTakesIt;
        });
        ViewHost host(Component("Invitation",
                                [](Context& context) {
                                    LobbyScreenParts parts;
                                    invitationParts<backgammon::Backgammon>(context, "ABCD-EFGH", parts);
                                    return lobbySeatingScreen(parts);
                                }),
                      {1280, 800});
        settle(host);
        const auto note = clipboardTakesIt ? loc::QFString::Multiplayer::SessionCode::Copied()
                                           : loc::QFString::Multiplayer::SessionCode::NotCopied();
        EXPECT_FALSE(host::ui::testing::shownText(host, note.description()));
        tap(host, "lobby.invite");
        EXPECT_EQ(copied, std::vector<std::string>{"ABCD-EFGH"});
        EXPECT_TRUE(host::ui::testing::shownText(host, note.description()));
        host::ui::testing::keepPicture(host, clipboardTakesIt ? "lobby-invitation-copied.png"
                                                              : "lobby-invitation-not-copied.png");
        host::ui::setClipboardWriter(nullptr);
    }
    platform::installQFStringLocalizer(nullptr);
}

TEST_F(LobbyScreenFixture, EveryTextOfTheLobbyCanBeRead) {
    loc::installLocalizations();
    LobbyScreenParts parts;
    parts.seats = {{"Blue (you)", host::Rgba::hex(0x638BC7), std::nullopt},
                   {"Computer", host::Rgba::hex(0xE03D27), std::nullopt}};
    parts.invitation = "ABCD-EFGH";
    parts.status = lobbyStatus(1, 0, {2, 2});
    parts.shortConfig = backgammon::BackgammonShortConfigUI::body(backgammon::BackgammonGameConfiguration{},
                                                                  [](const auto&) {}, {}, {});
    ViewHost host(lobbySeatingScreen(parts), {1280, 800});
    settle(host);
    host::ui::testing::keepPicture(host, "lobby-backgammon.png");
    const auto texts = textsOnScreen(host);
    const std::string cube = loc::QFString::Backgammon::Config::DoublingCube::Title().description();
    // The settings' titles may be set in capitals.
    const auto sameLetters = [](const std::string& a, const std::string& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    EXPECT_TRUE(
        std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return sameLetters(t.text, cube); }));
    for (const auto& text : texts) {
        SCOPED_TRACE(text.text);
        EXPECT_GE(text.size, 11);
        EXPECT_GE(text.contrast, ui::minimumTextContrast);
    }
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace app
