#include "app/GameList.hpp"
#include "app/GameListView.hpp"
#include "host/ui/ViewHost.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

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
                    << tiles[a].first << " and " << tiles[b].first << " in a window " << window.width << " wide";
            }
        }
    }
}

} // namespace
} // namespace app
