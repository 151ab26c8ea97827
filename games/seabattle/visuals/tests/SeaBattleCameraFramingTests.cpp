#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "host/scene/PerspectiveCamera.hpp"
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using State = SeaBattleGameState;

// The corners of a pool's water, on the table.
std::vector<glm::vec3> poolCorners(bool near) {
    const glm::vec3 c = geometry::poolCentre(near);
    const float h = geometry::poolSize / 2;
    return {c + glm::vec3(-h, 0, -h), c + glm::vec3(h, 0, -h), c + glm::vec3(-h, 0, h),
            c + glm::vec3(h, 0, h)};
}

// The camera as a state of the table frames it in a window of the given size.
struct FramedView {
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    std::shared_ptr<SeaBattleTablePresentation> table;

    FramedView(State state, float width, float height, runner::DeviceOrientation orientation) {
        auto registry = std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
        SeaBattleTableServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            registry, platform::SessionType::seaBattle);
        table = std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{},
                                                             host::Entity::make("game root"), services);
        table->frameCamera(state);
        const auto point = registry->activePointOfInterest();
        EXPECT_TRUE(point);
        auto root = host::Entity::make("root");
        scene->addAnchor(root);
        root->addChild(camera);
        auto frame = std::make_shared<runner::SceneCameraFrame>(scene, orientation,
                                                                runner::HorizontalSizeClass::regular);
        frame->setViewSize(width, height);
        runner::CameraController controller(frame);
        if (point)
            controller.activePointOfInterestChanged(point, std::nullopt);
        EXPECT_EQ(controller.animation().kind, runner::CameraController::Animation::Kind::idle);
    }
    ~FramedView() { table->tearDown(); }
    FramedView(const FramedView&) = delete;
    FramedView& operator=(const FramedView&) = delete;
};

// Each state puts the camera where the player needs it, in a wide and a tall window: what the
// state is about lies inside the framed part of the window, and the camera looks the state's way.
TEST(SeaBattleCameraFraming, EachStateFramesWhatThePlayerNeedsFromItsOwnSide) {
    struct Case {
        State state;
        std::vector<glm::vec3> inView;
        // How steeply the camera looks down: its rise against its way back towards the player.
        float minimumSteepness, maximumSteepness;
    };
    std::vector<glm::vec3> opening = poolCorners(true), placing = poolCorners(true), fight;
    for (const auto& corner : poolCorners(false))
        opening.push_back(corner);
    // Whole ships in their docks (bow and stern), the buttons and the hint box.
    for (SeaBattleShipType type : allShipTypes) {
        const float half = static_cast<float>(cellCount(type)) * geometry::cellSize / 2;
        for (const float dz : {-half, half})
            placing.push_back(geometry::dockPosition(type) + glm::vec3(0.013f, 0.0f, dz));
    }
    placing.push_back(geometry::confirmButtonPosition() + glm::vec3(0.025f, 0.0f, 0.0f));
    placing.push_back(geometry::shuffleButtonPosition() + glm::vec3(-0.025f, 0.0f, 0.0f));
    // The hint box's two ends: its widest message (0.165 m) at its shown size (1.3) in its holder.
    const float hintHalf = 0.165f / 2 * 1.3f * geometry::messageBoxScale;
    for (const float dx : {-hintHalf, 0.0f, hintHalf})
        placing.push_back(geometry::messageBoxPosition() + glm::vec3(dx, 0.0f, 0.0f));
    // The fight: the grid's box (its lowest and highest corners) and the keys on its four corner
    // cells, and the call to fire in front of the grid.
    fight = {radarFaceLayout().min, radarFaceLayout().max};
    for (const GridPosition& cell : radarCornerCells()) {
        fight.push_back(radarCellLayout(cell).min);
        fight.push_back(radarCellLayout(cell).max);
    }
    for (const float dx : {-hintHalf, 0.0f, hintHalf})
        fight.push_back(geometry::messageBoxPosition() + glm::vec3(dx, 0.0f, 0.0f));
    const Case cases[] = {{State::intro, opening, 0.1f, 0.6f},
                          {State::placingShips, placing, 20.0f, 1000.0f},
                          {State::fighting, fight, 0.6f, 1.6f}};
    struct Window {
        float width, height;
        runner::DeviceOrientation orientation;
    };
    for (const Window window : {Window{1280, 800, runner::DeviceOrientation::landscape},
                                Window{800, 1000, runner::DeviceOrientation::portrait}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(caseName(c.state)) + " in " + std::to_string(int(window.width)));
            FramedView view(c.state, window.width, window.height, window.orientation);
            auto& camera = view.camera;
            const runner::ViewRect rect = runner::framingRectangle(
                window.width, window.height, window.orientation, runner::HorizontalSizeClass::regular);
            for (const glm::vec3& at : c.inView) {
                const auto seen =
                    host::PerspectiveCamera::project(*camera, at, host::Vec2(window.width, window.height));
                ASSERT_TRUE(seen);
                EXPECT_TRUE(rect.contains(seen->x, seen->y)) << at.x << "," << at.y << "," << at.z;
            }
            // The camera looks along its -z: its +z points back to where it stands.
            const glm::vec3 back = camera->orientation() * glm::vec3(0.0f, 0.0f, 1.0f);
            EXPECT_GT(back.z, 0.0f) << "seen from the player's side";
            const float steepness = back.y / std::max(1e-4f, back.z);
            EXPECT_GE(steepness, c.minimumSteepness);
            EXPECT_LE(steepness, c.maximumSteepness);
        }
    }
}

// While placing, the fleet in its docks and the buttons beside it are the right-most things
// framed: they keep the same room from the button bar as the table keeps from the window's
// other edges, in every landscape window a desktop gives.
TEST(SeaBattleCameraFraming, TheFleetBeingPlacedKeepsAMarginFromTheButtonBar) {
    std::vector<glm::vec3> fleet;
    for (SeaBattleShipType type : allShipTypes) {
        const float half = static_cast<float>(cellCount(type)) * geometry::cellSize / 2;
        for (const float dx : {-0.013f, 0.013f})
            for (const float dz : {-half, half})
                fleet.push_back(geometry::dockPosition(type) + glm::vec3(dx, 0.0f, dz));
    }
    fleet.push_back(geometry::confirmButtonPosition() + glm::vec3(0.025f, 0.0f, 0.0f));
    fleet.push_back(geometry::shuffleButtonPosition() + glm::vec3(0.025f, 0.0f, 0.0f));
    for (const glm::vec2 window : {glm::vec2(1280, 800), glm::vec2(1000, 800), glm::vec2(1600, 700)}) {
        SCOPED_TRACE(std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)));
        FramedView view(State::placingShips, window.x, window.y, runner::DeviceOrientation::landscape);
        const float barEdge = window.x - runner::gameButtonBarThickness;
        const float margin = runner::framingMargin(window.x, window.y);
        for (const glm::vec3& at : fleet) {
            const auto seen =
                host::PerspectiveCamera::project(*view.camera, at, host::Vec2(window.x, window.y));
            ASSERT_TRUE(seen);
            EXPECT_LE(seen->x, barEdge - margin) << at.x << "," << at.z;
            EXPECT_GE(seen->x, margin) << at.x << "," << at.z;
        }
    }
}

// The fight intro and the end of the match leave the camera where the state before put it; a
// match resumed there is framed as the fight.
TEST(SeaBattleCameraFraming, TheFightIntroAndTheEndKeepTheCameraAndAResumedOneSeesTheFight) {
    auto registry = std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
    SeaBattleTableServices services;
    services.pointOfInterest =
        std::make_shared<runner::GamePointOfInterestController>(registry, platform::SessionType::seaBattle);
    auto resumed = std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{},
                                                                host::Entity::make("game root"), services);
    resumed->frameCamera(State::gameOver);
    const auto fight = registry->activePointOfInterest();
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->preferredDirection, glm::vec3(0.0f, 0.5f, 0.5f));
    resumed->frameCamera(State::placingShips);
    resumed->frameCamera(State::fightIntro);
    EXPECT_FALSE(registry->activePointOfInterest());
    resumed->tearDown();
}

} // namespace
} // namespace seabattle
