#include "games/checkers/screens/CheckersDebugUI.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "platform/contract/tests/DebugStatisticsSheet.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

TEST(CheckersDebugUI, EachButtonClosesTheSheetAndWritesItsMatches) {
    platform::testing::expectEachDebugButtonClosesTheSheetAndWritesItsMatches<Checkers,
                                                                              CheckersDatabaseStatistics>(
        &CheckersDebugUI, Checkers::defaultConfiguration(), CheckersCreateSessionMessageData{});
}

} // namespace
} // namespace checkers
