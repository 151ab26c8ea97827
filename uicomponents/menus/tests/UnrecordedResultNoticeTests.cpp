#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/DatabaseStatisticsPanel.hpp"
#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include "MenuTestSupport.hpp"

#include <functional>

namespace ui {
namespace {

using host::ui::testing::shownText;
using platform::AppDatabase;
using platform::SessionType;

const std::string notice = "A result could not be saved to your statistics";

std::vector<LabelDataInstance> oneRow(const AppDatabase&) {
    return {LabelDataInstance(platform::QFString::verbatim("Games played"), platform::QFString::initInt(3))};
}

// The two pages the games share, each over a database copy of one game.
struct Page {
    const char* name;
    std::function<host::ui::View(const AppDatabase&)> make;
};

const std::vector<Page> pages{
    {"list page",
     [](const AppDatabase& database) {
         return statisticsPanel(
             host::ui::Image::symbol("star.fill"), database, &oneRow, &oneRow, [] {}, "statistics.page");
     }},
    {"page by difficulty",
     [](const AppDatabase& database) {
         DifficultyStatisticsContent content;
         content.title = loc::QFString::Games::ReversiTitle();
         content.database = database;
         content.totalsHeader = [database] {
             return oneRow(database);
         };
         content.totals = [database] {
             return oneRow(database);
         };
         content.difficultyHeader = [database](const platform::EmberwickAIConfiguration&) {
             return oneRow(database);
         };
         content.difficulty = [database](const platform::EmberwickAIConfiguration&) {
             return oneRow(database);
         };
         return DifficultyStatisticsPage(
             host::ui::Image::symbol("star.fill"), std::move(content), [] {}, "statistics.page");
     }},
};

struct UnrecordedResultNoticeTest : testing::MenuFixture {
    bool tells(const host::ui::View& page) {
        host::ui::ViewHost view(onBackdrop(page), {1024, 768}, 1.0);
        host::ui::testing::settle(view, loop, host::ui::testing::Workers::awaited);
        EXPECT_TRUE(shownText(view, "Games played")) << "the figures are shown all the same";
        return shownText(view, notice).has_value();
    }
};

// After a result of the game could not be saved, the game's page says so the next time it is
// opened, and stays saying it while it is up; it is told once, and the pages of other games and
// pages without a failed save say nothing.
TEST_F(UnrecordedResultNoticeTest, TheGamesPageTellsOnceOfAResultNotSaved) {
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        const AppDatabase database = AppDatabase::inMemory({});
        const AppDatabase hearts = database.forGame(SessionType::hearts);
        const AppDatabase chess = database.forGame(SessionType::chess);
        EXPECT_FALSE(tells(page.make(hearts))) << "nothing failed yet";

        database.unrecordedResults->saveFailed(SessionType::hearts, 1);
        EXPECT_FALSE(tells(page.make(chess))) << "another game's page";
        EXPECT_FALSE(tells(page.make(database))) << "a page of no game";
        EXPECT_TRUE(tells(page.make(hearts)));
        EXPECT_FALSE(tells(page.make(hearts))) << "told once";

        database.unrecordedResults->saveFailed(SessionType::hearts, 2);
        EXPECT_TRUE(tells(page.make(hearts))) << "another match left out";
    }
}

} // namespace
} // namespace ui
