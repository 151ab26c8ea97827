#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace backgammon {
namespace {

BackgammonHeadlessMatchOptions mediumBotsOptions(int devices, std::optional<int> light,
                                                 std::optional<int> dark, std::uint64_t seed) {
    BackgammonHeadlessMatchOptions o;
    o.deviceCount = devices;
    o.seatHolders = {light, dark};
    o.seed = seed;
    o.difficulties = {platform::EmberwickAIConfiguration::medium(),
                      platform::EmberwickAIConfiguration::medium()};
    return o;
}

// Plays the whole match: every device ends where the others do, every forgery is refused, a
// double was offered when the cube is in use, a leaver left during the match, and the
// arbitrator's record replays to a finished match.
void expectAWholeHonestMatch(const BackgammonHeadlessMatchOptions& options) {
    const BackgammonHeadlessGame::Report report = BackgammonHeadlessGame::play(options);
    platform::expectAnHonestMatch(report, options.forgingDevice.has_value());
    if (options.configuration.doublingCube == BackgammonDoublingCubeUse::enabled) {
        const auto& log = report.record.moves;
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const BackgammonAction& a) {
            return a.kind == BackgammonAction::Kind::doublingRequested;
        })) << "a double was offered";
    }
    if (options.leavingDevice) {
        EXPECT_GE(report.moves, options.leaveAfterMoves) << "the spectator left during the match";
    }
    std::string error;
    const auto replayed =
        BackgammonGameState::replay(report.record.matchID, options.configuration, report.record.moves,
                                    report.record.matchScore, report.record.seed, &error);
    ASSERT_TRUE(replayed) << error;
    EXPECT_TRUE(replayed->isMatchOver(replayed->endingReason));
}

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and participants forging, one match a test so that each runs on its own.
// The bots play at medium strength, which needs no lookahead: the hard bot's search would only
// make the tests slow.
TEST(BackgammonHeadlessMatch, APlayerAgainstTheArbitratorsBotEndsTheSameOnEveryDevice) {
    expectAWholeHonestMatch(mediumBotsOptions(2, 1, std::nullopt, 11));
}

// The seated forger also doubles and answers doubles over several rounds.
TEST(BackgammonHeadlessMatch, TwoPlayersWithTheCubeToThreePointsOneForgingEndTheSameOnEveryDevice) {
    auto cube = mediumBotsOptions(3, 1, 2, 17);
    cube.forgingDevice = 2;
    cube.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
    cube.configuration.matchScore = BackgammonMatchScore::three;
    expectAWholeHonestMatch(cube);
}

TEST(BackgammonHeadlessMatch, ASpectatorLeavingAndAnotherForgingLeaveEveryDeviceTheSame) {
    auto leaving = mediumBotsOptions(4, std::nullopt, 1, 13);
    leaving.forgingDevice = 3;
    leaving.leavingDevice = 2;
    leaving.difficulties = {platform::EmberwickAIConfiguration::medium(),
                            platform::EmberwickAIConfiguration::easy()};
    expectAWholeHonestMatch(leaving);
}

// The arbitrator's own requests and executes reach it at once, so with bots in both seats it
// plays the whole match in one instant of the driver's clock while the other devices still wait
// for the executes on their way. However long the bots think, the driver waits for them: here
// every wait for their thinking runs out at once (on a loaded machine a wait of many seconds
// did), and the match must still be played to its end, not stopped and compared mid-flight.
TEST(BackgammonHeadlessMatch, BotsAloneOnThreeDevicesFinishHoweverLongTheyThink) {
    auto bots = mediumBotsOptions(3, std::nullopt, std::nullopt, 45);
    bots.botWaitSeconds = 0.001;
    expectAWholeHonestMatch(bots);
}

// With the cube in use the arbitrator's bot must answer a player's double: a bot that rebuilt the
// match by other settings could not replay the double it was asked to answer, passed, and left
// the match waiting for ever after a few moves. The bots play easy, which answers a double
// without lookahead and never offers one.
TEST(BackgammonHeadlessMatch, AMatchWithTheCubeAgainstBotsAlwaysFinishes) {
    const auto options = [](int devices, std::optional<int> light, std::optional<int> dark,
                            std::uint64_t seed) {
        BackgammonHeadlessMatchOptions o;
        o.deviceCount = devices;
        o.seatHolders = {light, dark};
        o.seed = seed;
        o.difficulties = {platform::EmberwickAIConfiguration::easy(),
                          platform::EmberwickAIConfiguration::easy()};
        o.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
        o.configuration.matchScore = BackgammonMatchScore::three;
        return o;
    };
    const auto doubles = [](const std::vector<BackgammonAction>& log, BackgammonColor requester) {
        return std::count_if(log.begin(), log.end(), [requester](const BackgammonAction& a) {
            return a.kind == BackgammonAction::Kind::doublingRequested && a.requester == requester;
        });
    };
    struct Case {
        std::string name;
        BackgammonHeadlessMatchOptions options;
        BackgammonColor botThatAnswers;
    };
    const std::vector<Case> cases{
        {"a player doubles the arbitrator's bot", options(2, std::nullopt, 1, 7), BackgammonColor::light},
        {"a player and a spectator against the bot", options(3, 1, std::nullopt, 3), BackgammonColor::dark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BackgammonHeadlessGame::Report report = BackgammonHeadlessGame::play(c.options);
        platform::expectAnHonestMatch(report, false);
        const auto& log = report.record.moves;
        // Every double that was offered got its answer, and the bot was offered one.
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].kind == BackgammonAction::Kind::doublingRequested) {
                ASSERT_LT(i + 1, log.size()) << "a double at the end of the log was never answered";
                EXPECT_TRUE(log[i + 1].kind == BackgammonAction::Kind::doublingAccepted ||
                            log[i + 1].kind == BackgammonAction::Kind::doublingRejected);
            }
        }
        EXPECT_GT(doubles(log, opponent(c.botThatAnswers)), 0) << "the bot was offered a double";
        std::string error;
        const auto replayed =
            BackgammonGameState::replay(report.record.matchID, c.options.configuration, log,
                                        report.record.matchScore, report.record.seed, &error);
        ASSERT_TRUE(replayed) << error;
        EXPECT_TRUE(replayed->isMatchOver(replayed->endingReason));
    }
}

TEST(BackgammonHeadlessMatch, ASeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    platform::expectASeatedLeaveStopsTheMatch<BackgammonHeadlessGame>(8);
}

} // namespace
} // namespace backgammon
