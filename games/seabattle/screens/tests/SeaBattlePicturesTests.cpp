#include "games/seabattle/screens/SeaBattleAssets.hpp"
#include "games/seabattle/screens/SeaBattleGameBox.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "platform/foundation/QFString.hpp"
#include "localizations/Localizations.hpp"
#include "uicomponents/tests/PictureChecks.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using namespace host::ui;

TEST(SeaBattlePictures, EveryPictureShipsInTheGamesBundle) {
    ui::testing::expectEveryPictureShips(SeaBattleAssets::all(), "SeaBattle_SeaBattle.bundle");
}

// The game list's tile: the picture of the water fills the tile under the print.
TEST(SeaBattlePictures, TheGameBoxShowsItsPictureOfTheSea) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    ViewHost view(SeaBattleGameBox().frame(200, 300), {200, 300}, 1);
    view.render();
    // Near the bottom left corner, under the print: deep water, not the clear layer.
    const host::Rgba corner = view.layer().pixel(20, 285);
    EXPECT_GT(corner.a, 0.9f);
    EXPECT_GT(corner.b, corner.r);
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace seabattle
