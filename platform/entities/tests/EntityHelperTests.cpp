/*
 * Builds small entity trees by hand and checks path lookup, searches up and down the tree,
 * component access, scaling, raycasts and the printed hierarchy. `node` and `collider` make most
 * of the entities, and the order in which children are added decides many of the expected results.
 * Most tests work on loose trees; the raycasts that should hit something need their entities
 * anchored in a scene first.
 */
#include "platform/entities/AnimateMaterialComponent.hpp"
#include "platform/entities/EntityComponents.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/EntityRaycast.hpp"

#include "host/log/Log.hpp"
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Children are added in list order, which the tests rely on wherever the last match or a pre-order
// result is expected.
std::shared_ptr<host::Entity> node(const std::string& name,
                                   std::vector<std::shared_ptr<host::Entity>> children = {}) {
    auto e = host::Entity::make(name);
    for (auto& c : children)
        e->addChild(c);
    return e;
}

std::vector<std::string> namesOf(const std::vector<std::shared_ptr<host::Entity>>& entities) {
    std::vector<std::string> names;
    for (const auto& e : entities)
        names.push_back(e->name());
    return names;
}

// The box has sides of 1 around the entity's origin, so a collider at height 0 has its top at 0.5.
std::shared_ptr<host::Entity> collider(const std::string& name, glm::vec3 position) {
    auto e = host::Entity::make(name);
    e->setPosition(position);
    host::CollisionComponent c;
    c.shapes.push_back(host::ShapeResource::generateBox(glm::vec3(1.0f)));
    e->set(c);
    return e;
}

} // namespace

TEST(EntityPaths, WildcardsFollowEveryMatchAndTheLastWins) {
    auto a = node("a", {node("RootNode", {node("first"), node("second")})});
    auto b = node("b", {node("RootNode", {node("third"), node("fourth")})});
    auto root = node("root", {a, b});
    // The first `*` settles on `b`, the last child of the root, and the second on `fourth`, the
    // last child of the RootNode below it.
    EXPECT_EQ(childAtPath(*root, "*/RootNode/*")->name(), "fourth");

    auto twins = node("twins", {node("x"), node("x")});
    // Both children are named `x`, so only comparing pointers tells which one was found.
    EXPECT_EQ(childAtPath(*twins, "x").get(), twins->children()[1].get());

    // A trailing slash leaves an empty last component, which only an unnamed child matches.
    auto unnamed = node("p", {node("q", {node("")})});
    EXPECT_EQ(childAtPath(*unnamed, "q/").get(), unnamed->children()[0]->children()[0].get());

    // The lookup that may miss walks the same way.
    EXPECT_EQ(findChildAtPath(*root, "*/RootNode/*")->name(), "fourth");
    EXPECT_EQ(findChildAtPath(*twins, "x").get(), twins->children()[1].get());
}

TEST(EntityPaths, AMissingStepFoundByTheLookupThatMayMissIsNull) {
    auto root = node("root", {node("a", {node("b")})});
    EXPECT_EQ(findChildAtPath(*root, "c"), nullptr);
    EXPECT_EQ(findChildAtPath(*root, "a/c"), nullptr);
    // `b` exists but has no children; running out of tree is a miss like any other.
    EXPECT_EQ(findChildAtPath(*root, "a/b/c"), nullptr);
    EXPECT_EQ(findChildAtPath(*root, "a/b")->name(), "b");
    // No backtracking here either: the last "*" match lacks the rest of the path.
    auto deep = node("deep", {node("one", {node("leaf")}), node("two")});
    EXPECT_EQ(findChildAtPath(*deep, "*/leaf"), nullptr);
}

TEST(EntityPathsDeathTest, AMissingStepNamesTheChildrenAndTheIndex) {
    auto root = node("root", {node("a"), node("b")});
    // The expected text is a regular expression, hence the escaped brackets. The message puts a
    // comma after each child name, the last one included.
    EXPECT_DEATH(
        childAtPath(*root, "c"),
        "Couldn't find child object 'c'. The children available are \\[a,b,\\] \\(index 0 in \\[\"c\"\\]\\)");
    // No backtracking: the last "*" match lacks the rest of the path.
    auto deep = node("deep", {node("one", {node("leaf")}), node("two")});
    // The index counts path components from 0. The `*` at index 0 was matched by `two`, so the
    // message points at `leaf`, index 1.
    EXPECT_DEATH(childAtPath(*deep, "*/leaf"), "index 1 in \\[\"\\*\", \"leaf\"\\]");
}

TEST(EntitySearch, ModelEntitiesAndNamesInPreOrder) {
    auto deepModel = host::ModelEntity::make("deep");
    auto secondModel = host::ModelEntity::make("second");
    auto root = node("root", {node("empty"), node("holder", {deepModel}), secondModel});
    // Depth comes before breadth: `deep` lies below `holder`, yet it is found before `second`, a
    // direct child of the root.
    EXPECT_EQ(firstModelEntity(*root).get(), deepModel.get());
    auto all = allModelEntities(*root);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].get(), secondModel.get());
    // A model entity is its own first model entity, whatever lies below.
    deepModel->addChild(host::ModelEntity::make("below"));
    EXPECT_EQ(firstModelEntity(*deepModel).get(), deepModel.get());
    EXPECT_EQ(firstModelEntity(*node("none", {node("x")})), nullptr);

    // `below` was added under `deep` a few steps earlier, so it comes between `deep` and `second`.
    // The name `root` has no `e` and so plays no part in this result.
    EXPECT_EQ(namesOf(entitiesWithNameContaining(*root, "e")),
              (std::vector<std::string>{"empty", "holder", "deep", "below", "second"}));
}

TEST(EntitySearch, AncestorsAndDescendants) {
    auto leaf = node("leaf");
    auto middle = node("middle", {leaf});
    auto top = node("top", {middle});
    // Only the top entity carries the component, so the search from `leaf` has to pass `middle`,
    // and the search from `top` itself must find nothing.
    top->set(ManualGroundingShadowComponent{});
    // An entity does not count as its own descendant.
    EXPECT_FALSE(isDescendant(*leaf, *leaf));
    EXPECT_TRUE(isDescendant(*leaf, *middle));
    EXPECT_TRUE(isDescendant(*leaf, top->id()));
    EXPECT_EQ(&rootEntity(*leaf), top.get());
    EXPECT_EQ(ancestorNamed(*leaf, "top"), top.get());
    EXPECT_EQ(ancestorNamed(*middle, "middle"), nullptr); // itself is not an ancestor
    EXPECT_EQ(ancestorWithComponent<ManualGroundingShadowComponent>(*leaf), top.get());
    EXPECT_EQ(ancestorWithComponent<ManualGroundingShadowComponent>(*top), nullptr);
}

TEST(EntitySearch, BottomLevelEntities) {
    auto a = node("A", {node("B", {node("C")}), node("D", {node("E", {node("F")})}), node("G")});
    // `G` is a leaf too, but it sits beside `B` and `D`, which have children, and is left out. In
    // the next case all children of `A` are leaves and all of them are returned.
    EXPECT_EQ(namesOf(bottomLevelEntities(*a)), (std::vector<std::string>{"C", "F"}));
    EXPECT_EQ(namesOf(bottomLevelEntities(*node("A", {node("x"), node("y")}))),
              (std::vector<std::string>{"x", "y"}));
    // An entity without children gives an empty list, not itself.
    EXPECT_TRUE(bottomLevelEntities(*node("leaf")).empty());
}

TEST(EntityComponents, RequiredAndModifiedComponents) {
    auto e = node("piece");
    e->set(host::CollisionFilter{});
    // The change is made through a reference and must be visible when the component is read again.
    modifyRequiredComponent<host::CollisionFilter>(*e, [](host::CollisionFilter& f) { f.group = {4}; });
    EXPECT_EQ(requiredComponent<host::CollisionFilter>(*e).group.rawValue, 4u);
    // An optional component that is absent gives null, whereas the required lookup at the end of
    // this test ends the program.
    EXPECT_EQ(optionalComponent<host::ModelComponent>(*e), nullptr);
    // The name leaves out both the shared pointer and the namespace, which keeps messages such as
    // the one below readable.
    EXPECT_EQ(componentTypeName<std::shared_ptr<AnimateMaterialComponent>>(), "AnimateMaterialComponent");
    EXPECT_DEATH(requiredComponent<host::ModelComponent>(*e),
                 "The entity piece doesn't have a required component of type ModelComponent");
}

TEST(EntityScale, ScaleToWidth) {
    auto e = node("label");
    // Without a width the scale of 0.5 applies to all axes, and the result is the scaled size: (2,
    // 1, 1) becomes (1, 0.5, 0.5).
    EXPECT_EQ(scaleToWidth(*e, std::nullopt, glm::vec3(2, 1, 1), 0.5f), glm::vec3(1.0f, 0.5f, 0.5f));
    EXPECT_EQ(e->scale(), glm::vec3(0.5f));
    // A width replaces the scale on x alone: 4 / 2 gives 2, while y keeps the 0.5 passed in.
    const glm::vec3 size = scaleToWidth(*e, 4.0f, glm::vec3(2, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(size.x, 4.0f);
    EXPECT_FLOAT_EQ(e->scale().x, 2.0f);
    EXPECT_FLOAT_EQ(e->scale().y, 0.5f);
}

TEST(EntityRaycast, ExcludesOnlyTheEntityItself) {
    host::Scene scene;
    auto self = collider("self", {0, 0, 0});
    // The child's box spans heights -3.5 to -2.5, straight below its parent's, so one vertical ray
    // crosses both.
    self->addChild(collider("child", {0, -3, 0}));
    scene.addAnchor(self);
    const auto mask = host::CollisionGroup::all();
    auto hits = raycast(*self, {0, 10, 0}, {0, -10, 0}, mask, nullptr, false);
    EXPECT_EQ(hits.size(), 2u);
    // The last argument leaves out the entity the ray is cast from, but not its children.
    hits = raycast(*self, {0, 10, 0}, {0, -10, 0}, mask, nullptr, true);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].entity->name(), "child");
    // The ray starts at height 10 and has to travel 12.5 down to the child's top at -2.5, which
    // the length of 20 allows.
    EXPECT_EQ(raycastInDirection(*self, {0, 10, 0}, {0, -5, 0}, 20.0f, mask, nullptr, true).size(), 1u);

    // Highest hit first; without hits the lower of the two points (the start on a tie).
    EXPECT_NEAR(topHitPosition(*self, {0, 10, 0}, {0, -10, 0}, mask, nullptr, false).y, 0.5f, 1e-4f);
    EXPECT_EQ(topHitPosition(*self, {5, 1, 5}, {5, -1, 5}, mask, nullptr, false), glm::vec3(5, -1, 5));
    EXPECT_EQ(topHitPosition(*self, {5, 1, 5}, {9, 1, 5}, mask, nullptr, false), glm::vec3(5, 1, 5));
}

TEST(EntityRaycast, OutsideASceneIsLoggedAndHitsNothing) {
    // Made before the raycast, so that the message is logged while the capture exists.
    host::ScopedLogCapture capture;
    // This entity has a collider on the ray's way but is never anchored, so the empty result comes
    // from the absent scene and not from a miss.
    auto lonely = collider("lonely", {0, 0, 0});
    EXPECT_TRUE(
        raycast(*lonely, {0, 10, 0}, {0, -10, 0}, host::CollisionGroup::all(), nullptr, false).empty());
    EXPECT_TRUE(capture.contains("Unable to raycast in unknown scene!"));
}

TEST(EntityDiagnostics, PrintHierarchyIndentsByDepth) {
    auto root = node("root", {host::ModelEntity::make("model")});
    ::testing::internal::CaptureStdout();
    printHierarchy(*root);
    // Each level adds one tab, and a model entity is printed with its own type name.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "◉ Entity(root) - no scene\n\t◉ ModelEntity(model) - no scene\n");
}
