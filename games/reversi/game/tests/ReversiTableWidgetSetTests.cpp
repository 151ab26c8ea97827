#include "games/reversi/game/ReversiTableWidgetSet.hpp"
#include "games/reversi/session/tests/ReversiMatchFixture.hpp"
#include "games/reversi/visuals/ReversiBoardPresentation.hpp"
#include "games/reversi/visuals/tests/PlainModels.hpp"

#include "host/scene/PerspectiveCamera.hpp"
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using testing::plainModels;
using testing::ReversiMatchFixture;

// The table with the widget kit's hint box and name plates (without models: the session of a
// test loads no interface assets).
struct WidgetFixture : ReversiMatchFixture {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<ReversiTableWidgetSet> widgets;
    std::shared_ptr<ReversiBoardPresentation> board;

    WidgetFixture() {
        const auto kit = platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr);
        widgets = std::make_shared<ReversiTableWidgetSet>(kit, slots->occupant(0), slots->occupant(1));
        ReversiBoardServices services;
        services.widgets = widgets;
        board = std::make_shared<ReversiBoardPresentation>(plainModels(), root, false, services);
        presentation = board;
    }
};

// The hint box lies before the plates and each seat's name plate beside its score plate, on the
// outer side, where the plate (10 cm wide) does not cover it; the box shows the turn at the start
// and goes once the match is over. (The name plates once lay under the score plates.)
TEST(ReversiTableWidgetSet, TheHintBoxAndNamePlatesStandAtThePlates) {
    WidgetFixture f;
    const auto hint = f.widgets->hintBoxEntity();
    EXPECT_EQ(hint->parent(), f.board->scoreRoot().get());
    EXPECT_EQ(hint->position(), glm::vec3(0.0f, 0.0f, 0.265f));
    const char* plates[2] = {"Reversi Black Plate", "Reversi White Plate"};
    for (int seat = 0; seat < 2; ++seat) {
        const auto tag = f.widgets->nameTagEntity(seat);
        ASSERT_NE(tag, nullptr);
        ASSERT_NE(tag->parent(), nullptr);
        EXPECT_EQ(tag->parent()->name(), plates[seat]);
        const float tagX = tag->position(nullptr).x;
        for (const auto& part : tag->parent()->children()) {
            if (part->position() != glm::vec3(0.033f, 0.0f, 0.0f))
                continue; // the score plate stands there
            const float plateX = part->position(nullptr).x;
            EXPECT_GT(std::abs(tagX - plateX), 0.05f + 0.015f)
                << "the name plate lies clear of the score plate";
            EXPECT_GT(seat == 0 ? plateX - tagX : tagX - plateX, 0.0f) << "on the outer side";
        }
        EXPECT_GT(tag->position(nullptr).y, 0.0f) << "above the table";
    }
    EXPECT_EQ(f.widgets->nameTagEntity(2), nullptr);

    f.start(Reversi::newGameCreationData({}));
    f.play(0.5);
    EXPECT_TRUE(hint->isEnabled());
    // Black wipes out white in nine placements: the match is over and the box shrinks away.
    const std::vector<PlayerMoveData> wipeOut = {{0, 19}, {1, 18}, {0, 17}, {1, 11}, {0, 4},
                                                 {1, 43}, {0, 51}, {1, 20}, {0, 29}};
    std::vector<PlayerMoveData> record(openingMoves.begin(), openingMoves.end());
    record.insert(record.end(), wipeOut.begin(), wipeOut.end());
    f.instance->startMatch(ReversiMatchFixture::running(record));
    f.play(1.0);
    EXPECT_FALSE(hint->isEnabled());
}

// The camera frames the players' badges beside the score plates whole, in a wide window and in a
// narrow one. (At 640 x 800 they once stood half outside it.) Black plays here; where white does,
// the plates and the table turn together.
TEST(ReversiTableWidgetSet, TheCameraFramesBothBadgesWhole) {
    struct Window {
        float width, height;
        runner::DeviceOrientation orientation;
        runner::HorizontalSizeClass sizeClass;
    };
    const Window windows[] = {
        {1280, 800, runner::DeviceOrientation::landscape, runner::HorizontalSizeClass::regular},
        {640, 800, runner::DeviceOrientation::portrait, runner::HorizontalSizeClass::compact}};
    for (const Window& w : windows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(w.width)) + " points wide");
        host::TestMainLoop loop;
        auto registry = std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
        const auto kit = platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr);
        auto widgets = std::make_shared<ReversiTableWidgetSet>(kit, platform::PlayerSlotOccupant::none(),
                                                               platform::PlayerSlotOccupant::none());
        ReversiBoardServices services;
        services.widgets = widgets;
        services.pointOfInterest =
            std::make_shared<runner::GamePointOfInterestController>(registry, platform::SessionType::reversi);
        auto board = std::make_shared<ReversiBoardPresentation>(
            plainModels(), host::Entity::make("game root"), false, services);
        auto scene = std::make_shared<host::Scene>();
        auto root = host::Entity::make("root");
        auto camera = host::PerspectiveCamera::makeEntity();
        scene->addAnchor(root);
        root->addChild(camera);
        auto frame = std::make_shared<runner::SceneCameraFrame>(scene, w.orientation, w.sizeClass);
        frame->setViewSize(w.width, w.height);
        runner::CameraController controller(frame);
        controller.activePointOfInterestChanged(registry->activePointOfInterest(), std::nullopt);
        const runner::ViewRect rect = runner::framingRectangle(w.width, w.height, w.orientation, w.sizeClass);
        for (int seat = 0; seat < 2; ++seat) {
            const auto tag = widgets->nameTagEntity(seat);
            ASSERT_TRUE(tag);
            // The badge's round plate, 3 cm across.
            for (const float dx : {-0.015f, 0.015f}) {
                const host::Vec3 edge = tag->position(nullptr) + host::Vec3(dx, 0.0f, 0.0f);
                const auto seen =
                    host::PerspectiveCamera::project(*camera, edge, host::Vec2(w.width, w.height));
                ASSERT_TRUE(seen);
                EXPECT_TRUE(rect.contains(seen->x, seen->y))
                    << "seat " << seat << "'s badge edge at " << seen->x << "," << seen->y;
            }
        }
        board->tearDown();
    }
}

} // namespace
} // namespace reversi
