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

// A player who gave the game service no name is listed under the default name of the reader's
// language.
TEST_F(TopPlayersFixture, APlayerWithoutANameIsListedUnderTheDefaultName) {
    for (const auto& [language, name] : {std::pair{"en", "Player"}, std::pair{"de", "Spieler"}}) {
        SCOPED_TRACE(language);
        platform::AppLanguage::choose(language, *settings);
        auto host = show(TopPlayersView({{"", false, 10, 1}}));
        EXPECT_TRUE(host::ui::testing::shownText(*host, name));
    }
    platform::AppLanguage::choose("en", *settings);
}

} // namespace
} // namespace ui
