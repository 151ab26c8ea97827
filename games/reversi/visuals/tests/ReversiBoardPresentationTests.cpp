/*
 * Plays short stretches of matches against the real board presentation, built from bare named
 * entities, and checks what stands on the table at chosen moments. A press or a received message
 * starts a move, the loop is run to deliver it, and time then advances only through the frames a
 * test asks for. The expected positions come from the geometry helpers, and the expected moments
 * from a 0.25 s drop followed by flips of 0.2 s. The last test drives the same board through the
 * input listener instead of pressing it directly.
 */
#include "games/reversi/session/tests/ReversiMatchFixture.hpp"
#include "games/reversi/visuals/ReversiBoardGeometry.hpp"
#include "games/reversi/visuals/ReversiBoardPresentation.hpp"
#include "games/reversi/visuals/ReversiTileInput.hpp"
#include "games/reversi/visuals/tests/PlainModels.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "platform/entities/tests/NearVectors.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include "platform/input/PressableInputSessions.hpp"
#include "platform/input/tests/RecordingInputCoordinator.hpp"

#include <gtest/gtest.h>

#include <map>

namespace reversi {
namespace {

using testing::plainModels;
using testing::ReversiMatchFixture;

using platform::testing::expectNear;
constexpr float tolerance = 1e-5f;

// Where a disc lies on a square once nothing moves it: the square's centre, raised by the disc
// height.
glm::vec3 resting(int tile) {
    return geometry::squareCentre(tile) + glm::vec3(0.0f, geometry::diskHeight, 0.0f);
}

// White up is a half turn about x, whose quaternion has x = 1 or -1; both signs mean the same
// turn, hence the abs. An unturned disc has x = 0, and one halfway through its flip about 0.707,
// so neither counts as white.
bool showsWhite(const host::Entity& disc) {
    return std::abs(disc.orientation().x) > 0.99f;
}

// A match whose presentation is a real board under its own root. The local seat comes first in the
// list when we play black and second when we play white, in step with the flag given to the board.
// The service callbacks capture this fixture, so it has to stay where it was built for as long as
// the board may call them.
struct BoardFixture : ReversiMatchFixture {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<ReversiBoardPresentation> board;
    // Kept as bare addresses for counting and matching only; they own nothing.
    std::vector<const host::Entity*> listened;

    explicit BoardFixture(bool localIsWhite = false, ReversiAssetManifest models = plainModels())
        : ReversiMatchFixture(localIsWhite ? std::vector{testing::botSeat(), testing::localSeat()}
                                           : std::vector{testing::localSeat(), testing::botSeat()}) {
        ReversiBoardServices services;
        services.listen = [this](const std::shared_ptr<host::Entity>& e) {
            listened.push_back(e.get());
        };
        services.stopListening = [this](const std::shared_ptr<host::Entity>& e) {
            std::erase(listened, e.get());
        };
        board = std::make_shared<ReversiBoardPresentation>(std::move(models), root, localIsWhite, services);
        // The match talks to the board through this pointer, so it is set here, before a test
        // calls start.
        presentation = board;
    }
    // Frames of 1/120 s: the animator starts a group at the first frame after it was queued.
    void frames(double seconds) {
        // The small allowance keeps rounding in t from adding a frame: 0.125 s gives exactly 15.
        // Times between frames round up, so 0.135 s gives 17.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 120.0)
            instance->tick(1.0 / 120.0);
    }
    const host::Entity& disc(int tile) const {
        return *board->localData().boardDiskEntities.at(static_cast<std::size_t>(tile));
    }
};

TEST(ReversiBoardPresentation, TheTableStandsWithTilesDiscsAndPlates) {
    BoardFixture f;
    f.start(Reversi::newGameCreationData({}));
    EXPECT_NE(f.root->findEntity("Reversi Board"), nullptr);
    EXPECT_EQ(f.root->findEntity("Reversi Board AO")->scale(), glm::vec3(0.925f));
    const auto& data = f.board->localData();
    ASSERT_EQ(data.inputListeners.size(), 64u);
    ASSERT_EQ(data.opponentListeners.size(), 64u);
    EXPECT_EQ(f.listened.size(), 64u);
    // Square 13 is row 1, column 5: its name gives the column as "Row".
    const auto& tile = *data.inputListeners[13];
    EXPECT_EQ(tile.name(), "Reversi Tile - Row: 5 - Column: 1");
    EXPECT_EQ(data.opponentListeners[13]->name(), "Reversi Opponent Tile - Row: 5 - Column: 1");
    // Squares are 0.05 apart and centred on the origin: x = (5 - 3.5) * 0.05 = 0.075 and z = (1 -
    // 3.5) * 0.05 = -0.125.
    expectNear(tile.position(), {0.075f, 0.023f, -0.125f}, tolerance);
    EXPECT_TRUE(tile.has<host::CollisionComponent>());
    // The opening: four discs at rest, the local player's four squares lit.
    for (int t : {27, 28, 35, 36}) {
        EXPECT_TRUE(f.disc(t).isEnabled());
        expectNear(f.disc(t).position(), resting(t), tolerance);
    }
    EXPECT_TRUE(showsWhite(f.disc(27)));
    EXPECT_FALSE(showsWhite(f.disc(28)));
    EXPECT_EQ(f.disc(27).name(), "Reversi Disk - white");
    EXPECT_FALSE(f.disc(0).isEnabled());
    for (int t = 0; t < 64; ++t) {
        // White holds 27 and 36, black 28 and 35. Black can enclose 27 from 19 (against 35) or
        // from 26 (against 28), and 36 from 37 (against 35) or from 44 (against 28).
        const bool possible = t == 19 || t == 26 || t == 37 || t == 44;
        EXPECT_EQ(data.inputListeners[static_cast<std::size_t>(t)]->isEnabled(), possible) << t;
        EXPECT_FALSE(data.opponentListeners[static_cast<std::size_t>(t)]->isEnabled()) << t;
    }
    EXPECT_EQ(data.playerScores[0], 2);
    EXPECT_EQ(data.hintBox.shown(), platform::QFString::localized("Turn.YourTurn"));
    // The quaternion is written w first, so this is no turn at all: the plates already face the
    // player of black.
    EXPECT_EQ(f.board->scoreRoot()->orientation(), glm::quat(1, 0, 0, 0));
}

TEST(ReversiBoardPresentation, PlatesFaceThePlayerOfWhite) {
    BoardFixture f(true);
    f.start(Reversi::newGameCreationData({}));
    // A y of 1 or -1 is a half turn about the vertical axis. Only the plates turn; the board below
    // keeps its orientation.
    EXPECT_NEAR(std::abs(f.board->scoreRoot()->orientation().y), 1.0f, 1e-6f);
    EXPECT_EQ(f.root->findEntity("Reversi Board")->orientation(), glm::quat(1, 0, 0, 0));
}

TEST(ReversiBoardPresentation, ADiscDropsThenEachCapturedDiscFlipsInTurn) {
    BoardFixture f;
    f.start(Reversi::newGameCreationData({}));
    ASSERT_TRUE(f.board->hovers(*f.board->localData().inputListeners[19]));
    EXPECT_FALSE(f.board->hovers(*f.board->localData().inputListeners[20]));
    f.board->pressed(*f.board->localData().inputListeners[19]);
    // No frame has run yet, so the disc is seen at the very top of its drop, already black.
    f.loop.runUntilIdle();
    // Black on 19 captures 27 alone.
    expectNear(f.disc(19).position(), resting(19) + glm::vec3(0, geometry::dropHeight, 0), tolerance);
    EXPECT_FALSE(showsWhite(f.disc(19)));
    f.frames(0.125);
    EXPECT_GT(f.disc(19).position().y, resting(19).y + 0.01f);
    f.frames(0.135); // 0.25 s and a frame
    expectNear(f.disc(19).position(), resting(19), tolerance);
    EXPECT_TRUE(showsWhite(f.disc(27))) << "flips wait for the drop";
    // About 0.32 s in, the flip of 27 has begun and the disc is at its full lift.
    f.frames(0.06);
    expectNear(f.disc(27).position(), resting(27) + glm::vec3(0, geometry::flipLift, 0), tolerance);
    f.frames(0.1);
    EXPECT_FALSE(showsWhite(f.disc(27)));
    // The disc has changed colour, but the move is still running, so the marker has not left its
    // resting place.
    EXPECT_EQ(f.board->localData().lastPlacedDiskIndicator->position(), glm::vec3(0.0f));
    f.frames(0.05);
    expectNear(f.disc(27).position(), resting(27), tolerance);
    f.frames(0.01);
    // The move has ended after 0.25 s + one flip: the marker floats over the placed disc.
    expectNear(f.board->localData().lastPlacedDiskIndicator->position(),
               resting(19) + glm::vec3(0, geometry::markerExtraHeight, 0), tolerance);
    // White's only disc is now 36. It can answer on 18, enclosing 27, or on 20, enclosing 28, so
    // the opponent's twins are lit instead of our tiles.
    EXPECT_TRUE(f.board->localData().opponentListeners[18]->isEnabled() ||
                f.board->localData().opponentListeners[20]->isEnabled());
}

// The disc sounds as it lands and each captured disc as its flip ends; replayed placements (the
// opening) are silent.
TEST(ReversiBoardPresentation, APlacementSoundsItsLandingAndEachFlip) {
    using platform::testing::FakeAudioGroup;
    using platform::testing::RecordingAudio;
    using Kind = RecordingAudio::Event::Kind;
    auto putDown = std::make_shared<RecordingAudio>(0.2);
    auto flip = std::make_shared<RecordingAudio>(0.2);
    auto models = plainModels();
    models.diskPutdownAudio = std::make_shared<FakeAudioGroup>(std::vector{putDown});
    models.diskFlipAudio = std::make_shared<FakeAudioGroup>(std::vector{flip});
    BoardFixture f(false, models);
    f.start(Reversi::newGameCreationData({}));
    f.loop.runUntilIdle();
    EXPECT_EQ(putDown->count(Kind::play) + flip->count(Kind::play), 0);
    f.board->pressed(*f.board->localData().inputListeners[19]); // captures 27 alone
    f.loop.runUntilIdle();
    struct Step {
        double seconds;
        int putDowns, flips;
    };
    // The steps add up to 0.24, 0.28, 0.42, 0.50 and 1.0 s. They lie on either side of the landing
    // at 0.25 s and of the flip's end at 0.45 s, and the last one shows that neither sound
    // repeats.
    for (const Step& step :
         {Step{0.24, 0, 0}, Step{0.04, 1, 0}, Step{0.14, 1, 0}, Step{0.08, 1, 1}, Step{0.5, 1, 1}}) {
        f.frames(step.seconds);
        f.loop.runUntilIdle();
        EXPECT_EQ(putDown->count(Kind::play), step.putDowns) << step.seconds;
        EXPECT_EQ(flip->count(Kind::play), step.flips) << step.seconds;
    }
}

TEST(ReversiBoardPresentation, APlacementDuringFlipsSnapsEveryDiscToRest) {
    BoardFixture f;
    f.start(Reversi::newGameCreationData({}));
    f.board->pressed(*f.board->localData().inputListeners[19]);
    f.loop.runUntilIdle();
    f.frames(0.3); // 27 is in the air, mid-flip
    // Makes sure the disc really is off the board; otherwise the checks after the message would
    // pass without any snapping.
    ASSERT_GT(f.disc(27).position().y, resting(27).y + 1e-4f);
    // White's placement on 18 arrives while black's move is still animating. No frame runs before
    // the next checks, so the discs can only be at rest because they were put there at once.
    f.receiver->receiveStateUpdate({ReversiStateUpdateMessageData::placeDisk{1, 18}});
    expectNear(f.disc(27).position(), resting(27), tolerance);
    expectNear(f.disc(19).position(), resting(19), tolerance);
    // Four opening placements, then black on 19 and white on 18.
    EXPECT_EQ(f.instance->networkedData().moves.size(), 6u);
}

TEST(ReversiBoardPresentation, ARestartRebuildsTheTilesWithoutStackingThem) {
    BoardFixture f;
    f.start(Reversi::newGameCreationData({}));
    const std::size_t children = f.root->children().size();
    // Two restarts in a row, with different creation data, so that leftovers of either would show
    // in the counts below.
    f.receiver->restart(Reversi::restartCreationData({}), platform::GamePlayerSlots<Reversi>{f.slots});
    f.receiver->restart(Reversi::newGameCreationData({}), platform::GamePlayerSlots<Reversi>{f.slots});
    EXPECT_EQ(f.root->children().size(), children);
    // Old tiles that were not taken off the listener would push this above 64.
    EXPECT_EQ(f.listened.size(), 64u);
    f.instance->tearDown();
    EXPECT_TRUE(f.listened.empty());
}

} // namespace
} // namespace reversi

namespace reversi {
namespace {

TEST(ReversiTileInput, TheMouseHoversAndClicksOnlyTheLitSquares) {
    ReversiMatchFixture f;
    auto coordinator = std::make_shared<platform::testing::RecordingInputCoordinator>();
    auto input = std::make_shared<ReversiTileInput>();
    auto root = host::Entity::make("game root");
    // Board and listener need each other: the services carry the listener into the board's
    // constructor, and setBoard then closes the circle. Until that call the listener lets
    // everything pass.
    auto board = std::make_shared<ReversiBoardPresentation>(plainModels(), root, false,
                                                            ReversiTileInput::services(coordinator, input));
    input->setBoard(board);
    f.presentation = board;
    f.start(Reversi::newGameCreationData({}));
    EXPECT_EQ(coordinator->listening.size(), 64u);
    const auto& tiles = board->localData().inputListeners;
    using Kind = platform::InputHoverResult::Kind;
    EXPECT_EQ(input->hoverResult(tiles[19]).kind, Kind::hover);
    EXPECT_EQ(input->hoverResult(tiles[20]).kind, Kind::pass);
    EXPECT_EQ(input->hoverResult(root).kind, Kind::pass) << "not a tile";
    // Hovering a lit square shows on it until the hover ends.
    auto hover = platform::PressableHoverSession::make({tiles[19]}, coordinator, input, nullptr);
    input->hoverStarted(hover);
    EXPECT_GT(tiles[19]->scale().x, 1.1f);
    // Square 26 is lit but not hovered, so it serves as the height of a tile without the mark.
    EXPECT_GT(tiles[19]->position().y, tiles[26]->position().y);
    input->hoverEnded(hover);
    EXPECT_FLOAT_EQ(tiles[19]->scale().x, 1.0f);
    EXPECT_FLOAT_EQ(tiles[19]->position().y, tiles[26]->position().y);
    // This hover is left open on purpose: no hoverEnded follows, so the check on the scale at the
    // end shows that switching the tiles off clears the mark by itself.
    input->hoverStarted(hover);
    EXPECT_EQ(input->pressUpResult(tiles[20]).kind, platform::InputPressUpResult::Kind::pass);
    ASSERT_EQ(input->pressUpResult(tiles[44]).kind, platform::InputPressUpResult::Kind::press);
    // An accepted press-up only names its target; the move is made by this call.
    input->pressedUpPressable({tiles[44]});
    f.loop.runUntilIdle();
    // Seat 0 is black, the local player here, and 44 is the pressed square.
    EXPECT_EQ(f.instance->networkedData().moves.back(), (PlayerMoveData{0, 44}));
    EXPECT_EQ(input->hoverResult(tiles[19]).kind, Kind::pass) << "white's turn now";
    EXPECT_FLOAT_EQ(tiles[19]->scale().x, 1.0f) << "switched-off tiles lose their hover mark";
    f.instance->tearDown();
    EXPECT_TRUE(coordinator->listening.empty());
}

} // namespace
} // namespace reversi
