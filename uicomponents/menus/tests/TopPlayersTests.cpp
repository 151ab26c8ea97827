#include "uicomponents/menus/MenuLook.hpp"
#include "uicomponents/menus/TopPlayersView.hpp"

#include "MenuTestSupport.hpp"

namespace ui {
namespace {

struct TopPlayersFixture : testing::MenuFixture {};

TEST_F(TopPlayersFixture, RowsAreSortedByRankKeepingTheGivenOrderOfTies) {
    auto host = show(TopPlayersView(
        {{"Cy", false, 10, 3}, {"Ada", true, 12345, 1}, {"Bo", false, 50, 2}, {"Di", false, 10, 3}}));
    // The rows lie top to bottom in rank order; "Cy" was given before "Di".
    std::vector<double> ys;
    for (const char* name : {"Ada", "Bo", "Cy", "Di"}) {
        auto frame = host->frameOf(std::string("row.") + name);
        ASSERT_TRUE(frame);
        ys.push_back(frame->y);
    }
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    picture(*host, "top-players-en");
    auto empty = show(TopPlayersView({}));
    EXPECT_FALSE(empty->frameOf("row.Ada"));
}

// Each row is underlined along its whole width by a half-transparent grey line; nothing of it
// crosses the row's middle, where the name and the score are.
TEST_F(TopPlayersFixture, EachRowIsUnderlinedAlongItsBottomEdge) {
    auto host = show(TopPlayersView({{"Ada", false, 12, 1}, {"Bo", false, 10, 2}}));
    const auto backdrop = host::Rgba::hex(0x2A2F38);
    for (const char* name : {"Ada", "Bo"}) {
        SCOPED_TRACE(name);
        const auto row = host->frameOf(std::string("row.") + name);
        ASSERT_TRUE(row);
        const auto red = [&](double x, double y) {
            return host->layer().pixel(static_cast<int>(x), static_cast<int>(y)).r;
        };
        for (const double x : {row->x + 2, row->x + row->width * 0.6, row->x + row->width - 2}) {
            float line = 0;
            for (double y = row->y + row->height - 2; y <= row->y + row->height + 1; y += 1)
                line = std::max(line, red(x, y));
            // Grey 192/255 at half opacity over the backdrop (its edges smoothed): lighter than
            // the backdrop, darker than the grey itself.
            EXPECT_GT(line, backdrop.r + 0.15f) << "at x " << x;
            EXPECT_LT(line, (192.0f / 255.0f + backdrop.r) / 2 + 0.05f) << "at x " << x;
            EXPECT_NEAR(red(x, row->center().y - 8), backdrop.r, 0.02f) << "at x " << x;
        }
    }
}

// A name is shown as the game service gave it: a name that reads like a key of the string
// tables is not looked up, in any language.
TEST_F(TopPlayersFixture, ANameIsShownVerbatim) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        platform::AppLanguage::choose(language, *settings);
        auto host = show(TopPlayersView({{"Menu.Home", false, 10, 1}}));
        EXPECT_TRUE(host::ui::testing::shownText(*host, "Menu.Home"));
    }
    platform::AppLanguage::choose("en", *settings);
}

} // namespace
} // namespace ui
