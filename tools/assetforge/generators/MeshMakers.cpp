// Stand-in meshes of the shared catalogues: shadows, buttons, widgets, the table and the sky dome.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace tools::assetforge {

namespace {

constexpr float pi = 3.14159265358979f;

GlbMaterial material(const Params& p) {
    return paramsMaterial(p, {0.8, 0.8, 0.8, 1.0}, 0.6);
}

GlbScene single(const Params& p, Geometry g) {
    return GlbScene::single(p.text("node", "Mesh"), std::move(g), material(p));
}

// Texture coordinates from position, for the table: tops and bottoms by x/z, sides by their plane.
void planarUV(Geometry& g, float width, float depth) {
    g.uvs.resize(g.positions.size());
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        const auto& q = g.positions[i];
        const auto& n = g.normals[i];
        const float u = (q.x + width / 2) / width, w = (q.z + depth / 2) / depth, v = -q.y / depth;
        if (std::abs(n.y) > 0.5f)
            g.uvs[i] = {u, w};
        else if (std::abs(n.x) > 0.5f)
            g.uvs[i] = {w, v};
        else
            g.uvs[i] = {u, v};
    }
}

// The round button's icon, raised above the face and mapped onto the texture's icon strip.
Geometry buttonIcon(const std::string& icon, float z0, float z1) {
    const glm::vec4 strip{0.8f, 0.2f, 0.95f, 0.8f};
    Geometry g;
    if (icon == "close") {
        g.append(stroke({-0.0065f, -0.0065f}, {0.0065f, 0.0065f}, 0.0035f, z0, z1, strip));
        g.append(stroke({-0.0065f, 0.0065f}, {0.0065f, -0.0065f}, 0.0035f, z0, z1, strip));
    } else if (icon == "play") {
        g.append(
            extrudedPolygon({{-0.0055f, -0.0085f}, {0.0095f, 0.0f}, {-0.0055f, 0.0085f}}, z0, z1, strip));
    } else if (icon == "shuffle") {
        g.append(stroke({-0.009f, -0.006f}, {0.004f, 0.006f}, 0.0025f, z0, z1, strip));
        g.append(
            extrudedPolygon({{0.0025f, 0.0085f}, {0.0095f, 0.0098f}, {0.0068f, 0.0030f}}, z0, z1, strip));
        g.append(stroke({-0.009f, 0.006f}, {0.004f, -0.006f}, 0.0025f, z0, z1, strip));
        g.append(
            extrudedPolygon({{0.0068f, -0.0030f}, {0.0095f, -0.0098f}, {0.0025f, -0.0085f}}, z0, z1, strip));
    }
    return g;
}

const RegisterMesh aoBoard("aoBoard", [](const Params& p) {
    return single(p, nineSlicePlane(floatParam(p, "width", 0.5), floatParam(p, "depth", 0.5),
                                    floatParam(p, "border", 0.06), floatParam(p, "y", 0.0005)));
});

// A square shadow behind a round button (the button faces +z, the shadow lies just behind it).
const RegisterMesh aoRound("aoRound", [](const Params& p) {
    Geometry g = horizontalPlane(floatParam(p, "size", 0.07), floatParam(p, "size", 0.07));
    g.transform(glm::translate(glm::mat4(1.0f), {0, 0, floatParam(p, "z", -0.0055)}) *
                glm::inverse(layFlat()));
    return single(p, std::move(g));
});

const RegisterMesh slab("slab", [](const Params& p) {
    Geometry g =
        roundedSlab(floatParam(p, "width", 0.1), floatParam(p, "height", 0.03), floatParam(p, "depth", 0.01),
                    floatParam(p, "radius", 0.005), 8, glm::vec4(0, 0, floatParam(p, "uMax", 1.0), 1));
    if (p.json.value("flat", false))
        g.transform(glm::translate(glm::mat4(1.0f), {0, floatParam(p, "depth", 0.01) / 2, 0}) * layFlat());
    return single(p, std::move(g));
});

const RegisterMesh roundButton("roundButton", [](const Params& p) {
    const float r = floatParam(p, "radius", 0.022), d = floatParam(p, "depth", 0.01);
    Geometry g = roundedSlab(2 * r, 2 * r, d, r, 12, {0, 0, 0.7f, 1});
    g.append(buttonIcon(p.text("icon", "play"), d / 2, d / 2 + 0.0015f));
    return single(p, std::move(g));
});

const RegisterMesh checkmark("checkmark", [](const Params& p) {
    const float t = floatParam(p, "thickness", 0.006), h = floatParam(p, "height", 0.004);
    Geometry g = stroke({-0.014f, 0.001f}, {-0.004f, -0.009f}, t, 0, h);
    g.append(stroke({-0.004f, -0.009f}, {0.016f, 0.013f}, t, 0, h));
    g.transform(layFlat());
    return single(p, std::move(g));
});

const RegisterMesh ringMesh("ring", [](const Params& p) {
    Geometry g =
        ring(floatParam(p, "inner", 0.02), floatParam(p, "outer", 0.024), floatParam(p, "depth", 0.002));
    if (p.json.value("flat", false))
        g.transform(
            glm::translate(glm::mat4(1.0f), {0, floatParam(p, "y", 0.0) + floatParam(p, "depth", 0.002), 0}) *
            layFlat());
    return single(p, std::move(g));
});

// A flat strip along z from 0 to `length`, lying on the surface.
const RegisterMesh strip("strip", [](const Params& p) {
    const float w = floatParam(p, "width", 0.008), length = floatParam(p, "length", 1.0);
    Geometry g = horizontalPlane(w, length, floatParam(p, "y", 0.001));
    g.transform(glm::translate(glm::mat4(1.0f), {0, 0, length / 2}));
    return single(p, std::move(g));
});

const RegisterMesh disc("disc", [](const Params& p) {
    const float r = floatParam(p, "radius", 0.02);
    Geometry g = roundedSlab(2 * r, 2 * r, floatParam(p, "depth", 0.004), r, 12);
    if (p.json.value("flat", false))
        g.transform(glm::translate(glm::mat4(1.0f), {0, floatParam(p, "depth", 0.004) / 2, 0}) * layFlat());
    return single(p, std::move(g));
});

// One quarter of the round score card, lying flat: a quarter disc from the card's centre
// towards +z (45 degrees either side), its top face at y = depth. Four turned copies make the card.
const RegisterMesh scoreWedge("scoreWedge", [](const Params& p) {
    const float r = floatParam(p, "radius", 0.05);
    const int segments = 12;
    std::vector<glm::vec2> outline{{0.0f, 0.0f}};
    for (int i = 0; i <= segments; ++i) {
        // Counter-clockwise in x-y around -y, which lying flat turns into +z.
        const float angle = -0.75f * pi + 0.5f * pi * static_cast<float>(i) / segments;
        outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    Geometry g = extrudedPolygon(outline, 0.0f, floatParam(p, "depth", 0.004));
    g.transform(layFlat());
    return single(p, std::move(g));
});

// The message plate of the hint box: a thin plate skinned to a root joint and four corner joints
// whose bind pose is the plate's layout without an icon, so that moving the corners stretches it.
const RegisterMesh hintBox("hintBox", [](const Params& p) {
    const float halfX = 0.0875f, halfY = 0.015f, thick = 0.003f;
    Geometry g = roundedSlab(2 * halfX, 2 * halfY, thick, 0.006f, 6);
    g.transform(glm::translate(glm::mat4(1.0f), {0, 0, -thick / 2}));
    // Joints: 0 root, 1 up left, 2 up right, 3 down left, 4 down right ("up" is -y in the mesh).
    g.joints.clear();
    g.weights.clear();
    for (const auto& q : g.positions) {
        const std::uint16_t joint = q.y < 0 ? (q.x < 0 ? 1 : 2) : (q.x < 0 ? 3 : 4);
        g.joints.push_back({joint, 0, 0, 0});
        g.weights.emplace_back(1, 0, 0, 0);
    }
    GlbScene scene;
    const int m = scene.addMaterial(material(p));
    const int mesh = scene.addMesh("Joint_Hintbox", {GlbPrimitive{std::move(g), m}});
    GlbNode plate;
    plate.name = "Joint_Hintbox";
    plate.mesh = mesh;
    plate.skin = 0;
    const int plateIndex = scene.addNode(plate);
    (void)plateIndex;

    const glm::quat quarter = glm::angleAxis(-pi / 2, glm::vec3(1, 0, 0));
    GlbNode root;
    root.name = "Joint_Hintbox";
    root.rotation = quarter;
    root.scale = {0.2f, 1.0f, 0.2f};
    const int rootIndex = scene.addNode(root);
    const glm::mat4 rootMatrix = glm::mat4_cast(quarter) * glm::scale(glm::mat4(1.0f), root.scale);
    GlbSkin skin;
    skin.joints.push_back(rootIndex);
    skin.inverseBind.push_back(glm::inverse(rootMatrix));
    struct Corner {
        const char* name;
        glm::vec3 layout; // in the box's own space, as the widget sets it
    };
    const Corner corners[4] = {{"Joint_Hintbox/joint_up_left", {-0.4375f, 0.075f, 0.003f}},
                               {"Joint_Hintbox/joint_up_right", {0.4375f, 0.075f, 0.003f}},
                               {"Joint_Hintbox/joint_down_left", {-0.4375f, -0.075f, 0.0f}},
                               {"Joint_Hintbox/joint_down_right", {0.4375f, -0.075f, 0.003f}}};
    for (const auto& c : corners) {
        GlbNode joint;
        joint.name = c.name;
        joint.translation = glm::vec3(c.layout.x, c.layout.z, -c.layout.y);
        joint.rotation = quarter;
        const int index = scene.addNode(joint, rootIndex);
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), joint.translation) * glm::mat4_cast(quarter);
        skin.joints.push_back(index);
        skin.inverseBind.push_back(glm::inverse(rootMatrix * local));
    }
    scene.skins.push_back(std::move(skin));
    return scene;
});

// The wooden table: a rounded top whose upper face is at y = 0, on four legs. With "holes"
// ([x, z, width, depth] each) the top is cut into square-cornered pieces around them.
const RegisterMesh table("table", [](const Params& p) {
    const float width = floatParam(p, "width", 2.0), depth = floatParam(p, "depth", 1.3),
                thick = floatParam(p, "thickness", 0.05);
    const float legHeight = floatParam(p, "legHeight", 0.72), leg = floatParam(p, "leg", 0.07),
                inset = floatParam(p, "legInset", 0.16);
    Geometry g;
    const auto holes = p.json.value("holes", nlohmann::json::array());
    if (holes.empty()) {
        Geometry top = roundedSlab(width, depth, thick, floatParam(p, "radius", 0.12), 10);
        top.transform(glm::translate(glm::mat4(1.0f), {0, -thick / 2, 0}) * layFlat());
        g.append(top);
    } else {
        std::vector<float> xs{-width / 2, width / 2}, zs{-depth / 2, depth / 2};
        for (const auto& h : holes) {
            const float x = h[0].get<float>(), z = h[1].get<float>(), w = h[2].get<float>(),
                        d = h[3].get<float>();
            xs.insert(xs.end(), {x - w / 2, x + w / 2});
            zs.insert(zs.end(), {z - d / 2, z + d / 2});
        }
        std::sort(xs.begin(), xs.end());
        std::sort(zs.begin(), zs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
            for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
                const float cx = (xs[i] + xs[i + 1]) / 2, cz = (zs[j] + zs[j + 1]) / 2;
                if (xs[i + 1] - xs[i] < 1e-5f || zs[j + 1] - zs[j] < 1e-5f)
                    continue;
                bool inHole = false;
                for (const auto& h : holes)
                    inHole |= std::abs(cx - h[0].get<float>()) < h[2].get<float>() / 2 &&
                              std::abs(cz - h[1].get<float>()) < h[3].get<float>() / 2;
                if (!inHole)
                    g.append(box({xs[i], -thick, zs[j]}, {xs[i + 1], 0, zs[j + 1]}));
            }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const glm::vec3 c(sx * (width / 2 - inset), 0, sz * (depth / 2 - inset));
            g.append(box({c.x - leg / 2, -thick - legHeight, c.z - leg / 2},
                         {c.x + leg / 2, -thick, c.z + leg / 2}));
        }
    planarUV(g, width, depth);
    return single(p, std::move(g));
});

// Hides what lies below the table's holes: a box open at the top, seen from inside and outside.
const RegisterMesh occluder("occluder", [](const Params& p) {
    const auto size = p.numbers("size", {1.0, 0.3, 0.5});
    const float x = static_cast<float>(size[0]) / 2, z = static_cast<float>(size[2]) / 2,
                y = static_cast<float>(size[1]);
    Geometry g = box({-x, -y, -z}, {x, -0.001f, z});
    Geometry inside = g;
    for (auto& n : inside.normals)
        n = -n;
    for (std::size_t i = 0; i + 2 < inside.indices.size(); i += 3)
        std::swap(inside.indices[i + 1], inside.indices[i + 2]);
    g.append(inside);
    return single(p, std::move(g));
});

// The room around the table: a sphere seen from inside whose lower part is pressed flat into a
// floor at `floor` metres, so the table stands in the room rather than above a pit.
const RegisterMesh dome("dome", [](const Params& p) {
    Geometry g =
        insideSphere(floatParam(p, "radius", 8.0), p.integer("rings", 24), p.integer("segments", 48));
    const float floor = floatParam(p, "floor", -1000.0);
    for (auto& q : g.positions)
        q.y = std::max(q.y, floor);
    return single(p, std::move(g));
});

// Collider description files are never read (the shapes live in the entry); an empty scene.
const RegisterMesh colliderFile("colliderFile", [](const Params& p) {
    GlbScene scene;
    GlbNode node;
    node.name = p.text("node", "Colliders");
    scene.addNode(node);
    return scene;
});

} // namespace

} // namespace tools::assetforge
