#include "games/chess/session/ChessHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

// Whole matches over the in-process session hub: every device present ends in the same state,
// nothing an honest player sent was refused, and every forged message was.
TEST(ChessMatchDriver, DevicesAgreeAfterWholeMatches) {
    ChessHeadlessMatchOptions botsOnly;
    botsOnly.seatHolders = {std::nullopt, std::nullopt};
    botsOnly.maxPlies = 40;
    ChessHeadlessMatchOptions twoPeople;
    twoPeople.deviceCount = 3;
    twoPeople.seatHolders = {1, 2};
    twoPeople.seed = 7;
    twoPeople.maxPlies = 60;
    ChessHeadlessMatchOptions forger;
    forger.deviceCount = 3;
    forger.seatHolders = {0, 1};
    forger.forgingDevice = 2;
    forger.seed = 3;
    forger.maxPlies = 40;
    ChessHeadlessMatchOptions leaver;
    leaver.deviceCount = 3;
    leaver.seatHolders = {1, std::nullopt};
    leaver.leavingDevice = 2;
    leaver.seed = 11;
    leaver.maxPlies = 30;
    platform::expectHonestMatches<ChessHeadlessGame>(
        {{"bots", botsOnly}, {"two people", twoPeople}, {"forger", forger}, {"spectator leaves", leaver}},
        [](const auto&, const auto& report) { EXPECT_GT(report.moves, 0); });
}

} // namespace
} // namespace chess
