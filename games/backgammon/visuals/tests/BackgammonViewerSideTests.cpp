#include "games/backgammon/visuals/BackgammonTablePages.hpp"
#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"
#include "games/backgammon/visuals/tests/BackgammonTwoTables.hpp"

#include "host/ui/tests/TestSupportRendering.hpp"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <algorithm>

// Which side of the table each device's player sees it from, and the dice no move can use.
namespace backgammon {
namespace {

using testing::TableFixture;
using testing::TwoTables;

// +1 when a text whose up is `up` reads upright from dark's edge (-z), -1 from light's (+z).
float readFrom(BackgammonColor side) {
    return side == BackgammonColor::light ? -1.0f : 1.0f;
}

// Light plays on one device, dark on the other. On each, the score and pip labels of both
// colours lie face up and read upright from that device's player's edge, both name plates lean
// towards that player, and the cube shows its stake to that player: the dark player's table is
// light's turned half round.
TEST(BackgammonViewerSide, EachDeviceReadsTheTableFromItsPlayersEdge) {
    TwoTables t(3);
    ASSERT_TRUE(t.playUntil([&] { return t.moverReady().has_value(); }, 10.0));
    const BackgammonColor players[] = {BackgammonColor::light, BackgammonColor::dark};
    for (std::size_t i = 0; i < t.devices.size(); ++i) {
        const BackgammonColor player = players[i];
        SCOPED_TRACE(std::string("the ") + std::string(caseName(player)) + " player's device");
        const BackgammonBoardPresentation& table = *t.devices[i].table;
        EXPECT_EQ(table.viewer(), player);
        for (BackgammonColor color : allColors) {
            for (const auto& label :
                 {table.indicators().scoreLabel(color), table.indicators().pipLabel(color)}) {
                ASSERT_TRUE(label);
                const glm::quat lying = label->entity()->orientation();
                EXPECT_NEAR((lying * glm::vec3(0.0f, 0.0f, 1.0f)).y, 1.0f, 1e-4f) << "face up";
                EXPECT_NEAR((lying * glm::vec3(0.0f, 1.0f, 0.0f)).z, readFrom(player), 1e-4f)
                    << caseName(color) << "'s labels read upright from the player's edge";
            }
            const glm::quat plate = BackgammonTablePages::nameTagOrientation(color, table.viewer());
            EXPECT_NEAR((plate * glm::vec3(0.0f, 0.0f, 1.0f)).y, 1.0f, 1e-4f) << "face up";
            EXPECT_NEAR((plate * glm::vec3(0.0f, 1.0f, 0.0f)).z, readFrom(player), 1e-4f)
                << caseName(color) << "'s plate reads upright from the player's edge";
        }
    }
    const glm::quat lightCube = t.devices[0].table->cube()->orientation();
    const glm::quat darkCube = t.devices[1].table->cube()->orientation();
    EXPECT_GT(std::abs(glm::dot(darkCube, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)) * lightCube)),
              0.9999f)
        << "the stake faces each player";
}

// On a table neither colour plays (bots on both seats), each colour's labels and plate read from
// that colour's own edge.
TEST(BackgammonViewerSide, WithoutAPlayerEachColoursLabelsReadFromItsOwnEdge) {
    TableFixture f;
    f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), 4}});
    f.slots->setState(0,
                      testing::Seat::ai(platform::EmberwickAIConfiguration::easy(), platform::AIColor::blue));
    f.instance->playerSlotsChanged(platform::GamePlayerSlots<Backgammon>{f.slots});
    f.play(0.5);
    EXPECT_EQ(f.board->viewer(), std::nullopt);
    for (BackgammonColor color : allColors) {
        const auto& label = f.board->indicators().pipLabel(color);
        ASSERT_TRUE(label);
        EXPECT_NEAR((label->entity()->orientation() * glm::vec3(0.0f, 1.0f, 0.0f)).z, readFrom(color), 1e-4f);
        const glm::quat plate = BackgammonTablePages::nameTagOrientation(color, std::nullopt);
        EXPECT_NEAR((plate * glm::vec3(0.0f, 1.0f, 0.0f)).z, readFrom(color), 1e-4f);
    }
}

// The dark player's table, seen from dark's edge (PLAYDEN_PICTURES keeps the picture): its pip
// and score labels read upright there.
TEST(BackgammonViewerSide, PictureOfTheDarkPlayersTable) {
    TableFixture f;
    f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), 4}});
    f.slots->setState(0,
                      testing::Seat::ai(platform::EmberwickAIConfiguration::easy(), platform::AIColor::blue));
    f.slots->setState(1, testing::Seat::localSingleplayer());
    f.instance->playerSlotsChanged(platform::GamePlayerSlots<Backgammon>{f.slots});
    f.play(3.0);
    ASSERT_EQ(f.board->viewer(), BackgammonColor::dark);
    f.picture.aim({0.0f, 0.0f, -0.03f}, {0.0f, 2.2f, -1.0f}, 0.75f);
    if (!testing::smallPicture(f, "backgammon-dark-side")) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
}

// Right after a roll, each die no legal move of the turn can use is crossed out, and only those:
// as many dice as the longest legal play leaves over (all of them when none can move).
TEST(BackgammonViewerSide, ADieNoMoveCanUseIsCrossedOutFromTheRollOn) {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    auto board =
        std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot);
    int partlyBlocked = 0;
    int rolls = 0;
    for (std::int64_t seed = 1; seed < 40 && partlyBlocked < 3; ++seed) {
        BackgammonGameState s =
            BackgammonGameState(host::UUID::random(), {}, BackgammonMatchScore::one, {}, seed)
                .startRound(true);
        for (int turn = 0; turn < 80 && s.endingReason == BackgammonEndingReason::none; ++turn) {
            const auto& finals = s.possibleMoves.allFinalBoardStates();
            std::size_t longest = 0;
            for (const auto& final : finals) {
                for (const auto& sequence : final.sequences) {
                    longest = std::max(longest, sequence.size());
                }
            }
            const int dice = s.currentRoll().isDouble() ? 4 : 2;
            board->showState(s);
            int crossed = 0;
            for (int i = 0; i < dice; ++i) {
                crossed += board->isBlocked(s.currentTurn, i) ? 1 : 0;
            }
            ++rolls;
            EXPECT_EQ(crossed, dice - static_cast<int>(longest))
                << "seed " << seed << ", turn " << turn << ": roll " << s.currentRoll().dice1 << "-"
                << s.currentRoll().dice2;
            partlyBlocked += longest > 0 && crossed > 0 ? 1 : 0;
            if (!finals.empty() && !finals.front().sequences.empty()) {
                // A copy: the moves belong to the state that applying them replaces.
                const auto sequence = finals.front().sequences.front();
                for (const auto& move : sequence) {
                    s = s.applying(move);
                }
            }
            s = s.finishTurn();
            if (s.endingReason != BackgammonEndingReason::none) {
                break;
            }
            s = s.rollDice();
        }
    }
    EXPECT_GT(partlyBlocked, 0) << "some roll leaves a die over while another moves, in " << rolls
                                << " rolls";
}

} // namespace
} // namespace backgammon
