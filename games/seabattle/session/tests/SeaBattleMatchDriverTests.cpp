#include "games/seabattle/session/SeaBattleHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(SeaBattleHeadlessMatch, EveryDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    const auto options = platform::matchOptions<SeaBattleHeadlessGame::Options>;
    std::vector<platform::HeadlessMatchCase<SeaBattleHeadlessGame::Options>> cases;
    cases.push_back({"a player against the arbitrator's bot", options(2, {1, std::nullopt}, 11)});
    {
        auto o = options(3, {1, 2}, 12);
        o.forgingDevice = 2; // a seated player forging
        cases.push_back({"two players, one forging", o});
    }
    {
        auto o = options(4, {std::nullopt, std::nullopt}, 13);
        o.forgingDevice = 3;
        o.leavingDevice = 2;
        o.difficulties = {platform::EmberwickAIConfiguration::medium(),
                          platform::EmberwickAIConfiguration::easy()};
        cases.push_back({"two bots; a spectator leaves, another forges", o});
    }
    platform::expectHonestMatches<SeaBattleHeadlessGame>(cases, [](const auto&, const auto& report) {
        EXPECT_EQ(report.record.stateSerialized.state(), SeaBattleGameState::gameOver);
        EXPECT_TRUE(SeaBattleMatchReferee::defeatedSeat(report.record.gameDataNetworked));
    });
}

TEST(SeaBattleHeadlessMatch, ASeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    platform::expectASeatedLeaveStopsTheMatch<SeaBattleHeadlessGame>(6);
}

} // namespace
} // namespace seabattle
