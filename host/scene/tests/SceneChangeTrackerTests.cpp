/*
 * Asks SceneChangeTracker whether the picture would differ from the one it last looked at.
 * TrackedScene builds a small scene and uses up the first look, which counts as a change, in its
 * constructor. Tests then alter something and call changed(). A look that reports a change also
 * becomes the new baseline, so asking twice gives true and then false.
 */
#include "host/scene/SceneChangeTracker.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace host;

namespace {

RgbaBitmap plainBitmap(std::uint8_t grey) {
    // 2 x 2 pixels of 4 channels make 16 bytes; alpha gets the same value as the colours.
    return RgbaBitmap{2, 2, std::vector<std::uint8_t>(16, grey)};
}

// A table with a board on it, a piece on the board and a camera; the tracker has seen it once.
struct TrackedScene {
    Scene scene;
    std::shared_ptr<Entity> table = Entity::make("table");
    std::shared_ptr<ModelEntity> board = ModelEntity::make("board");
    std::shared_ptr<ModelEntity> piece = ModelEntity::make("piece");
    std::shared_ptr<Entity> camera = PerspectiveCamera::makeEntity();
    // Shared with the piece's second material, so a test can replace the pixels while the material
    // keeps pointing at the same texture.
    std::shared_ptr<TextureResource> label = TextureResource::make(plainBitmap(10));
    SceneBackground background;
    SceneChangeTracker tracker;

    TrackedScene() {
        board->set(ModelComponent{MeshResource::generateBox(1.0f), {PhysicallyBasedMaterial{}}});
        UnlitMaterial labelled;
        labelled.color.texture = MaterialTexture{label};
        piece->set(ModelComponent{MeshResource::generateBox(0.1f), {SimpleMaterial{}, labelled}});
        table->addChild(board);
        board->addChild(piece);
        table->addChild(camera);
        camera->look({0, 0, 0}, {0, 1, 2}, {0, 1, 0}, nullptr);
        scene.addAnchor(table);
        background.kind = SceneBackground::SolidColor{Color{0.2f, 0.2f, 0.2f, 1}};
        // Runs last, once scene, camera and background are complete. Without it the first question
        // in a test would be answered with true whatever the test did.
        changed();
    }
    bool changed(int width = 640, int height = 400) {
        return tracker.changed(scene, *camera, background, width, height);
    }
};

TEST(SceneChangeTracker, TheFirstLookCountsAsAChangeAndAnUntouchedSceneAsNone) {
    TrackedScene s;
    SceneChangeTracker fresh;
    EXPECT_TRUE(fresh.changed(s.scene, *s.camera, s.background, 640, 400));
    EXPECT_FALSE(fresh.changed(s.scene, *s.camera, s.background, 640, 400));
    EXPECT_FALSE(s.changed());
    // Writing the same values again changes nothing that is seen.
    s.piece->setPosition(s.piece->position());
    // Equal to the SimpleMaterial the constructor put there. Writing through model() is no change
    // in itself; the value decides.
    s.piece->model()->materials[0] = SimpleMaterial{};
    EXPECT_FALSE(s.changed());
}

TEST(SceneChangeTracker, NoticesEveryChangeThatAltersThePicture) {
    const std::vector<std::pair<const char*, std::function<void(TrackedScene&)>>> changes = {
        {"a piece moved",
         [](TrackedScene& s) {
             s.piece->setPosition({0.1f, 0, 0});
         }},
        {"a parent turned",
         [](TrackedScene& s) {
             s.board->setOrientation(glm::angleAxis(0.3f, Vec3(0, 1, 0)));
         }},
        {"a material edited in place",
         [](TrackedScene& s) {
             // Edits the stored colour directly, with no setter on the entity involved.
             std::get<SimpleMaterial>(s.piece->model()->materials[0]).color = Color::black();
         }},
        {"a mesh swapped",
         [](TrackedScene& s) {
             s.piece->model()->mesh = MeshResource::generateSphere(0.1f);
         }},
        {"a live texture replaced",
         [](TrackedScene& s) {
             s.label->replace(plainBitmap(200));
         }},
        {"an entity hidden",
         [](TrackedScene& s) {
             s.piece->setEnabled(false);
         }},
        {"an entity added",
         [](TrackedScene& s) {
             // The marker has no model to draw, yet its arrival in the tree counts as a change.
             s.board->addChild(Entity::make("marker"));
         }},
        {"an entity moved to another parent",
         [](TrackedScene& s) {
             // Takes the piece from the board to the table. Neither has been given a transform, so
             // the new parent is the difference to notice, not a new place.
             s.table->addChild(s.piece);
         }},
        {"an entity removed",
         [](TrackedScene& s) {
             s.piece->removeFromParent();
         }},
        {"the camera moved",
         [](TrackedScene& s) {
             s.camera->setPosition({0, 2, 2});
         }},
        {"the lens changed",
         [](TrackedScene& s) {
             s.camera->get<PerspectiveCameraComponent>()->fieldOfViewInDegrees = 40;
         }},
        {"the background changed",
         [](TrackedScene& s) {
             s.background.kind = SceneBackground::SolidColor{Color::white()};
         }},
    };
    for (const auto& [what, change] : changes) {
        // A fresh scene per change, so that one case can neither hide nor cause the next.
        TrackedScene s;
        change(s);
        EXPECT_TRUE(s.changed()) << what;
        EXPECT_FALSE(s.changed()) << what << ", asked again";
    }
}

TEST(SceneChangeTracker, AResizedViewAndAnInvalidatedTrackerCountAsChanges) {
    TrackedScene s;
    EXPECT_TRUE(s.changed(800, 400));
    EXPECT_FALSE(s.changed(800, 400));
    // Nothing in the scene differs here; invalidate alone makes the next look count.
    s.tracker.invalidate();
    EXPECT_TRUE(s.changed(800, 400));
}

TEST(SceneChangeTracker, WhatHappensUnderAHiddenEntityIsNotSeen) {
    TrackedScene s;
    s.board->setEnabled(false);
    // Hiding the board is a change itself and has to be used up first, or the move below could not
    // be told apart from it.
    EXPECT_TRUE(s.changed());
    s.piece->setPosition({0.3f, 0, 0});
    EXPECT_FALSE(s.changed());
}

} // namespace
