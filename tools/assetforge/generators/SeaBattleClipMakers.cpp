// Sea battle models that carry clips: the missile silo, whose hatch opens and closes over the
// missile, and the opening's locators, on which the fleet and two missiles fly out of the game
// box.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace tools::assetforge {

namespace {

glm::vec4 point(const glm::vec3& v) {
    return {v, 0.0f};
}

GlbTrack translations(int node, std::vector<std::pair<float, glm::vec3>> keys) {
    GlbTrack track{node, "translation", {}, {}};
    for (const auto& [time, at] : keys) {
        track.times.push_back(time);
        track.values.push_back(point(at));
    }
    return track;
}

// The shortest turn that takes the unit vector a onto the unit vector b.
glm::quat turnBetween(const glm::vec3& a, const glm::vec3& b) {
    const float d = glm::dot(a, b);
    if (d < -0.9999f)
        return glm::angleAxis(3.14159265f, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

// A seat's missile silo, its parts below the nodes "path" (each the child of the one before):
// a drum of upright pillars ("Base_..." parts) on a floor plate (the last of "parts") standing
// on y 0, the ring "SiloRing" round the opening on top with bolts ("pCylinder...") and brackets
// ("pCube...") round it, the two doors "LeftDoor" and "RightDoor" closing the opening (the
// right one on the node "Hatch") and, inside, the empty node "MissilePlacement" that the
// missile stands on. Its one clip "Hatch" (79/24 s) opens the silo until 55/24 s (the doors
// slide apart, then the missile rises out of the opening) and closes it again by 79/24 s (the
// missile sinks back, the doors slide shut): 0-55/24 s is the opening, 55/24-79/24 s the closing.
const RegisterMesh missileSilo("seaBattleMissileSilo", [](const Params& p) {
    const float width = floatParam(p, "width", 0.04), height = floatParam(p, "height", 0.016);
    const float slide = floatParam(p, "hatchSlide", 0.032), sunk = floatParam(p, "missileSunk", -0.0065),
                risen = floatParam(p, "missileRisen", 0.0235);
    const auto parts = p.json.at("parts").get<std::vector<std::string>>();
    GlbScene scene;
    const int material =
        scene.addMaterial({p.text("materialName", "MissileSilo_Material"), glm::vec4(1.0f), 0.4f, 0.55f});
    int parent = -1;
    for (const auto& name : p.json.at("path").get<std::vector<std::string>>())
        parent = scene.addNode(namedNode(name), parent);
    const float r = width / 2, opening = r * 0.62f, pi = 3.14159265f;
    const auto upright = [](float radius, float from, float to) {
        Geometry g = roundedSlab(2 * radius, 2 * radius, to - from, radius, 4);
        g.transform(glm::translate(glm::mat4(1.0f), {0.0f, (from + to) / 2, 0.0f}) * layFlat());
        return g;
    };
    // The doors and the ring take the right half of the paint (hazard yellow), the rest the left.
    const auto addPart = [&](const std::string& name, Geometry g, int under, glm::vec3 at = glm::vec3(0.0f)) {
        const bool bright = name == "SiloRing" || name.ends_with("Door");
        for (auto& uv : g.uvs)
            uv = {(bright ? 0.52f : 0.02f) + uv.x * 0.46f, 0.02f + uv.y * 0.96f};
        GlbNode node = namedNode(name);
        node.translation = at;
        node.mesh = scene.addMesh(name, {GlbPrimitive{std::move(g), material}});
        return scene.addNode(node, under);
    };
    // The hatch: two half plates over the opening, each sliding out to its side.
    const float plate = 0.003f;
    GlbNode hatchNode = namedNode("Hatch");
    hatchNode.translation = {0.0f, height, 0.0f};
    const int hatch = scene.addNode(hatchNode, parent);
    int leftDoor = -1;
    std::size_t bolt = 0, bracket = 0, pillar = 0;
    const auto countOf = [&](const char* prefix) {
        return std::count_if(parts.begin(), parts.end(),
                             [&](const std::string& n) { return n.starts_with(prefix); });
    };
    const float bolts = static_cast<float>(countOf("pCylinder")),
                brackets = static_cast<float>(countOf("pCube"));
    const float pillars = static_cast<float>(countOf("Base_"));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i];
        if (name == "SiloRing") {
            Geometry g = ring(opening, r * 0.98f, 0.003f);
            g.transform(glm::translate(glm::mat4(1.0f), {0.0f, height + 0.0005f, 0.0f}) * layFlat());
            addPart(name, std::move(g), parent);
        } else if (name == "RightDoor") {
            addPart(name, box({0.0f, 0.0f, -opening}, {opening, plate, opening}), hatch);
        } else if (name == "LeftDoor") {
            leftDoor = addPart(name, box({-opening, 0.0f, -opening}, {0.0f, plate, opening}), parent,
                               {0.0f, height, 0.0f});
        } else if (i + 1 == parts.size()) {
            addPart(name, upright(r * 1.05f, 0.0f, 0.002f), parent);
        } else if (name.starts_with("Base_")) {
            const float a = 2 * pi * static_cast<float>(pillar++) / pillars;
            Geometry g = upright(r * 0.3f, 0.0f, height);
            g.transform(
                glm::translate(glm::mat4(1.0f), {r * 0.74f * std::cos(a), 0.0f, r * 0.74f * std::sin(a)}));
            addPart(name, std::move(g), parent);
        } else if (name.starts_with("pCube")) {
            const float a = 2 * pi * (static_cast<float>(bracket++) + 0.5f) / brackets;
            Geometry g = box({-0.0015f, 0.002f, -0.0025f}, {0.0015f, height * 0.8f, 0.0025f});
            g.transform(glm::rotate(
                glm::translate(glm::mat4(1.0f), {r * 1.02f * std::cos(a), 0.0f, r * 1.02f * std::sin(a)}), -a,
                glm::vec3(0.0f, 1.0f, 0.0f)));
            addPart(name, std::move(g), parent);
        } else {
            const float a = 2 * pi * static_cast<float>(bolt++) / bolts;
            const float b = 0.0008f;
            Geometry g = box({-b, height + 0.0035f, -b}, {b, height + 0.0048f, b});
            g.transform(glm::translate(
                glm::mat4(1.0f), {(opening + r) / 2 * std::cos(a), 0.0f, (opening + r) / 2 * std::sin(a)}));
            addPart(name, std::move(g), parent);
        }
    }
    GlbNode placementNode = namedNode("MissilePlacement");
    placementNode.translation = {0.0f, sunk, 0.0f};
    const int placement = scene.addNode(placementNode, parent);
    const glm::vec3 shut{0.0f, height, 0.0f}, right{slide, height, 0.0f}, left{-slide, height, 0.0f};
    const glm::vec3 down{0.0f, sunk, 0.0f}, up{0.0f, risen, 0.0f};
    const float k = 1.0f / 24.0f;
    GlbAnimation clip{"Hatch", {}};
    clip.tracks.push_back(
        translations(hatch, {{0.0f, shut}, {30 * k, right}, {65 * k, right}, {79 * k, shut}}));
    if (leftDoor >= 0)
        clip.tracks.push_back(
            translations(leftDoor, {{0.0f, shut}, {30 * k, left}, {65 * k, left}, {79 * k, shut}}));
    clip.tracks.push_back(translations(
        placement, {{0.0f, down}, {30 * k, down}, {55 * k, up}, {65 * k, down}, {79 * k, down}}));
    scene.animations.push_back(std::move(clip));
    return scene;
});

// The opening's locators: the empty nodes "nodes" ([path, x, y, z], parents first) below a
// root, a tiny cube "pCube1" under the first node that holds the file's material slot (the game
// detaches it), and one clip "Flight". Each entry of "flights" ([path, start, seconds, from x,
// y, z, to x, y, z, arc, grow]) flies that node from one place to the other in an arc `arc`
// high, eased in and out, turned along its course when "turns" names it; before its start it
// waits at its first place and after its end at its last. With `grow` it starts at that scale
// and reaches full size a third of the way.
const RegisterMesh introLocators("seaBattleIntroLocators", [](const Params& p) {
    GlbScene scene;
    const auto [first, byPath] = addLocatorNodes(scene, p.json.at("nodes"), -1);
    const std::vector<std::string> turning = p.json.value("turns", std::vector<std::string>{});
    GlbAnimation clip{"Flight", {}};
    constexpr int samples = 12;
    for (const auto& flight : p.json.at("flights")) {
        const std::string path = flight.at(0).get<std::string>();
        const float start = flight.at(1).get<float>(), seconds = flight.at(2).get<float>();
        const glm::vec3 from(flight.at(3).get<float>(), flight.at(4).get<float>(), flight.at(5).get<float>());
        const glm::vec3 to(flight.at(6).get<float>(), flight.at(7).get<float>(), flight.at(8).get<float>());
        const float arc = flight.at(9).get<float>();
        const float grow = flight.size() > 10 ? flight.at(10).get<float>() : 1.0f;
        const auto along = [&](float s) {
            const float eased = s * s * (3.0f - 2.0f * s);
            return glm::mix(from, to, eased) + glm::vec3(0.0f, 4.0f * arc * eased * (1.0f - eased), 0.0f);
        };
        GlbTrack moves{byPath.at(path), "translation", {}, {}};
        GlbTrack turns{byPath.at(path), "rotation", {}, {}};
        const bool turnsAlong = std::find(turning.begin(), turning.end(), path) != turning.end();
        glm::quat last{1.0f, 0.0f, 0.0f, 0.0f};
        if (start > 0.0f) {
            moves.times.push_back(0.0f);
            moves.values.push_back(point(from));
        }
        for (int i = 0; i <= samples; ++i) {
            const float s = static_cast<float>(i) / samples;
            moves.times.push_back(start + seconds * s);
            moves.values.push_back(point(along(s)));
            if (!turnsAlong)
                continue;
            const glm::vec3 course = along(std::min(1.0f, s + 0.02f)) - along(std::max(0.0f, s - 0.02f));
            if (glm::length(course) > 1e-6f)
                last = turnBetween({0.0f, 1.0f, 0.0f}, glm::normalize(course));
            if (i == 0 && start > 0.0f) {
                turns.times.push_back(0.0f);
                turns.values.emplace_back(last.x, last.y, last.z, last.w);
            }
            turns.times.push_back(start + seconds * s);
            turns.values.emplace_back(last.x, last.y, last.z, last.w);
        }
        clip.tracks.push_back(std::move(moves));
        if (turnsAlong)
            clip.tracks.push_back(std::move(turns));
        if (grow != 1.0f) {
            const glm::vec4 small(grow, grow, grow, 0.0f), full(1.0f, 1.0f, 1.0f, 0.0f);
            GlbTrack scales{byPath.at(path), "scale", {start, start + seconds / 3.0f}, {small, full}};
            if (start > 0.0f) {
                scales.times.insert(scales.times.begin(), 0.0f);
                scales.values.insert(scales.values.begin(), small);
            }
            clip.tracks.push_back(std::move(scales));
        }
    }
    scene.animations.push_back(std::move(clip));
    const int material = scene.addMaterial(
        {p.text("materialName", "SeaBattleIntroLocators_Material"), glm::vec4(1.0f), 0.0f, 0.6f});
    GlbNode cube = namedNode("pCube1");
    const float half = 0.001f;
    cube.mesh =
        scene.addMesh("pCube1", {GlbPrimitive{box({-half, -half, -half}, {half, half, half}), material}});
    const std::string cubeParent = p.text("cubeParent", "");
    scene.addNode(cube, cubeParent.empty() ? first : byPath.at(cubeParent));
    return scene;
});

} // namespace

} // namespace tools::assetforge
