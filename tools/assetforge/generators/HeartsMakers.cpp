// Stand-ins of hearts' two table effects: the heart that stands on a round plinth and cracks
// into two halves when hearts are broken, and the moon trophy with its little spin.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>
#include <string>

namespace tools::assetforge {

namespace {

// One half of a heart standing upright in the x-y plane, its tip at the origin, facing +z:
// a round lobe on top of a body that runs down to the tip. `side` is -1 for the left half,
// +1 for the right. The front maps onto the whole heart's texture square.
Geometry heartHalf(float side, float width, float height, float thickness) {
    const float radius = width / 4;
    const float lobeY = height - radius;
    // Texture square over the whole heart: u from -width/2 to width/2, v from the top down.
    const auto uvOf = [&](glm::vec2 low, glm::vec2 high) {
        return glm::vec4((low.x + width / 2) / width, 1 - high.y / height, (high.x + width / 2) / width,
                         1 - low.y / height);
    };
    const float outer = side * width / 2;
    Geometry lobe =
        roundedSlab(2 * radius, 2 * radius, thickness, radius, 12,
                    uvOf({side * radius - radius, lobeY - radius}, {side * radius + radius, lobeY + radius}));
    lobe.transform(glm::translate(glm::mat4(1.0f), glm::vec3(side * radius, lobeY, 0.0f)));
    // The side swells outwards on its way from the tip up to the lobe.
    const glm::vec2 swell{0.75f * outer, 0.45f * lobeY};
    std::vector<glm::vec2> wedge =
        side < 0 ? std::vector<glm::vec2>{{0.0f, 0.0f}, {0.0f, lobeY}, {outer, lobeY}, swell}
                 : std::vector<glm::vec2>{{0.0f, 0.0f}, swell, {outer, lobeY}, {0.0f, lobeY}};
    const glm::vec2 low{std::min(0.0f, outer), 0.0f}, high{std::max(0.0f, outer), lobeY};
    Geometry body = extrudedPolygon(wedge, -thickness / 2, thickness / 2, uvOf(low, high));
    lobe.append(body);
    return lobe;
}

// The broken-hearts sign: a root holding "Heart", the node that carries the two halves
// ("HeartBrokenL", "HeartBrokenR", each turning about the heart's tip) and the round plinth
// "HeartBase". The game lifts the plinth out of "Heart" and tilts the heart over it, so the
// heart is built standing at the origin and the plinth lies flat around the tip. One material
// slot per part: "<materialPrefix>0" the plinth, 1 the left half, 2 the right.
const RegisterMesh brokenHeart("heartsBrokenHeart", [](const Params& p) {
    const float width = floatParam(p, "width", 0.12), height = floatParam(p, "height", 0.11),
                thickness = floatParam(p, "thickness", 0.012);
    const std::string prefix = p.text("materialPrefix", "UIHeartBreakModelMaterial");
    GlbScene scene;
    const int root = scene.addNode(namedNode(p.text("node", "UIHeartBreakModel")));
    const int heart = scene.addNode(namedNode("Heart"), root);
    const int baseMaterial = scene.addMaterial({prefix + "0", glm::vec4(1.0f), 0.0f, 0.5f});
    Geometry plinth = roundedSlab(width * 0.4f, width * 0.4f, 0.006f, width * 0.2f, 12);
    plinth.transform(layFlat());
    GlbNode base = namedNode("HeartBase");
    base.mesh = scene.addMesh(base.name, {GlbPrimitive{std::move(plinth), baseMaterial}});
    scene.addNode(base, heart);
    const char* halves[2] = {"HeartBrokenL", "HeartBrokenR"};
    for (int i = 0; i < 2; ++i) {
        const int material = scene.addMaterial({prefix + std::to_string(i + 1), glm::vec4(1.0f), 0.0f, 0.5f});
        GlbNode half = namedNode(halves[i]);
        half.mesh = scene.addMesh(
            half.name, {GlbPrimitive{heartHalf(i == 0 ? -1.0f : 1.0f, width, height, thickness), material}});
        scene.addNode(half, heart);
    }
    return scene;
});

// The moon trophy: a plinth, a stem and a crescent moon on top, all one part named by
// "partNode" (the catalogue's material is handed to it by that name) under the root. Its clip
// "Spin" turns the part once round and bobs it up and back in 1.5 s.
const RegisterMesh moonTrophy("heartsMoonTrophy", [](const Params& p) {
    const float height = floatParam(p, "height", 0.1);
    const float plinth = height * 0.12f, stem = height * 0.38f, moonRadius = height * 0.25f;
    Geometry shape = roundedSlab(height * 0.45f, height * 0.45f, plinth, height * 0.225f, 12);
    shape.transform(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, plinth / 2, 0.0f)) * layFlat());
    Geometry column =
        box({-height * 0.05f, plinth, -height * 0.05f}, {height * 0.05f, plinth + stem, height * 0.05f});
    shape.append(column);
    // The crescent: short thick strokes along an arc, thickest in the middle, opening upwards
    // and to the right.
    const glm::vec2 centre{0.0f, plinth + stem + moonRadius};
    const int pieces = 14;
    const float from = 0.75f * std::numbers::pi_v<float>, to = 2.15f * std::numbers::pi_v<float>;
    for (int i = 0; i < pieces; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / pieces;
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / pieces;
        const float middle = 1.0f - std::abs(2.0f * (static_cast<float>(i) + 0.5f) / pieces - 1.0f);
        const float thickness = height * (0.03f + 0.07f * middle);
        shape.append(stroke(centre + moonRadius * glm::vec2(std::cos(a0), std::sin(a0)),
                            centre + moonRadius * glm::vec2(std::cos(a1), std::sin(a1)), thickness,
                            -height * 0.03f, height * 0.03f));
    }
    GlbScene scene;
    const int root = scene.addNode(namedNode(p.text("node", "ShootTheMoon")));
    const int material =
        scene.addMaterial({p.text("materialName", "ShootTheMoonMaterial0"), glm::vec4(1.0f), 1.0f, 0.35f});
    GlbNode part = namedNode(p.text("partNode", "base"));
    part.mesh = scene.addMesh(part.name, {GlbPrimitive{std::move(shape), material}});
    const int node = scene.addNode(part, root);
    GlbAnimation spin{"Spin", {}};
    GlbTrack turn{node, "rotation", {0.0f, 0.375f, 0.75f, 1.125f, 1.5f}, {}};
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const glm::quat q =
            glm::angleAxis(std::numbers::pi_v<float> / 2 * static_cast<float>(quarter), glm::vec3(0, 1, 0));
        turn.values.emplace_back(q.x, q.y, q.z, q.w);
    }
    GlbTrack bob{node, "translation", {0.0f, 0.75f, 1.5f}, {}};
    for (float y : {0.0f, height * 0.15f, 0.0f}) {
        bob.values.emplace_back(0.0f, y, 0.0f, 0.0f);
    }
    spin.tracks.push_back(std::move(turn));
    spin.tracks.push_back(std::move(bob));
    scene.animations.push_back(std::move(spin));
    return scene;
});

} // namespace

} // namespace tools::assetforge
