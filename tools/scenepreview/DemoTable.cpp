/*
 * Builds a small board game scene in code: a table, a checkered board with pieces, a pawn, a die,
 * and optional extras for measuring. DemoTable::make creates the scene and hangs the objects under
 * one root entity, using small helpers that wrap textures, materials and models. Round shapes come
 * from makeLathe, which turns a profile of radius and height pairs around the vertical axis;
 * makeSkinnedBar adds joint weights to such a shape. Meshes and textures are shared between
 * entities where possible, while materials are copied and then varied.
 */
#include "tools/scenepreview/DemoTable.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "tools/scenepreview/DemoTextures.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>

namespace tools {

using namespace host;

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float decalLift = 0.0003f; // decals lie this far above what they mark

// Color is the default meaning; the groove texture below passes TextureSemantic::normal because
// its pixels hold directions, not colors.
MaterialTexture texture(RgbaBitmap bitmap, TextureSemantic semantic = TextureSemantic::color) {
    return MaterialTexture{TextureResource::make(std::move(bitmap), semantic)};
}

std::shared_ptr<ModelEntity> model(const std::string& name, std::shared_ptr<const MeshResource> mesh,
                                   Material material, Vec3 position) {
    auto entity = ModelEntity::make(name, ModelComponent{std::move(mesh), {std::move(material)}});
    entity->setPosition(position);
    return entity;
}

std::vector<Vec2> checkerProfile() {
    return {{0.0f, 0.0f},       {0.022f, 0.0f},    {0.0255f, 0.0015f}, {0.026f, 0.004f},  {0.026f, 0.009f},
            {0.0245f, 0.0115f}, {0.021f, 0.0125f}, {0.018f, 0.0115f},  {0.010f, 0.0118f}, {0.0f, 0.0120f}};
}

// Same convention as the checker: the base is widest at 0.021, a collar sticks out at height
// 0.033, and the top reaches 0.059.
std::vector<Vec2> pawnProfile() {
    return {{0.0f, 0.0f},     {0.020f, 0.0f},    {0.021f, 0.004f}, {0.017f, 0.008f}, {0.011f, 0.014f},
            {0.008f, 0.030f}, {0.013f, 0.033f},  {0.008f, 0.036f}, {0.011f, 0.042f}, {0.012f, 0.048f},
            {0.009f, 0.055f}, {0.004f, 0.0585f}, {0.0f, 0.059f}};
}

PhysicallyBasedMaterial glossy(Color color, float roughness) {
    PhysicallyBasedMaterial m;
    m.baseColor.tint = color;
    m.roughness.scale = roughness;
    return m;
}

} // namespace

// Makes one ring of vertices per profile point and joins neighbouring rings with triangles. The
// profile needs at least two points and segments must be at least 1, since both are used in
// divisions. It has to run from bottom to top along the outside, or normals and triangles face
// inward.
std::shared_ptr<const MeshResource> makeLathe(const std::vector<Vec2>& profile, int segments) {
    MeshResource::Data d;
    d.name = "lathe";
    const int rings = static_cast<int>(profile.size());
    for (int i = 0; i < rings; ++i) {
        // The normal of the profile at this point, averaged over its two neighbours.
        const Vec2 before = profile[static_cast<std::size_t>(std::max(i - 1, 0))];
        // The clamped indices make the first and last points use their single neighbour.
        const Vec2 after = profile[static_cast<std::size_t>(std::min(i + 1, rings - 1))];
        const Vec2 tangent = after - before;
        // Turns the tangent a quarter turn to the outside: straight up (0, 1) gives (1, 0).
        // Coinciding neighbours have no direction, so the normal falls back to up.
        Vec2 n = glm::length(tangent) > 0 ? glm::normalize(Vec2(tangent.y, -tangent.x)) : Vec2(0, 1);
        // Includes j equal to segments, which repeats the first position with u = 1 so that a
        // texture can wrap without running backwards across the seam.
        for (int j = 0; j <= segments; ++j) {
            const float angle = static_cast<float>(j) / static_cast<float>(segments) * 2.0f * pi;
            const float c = std::cos(angle), s = std::sin(angle);
            const Vec2 p = profile[static_cast<std::size_t>(i)];
            d.positions.emplace_back(p.x * c, p.y, p.x * s);
            d.normals.push_back(glm::normalize(Vec3(n.x * c, n.y, n.x * s)));
            d.uvs.emplace_back(static_cast<float>(j) / static_cast<float>(segments),
                               1.0f - static_cast<float>(i) / static_cast<float>(rings - 1));
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(rings); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            // a and b are neighbours on one ring, dd and c the points after them on the next. With
            // 16 segments the stride is 17, so i = 1, j = 0 gives a = 17, b = 18, dd = 34, c = 35.
            // Both triangles run counter-clockwise seen from outside.
            const std::uint32_t a = i * stride + j, b = a + 1, dd = a + stride, c = dd + 1;
            d.indices.insert(d.indices.end(), {a, dd, c, a, c, b});
        }
    }
    return MeshResource::make(std::move(d));
}

// Four rings per joint, plus the closing one, give the bar enough vertices to bend smoothly; 4
// joints make 17 rings.
std::shared_ptr<const MeshResource> makeSkinnedBar(int joints, float height, float radius) {
    std::vector<Vec2> profile;
    const int rings = joints * 4 + 1;
    for (int i = 0; i < rings; ++i)
        profile.emplace_back(radius, height * static_cast<float>(i) / static_cast<float>(rings - 1));
    // Axis points at both ends close the bar with flat caps.
    profile.insert(profile.begin(), Vec2(0, 0));
    profile.emplace_back(0, height);
    MeshResource::Data d = makeLathe(profile, 16)->data();
    const float segment = height / static_cast<float>(joints);
    // Each joint has full weight at the middle of its segment. With 4 joints over 0.16 a segment
    // is 0.04: height 0.02 gives at = 0, all joint 0, and height 0.04 gives 0.5, half each for
    // joints 0 and 1. Near the top the value is held at 3, so both indices name the last joint.
    for (const Vec3& p : d.positions) {
        // Blend between the two joints whose segments this height lies across.
        const float at = std::clamp(p.y / segment - 0.5f, 0.0f, static_cast<float>(joints - 1));
        const int lower = std::min(static_cast<int>(at), joints - 1);
        const int upper = std::min(lower + 1, joints - 1);
        const float w = at - static_cast<float>(lower);
        // One entry per vertex, in the order of positions. The two weights add up to 1 and the
        // other two slots stay unused.
        d.jointIndices.emplace_back(lower, upper, 0, 0);
        d.jointWeights.emplace_back(1.0f - w, w, 0.0f, 0.0f);
    }
    return MeshResource::make(std::move(d));
}

DemoTable DemoTable::make(const DemoTableExtras& extras) {
    DemoTable t;
    t.scene = std::make_shared<Scene>();
    t.root = Entity::make("table root");
    t.scene->addAnchor(t.root);

    // One sky image serves as both the visible background and the light source, so reflections
    // match what is seen.
    auto sky = TextureResource::make(skyTexture(512, 256));
    auto environment = EnvironmentResource::make("demo sky", sky);
    t.background.kind = SceneBackground::Skybox{environment};
    t.background.lighting = environment;

    // The table: varnished wood.
    PhysicallyBasedMaterial wood = glossy(Color::white(), 0.55f);
    wood.baseColor.texture = texture(woodTexture(512));
    wood.clearcoat.scale = 0.4f;
    wood.clearcoatRoughness.scale = 0.25f;
    // Centered 0.03 below zero with a thickness of 0.06, the table has its top at height 0, where
    // the pawn and die stand.
    t.root->addChild(
        model("table", MeshResource::generateBox(Vec3(2.4f, 0.06f, 1.5f)), wood, {0, -0.03f, 0}));

    // The board: a dark frame and a checkered playing surface.
    PhysicallyBasedMaterial frame = glossy({0.18f, 0.09f, 0.05f, 1}, 0.4f);
    frame.baseColor.texture = wood.baseColor.texture;
    t.root->addChild(
        model("board frame", MeshResource::generateBox(Vec3(0.52f, 0.02f, 0.52f)), frame, {0, 0.01f, 0}));
    PhysicallyBasedMaterial squares = glossy(Color::white(), 0.45f);
    squares.baseColor.texture = texture(checkerboardTexture(512, 8));
    // Lies 0.0001 above the frame's top at 0.02, so the two surfaces do not flicker through each
    // other.
    t.root->addChild(
        model("board", MeshResource::generateHorizontalPlane(0.46f, 0.46f), squares, {0, 0.0201f, 0}));

    // Pieces with their contact shadows.
    auto piece = makeLathe(checkerProfile());
    auto shadowPlane = MeshResource::generateHorizontalPlane(0.075f, 0.075f);
    UnlitMaterial shadow;
    shadow.color.texture = texture(contactShadowTexture(64));
    shadow.blending = Blending::transparent(1.0f);
    PhysicallyBasedMaterial red = glossy({0.62f, 0.05f, 0.04f, 1}, 0.3f);
    red.normal.texture = texture(grooveNormalTexture(128), TextureSemantic::normal);
    PhysicallyBasedMaterial cream = glossy({0.88f, 0.80f, 0.62f, 1}, 0.35f);
    // Reuses the red pieces' normal map instead of creating a second copy.
    cream.normal.texture = red.normal.texture;
    const float square = 0.46f / 8.0f;
    // Centers the 8 by 8 grid on the origin: column 0 lands at -3.5 * 0.0575 = -0.20125 and column
    // 7 at +0.20125.
    auto place = [&](int col, int row, const PhysicallyBasedMaterial& material) {
        const Vec3 at((static_cast<float>(col) - 3.5f) * square, 0.0201f,
                      (static_cast<float>(row) - 3.5f) * square);
        t.root->addChild(model("piece", piece, material, at));
        t.root->addChild(model("piece shadow", shadowPlane, shadow, at + Vec3(0, decalLift, 0)));
    };
    for (int row = 0; row < 3; ++row) {
        // The starting column alternates by row, which keeps the pieces on squares of one color:
        // row 0 starts at 1, row 1 at 0.
        for (int col = (row + 1) % 2; col < 8; col += 2) {
            // Leaves gaps as in a game under way: in row 0, columns 1, 5 and 7 get a piece and
            // column 3 stays empty.
            if ((col + row) % 3 != 0)
                place(col, row, cream);
        }
    }
    for (int row = 5; row < 8; ++row) {
        for (int col = (row + 1) % 2; col < 8; col += 2) {
            if ((col * 7 + row) % 4 != 0)
                place(col, row, red);
        }
    }

    // A brass pawn and a glossy die beside the board.
    PhysicallyBasedMaterial brass = glossy({0.95f, 0.72f, 0.35f, 1}, 0.25f);
    brass.metallic.scale = 1.0f;
    t.root->addChild(model("pawn", makeLathe(pawnProfile()), brass, {0.36f, 0, 0.08f}));
    t.root->addChild(model("pawn shadow", MeshResource::generateHorizontalPlane(0.08f, 0.08f), shadow,
                           {0.36f, decalLift, 0.08f}));
    PhysicallyBasedMaterial ivory = glossy({0.92f, 0.90f, 0.86f, 1}, 0.3f);
    ivory.clearcoat.scale = 1.0f;
    ivory.clearcoatRoughness.scale = 0.05f;
    auto die = model("die", MeshResource::generateBox(0.032f), ivory, {-0.36f, 0.016f, 0.12f});
    // A turn of 0.5 radians about the vertical axis leaves the die flat on the table.
    die->setOrientation(glm::angleAxis(0.5f, Vec3(0, 1, 0)));
    t.root->addChild(die);

    // Extras for measuring: a ring of textured pieces and decals around the board.
    for (int i = 0; i < extras.texturedObjects; ++i) {
        // Spreads the objects evenly over a full turn; with four of them the steps are 90 degrees.
        const float angle =
            static_cast<float>(i) / static_cast<float>(std::max(extras.texturedObjects, 1)) * 2 * pi;
        // A copy, so changing its texture leaves the red and cream materials of the real pieces
        // alone.
        PhysicallyBasedMaterial m = i % 2 == 0 ? red : cream;
        m.baseColor.texture = i % 3 == 0 ? wood.baseColor.texture : squares.baseColor.texture;
        t.root->addChild(
            model("extra piece", piece, m, {std::cos(angle) * 0.45f, 0, std::sin(angle) * 0.34f}));
    }
    for (int i = 0; i < extras.decals; ++i) {
        // The half step shifts the decals between the extra pieces when both counts are equal.
        const float angle =
            (static_cast<float>(i) + 0.5f) / static_cast<float>(std::max(extras.decals, 1)) * 2 * pi;
        t.root->addChild(model("extra decal", shadowPlane, shadow,
                               {std::cos(angle) * 0.5f, decalLift, std::sin(angle) * 0.38f}));
    }
    if (extras.skinnedMesh) {
        constexpr int joints = 4;
        // The height 0.16 over 4 joints gives the 0.04 spacing used in the poses and inverse binds
        // below; these numbers must change together.
        auto bar = model("skinned bar", makeSkinnedBar(joints, 0.16f, 0.012f), brass, {-0.36f, 0, -0.1f});
        std::vector<std::string> names;
        std::vector<Transform> poses;
        std::vector<int> parents;
        std::vector<Mat4> inverseBinds;
        for (int j = 0; j < joints; ++j) {
            names.push_back("joint" + std::to_string(j));
            Transform pose;
            // Poses are relative to the parent joint, so each one after the first moves up by a
            // single segment and bends a further 0.35 radians. The last joint ends up turned by
            // 1.05.
            pose.translation = Vec3(0, j == 0 ? 0.0f : 0.04f, 0);
            pose.rotation = glm::angleAxis(j == 0 ? 0.0f : 0.35f, Vec3(0, 0, 1));
            poses.push_back(pose);
            // Makes a simple chain, with -1 marking the first joint as having no parent.
            parents.push_back(j - 1);
            // Undoes the joint's height in the straight bar, for example -0.12 for joint 3. There
            // is no rotation to undo because the mesh is built unbent.
            inverseBinds.push_back(glm::translate(Mat4(1.0f), Vec3(0, -0.04f * static_cast<float>(j), 0)));
        }
        bar->setJoints(names, poses);
        bar->setJointBinding(parents, inverseBinds);
        t.root->addChild(bar);
    }

    t.camera = PerspectiveCamera::makeEntity("camera");
    // Looks down at a point slightly behind the board's center from above its near side.
    t.camera->look({0, 0.0f, -0.16f}, {0, 0.40f, 0.68f}, {0, 1, 0}, nullptr);
    return t;
}

} // namespace tools
