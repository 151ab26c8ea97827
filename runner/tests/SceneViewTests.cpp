/*
 * Drives a SceneView of the test game from loading to closing, with a recording input and a
 * recording network behind it. The fixture builds the view, and runFrames() moves the main loop
 * and the view forward together, which is what carries loading to its end. Tests send pointer and
 * key events or requests into the view, then read the outcome from the journal, the event list,
 * the load count and the view itself. Most steps need a loaded view, so they come after the first
 * run of frames.
 */
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/network/tests/RecordingNetwork.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "runner/SceneView.hpp"
#include "runner/tests/RunnerTestSupport.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

namespace runnertest {
namespace {

using View = runner::SceneView<TestGame>;
using host::ui::testing::pointer;

host::KeyEvent escape() {
    host::KeyEvent event;
    event.key = host::Key::escape;
    return event;
}

// Member order matters: analytics is built from the loop, the network from local and the input
// from the journal. The view comes last and so is destroyed first, while the events and
// loadedCalls its callbacks write to still exist.
struct ViewFixture : ::testing::Test {
    platform::testgame::TempHome home;
    host::TestMainLoop loop;
    AnalyticsFixture analytics{loop};
    platform::NetworkParticipant local{1, platform::PlayerName::defaultName(), "🐶"};
    std::shared_ptr<platform::nettest::RecordingNetwork<TestGame>> network =
        std::make_shared<platform::nettest::RecordingNetwork<TestGame>>(local);
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<RecordingInput> input = std::make_shared<RecordingInput>(journal);
    std::vector<runner::SimpleRunnerEvent> events;
    int loadedCalls = 0;
    std::shared_ptr<View> view;

    ViewFixture() {
        // The game's factory writes to this shared static, so it must point at this fixture's
        // journal before loading makes the instance. Otherwise the factory would meet a null
        // pointer or the journal of an earlier test.
        currentJournal() = journal;
        Scene::Configuration configuration{
            TestGame::newGameCreationData({}),
            platform::testgame::TestConfiguration{},
            {platform::PlayerSlotState<TestGame>::player(networkPlayer(local)),
             platform::PlayerSlotState<TestGame>::ai({}, platform::AIColor::red)},
            {},
            local,
            analytics.context,
            network,
            platform::AppDatabase{},
            [this](runner::SimpleRunnerEvent e) {
                events.push_back(std::move(e));
            }};
        view = View::create(
            std::move(configuration), {}, [this](const View::LoadResult&) { ++loadedCalls; }, input);
        // pointOf() projects with the same 1280 by 800; change both together, or pointer events
        // miss what they aim at.
        view->setViewSize(1280, 800, 1);
    }
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Loop and view get the same step, so runFrames(240) is four seconds for both.
            loop.advance(1.0 / 60);
            view->frame(1.0 / 60);
        }
    }
    // A piece on the table the pointer can hit.
    std::shared_ptr<host::Entity> placePiece() {
        auto piece = host::Entity::make("piece");
        host::CollisionComponent collision;
        collision.shapes = {host::ShapeResource::generateBox({0.1f, 0.05f, 0.1f})};
        piece->set(collision);
        // Raised by half its height of 0.05, the box reaches from 0 to 0.05 above the game root,
        // so a pointer aimed at height 0.05 meets the middle of its top. Call this after loading,
        // since the runner and its root are used unchecked.
        piece->setPosition({0, 0.025f, 0});
        view->runnerScene()->runner()->gameRoot->addChild(piece);
        return piece;
    }
    host::Vec2 pointOf(const host::Vec3& world) const {
        // The projection's result is dereferenced unchecked, so the point must be one the camera
        // can project.
        return *host::PerspectiveCamera::project(*view->camera(), world, {1280, 800});
    }
};

TEST_F(ViewFixture, LoadingHandsTheSurroundingsAndTheCameraTheirDelegatesThenTellsTheApplicationOnce) {
    EXPECT_TRUE(view->isLoading());
    runFrames(10);
    ASSERT_TRUE(view->loadResult());
    EXPECT_EQ(loadedCalls, 1);
    // The library's dome hangs under the root anchor and its light lights the scene.
    ASSERT_TRUE(view->currentSkyboxEntity());
    EXPECT_EQ(view->currentSkyboxEntity()->parent(), view->rootAnchor().get());
    EXPECT_TRUE(view->background().lighting);
    EXPECT_EQ(view->loadResult()->virtualEnvironmentManager->delegate().get(),
              static_cast<runner::VirtualEnvironmentDelegate*>(view.get()));
}

// A settled table whose game and input wait for nothing asks for no frame; whatever part
// moves (the camera easing to a zoom) or waits (the game's pause) decides when it is due, and a
// part that cannot tell keeps it stepping.
TEST_F(ViewFixture, ASettledTableIsDueWhenItsSoonestPartIsAndUnknownWhenAnyPartCannotTell) {
    // makeCoordinator() copies this value into the tickable it builds, so it has to be set before
    // loading gets there. Left empty it would mean unknown, and the table could never report that
    // it is settled.
    input->tickedDue = host::notDue;
    EXPECT_FALSE(view->secondsUntilDue().has_value()) << "loading steps the view";
    runFrames(10);
    ASSERT_TRUE(view->loadResult());
    auto instance = std::dynamic_pointer_cast<RecordingInstance>(view->loadResult()->gameInstance);
    ASSERT_TRUE(instance);
    EXPECT_FALSE(view->secondsUntilDue().has_value()) << "a game that does not say keeps the table stepping";
    instance->due = host::notDue;
    runFrames(240); // the table rises and the camera frames it
    EXPECT_EQ(view->secondsUntilDue(), host::FrameDue(host::notDue));

    view->cameraController()->zoomBy(2);
    // Zero means a frame is wanted now; no frame has run since the zoom was asked for.
    EXPECT_EQ(view->secondsUntilDue(), host::FrameDue(0.0));
    runFrames(240);
    EXPECT_EQ(view->secondsUntilDue(), host::FrameDue(host::notDue)) << "the camera reached the zoom";

    instance->due = 2.5;
    EXPECT_EQ(view->secondsUntilDue(), host::FrameDue(2.5));
    view->cameraController()->zoomBy(-1);
    EXPECT_EQ(view->secondsUntilDue(), host::FrameDue(0.0)) << "the sooner of the camera and the game";
    // The camera is still on its way and due at 0.0, yet the answer is empty: one unknown part
    // outweighs a known time, however soon.
    instance->due = std::nullopt;
    EXPECT_FALSE(view->secondsUntilDue().has_value());
}

TEST_F(ViewFixture, APointerTapAndDragOnAPieceReachTheTouchHandlerWithThePiece) {
    runFrames(10);
    auto piece = placePiece();
    const auto at = pointOf({0, 0.05f, 0});
    const auto down = pointer({at.x, at.y}, host::PointerEvent::Phase::down);
    const auto up = pointer({at.x, at.y}, host::PointerEvent::Phase::up);
    EXPECT_TRUE(view->pointer(down));
    view->pointer(up);
    // Counted before the second press below, because the journal keeps growing through the test.
    EXPECT_EQ(journal->count("pressBegan piece"), 1u);
    EXPECT_EQ(journal->count("pressEnded piece"), 1u);

    view->pointer(down);
    // The same press becomes a drag by moving 80 pixels before it is released; the tap above went
    // down and up at one point.
    view->pointer(pointer({at.x + 80, at.y}, host::PointerEvent::Phase::moved));
    view->pointer(pointer({at.x + 80, at.y}, host::PointerEvent::Phase::up));
    EXPECT_EQ(journal->count("dragBegan piece"), 1u);
    // The input records this only while a coordinator is attached, so the count also shows that
    // loading attached one.
    EXPECT_EQ(journal->count("dragEnded"), 1u);
    EXPECT_GT(input->lastDrag.translation.x, 0.01f); // the drag follows the pointer on the table
}

TEST_F(ViewFixture, EscapeOpensAndClosesTheOptionsAndClosingTheWindowQuitsOnce) {
    // An unhandled key returns false; once loaded, the same key returns true and toggles the
    // options.
    EXPECT_FALSE(view->key(escape())); // still loading
    runFrames(10);
    auto ui = view->loadResult()->inGameUI;
    EXPECT_TRUE(view->key(escape()));
    EXPECT_TRUE(ui->isShowingIngameHamburger());
    view->key(escape());
    EXPECT_FALSE(ui->isShowingIngameHamburger());
    view->closeRequested();
    view->closeRequested();
    EXPECT_EQ(events.size(), 1u);
    // The disconnect is counted after the view is gone and the loop has run what was left to do:
    // one, although closing was requested twice.
    view.reset();
    loop.runUntilIdle();
    EXPECT_EQ(network->disconnects, 1);
}

TEST_F(ViewFixture, BackOnTheLoaderLeavesTheSessionAndReportsQuitOnce) {
    // The group session never reports everyone loaded: the loader waits.
    view->backFromLoading();
    view->backFromLoading();
    // Frames run after leaving, so a load that was still going on would have the chance to deliver
    // a result.
    runFrames(5);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(view->loadResult());
}

TEST_F(ViewFixture, APictureOfTheLoadedTableShowsTheWoodenTableInTheMiddleOfTheLibrary) {
    runFrames(120);
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here: " << error);
    const auto image = pictures->render(*view->scene(), *view->camera(), view->background(), 1280, 800);
    ASSERT_TRUE(image.isValid());
    // Written for a person to look at; the name is fixed, so each run replaces the last picture.
    host::writePng(image, (std::filesystem::temp_directory_path() / "playden-runner-table.png").string());
    const auto centre = platform::pixelAt(image, 640, 400);
    // The margin rules out neutral colours: a grey of 90, 90, 90 fails, as 90 is not above 110.
    EXPECT_GT(centre.r, centre.b + 20) << "the table is warm wood";
    // The library's warm dome, not the plain colour the view clears to, lies behind the table.
    const auto corner = platform::pixelAt(image, 20, 20);
    EXPECT_GT(corner.r, corner.b + 10) << "the dome is drawn behind the table";
}

} // namespace
} // namespace runnertest
