/*
 * Checks which parts DrawList::build keeps, in what order it lists them, and how skinMatrices
 * poses joints. The list tests fill a Fixture's scene with small boxes, build the list from its
 * camera's matrices and compare entity names, so order is the main result. Boxes are added in an
 * order different from the expected one wherever sorting is tested. The skinning test needs no
 * scene: it sets joints first, then their binding, and follows single points through the matrices.
 */
#include "host/render/DrawList.hpp"

#include "host/render/tests/RenderTestSupport.hpp"

namespace host::testing {
namespace {

struct Fixture {
    Scene scene;
    std::shared_ptr<Entity> root = Entity::make("root");
    // The camera stands at z = 5 and looks towards the origin, so a larger z is nearer: a box at z
    // = 2 is 3 away, one at z = -2 is 7 away. The expected orders below all rest on this.
    std::shared_ptr<Entity> camera = makeCamera({0, 0, 5}, {0, 0, 0});

    Fixture() { scene.addAnchor(root); }
    std::shared_ptr<ModelEntity> add(const std::string& name, Vec3 position, Material material) {
        auto box = makeBox(name, Vec3(0.2f), std::move(material));
        box->setPosition(position);
        root->addChild(box);
        return box;
    }
    // Builds afresh from the scene as it stands, so everything must be added first. The aspect
    // ratio of 1 makes the view as wide as it is high.
    DrawList build() {
        return DrawList::build(scene, PerspectiveCamera::viewMatrix(*camera),
                               PerspectiveCamera::projectionMatrix(*camera, 1.0f));
    }
};

// The blending alone sends a part to the transparent pass; the other properties keep their
// defaults.
PhysicallyBasedMaterial seeThrough() {
    PhysicallyBasedMaterial m;
    m.blending = Blending::transparent(0.5f);
    return m;
}

std::vector<std::string> names(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawItem& item : list.items)
        out.push_back(item.entity->name());
    return out;
}

TEST(DrawList, OccludersFirstThenOpaqueNearToFarThenTransparentFarToNear) {
    Fixture f;
    f.add("glassNear", {0, 0, 2}, seeThrough());
    f.add("opaqueFar", {0, 0, -2}, PhysicallyBasedMaterial{});
    f.add("glassFar", {0, 0, -1}, seeThrough());
    // At a distance of 5 the occluder lies behind opaqueNear, which is 4 away, and still comes
    // first: the pass outranks the depth.
    f.add("occluder", {0, 0, 0}, OcclusionMaterial{});
    f.add("opaqueNear", {0, 0, 1}, PhysicallyBasedMaterial{});
    EXPECT_EQ(names(f.build()),
              (std::vector<std::string>{"occluder", "opaqueNear", "opaqueFar", "glassFar", "glassNear"}));
}

// Marks lying on a plate draw after it whatever their depths: a sort group draws at its farthest
// part's depth, in its order (a descendant takes its ancestor's group), and parts outside any
// group still go far to near round it.
TEST(DrawList, ASortGroupDrawsInItsOrderAtItsFarthestDepth) {
    Fixture f;
    // The plate and the marks share this one object, and the number beside it gives the order
    // within the group: 0 for the plate, 1 for the marks.
    const auto group = std::make_shared<const ModelSortGroup>();
    auto plate = f.add("plate", {0, 0, 0.5f}, seeThrough());
    plate->set(ModelSortGroupComponent{group, 0});
    // This entity has no model of its own; its component matters only through the two boxes below
    // it, which carry none themselves.
    auto marks = Entity::make("marks");
    marks->set(ModelSortGroupComponent{group, 1});
    f.root->addChild(marks);
    auto farMark = makeBox("farMark", Vec3(0.2f), seeThrough());
    farMark->setPosition({0, 0, -0.5f});
    marks->addChild(farMark);
    auto nearMark = makeBox("nearMark", Vec3(0.2f), seeThrough());
    nearMark->setPosition({0, 0, 1.0f});
    marks->addChild(nearMark);
    f.add("glassBehindAll", {0, 0, -2}, seeThrough());
    f.add("glassBetween", {0, 0, 0}, seeThrough());
    f.add("glassInFront", {0, 0, 2}, seeThrough());
    // The group's parts are 4.5, 5.5 and 4 away, so it sorts at 5.5: after the glass at 7, before
    // those at 5 and 3. Sorted singly, glassBetween at 5 would come between farMark and the plate.
    EXPECT_EQ(names(f.build()), (std::vector<std::string>{"glassBehindAll", "plate", "farMark", "nearMark",
                                                          "glassBetween", "glassInFront"}));
}

TEST(DrawList, DisabledSubtreesAndPartsOutsideTheViewAreLeftOut) {
    Fixture f;
    f.add("visible", {0, 0, 0}, PhysicallyBasedMaterial{});
    f.add("behind", {0, 0, 8}, PhysicallyBasedMaterial{});
    f.add("farLeft", {-30, 0, 0}, PhysicallyBasedMaterial{});
    auto hidden = Entity::make("hiddenGroup");
    hidden->setEnabled(false);
    hidden->addChild(makeBox("hidden", Vec3(0.2f), PhysicallyBasedMaterial{}));
    f.root->addChild(hidden);
    DrawList list = f.build();
    EXPECT_EQ(names(list), std::vector<std::string>{"visible"});
    // Only "behind" and "farLeft" count as culled. The disabled box is skipped without being
    // counted, though it lies within the view.
    EXPECT_EQ(list.culled, 2u);
}

TEST(DrawList, EachMeshPartGetsItsOwnMaterialSlot) {
    Fixture f;
    MeshResource::Data data = MeshResource::generateBox(0.2f)->data();
    // Cuts the box's indices into two runs of 18; the last number of each part picks its slot in
    // the model's material list.
    data.parts = {{0, 18, 0}, {18, 18, 1}};
    auto model = ModelEntity::make(
        "twoParts", ModelComponent{MeshResource::make(data), {PhysicallyBasedMaterial{}, seeThrough()}});
    f.root->addChild(model);
    DrawList list = f.build();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].pass, DrawItem::Pass::opaque);
    EXPECT_EQ(list.items[0].part->firstIndex, 0u);
    EXPECT_EQ(list.items[1].pass, DrawItem::Pass::transparent);
    EXPECT_EQ(list.items[1].part->firstIndex, 18u);
}

TEST(DrawList, SkinMatricesChainParentsAndApplyInverseBinds) {
    auto model = ModelEntity::make("skinned");
    Transform rootPose;
    rootPose.translation = {1, 0, 0};
    Transform childPose;
    childPose.translation = {0, 2, 0};
    ASSERT_TRUE(model->setJoints({"root", "child"}, {rootPose, childPose}));
    // Bind pose: the child joint sat at (0, 1, 0) in the model.
    const Mat4 inverseBindChild = glm::inverse(glm::translate(Mat4(1.0f), Vec3(0, 1, 0)));
    // The parent index -1 marks a root, and 0 hangs the child on the first joint.
    ASSERT_TRUE(model->setJointBinding({-1, 0}, {Mat4(1.0f), inverseBindChild}));
    // The child's pose chains to a shift of (1, 2, 0), and its inverse bind shifts by (0, -1, 0).
    // The point (0, 1, 0) thus goes to the joint's origin first, then to (1, 2, 0).
    auto joints = skinMatrices(*model);
    ASSERT_EQ(joints.size(), 2u);
    // A vertex bound at the child's bind position follows the child to (1, 2, 0).
    EXPECT_EQ(Vec3(joints[1] * Vec4(0, 1, 0, 1)), Vec3(1, 2, 0));
    EXPECT_EQ(Vec3(joints[0] * Vec4(0, 0, 0, 1)), Vec3(1, 0, 0));
    // A parent listed after its child is refused.
    EXPECT_FALSE(model->setJointBinding({1, -1}, {Mat4(1.0f), Mat4(1.0f)}));
}

} // namespace
} // namespace host::testing
