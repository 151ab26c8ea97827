#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include "localizations/Localizations.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(StatisticsRows, APercentageShowsItsSign) {
    loc::installLocalizations();
    StatisticsRows::Rows rows;
    StatisticsRows::appendPercentage(rows, "Menu.Stats.WinPercentage", 45.0f);
    StatisticsRows::appendPercentage(rows, "Menu.Stats.WinPercentage", 0.0f);
    StatisticsRows::appendPercentage(rows, "Menu.Stats.WinPercentage", std::nullopt);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].value.description().find("45"), std::string::npos);
    EXPECT_NE(rows[0].value.description().find('%'), std::string::npos) << rows[0].value.description();
    EXPECT_NE(rows[1].value.description().find('%'), std::string::npos) << rows[1].value.description();
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace ui
