// Stand-ins of the word game's typewriter: the body with its key layouts and locators, the
// keys, the paper sheet, the level meter with one locator per level, the pop-up box, the level
// circle and a star. Y is up; the player sits on +z. Every locator is an empty node whose
// placement sits on its one child, as the word game's manifest reads them.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace tools::assetforge {

namespace {

GlbMaterial material(const Params& p) {
    const auto c = p.color("color", {1.0, 1.0, 1.0, 1.0});
    return {p.text("materialName", "Material"), glm::vec4(c), 0.0f, floatParam(p, "roughness", 0.5)};
}

GlbScene single(const Params& p, Geometry g) { return GlbScene::single(p.text("node", "Mesh"), std::move(g), material(p)); }

// The top of the typewriter's deck, where keys rest.
constexpr float deckHeight = 0.062f;
// Where the honeycomb of letter keys is centred.
constexpr float keysCentreZ = 0.07f;

// A locator: a node holding its placement on its one child.
void addLocator(GlbScene& scene, int parent, const std::string& name, glm::vec3 at) {
    const int node = scene.addNode(namedNode(name), parent);
    GlbNode place = namedNode(name + "_Locator");
    place.translation = at;
    scene.addNode(place, node);
}

// One key layout: the centre key, the ring of normal keys, and the three function keys.
void addLayout(GlbScene& scene, int root, const std::string& name, int ringKeys, float radius) {
    const int group = scene.addNode(namedNode(name), root);
    addLocator(scene, group, "Center", {0.0f, deckHeight, keysCentreZ});
    for (int i = 0; i < ringKeys; ++i) {
        const double angle = M_PI / 2 - 2 * M_PI * i / ringKeys;
        addLocator(scene, group, "Key_" + std::to_string(i),
                   {static_cast<float>(radius * std::cos(angle)), deckHeight,
                    static_cast<float>(keysCentreZ - radius * std::sin(angle))});
    }
    addLocator(scene, group, "Enter", {0.118f, deckHeight, 0.165f});
    addLocator(scene, group, "Shuffle", {0.0f, deckHeight, 0.172f});
    addLocator(scene, group, "Delete", {-0.118f, deckHeight, 0.165f});
}

// The typewriter: a dark body with a raised back carrying the platen roller, the two key
// layouts, the paper's locator, the level text's place and the pop-up box's place.
const RegisterMesh typewriter("wordGameTypewriter", [](const Params& p) {
    GlbScene scene;
    const int mat = scene.addMaterial(material(p));
    Geometry body = box({-0.16f, 0.0f, -0.10f}, {0.16f, deckHeight - 0.004f, 0.20f});
    body.append(box({-0.17f, 0.0f, -0.13f}, {0.17f, 0.085f, -0.07f}));
    Geometry platen = roundedSlab(0.05f, 0.05f, 0.36f, 0.025f, 10);
    platen.transform(glm::translate(glm::mat4(1.0f), {0.0f, 0.095f, -0.10f}) *
                     glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0.0f, 1.0f, 0.0f}));
    body.append(platen);
    const int mesh = scene.addMesh("Typewriter", {{body, mat}});
    const int root = scene.addNode(namedNode("RootNode"));
    scene.roots = {root};
    GlbNode bodyNode = namedNode("Typewriter");
    bodyNode.mesh = mesh;
    scene.addNode(bodyNode, root);
    addLayout(scene, root, "Locators7", 6, 0.052f);
    addLayout(scene, root, "Locators9", 8, 0.056f);
    const int papers = scene.addNode(namedNode("LocatorsPaper"), root);
    addLocator(scene, papers, "Paper_0", {0.0f, 0.12f, -0.10f});
    GlbNode levelText = namedNode("LocatorLevelText");
    levelText.translation = {-0.125f, deckHeight + 0.001f, -0.035f};
    scene.addNode(levelText, root);
    GlbNode popup = namedNode("LocatorTypewriterPopupBox");
    popup.translation = {0.0f, 0.17f, -0.06f};
    scene.addNode(popup, root);
    return scene;
});

// The level meter: a thin bar across the deck between the keys and the paper, and its nine
// level places under "LocatorMeter".
const RegisterMesh meter("wordGameMeter", [](const Params& p) {
    GlbScene scene;
    const int mat = scene.addMaterial(material(p));
    const float z = -0.035f, left = -0.07f, right = 0.14f;
    Geometry bar = box({left, deckHeight - 0.004f, z - 0.003f}, {right, deckHeight + 0.002f, z + 0.003f});
    const int root = scene.addNode(namedNode("Meter"));
    scene.roots = {root};
    GlbNode barNode = namedNode("MeterBar");
    barNode.mesh = scene.addMesh("Meter", {{bar, mat}});
    scene.addNode(barNode, root);
    const int levels = scene.addNode(namedNode("LocatorMeter"), root);
    for (int i = 0; i < 9; ++i) {
        GlbNode level = namedNode("Level_" + std::to_string(i));
        level.translation = {left + (right - left) * static_cast<float>(i) / 8.0f, deckHeight + 0.003f, z};
        scene.addNode(level, levels);
    }
    return scene;
});

// A key cap: a short round (or, with "width", rounded oblong) slab standing on its origin,
// its top facing up; "offset" moves it (the hint key brings its own place).
const RegisterMesh key("wordGameKey", [](const Params& p) {
    const float r = floatParam(p, "radius", 0.02), w = floatParam(p, "width", 2 * r), h = floatParam(p, "height", 0.012);
    Geometry g = roundedSlab(w, 2 * r, h, r, 12);
    const auto offset = p.numbers("offset", {0, 0, 0});
    g.transform(glm::translate(glm::mat4(1.0f), {static_cast<float>(offset[0]), static_cast<float>(offset[1]) + h / 2,
                                                 static_cast<float>(offset[2])}) *
                layFlat());
    return single(p, std::move(g));
});

// The paper: a sheet standing in the platen, leaning back a little, facing the player.
const RegisterMesh paper("wordGamePaper", [](const Params& p) {
    const float w = floatParam(p, "width", 0.21), h = floatParam(p, "height", 0.2);
    Geometry g = box({-w / 2, 0.0f, -0.0004f}, {w / 2, h, 0.0004f});
    g.transform(glm::translate(glm::mat4(1.0f), {0.0f, 0.07f, -0.105f}) *
                glm::rotate(glm::mat4(1.0f), glm::radians(-12.0f), {1.0f, 0.0f, 0.0f}));
    return single(p, std::move(g));
});

// A flat plate facing the player (the pop-up box), centred on its origin.
const RegisterMesh plate("wordGamePlate", [](const Params& p) {
    return single(p, roundedSlab(floatParam(p, "width", 0.16), floatParam(p, "height", 0.04), floatParam(p, "depth", 0.004), floatParam(p, "radius", 0.008)));
});

// A five-pointed star facing the player, for the found-word sparkle.
const RegisterMesh star("wordGameStar", [](const Params& p) {
    const float outer = floatParam(p, "radius", 0.01), inner = outer * 0.45f;
    Geometry g;
    for (int i = 0; i < 5; ++i) {
        std::vector<glm::vec2> points;
        points.push_back({0.0f, 0.0f});
        for (int k : {-1, 0, 1}) {
            const double a = M_PI / 2 + 2 * M_PI * i / 5 + k * M_PI / 5;
            const float r = k == 0 ? outer : inner;
            points.push_back({static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))});
        }
        g.append(extrudedPolygon(points, -0.001f, 0.001f));
    }
    return single(p, std::move(g));
});

} // namespace

} // namespace tools::assetforge
