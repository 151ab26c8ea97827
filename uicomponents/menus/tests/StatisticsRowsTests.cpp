/*
 * Pins down how a percentage reads on the statistics pages. One test appends rows directly and
 * looks for the sign in their text, the other compares the whole formatted figure in English and
 * German. The first takes numbers out of a hundred, the second fractions of one.
 */
#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(StatisticsRows, APercentageShowsItsSign) {
    loc::installLocalizations();
    StatisticsRows::Rows rows;
    StatisticsRows::appendPercentage(rows, loc::QFString::Menu::Stats::WinPercentage(), 45.0f);
    StatisticsRows::appendPercentage(rows, loc::QFString::Menu::Stats::WinPercentage(), 0.0f);
    StatisticsRows::appendPercentage(rows, loc::QFString::Menu::Stats::WinPercentage(), std::nullopt);
    // Three appends leave two rows: a percentage of zero is still a figure and gets its row, while
    // an absent one adds none. The assertion also guards the indexing below.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].value.description().find("45"), std::string::npos);
    EXPECT_NE(rows[0].value.description().find('%'), std::string::npos) << rows[0].value.description();
    EXPECT_NE(rows[1].value.description().find('%'), std::string::npos) << rows[1].value.description();
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace ui

#include "uicomponents/StatsViews.hpp"

#include "MenuTestSupport.hpp"

namespace ui {
namespace {

struct PercentFixture : testing::MenuFixture {};

// Every page writes a share the one way its reader's language does: whole percent with the
// sign ("67%"), and in German with the space before it ("67 %").
TEST_F(PercentFixture, ASharesFormIsTheLanguagesOwn) {
    struct Case {
        const char* language;
        double fraction;
        const char* shown;
    };
    // Two thirds is 66.67 percent, so "67%" shows rounding where cutting off would give 66. The
    // German space is a no-break one, so an ordinary space would fail the comparison.
    for (const Case& c : {Case{"en", 2.0 / 3.0, "67%"}, Case{"en", 0.0, "0%"},
                          Case{"de", 2.0 / 3.0, "67\u00A0%"}, Case{"de", 1.0, "100\u00A0%"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.fraction));
        platform::AppLanguage::choose(c.language, *settings);
        EXPECT_EQ(percentFigure(c.fraction).description(), c.shown);
    }
    platform::AppLanguage::choose("en", *settings);
}

} // namespace
} // namespace ui
