#include "games/reversi/screens/ReversiDebugUI.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"

#include "uicomponents/tests/DebugStatisticsDates.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

// Each button's dates get one match each in the reversi table.
TEST(ReversiDebugStatistics, EachDateOfAButtonGetsOneMatch) {
    ui::testing::expectOneMatchOnEachDebugDate<ReversiDatabaseStatistics>(&ReversiDebugStatistics::addMatches,
                                                                          "reversiMatches");
}

} // namespace
} // namespace reversi
