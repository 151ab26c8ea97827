/*
 * Checks the entity tree: parenting, enabled state, transforms between spaces, cloning, components
 * and visual bounds. Where a method takes a reference entity, nullptr stands for world space, and
 * the geometric tests work out their expected values by hand from simple turns and scales. Most
 * tests build only loose entities; a Scene appears just where being active matters.
 */
#include "host/scene/Entity.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/Scene.hpp"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

using namespace host;

namespace {

// Compares each component with an absolute tolerance, since turns by multiples of pi are not exact
// in float.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

Quat aboutY(float angle) {
    return glm::angleAxis(angle, Vec3(0, 1, 0));
}

} // namespace

TEST(Entity, ChildrenKeepOrderAndMoveBetweenParents) {
    auto a = Entity::make("a"), b = Entity::make("b");
    auto c1 = Entity::make("c1"), c2 = Entity::make("c2"), c3 = Entity::make("c3");
    a->addChild(c1);
    a->addChild(c2);
    // Inserting at 0 gives the order c3, c1, c2.
    a->insertChild(c3, 0);
    ASSERT_EQ(a->children().size(), 3u);
    EXPECT_EQ(a->children()[0], c3);
    EXPECT_EQ(a->children()[2], c2);
    // Adding to a second parent takes the child out of the first, so an entity is never in two
    // child lists.
    b->addChild(c3);
    EXPECT_EQ(a->children().size(), 2u);
    EXPECT_EQ(c3->parent(), b.get());
    EXPECT_NE(c1->id(), c2->id());
}

// Both a loop through a child and an entity added to itself must be refused by returning false,
// with the tree left as it was.
TEST(Entity, RefusesCycles) {
    auto a = Entity::make("a"), b = Entity::make("b");
    a->addChild(b);
    EXPECT_FALSE(b->addChild(a));
    EXPECT_FALSE(a->addChild(a));
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Entity, EnabledInHierarchyFollowsAncestors) {
    Scene scene;
    auto a = Entity::make("a"), b = Entity::make("b");
    a->addChild(b);
    // Enabled, but not yet in a scene, so not active.
    EXPECT_FALSE(b->isActive());
    scene.addAnchor(a);
    EXPECT_TRUE(b->isActive());
    a->setEnabled(false);
    // Disabling the parent leaves the child's own flag set; only the values derived from its
    // ancestors change.
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(b->isEnabledInHierarchy());
    EXPECT_FALSE(b->isActive());
}

TEST(Entity, TransformsRelativeToAnyEntity) {
    auto parent = Entity::make("parent"), child = Entity::make("child"), other = Entity::make("other");
    parent->setPosition({1, 0, 0});
    parent->setOrientation(aboutY(glm::half_pi<float>()));
    parent->setScale(Vec3(2.0f));
    parent->addChild(child);
    child->setPosition({1, 0, 0});
    other->setPosition({0, 5, 0});

    // (1,0,0) scaled by 2 and turned 90° about y is (0,0,-2), then moved by (1,0,0).
    expectNear(child->position(nullptr), {1, 0, -2});
    // The other entity is only moved, so its position is subtracted: (1, 0, -2) - (0, 5, 0).
    expectNear(child->position(other.get()), {1, -5, -2});
    expectNear(child->position(parent.get()), {1, 0, 0});

    // Setting in world space must solve for the local value under a parent that is moved, turned
    // and scaled.
    child->setPosition({3, 3, 3}, nullptr);
    expectNear(child->position(nullptr), {3, 3, 3});
    child->setOrientation(identityQuat(), nullptr);
    Quat world = child->orientation(nullptr);
    // A quaternion and its negative are the same rotation, so w may be 1 or -1.
    EXPECT_NEAR(std::abs(world.w), 1.0f, 1e-5f);
    // Setting the world orientation must leave the world position where it was.
    expectNear(child->position(nullptr), {3, 3, 3});
    child->setScale(Vec3(1.0f), nullptr);
    expectNear(child->scale(nullptr), Vec3(1.0f));
    // The parent scales by 2, so a world scale of 1 needs a local scale of 0.5.
    expectNear(child->scale(), Vec3(0.5f));
}

TEST(Entity, ConvertsPointsAndDirections) {
    auto a = Entity::make("a");
    a->setPosition({0, 0, 10});
    a->setOrientation(aboutY(glm::pi<float>()));
    // The half turn takes (1, 0, 0) to (-1, 0, 0), and the position then adds 10 in z.
    expectNear(a->convertPositionTo({1, 0, 0}, nullptr), {-1, 0, 10});
    expectNear(a->convertPositionFrom({-1, 0, 10}, nullptr), {1, 0, 0});
    // Directions are turned but not moved: no 10 in z here, unlike the position above.
    expectNear(a->convertDirectionTo({1, 0, 0}, nullptr), {-1, 0, 0});
    expectNear(a->convertDirectionFrom({0, 0, 1}, nullptr), {0, 0, -1});
}

TEST(Entity, LookTurnsMinusZTowardsTarget) {
    auto camera = Entity::make("camera");
    // The target comes first and the camera's own position second, both in world space here.
    camera->look({0, 0, 0}, {0, 2, 2}, {0, 1, 0}, nullptr);
    expectNear(camera->position(nullptr), {0, 2, 2});
    Vec3 forward = camera->convertDirectionTo({0, 0, -1}, nullptr);
    expectNear(forward, glm::normalize(Vec3(0, -2, -2)));
}

// Covers what a clone copies (name, enabled flag, joints, materials) and what it shares with the
// original (mesh and texture resources), while each copy gets a new id.
TEST(Entity, RecursiveCloneSharesResourcesAndKeepsKinds) {
    auto texture = TextureResource::make(RgbaBitmap{1, 1, {1, 2, 3, 4}});
    PhysicallyBasedMaterial pbr;
    pbr.baseColor.texture = MaterialTexture{texture};
    auto model = ModelEntity::make("model", ModelComponent{MeshResource::generateBox(1.0f), {pbr}});
    model->setJoints({"hip"}, {Transform{}});
    auto root = Entity::make("root");
    root->addChild(model);
    root->setEnabled(false);

    auto copy = root->clone(true);
    EXPECT_EQ(copy->name(), "root");
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_NE(copy->id(), root->id());
    ASSERT_EQ(copy->children().size(), 1u);
    auto& copiedModel = *copy->children()[0];
    // The cast below is valid only if the clone kept the model kind, so this must stop the test on
    // failure.
    ASSERT_TRUE(copiedModel.isModelEntity());
    EXPECT_EQ(static_cast<ModelEntity&>(copiedModel).jointNames(), std::vector<std::string>{"hip"});
    auto* component = copiedModel.get<ModelComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->mesh, model->model()->mesh);
    EXPECT_EQ(std::get<PhysicallyBasedMaterial>(component->materials[0]).baseColor.texture->resource,
              texture);

    // Materials are values: changing the copy's does not change the original's.
    std::get<PhysicallyBasedMaterial>(component->materials[0]).emissiveIntensity = 9.0f;
    // Still the value it had before the copy was changed.
    EXPECT_EQ(std::get<PhysicallyBasedMaterial>(model->model()->materials[0]).emissiveIntensity, 1.0f);
    EXPECT_TRUE(root->clone(false)->children().empty());
}

// Stored in the entity by value, so a clone gets its own.
struct Counter {
    int value = 0;
};
// Stored through a shared_ptr, so a clone copies the pointer and both entities reach one object.
struct Shared {
    int value = 0;
};

TEST(Entity, ComponentsByTypeValueAndReference) {
    auto e = Entity::make("e");
    EXPECT_EQ(e->get<Counter>(), nullptr);
    e->set(Counter{1});
    // A second set of the same type replaces the first, so the count stays 1.
    e->set(Counter{2});
    EXPECT_EQ(e->componentCount(), 1u);
    EXPECT_EQ(e->get<Counter>()->value, 2);
    e->get<Counter>()->value = 3;
    auto shared = std::make_shared<Shared>();
    e->set(shared);
    auto copy = e->clone(false);
    copy->get<Counter>()->value = 10;
    (*copy->get<std::shared_ptr<Shared>>())->value = 7;
    // The clone's 10 does not reach the original, while the 7 written through its pointer does.
    EXPECT_EQ(e->get<Counter>()->value, 3);
    EXPECT_EQ(shared->value, 7);
    EXPECT_TRUE(e->remove<Counter>());
    EXPECT_FALSE(e->has<Counter>());
}

TEST(Entity, VisualBoundsIncludeInactiveChildrenUnlessExcluded) {
    auto root = ModelEntity::make("root", ModelComponent{MeshResource::generateBox(2.0f), {}});
    auto child = ModelEntity::make("child", ModelComponent{MeshResource::generateBox(1.0f), {}});
    child->setPosition({5, 0, 0});
    child->setEnabled(false);
    root->addChild(child);
    root->setPosition({0, 1, 0});

    auto all = root->visualBounds(true, nullptr);
    // The root's box of size 2 sits at y = 1 and so spans y from 0 to 2. The child's centre is at
    // (5, 1, 0), which takes x up to 5.5 though the child is disabled.
    expectNear(all.min, {-1, 0, -1});
    expectNear(all.max, {5.5f, 2, 1});
    // The third argument leaves out the disabled child, so x ends at the root's own 1.
    auto active = root->visualBounds(true, nullptr, true);
    expectNear(active.max, {1, 2, 1});
    // Relative to the root itself its position drops out, leaving the bare box.
    auto own = root->visualBounds(false, root.get());
    expectNear(own.min, {-1, -1, -1});
    EXPECT_TRUE(Entity::make("empty")->visualBounds(true, nullptr).isEmpty());
}

TEST(Entity, RotationsOfAnyLengthNeitherScaleNorShear) {
    // Two rotations added component by component, as a tilt on top of a pose would be.
    const host::Quat tilt = glm::angleAxis(glm::radians(-12.9f), host::Vec3(1, 0, 0));
    // The constructor takes w first. Adding the identity to the tilt gives a length near 2, which
    // would scale the entity if used as it is.
    const host::Quat sum(1.0f + tilt.w, tilt.x, tilt.y, tilt.z);
    const struct {
        host::Quat rotation;
        host::Quat expected;
    } cases[] = {
        {sum, glm::normalize(sum)},
        {host::Quat(2.0f, 0.0f, 0.0f, 0.0f), host::identityQuat()},
        {host::Quat(0.0f, 0.0f, 0.0f, 0.0f), host::identityQuat()},
    };
    // Each rotation must act as its unit-length form: matrix columns of length 1, the first two at
    // right angles, and the up vector turned as expected. The zero quaternion must turn nothing.
    for (const auto& c : cases) {
        auto entity = host::Entity::make("hull");
        entity->setOrientation(c.rotation);
        const host::Mat4 m = entity->transform().matrix();
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(glm::length(host::Vec3(m[column])), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(host::Vec3(m[0]), host::Vec3(m[1])), 0.0f, 1e-5f);
        // With w = 0 the vector is treated as a direction, so translation plays no part.
        const host::Vec3 up = host::Vec3(m * host::Vec4(0, 1, 0, 0));
        EXPECT_NEAR(glm::distance(up, c.expected * host::Vec3(0, 1, 0)), 0.0f, 1e-5f);
    }
}
