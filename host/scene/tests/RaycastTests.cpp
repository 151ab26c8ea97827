/*
 * Casts rays through small scenes and compares the hits with positions worked out by hand.
 * Colliders are added to a Scene as anchors, then raycast is called with two end points or with an
 * origin, a direction and a length. Hits come back nearest first, with positions in world space
 * unless a reference entity is passed.
 */
#include "host/scene/Scene.hpp"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

using namespace host;

namespace {

// Fills the component before e->set, so the entity receives shape and group together. It belongs
// to no scene until the caller adds it, directly or through a parent.
std::shared_ptr<Entity> collider(const std::string& name, std::shared_ptr<const ShapeResource> shape,
                                 Vec3 position, CollisionGroup group = CollisionGroup::defaultGroup()) {
    auto e = Entity::make(name);
    e->setPosition(position);
    CollisionComponent c;
    c.shapes.push_back(std::move(shape));
    c.filter.group = group;
    e->set(c);
    return e;
}

} // namespace

TEST(Raycast, HitsEveryShapeKindAtItsSurface) {
    struct Case {
        const char* name;
        std::shared_ptr<const ShapeResource> shape;
        float expectedY; // the top surface hit by a ray straight down through x = z = 0
    };
    // Box, sphere and capsule are centred on the origin, so a box of height 1 tops out at 0.5. The
    // capsule's 2.0 is its full height including the caps, giving 1.0 and not 1.5. The convex
    // point (0, 0.3, 0) lies inside the hull and must not affect the result.
    const std::vector<Case> cases = {
        {"box", ShapeResource::generateBox({2, 1, 2}), 0.5f},
        {"sphere", ShapeResource::generateSphere(0.75f), 0.75f},
        {"capsule", ShapeResource::generateCapsule(2.0f, 0.5f), 1.0f},
        {"convex",
         ShapeResource::generateConvex({{-1, 0, -1},
                                        {1, 0, -1},
                                        {1, 0, 1},
                                        {-1, 0, 1},
                                        {-1, 0.6f, -1},
                                        {1, 0.6f, -1},
                                        {1, 0.6f, 1},
                                        {-1, 0.6f, 1},
                                        {0, 0.3f, 0}}),
         0.6f},
        {"offset box", ShapeResource::generateBox(Vec3(1))->offsetBy({0, 2, 0}), 2.5f},
    };
    for (const auto& c : cases) {
        // A new scene per case keeps earlier colliders out of the hit count.
        Scene scene;
        ASSERT_NE(c.shape, nullptr) << c.name;
        scene.addAnchor(collider(c.name, c.shape, {0, 0, 0}));
        auto hits = scene.raycast(Vec3(0, 10, 0), Vec3(0, -10, 0));
        ASSERT_EQ(hits.size(), 1u) << c.name;
        EXPECT_NEAR(hits[0].position.y, c.expectedY, 1e-4f) << c.name;
        EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-4f) << c.name;
        // Distance is measured in world units from the start, not as a fraction of the segment:
        // 9.5 for the box.
        EXPECT_NEAR(hits[0].distance, 10.0f - c.expectedY, 1e-4f) << c.name;
    }
}

TEST(Raycast, CapsuleSideAndConvexMissAreExact) {
    Scene scene;
    scene.addAnchor(collider("capsule", ShapeResource::generateCapsule(2.0f, 0.5f), {0, 0, 0}));
    // At y = 0.2 the ray meets the straight part, which runs from -0.5 to 0.5, so it enters at the
    // radius.
    auto side = scene.raycast(Vec3(5, 0.2f, 0), Vec3(-5, 0.2f, 0));
    ASSERT_EQ(side.size(), 1u);
    EXPECT_NEAR(side[0].position.x, 0.5f, 1e-4f);
    EXPECT_TRUE(scene.raycast(Vec3(5, 1.2f, 0.6f), Vec3(-5, 1.2f, 0.6f)).empty());
    // Four points in the plane z = 0 enclose no volume, so no shape is made.
    EXPECT_EQ(ShapeResource::generateConvex({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}), nullptr);
}

TEST(Raycast, NearestAllMaskAndDisabledEntities) {
    Scene scene;
    auto low = collider("low", ShapeResource::generateBox(Vec3(1)), {0, 0, 0}, CollisionGroup{2});
    auto high = collider("high", ShapeResource::generateBox(Vec3(1)), {0, 3, 0}, CollisionGroup{4});
    auto parent = Entity::make("parent");
    // Closest to the start of the ray, so it would be the first hit if its parent's disabled state
    // did not reach it.
    auto hidden = collider("hidden", ShapeResource::generateBox(Vec3(1)), {0, 6, 0});
    parent->addChild(hidden);
    parent->setEnabled(false);
    scene.addAnchor(low);
    scene.addAnchor(high);
    scene.addAnchor(parent);

    auto all = scene.raycast(Vec3(0, 10, 0), Vec3(0, -10, 0), CollisionCastQueryType::all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].entity, high);
    EXPECT_EQ(all[1].entity, low);
    auto nearest = scene.raycast(Vec3(0, 10, 0), Vec3(0, -1, 0), 20.0f);
    ASSERT_EQ(nearest.size(), 1u);
    EXPECT_EQ(nearest[0].entity, high);
    auto masked =
        scene.raycast(Vec3(0, 10, 0), Vec3(0, -10, 0), CollisionCastQueryType::all, CollisionGroup{2});
    ASSERT_EQ(masked.size(), 1u);
    EXPECT_EQ(masked[0].entity, low);
    // The segment ends before the low box.
    EXPECT_EQ(scene.raycast(Vec3(0, 10, 0), Vec3(0, 1, 0), CollisionCastQueryType::all).size(), 1u);
}

TEST(Raycast, FollowsEntityScaleRotationAndReferenceSpace) {
    Scene scene;
    auto box = collider("box", ShapeResource::generateBox(Vec3(1)), {10, 0, 0});
    // Scale applies before rotation, so the length of 4 along x is what gets turned. The other way
    // round the ray would enter at z = 0.5.
    box->setScale({4, 1, 1});
    box->setOrientation(glm::angleAxis(glm::half_pi<float>(), Vec3(0, 1, 0)));
    scene.addAnchor(box);
    // Turned 90° the long side lies along z: a ray along z at x = 10 enters at z = 2.
    auto hits = scene.raycast(Vec3(10, 0, 10), Vec3(10, 0, -10));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].position.z, 2.0f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, 1.0f, 1e-4f);

    auto reference = Entity::make("reference");
    reference->setPosition({10, 0, 0});
    scene.addAnchor(reference);
    // Ray and hit are both in the reference's space: x = 0 there is x = 10 in the world, so the
    // same box is struck and the hit reports x = 0.
    auto local = scene.raycast(Vec3(0, 0, 10), Vec3(0, 0, -10), CollisionCastQueryType::nearest,
                               CollisionGroup::all(), reference.get());
    ASSERT_EQ(local.size(), 1u);
    EXPECT_NEAR(local[0].position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(local[0].position.z, 2.0f, 1e-4f);
}
