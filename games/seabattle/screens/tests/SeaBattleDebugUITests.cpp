/*
 * Runs the shared check for debug statistics buttons on the sea battle's screen.
 */
#include "games/seabattle/screens/SeaBattleDebugUI.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "platform/contract/tests/DebugStatisticsSheet.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

TEST(SeaBattleDebugUI, EachButtonClosesTheSheetAndWritesItsMatches) {
    // The steps and expectations live in the shared template; this call supplies the game's types,
    // its screen function and default-constructed session data.
    platform::testing::expectEachDebugButtonClosesTheSheetAndWritesItsMatches<SeaBattle,
                                                                              SeaBattleDatabaseStatistics>(
        &SeaBattleDebugUI, SeaBattleConfiguration{}, SeaBattleCreateSessionMessageData{});
}

} // namespace
} // namespace seabattle
