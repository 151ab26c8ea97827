#include "app/GameList.hpp"
#include "app/GameListView.hpp"
#include "host/ui/Image.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/ui/ViewHost.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "host/gameservice/LocalGameService.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "host/ui/Views.hpp"
#include "platform/ingame/GameServiceViewManager.hpp"
#include "uicomponents/menus/GameServiceViews.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <set>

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

// Every game's tile is on the list, in a wide and a narrow window, and no two tiles cover each
// other (a press on one must never land on its neighbour).
TEST(GameListView, TilesStandApartInWideAndNarrowWindows) {
    for (host::Size window : {host::Size{1280, 800}, host::Size{700, 900}}) {
        host::ui::ViewHost host(GameListView({}), window);
        host.render();
        std::vector<std::pair<std::string, host::Rect>> tiles;
        for (const auto& entry : gameListEntries()) {
            const std::string id = "tile." + entry.title.key;
            auto frame = host.frameOf(id);
            ASSERT_TRUE(frame) << id << " in a window " << window.width << " wide";
            tiles.emplace_back(id, *frame);
        }
        for (std::size_t a = 0; a < tiles.size(); ++a) {
            for (std::size_t b = a + 1; b < tiles.size(); ++b) {
                EXPECT_FALSE(tiles[a].second.intersects(tiles[b].second))
                    << tiles[a].first << " and " << tiles[b].first << " in a window " << window.width
                    << " wide";
            }
        }
    }
}

// Where the list rests when shown, no tile lies under the Menu and Daily buttons: the bottom bar
// stands below the list (at 640 x 800 it used to cover the titles of two tiles).
TEST(GameListView, NoTileLiesUnderTheMenuButtonsWhereTheListRests) {
    for (host::Size window : {host::Size{640, 800}, host::Size{320, 560}, host::Size{700, 900}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.width)) + "x" +
                     std::to_string(static_cast<int>(window.height)));
        host::ui::ViewHost host(GameListView({}), window);
        host.render();
        const auto options = host.frameOf("menu.options");
        const auto daily = host.frameOf("menu.daily");
        const auto list = host.frameOf("gameList.list");
        ASSERT_TRUE(options && daily && list);
        for (const auto& entry : gameListEntries()) {
            const auto tile = host.frameOf("tile." + entry.title.key);
            ASSERT_TRUE(tile) << entry.title.key;
            const auto shown = tile->intersected(*list); // the part the list lets be seen
            for (const auto& button : {*options, *daily})
                EXPECT_FALSE(!shown.isEmpty() && shown.intersects(button))
                    << entry.title.key << " lies under a menu button";
        }
    }
}

// Scrolled to its end, the list shows its last row of tiles whole above the Menu and Daily
// bar, in narrow windows too.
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
    ListWithBadge(const std::shared_ptr<platform::GameServiceViewManager>& manager, host::Size window)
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

// The badge covers no tile, where the list rests or scrolled anywhere down to its end (at 320 x
// 560 it used to lie over the corner of Sea Battle's tile scrolled beneath it). What counts is
// the part of a tile the list lets be seen.
TEST(GameListView, TheGameServiceBadgeCoversNoTileWhereverTheListIsScrolled) {
    host::TestMainLoop loop;
    const host::testing::TemporaryFolder folder("playden-game-list-badge");
    auto manager = std::make_shared<platform::GameServiceViewManager>(
        host::LocalGameService::open(folder / "gameservice.sqlite"));
    manager->requestAccessPoint(1, true);
    for (host::Size window : {host::Size{320, 560}, host::Size{480, 800}, host::Size{1280, 800}}) {
        const std::string size = std::to_string(static_cast<int>(window.width)) + "x" +
                                 std::to_string(static_cast<int>(window.height));
        SCOPED_TRACE(size);
        ListWithBadge list(manager, window);
        auto& host = list.host;
        for (int notch = 0; notch <= 60; ++notch) {
            const auto badge = host.frameOf("gameservice.accessPoint");
            ASSERT_TRUE(badge);
            const auto shown =
                host.frameOf("gameList.list").value_or(host::Rect{0, 0, window.width, window.height});
            for (const auto& entry : gameListEntries()) {
                const auto tile = host.frameOf("tile." + entry.title.key);
                ASSERT_TRUE(tile) << entry.title.key;
                const auto seen = tile->intersected(shown);
                EXPECT_FALSE(!seen.isEmpty() && seen.intersects(*badge))
                    << entry.title.key << " lies under the badge " << notch << " notches down";
            }
            turnTheWheelOnce(host, window);
            host.render();
            loop.advance(0.05);
            host.render();
        }
        host::ui::testing::keepPicture(host, "game-list-badge-end-" + size + ".png");
    }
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
