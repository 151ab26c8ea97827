/*
 * Builds a fixed grid, rows stacked from tiles, that keeps no state of its own and whose Play
 * buttons have empty actions.
 */
#include "bench/frameloop/BenchGameList.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"

#include <string>
#include <utility>
#include <vector>

namespace benchframes {
namespace {

host::ui::View gameTile(int index) {
    using namespace host::ui;
    return VStack({Color(host::Rgba::hex(0x2a6f97)).frame(180, 120), Text("Game " + std::to_string(index)),
                   Button("Play", [] {})})
        .padding(12);
}

} // namespace

host::ui::View gameList() {
    using namespace host::ui;
    std::vector<View> rows;
    for (int row = 0; row < 3; ++row) {
        std::vector<View> tiles;
        // Tiles are numbered from 0, row by row: row 2, column 1 gives 2 * 3 + 1, "Game 7".
        for (int column = 0; column < 3; ++column)
            tiles.push_back(gameTile(row * 3 + column));
        rows.push_back(HStack(std::move(tiles)));
    }
    return VStack(std::move(rows));
}

} // namespace benchframes
