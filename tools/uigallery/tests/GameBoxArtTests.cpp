#include "games/hearts/screens/HeartsAssets.hpp"
#include "games/yacht/screens/YachtAssets.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/MenuPictureViews.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tools::uigallery {
namespace {

using namespace host::ui;
using host::Rgba;

// A half tile at its upright proportions.
constexpr int tileWidth = 200, tileHeight = 300;

struct Box {
    int left = tileWidth, top = tileHeight, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
};

// The plum of yacht's lid, lit or shaded: red and blue alike, green well below both. The white
// and red dice and their black pips are none of it.
bool isPlum(Rgba p) {
    return p.a > 0.9f && std::abs(p.r - p.b) < 0.1f && p.g < std::min(p.r, p.b) - 0.08f;
}

// The wine of hearts' lid, lit or shaded: red well above blue, and blue above green. A card's
// white paper, its black ink and its red ink (green above blue) are none of it.
bool isWine(Rgba p) {
    return p.a > 0.9f && p.r > p.b + 0.2f && p.b > p.g + 0.03f;
}

// Drawn by the box art: the box itself, not the clear sides it stands between (where the slanted
// print's lowest line may run out).
bool isArt(Rgba p) {
    return p.a > 0.5f;
}

struct Case {
    const char* game;
    platform::QFString title, subtitle;
    const ui::GameMenuPictures* pictures;
    std::function<bool(Rgba)> isLid;
};

// A tile's print (emblem, title and subtitle) is laid out by the shared game box over the box
// art. Printed on a black box, the light pixels are the print; the title block is in the upper
// half, the subtitle in the lower. Wherever either block lies, the game's own box art shows only
// its lid: no die or card sits under the text.
TEST(GameBoxArt, TheArtLiesClearOfTheTitleAndSubtitle) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    namespace Games = loc::QFString::Games;
    const Case cases[] = {
        {"yacht", Games::YachtTitle(), Games::YachtSubtitle(), &yacht::YachtAssets::menu, isPlum},
        {"hearts", Games::HeartsTitle(), Games::HeartsSubtitle(), &hearts::HeartsAssets::menu, isWine},
    };
    const Size tile{tileWidth, tileHeight};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        ViewHost print(ui::GameBox(c.title, c.subtitle, ui::gameIcon(*c.pictures, 40),
                                   Rectangle().fill(Rgba::black()).frame(tileWidth, tileHeight),
                                   ui::GameBoxSize::half)
                           .frame(tileWidth, tileHeight),
                       tile, 1);
        print.render();
        ViewHost art(c.pictures->gameBox().image().resizable().frame(tileWidth, tileHeight), tile, 1);
        art.render();

        Box title, subtitle;
        for (int y = 0; y < tileHeight; ++y)
            for (int x = 0; x < tileWidth; ++x) {
                const Rgba p = print.layer().pixel(x, y);
                if (std::max({p.r, p.g, p.b}) > 0.5f)
                    (y < tileHeight / 2 ? title : subtitle).add(x, y);
            }
        ASSERT_FALSE(title.empty());
        ASSERT_FALSE(subtitle.empty());
        for (const auto& [name, block] : {std::pair{"title", title}, std::pair{"subtitle", subtitle}}) {
            SCOPED_TRACE(name);
            int covered = 0;
            for (int y = block.top; y < block.bottom; ++y)
                for (int x = block.left; x < block.right; ++x)
                    covered += isArt(art.layer().pixel(x, y)) && !c.isLid(art.layer().pixel(x, y)) ? 1 : 0;
            EXPECT_EQ(covered, 0) << "block " << block.left << "," << block.top << " to " << block.right
                                  << "," << block.bottom;
        }
    }
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace tools::uigallery
