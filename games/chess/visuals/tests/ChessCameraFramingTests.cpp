/*
 * Checks that the camera shows the board together with the area of its turn hint. For each window
 * the test makes a board that registers its point of interest, hands that point to a camera
 * controller in a separate scene, and projects points on the table through the resulting camera.
 * Each projected point must fall inside the framing rectangle computed for the same window size,
 * orientation and size class.
 */
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "host/scene/PerspectiveCamera.hpp"
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

ChessAssetManifest emptyModels(std::int64_t skin) {
    // The qualifier is needed: inside this namespace testing names chess::testing, and an
    // unqualified call would find only this overload, which wants a skin.
    ChessAssetManifest assets = testing::emptyModels();
    assets.configuration.cosmeticID = skin;
    return assets;
}

// The camera as the session places it for the board's point of interest, in a desktop window:
// the whole turn hint before the board's near edge lies inside the framed part of the window,
// with the board, for the standing skins and the top-down one, in a wide and a tall window.
TEST(ChessCameraFraming, TheTurnHintAndTheBoardAreInView) {
    struct Case {
        std::int64_t skin;
        float width, height;
        runner::DeviceOrientation orientation;
        runner::HorizontalSizeClass sizeClass;
    };
    const Case cases[] = {
        {0, 1280, 800, runner::DeviceOrientation::landscape, runner::HorizontalSizeClass::regular},
        {3, 1280, 800, runner::DeviceOrientation::landscape, runner::HorizontalSizeClass::regular},
        {1, 800, 1000, runner::DeviceOrientation::portrait, runner::HorizontalSizeClass::regular}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        auto registry = std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
        ChessBoardServices services;
        services.pointOfInterest =
            std::make_shared<runner::GamePointOfInterestController>(registry, platform::SessionType::chess);
        auto board =
            ChessBoardPresentation::make(emptyModels(c.skin), host::Entity::make("game root"), services);
        // The board has to be made first, since the point read here is the one that making it
        // activates through its services.
        const auto point = registry->activePointOfInterest();
        ASSERT_TRUE(point);

        auto scene = std::make_shared<host::Scene>();
        auto root = host::Entity::make("root");
        auto camera = host::PerspectiveCamera::makeEntity();
        scene->addAnchor(root);
        root->addChild(camera);
        auto frame = std::make_shared<runner::SceneCameraFrame>(scene, c.orientation, c.sizeClass);
        frame->setViewSize(c.width, c.height);
        runner::CameraController controller(frame);
        controller.activePointOfInterestChanged(point, std::nullopt);
        // No time is played in this test, so the camera must already stand at its final place;
        // during an animation the projections below would measure a passing view.
        ASSERT_EQ(controller.animation().kind, runner::CameraController::Animation::Kind::idle);

        const runner::ViewRect rect = runner::framingRectangle(c.width, c.height, c.orientation, c.sizeClass);
        // Larger z is nearer to the viewer, so the near edge adds the half depth and the far edge
        // subtracts it.
        const float x = geometry::hintBoxHalfWidth,
                    near = geometry::hintBoxDistance + geometry::hintBoxHalfDepth,
                    far = geometry::hintBoxDistance - geometry::hintBoxHalfDepth;
        // The first four corners bound the hint, the last four a board 0.45 wide, half of which is
        // 0.225. Corners are enough: a flat rectangle in front of the camera projects to a convex
        // shape, which lies inside the rectangle when its corners do.
        const host::Vec3 corners[] = {{x, 0, near},         {-x, 0, near},        {x, 0, far},
                                      {-x, 0, far},         {0.225f, 0, 0.225f},  {-0.225f, 0, 0.225f},
                                      {0.225f, 0, -0.225f}, {-0.225f, 0, -0.225f}};
        for (const host::Vec3& corner : corners) {
            const auto seen =
                host::PerspectiveCamera::project(*camera, corner, host::Vec2(c.width, c.height));
            ASSERT_TRUE(seen);
            EXPECT_TRUE(rect.contains(seen->x, seen->y))
                << corner.x << "," << corner.z << " at " << seen->x << "," << seen->y << " in " << c.width
                << "x" << c.height;
        }
        board->tearDown();
    }
}

} // namespace
} // namespace chess
