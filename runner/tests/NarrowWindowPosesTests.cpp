// An entity that asks for it stands elsewhere in a narrow window, and back at its own place in a
// wide one.
#include "runner/NarrowWindowPoses.hpp"
#include "runner/SceneViewHost.hpp"

#include "platform/entities/NarrowWindowPose.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShapedView final : runner::SceneViewHost {
    void onFrame(double) override {}
};

platform::NarrowWindowPose cornerPoses() {
    platform::NarrowWindowPose poses;
    poses.wide.translation = {0.25f, 0.0f, 0.15f};
    poses.narrow.translation = {0.26f, 0.0f, 0.32f};
    poses.narrow.scale = glm::vec3(1.5f);
    poses.narrowBelowAspect = 1.25f;
    return poses;
}

// Below the aspect the entity asks (width over height), narrow; at it and above, wide.
TEST(NarrowWindowPoses, AFrameTakesThePoseOfTheViewsShape) {
    const platform::NarrowWindowPose poses = cornerPoses();
    struct Case {
        float width, height;
        bool narrow;
    };
    for (const Case& size : {Case{1280, 800, false}, Case{1000, 800, false}, Case{999, 800, true},
                             Case{640, 800, true}, Case{1000, 1400, true}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ShapedView view;
        auto entity = host::Entity::make("wheel");
        entity->set(poses);
        view.rootAnchor()->addChild(entity);
        view.setViewSize(size.width, size.height, 1.0f);
        view.frame(1.0 / 60.0);
        EXPECT_EQ(entity->transform(), size.narrow ? poses.narrow : poses.wide);
    }
}

// A resized window moves the entity on its next frame, both ways.
TEST(NarrowWindowPoses, AResizedWindowMovesTheEntityBothWays) {
    const platform::NarrowWindowPose poses = cornerPoses();
    ShapedView view;
    auto entity = host::Entity::make("wheel");
    entity->set(poses);
    view.rootAnchor()->addChild(entity);
    view.setViewSize(1280, 800, 1.0f);
    view.frame(1.0 / 60.0);
    EXPECT_EQ(entity->transform(), poses.wide);
    view.setViewSize(640, 800, 1.0f);
    view.frame(1.0 / 60.0);
    EXPECT_EQ(entity->transform(), poses.narrow);
    view.setViewSize(1280, 800, 1.0f);
    view.frame(1.0 / 60.0);
    EXPECT_EQ(entity->transform(), poses.wide);
}

// A view not laid out yet, and an entity without the component, stay where they are.
TEST(NarrowWindowPoses, AnEmptyViewAndOtherEntitiesMoveNothing) {
    host::Scene scene;
    auto anchor = host::Entity::make("anchor");
    scene.addAnchor(anchor);
    auto asking = host::Entity::make("wheel");
    asking->set(cornerPoses());
    asking->setPosition({1.0f, 2.0f, 3.0f});
    auto other = host::Entity::make("card");
    other->setPosition({4.0f, 5.0f, 6.0f});
    anchor->addChild(asking);
    anchor->addChild(other);
    runner::keepNarrowWindowPoses(scene, {0.0f, 0.0f});
    EXPECT_EQ(asking->position(), glm::vec3(1.0f, 2.0f, 3.0f));
    runner::keepNarrowWindowPoses(scene, {640.0f, 800.0f});
    EXPECT_EQ(asking->transform(), cornerPoses().narrow);
    EXPECT_EQ(other->position(), glm::vec3(4.0f, 5.0f, 6.0f));
}

} // namespace
