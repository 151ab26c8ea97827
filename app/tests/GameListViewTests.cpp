#include "app/GameList.hpp"
#include "app/GameListView.hpp"
#include "host/ui/Image.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/ui/ViewHost.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "host/gameservice/LocalGameService.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "host/ui/Views.hpp"
#include "localizations/Localizations.hpp"
#include "uicomponents/RoomBackdrop.hpp"
#include "platform/ingame/GameKitViewManager.hpp"
#include "runner/legibility/DrawnLayerText.hpp"
#include "uicomponents/menus/GameServiceViews.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace app {
namespace {

// One notch of the wheel over the list, a third in from its left edge.
void turnTheWheelOnce(host::ui::ViewHost& host, host::Size window) {
    host::ScrollEvent wheel;
    wheel.x = static_cast<float>(window.width / 3);
    wheel.y = static_cast<float>(window.height / 2);
    wheel.dy = 40;
    host.handle(wheel);
}

// Every game's tile is on the list, in a wide and a narrow window: the wide tiles one under the
// other, the half tiles two by two in the list's order, each second column beginning 15 points
// before the first one ends; no other two tiles cover each other.
TEST(GameListView, TheHalfTilesStandTwoByTwoTheSecondColumnFifteenPointsIn) {
    for (host::Size window : {host::Size{1280, 800}, host::Size{700, 900}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)));
        host::ui::ViewHost host(GameListView({}), window);
        host.render();
        std::vector<std::pair<std::string, host::Rect>> tiles, halves;
        for (const auto& entry : gameListEntries()) {
            const std::string id = "tile." + entry.title.key;
            auto frame = host.frameOf(id);
            ASSERT_TRUE(frame) << id;
            tiles.emplace_back(id, *frame);
            if (entry.size == ui::GameBoxSize::half)
                halves.emplace_back(id, *frame);
        }
        ASSERT_EQ(halves.size(), 6u);
        for (std::size_t row = 0; row < 3; ++row) {
            const host::Rect& left = halves[2 * row].second;
            const host::Rect& right = halves[2 * row + 1].second;
            EXPECT_NEAR(left.x + left.width - right.x, 15, 0.5) << halves[2 * row].first;
            EXPECT_NEAR(left.width, right.width, 0.5);
        }
        for (std::size_t a = 0; a < tiles.size(); ++a) {
            for (std::size_t b = a + 1; b < tiles.size(); ++b) {
                const bool rowNeighbours =
                    std::find(halves.begin(), halves.end(), tiles[a]) != halves.end() &&
                    std::find(halves.begin(), halves.end(), tiles[b]) != halves.end() &&
                    std::abs(tiles[a].second.y - tiles[b].second.y) < 0.5;
                if (!rowNeighbours) {
                    EXPECT_FALSE(tiles[a].second.intersects(tiles[b].second))
                        << tiles[a].first << " and " << tiles[b].first;
                }
            }
        }
    }
}

// The frame of the first view called `identifier` inside `element`.
std::optional<host::Rect> frameWithin(const host::ui::Element* element, const std::string& identifier) {
    if (!element)
        return std::nullopt;
    if (element->traits().accessibilityIdentifier == identifier)
        return element->frame();
    for (const auto& child : element->children()) {
        if (auto frame = frameWithin(child.get(), identifier))
            return frame;
    }
    return std::nullopt;
}

std::string describe(host::Rgba c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Whether `seen` is the room behind the list, at most darkened by a box's soft shadow: the same
// colour, each channel scaled alike by 0.5 to 1.
bool isTheRoom(host::Rgba seen, host::Rgba room) {
    const float r = seen.r / room.r, g = seen.g / room.g, b = seen.b / room.b;
    const float low = std::min({r, g, b}), high = std::max({r, g, b});
    return low > 0.5f && high < 1.05f && high - low < 0.15f;
}

// The list as drawn, in a wide, a narrow and a small window (each tall enough to lay out every
// tile): the logo's gold is centred in the window; every tile's emblem is a picture of a size to
// be seen; and between the two half tiles of a row the room shows, so that neither box is
// drawn over its neighbour though the second column begins 15 points in.
TEST(GameListView, TheDrawnListShowsACentredLogoEmblemsOfASizeAndHalfTilesApart) {
    loc::installLocalizations();
    for (double width : {1280.0, 640.0, 320.0}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(width)));
        const host::Size window{width, 2800};
        host::ui::ViewHost host(GameListView({}), window);
        host.render();
        host::ui::testing::keepPicture(host,
                                       "game-list-whole-" + std::to_string(static_cast<int>(width)) + ".png");
        const host::ImageSurface room = host::ui::renderToImage(ui::RoomBackdrop(), window);
        const host::ImageSurface& list = host.layer();

        const auto logo = host.frameOf("gameList.logo");
        ASSERT_TRUE(logo);
        int goldLeft = static_cast<int>(width), goldRight = -1;
        for (int y = static_cast<int>(logo->y); y < static_cast<int>(logo->y + logo->height); ++y) {
            for (int x = static_cast<int>(logo->x); x < static_cast<int>(logo->x + logo->width); ++x) {
                const host::Rgba p = list.pixel(x, y);
                if (p.r > 0.75f && p.g > 0.6f && p.b < 0.45f) {
                    goldLeft = std::min(goldLeft, x);
                    goldRight = std::max(goldRight, x);
                }
            }
        }
        ASSERT_GT(goldRight, goldLeft) << "no gold in the logo";
        EXPECT_NEAR((goldLeft + goldRight + 1) / 2.0, width / 2, 3) << "the logo's gold is off-centre";

        std::vector<host::Rect> halves;
        for (const auto& entry : gameListEntries()) {
            const std::string id = "tile." + entry.title.key;
            const host::ui::Element* tile = host.find(id);
            ASSERT_TRUE(tile) << id;
            const auto icon = frameWithin(tile, "gameBox.icon");
            const auto emblem = frameWithin(tile, "gameBox.emblem");
            ASSERT_TRUE(icon && emblem) << id;
            EXPECT_GE(icon->height, width < 400 ? 18 : 24) << id << ": the emblem is too small to be seen";
            EXPECT_LE(emblem->height, tile->frame().height * 0.4) << id;
            if (entry.size == ui::GameBoxSize::half)
                halves.push_back(tile->frame());
        }
        ASSERT_EQ(halves.size(), 6u);
        for (std::size_t row = 0; row < 3; ++row) {
            SCOPED_TRACE("row " + std::to_string(row + 1));
            const host::Rect& left = halves[2 * row];
            const host::Rect& right = halves[2 * row + 1];
            const int y = static_cast<int>(left.y + left.height * 0.5);
            int roomSeen = 0;
            for (int x = static_cast<int>(right.x); x < static_cast<int>(left.x + left.width); ++x) {
                if (isTheRoom(list.pixel(x, y), room.pixel(x, y)))
                    ++roomSeen;
            }
            EXPECT_GE(roomSeen, 2) << "the two half boxes touch or cover each other; seen "
                                   << describe(list.pixel(static_cast<int>(left.x + left.width - 7), y))
                                   << ", room "
                                   << describe(room.pixel(static_cast<int>(left.x + left.width - 7), y));
        }
    }
}

// The two round buttons stand in a 90-wide bar along the trailing edge on a regular-width
// landscape window, and side by side in a 90-high bar along the bottom in every other case (a
// compact or absent size class, or portrait); either bar lies over the list.
TEST(GameListView, TheMenuBarStandsAlongTheTrailingEdgeOnlyOnAWideLandscapeWindow) {
    using host::ui::Orientation;
    using host::ui::SizeClass;
    struct Case {
        host::Size window;
        std::optional<SizeClass> sizeClass;
        Orientation orientation;
        bool sideBar;
    };
    const Case cases[] = {
        {{1280, 800}, SizeClass::regular, Orientation::landscape, true},
        {{800, 1280}, SizeClass::regular, Orientation::portrait, false},
        {{1280, 800}, SizeClass::compact, Orientation::landscape, false},
        {{640, 800}, SizeClass::compact, Orientation::portrait, false},
        {{1280, 800}, std::nullopt, Orientation::landscape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.window.width)) + "x" +
                     std::to_string(static_cast<int>(c.window.height)) + (c.sideBar ? " side" : " bottom"));
        host::ui::ViewHost host(GameListView({}), c.window);
        host.setEnvironment([&](host::ui::EnvironmentValues& environment) {
            environment.horizontalSizeClass = c.sizeClass;
            environment.orientation = c.orientation;
        });
        host.render();
        const auto options = host.frameOf("menu.options");
        const auto daily = host.frameOf("menu.daily");
        const auto list = host.frameOf("gameList.list");
        ASSERT_TRUE(options && daily && list);
        EXPECT_EQ(list->width, c.window.width);
        EXPECT_EQ(list->height, c.window.height) << "the list runs under the bar";
        if (c.sideBar) {
            EXPECT_NEAR(options->x + options->width / 2, c.window.width - 45, 1);
            EXPECT_NEAR(daily->x + daily->width / 2, c.window.width - 45, 1);
            EXPECT_LT(options->y + options->height, daily->y + 0.5) << "stacked";
        } else {
            EXPECT_NEAR(options->y + options->height / 2, c.window.height - 45, 1);
            EXPECT_NEAR(daily->y + daily->height / 2, c.window.height - 45, 1);
            EXPECT_LT(options->x + options->width, daily->x + 0.5) << "side by side";
        }
    }
}

// Scrolled to its end, the list shows its last row of tiles whole above the Menu and Daily
// bar, in narrow windows too: the list's foot keeps the bar's thickness free.
TEST(GameListView, TheLastRowClearsTheMenuBarWhenScrolledToTheEnd) {
    host::TestMainLoop loop;
    for (host::Size window : {host::Size{640, 800}, host::Size{800, 600}, host::Size{700, 900}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)) + "x" +
                     std::to_string(static_cast<int>(window.height)));
        host::ui::ViewHost host(GameListView({}), window);
        host.render();
        for (int notch = 0; notch < 80; ++notch) {
            turnTheWheelOnce(host, window);
            host.render();
            loop.advance(0.05);
        }
        loop.advance(1.0);
        host.render();
        host::ui::testing::keepPicture(host, "game-list-end-" +
                                                 std::to_string(static_cast<int>(window.width)) + ".png");
        const auto options = host.frameOf("menu.options");
        const auto daily = host.frameOf("menu.daily");
        ASSERT_TRUE(options && daily);
        for (const auto& entry : gameListEntries()) {
            const auto tile = host.frameOf("tile." + entry.title.key);
            ASSERT_TRUE(tile) << entry.title.key;
            for (const auto& button : {*options, *daily}) {
                EXPECT_FALSE(tile->intersects(button)) << entry.title.key << " lies under a menu button";
            }
        }
    }
}

// The game list as the application shows it: the game service's badge laid over its top
// trailing corner, the size class and orientation following the window's shape.
struct ListWithBadge {
    ListWithBadge(const std::shared_ptr<platform::GameKitViewManager>& manager, host::Size window)
        : host(host::ui::ZStack(host::ui::Alignment::topTrailing(),
                                {GameListView({}), ui::GameServiceAccessPoint(manager)}),
               window) {
        host.setEnvironment([window](host::ui::EnvironmentValues& environment) {
            environment.horizontalSizeClass =
                window.width >= 700 ? host::ui::SizeClass::regular : host::ui::SizeClass::compact;
            environment.orientation = window.width > window.height ? host::ui::Orientation::landscape
                                                                   : host::ui::Orientation::portrait;
        });
        host.render();
    }
    host::ui::ViewHost host;
};

// The badge covers no tile where the list rests: the logo's top padding keeps the corner free.
// Scrolled, the tiles pass under the badge as under the menu bar.
TEST(GameListView, TheGameServiceBadgeCoversNoTileWhereTheListRests) {
    host::TestMainLoop loop;
    const host::testing::TemporaryFolder folder("playden-game-list-badge");
    auto manager = std::make_shared<platform::GameKitViewManager>(
        host::LocalGameService::open(folder / "gameservice.sqlite"));
    manager->requestAccessPoint(1, true);
    for (host::Size window : {host::Size{320, 560}, host::Size{480, 800}, host::Size{1280, 800}}) {
        const std::string size = std::to_string(static_cast<int>(window.width)) + "x" +
                                 std::to_string(static_cast<int>(window.height));
        SCOPED_TRACE(size);
        ListWithBadge list(manager, window);
        auto& host = list.host;
        const auto badge = host.frameOf("gameservice.accessPoint");
        ASSERT_TRUE(badge);
        for (const auto& entry : gameListEntries()) {
            const auto tile = host.frameOf("tile." + entry.title.key);
            ASSERT_TRUE(tile) << entry.title.key;
            EXPECT_FALSE(tile->intersects(*badge)) << entry.title.key << " lies under the badge";
        }
        host::ui::testing::keepPicture(host, "game-list-badge-" + size + ".png");
    }
}

// Each tile's subtitle reads on its box as the list draws it: the light print against the front
// face round it, in a wide and a narrow window (the word puzzle's white on its yellow box read at
// 2.0 : 1).
TEST(GameListView, EveryTilesSubtitleReadsOnItsBoxAsDrawn) {
    for (host::Size window : {host::Size{1280, 800}, host::Size{640, 800}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)));
        host::ui::ViewHost host(GameListView({}), window);
        host.render();
        host::ui::testing::keepPicture(host, "game-list-" + std::to_string(static_cast<int>(window.width)) +
                                                 ".png");
        for (const auto& entry : gameListEntries()) {
            const auto tile = host.frameOf("tile." + entry.title.key);
            ASSERT_TRUE(tile) << entry.title.key;
            if (tile->y + tile->height > window.height)
                continue; // below the window's foot where the list rests
            // The lower half of the front face, left of a wide box's art.
            const bool wide = entry.size == ui::GameBoxSize::wide;
            const host::Rect subtitle{tile->x, tile->y + tile->height * 0.5,
                                      tile->width * (wide ? 0.6 : 0.93), tile->height * 0.35};
            const auto drawn = runner::legibility::measureDrawnLayerText(host.layer(), subtitle,
                                                                         runner::legibility::lightInk());
            ASSERT_TRUE(drawn) << entry.title.key;
            EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast) << entry.title.key;
        }
    }
}

// Each tile's subtitle stays on its own box in the longest language, in a wide, a narrow and a
// small window (each tall enough to lay out every tile): a long German subtitle shrinks until its
// lines fit the lower half of the face ("Bring deine Steine nach Hause" ran below the backgammon
// box at 640 wide, over the tiles under it).
TEST(GameListView, EveryGermanSubtitleStaysOnItsBox) {
    const char* previous = std::getenv("PLAYDEN_LOCALE");
    const std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("PLAYDEN_LOCALE", "de", 1);
    loc::installLocalizations();
    for (double width : {1280.0, 640.0, 320.0}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(width)));
        host::ui::ViewHost host(GameListView({}), {width, 2800});
        host.setEnvironment(
            [](host::ui::EnvironmentValues& environment) { environment.localeIdentifier = "de"; });
        host.render();
        host::ui::testing::keepPicture(host,
                                       "game-list-de-" + std::to_string(static_cast<int>(width)) + ".png");
        for (const auto& entry : gameListEntries()) {
            const std::string subtitle = entry.subtitle.description();
            const auto tile = host.frameOf("tile." + entry.title.key);
            ASSERT_TRUE(tile) << entry.title.key;
            std::optional<host::Rect> lines;
            for (const host::ui::DisplayItem* item : host::ui::testing::shownTextItems(host)) {
                const auto& text = std::get<host::ui::draw::Text>(item->op);
                if (text.text.plainText() != subtitle || !text.layout)
                    continue;
                // The lines' own box, without the margin kept round it for glyphs past their box.
                const double margin = item->bounds.height - text.layout->size().height;
                lines = host::Rect{item->bounds.x, item->bounds.y + margin / 2, item->bounds.width,
                                   text.layout->size().height};
            }
            ASSERT_TRUE(lines) << subtitle;
            EXPECT_LE(lines->maxY(), tile->maxY()) << subtitle;
            EXPECT_GE(lines->minY(), tile->y + tile->height * 0.45) << subtitle;
        }
    }
    if (kept)
        ::setenv("PLAYDEN_LOCALE", kept->c_str(), 1);
    else
        ::unsetenv("PLAYDEN_LOCALE");
    loc::installLocalizations();
}

// The pictures decoded ahead of the list's first layout are the ones it shows: none left to
// decode on the main loop, none decoded for nothing. Names are what the image catalogue is
// asked for, in a wide and a narrow window (the narrow one lays out every tile too).
TEST(GameListView, ThePicturesDecodedAheadAreTheOnesTheListShows) {
    struct Recorder {
        std::mutex mutex;
        std::set<std::string> names;
    };
    auto recorder = std::make_shared<Recorder>();
    host::ui::ImageCatalog::setResolver(
        [recorder](const std::string& name) -> std::optional<host::ui::CatalogImage> {
            std::lock_guard lock(recorder->mutex);
            recorder->names.insert(name);
            return host::ui::CatalogImage{host::ImageSurface(8, 8), 1};
        });
    for (const ui::ImageAsset& picture : gameListPictures())
        picture.bitmap();
    const std::set<std::string> decodedAhead = recorder->names;
    EXPECT_FALSE(decodedAhead.empty());
    for (host::Size window : {host::Size{1280, 800}, host::Size{700, 900}}) {
        host::ui::ImageCatalog::clearCache();
        recorder->names.clear();
        host::ui::ViewHost host(GameListView({}), window);
        host.render();
        EXPECT_EQ(recorder->names, decodedAhead) << "in a window " << window.width << " wide";
    }
    host::ui::ImageCatalog::setResolver(nullptr);
}

} // namespace
} // namespace app
