// Stand-ins of the word game's typewriter: the body with its key layouts and locators, the
// keys, the paper sheet, the level meter (a plate, a track and a bar skinned to two joints so
// that it can fill) with one locator per level, the pop-up box, the level circle and a star with
// its rising clip. Y is up; the player sits on +z. Every locator is an empty node whose placement
// sits on its one child, as the word game's manifest reads them. The typewriter's parts share one
// material whose colour texture is a row of strips (`wordGameTypewriterStrips`); each part takes
// its colour by pointing all its texture coordinates at one strip.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace tools::assetforge {

namespace {

GlbMaterial material(const Params& p) {
    return paramsMaterial(p);
}

// The strips of the typewriter's colour texture, left to right.
enum class Strip { body, plate, track, fill, marker };
constexpr int stripCount = 5;

// Every texture coordinate of the geometry on the middle of one strip.
void paint(Geometry& g, Strip strip) {
    const glm::vec2 at{(static_cast<float>(strip) + 0.5f) / stripCount, 0.5f};
    g.uvs.assign(g.positions.size(), at);
}

// With "strip" (an index of `Strip`) the mesh takes that strip's colour.
GlbScene single(const Params& p, Geometry g) {
    if (const int strip = p.integer("strip", -1); strip >= 0 && strip < stripCount)
        paint(g, static_cast<Strip>(strip));
    return GlbScene::single(p.text("node", "Mesh"), std::move(g), material(p));
}

// The typewriter's colour texture: one strip per `Strip`, from "body", "plate", "track", "fill"
// and "marker".
const RegisterTexture strips("wordGameTypewriterStrips", [](Canvas& c) {
    const char* keys[stripCount] = {"body", "plate", "track", "fill", "marker"};
    for (int i = 0; i < stripCount; ++i) {
        setColor(c.cr, c.params.color(keys[i], {0.5, 0.5, 0.5, 1}));
        const double left = c.width * i / static_cast<double>(stripCount);
        cairo_rectangle(c.cr, left, 0, c.width / static_cast<double>(stripCount), c.height);
        cairo_fill(c.cr);
    }
});

// The keys' colour texture: two strips, the letter keys' "letter" colour on the left and the
// function keys' "function" colour on the right. A key mesh with "cap" ("letter" or "function")
// points its texture coordinates at that strip.
const RegisterTexture keyCaps("wordGameKeyCaps", [](Canvas& c) {
    setColor(c.cr, c.params.color("letter", {0.96, 0.93, 0.87, 1}));
    cairo_rectangle(c.cr, 0, 0, c.width / 2.0, c.height);
    cairo_fill(c.cr);
    setColor(c.cr, c.params.color("function", {0.15, 0.16, 0.18, 1}));
    cairo_rectangle(c.cr, c.width / 2.0, 0, c.width / 2.0, c.height);
    cairo_fill(c.cr);
});

// The top of the typewriter's deck, where keys rest.
constexpr float deckHeight = 0.062f;
// Where the honeycomb of letter keys is centred.
constexpr float keysCentreZ = 0.03f;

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
    addLocator(scene, group, "Enter", {0.118f, deckHeight, 0.125f});
    addLocator(scene, group, "Shuffle", {0.0f, deckHeight, 0.132f});
    addLocator(scene, group, "Delete", {-0.118f, deckHeight, 0.125f});
}

// The typewriter: a dark body with a raised back carrying the platen roller, the two key
// layouts, the paper's locator, the level text's place and the pop-up box's place. Its front
// edge stays 0.16 before the origin (0.26 in the game's space), so that the end-of-day countdown
// lying on the table before it is seen whole.
const RegisterMesh typewriter("wordGameTypewriter", [](const Params& p) {
    GlbScene scene;
    const int mat = scene.addMaterial(material(p));
    Geometry body = box({-0.16f, 0.0f, -0.14f}, {0.16f, deckHeight - 0.004f, 0.16f});
    body.append(box({-0.17f, 0.0f, -0.17f}, {0.17f, 0.085f, -0.11f}));
    Geometry platen = roundedSlab(0.05f, 0.05f, 0.36f, 0.025f, 10);
    platen.transform(glm::translate(glm::mat4(1.0f), {0.0f, 0.095f, -0.14f}) *
                     glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0.0f, 1.0f, 0.0f}));
    body.append(platen);
    paint(body, Strip::body);
    const int mesh = scene.addMesh("Typewriter", {{body, mat}});
    const int root = scene.addNode(namedNode("RootNode"));
    scene.roots = {root};
    GlbNode bodyNode = namedNode("Typewriter");
    bodyNode.mesh = mesh;
    scene.addNode(bodyNode, root);
    addLayout(scene, root, "Locators7", 6, 0.052f);
    addLayout(scene, root, "Locators9", 8, 0.056f);
    const int papers = scene.addNode(namedNode("LocatorsPaper"), root);
    addLocator(scene, papers, "Paper_0", {0.0f, 0.12f, -0.14f});
    // The meter's texts lie on its plate, read from the player's side.
    GlbNode levelText = namedNode("LocatorLevelText");
    levelText.translation = {0.0f, deckHeight + 0.0035f, -0.087f};
    levelText.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3{1.0f, 0.0f, 0.0f});
    scene.addNode(levelText, root);
    GlbNode popup = namedNode("LocatorTypewriterPopupBox");
    popup.translation = {0.0f, 0.17f, -0.10f};
    scene.addNode(popup, root);
    return scene;
});

// The level meter between the keys and the paper: a light plate carrying the texts, a dark track
// and on it the bar, one skinned mesh ("MeterJointRoot"): the plate, the track and the bar's left
// end follow a start joint at the track's left end, the bar's right end an end joint at the
// track's right end, so that moving the end joint towards the start shortens the bar.
// Its nine level places lie along the track under "LocatorMeter".
const RegisterMesh meter("wordGameMeter", [](const Params& p) {
    GlbScene scene;
    const int mat = scene.addMaterial(material(p));
    const float z = -0.064f, left = -0.1f, right = 0.1f, top = deckHeight + 0.002f;
    Geometry plate = roundedSlab(0.3f, 0.05f, 0.002f, 0.006f, 6);
    plate.transform(glm::translate(glm::mat4(1.0f), {0.0f, deckHeight + 0.001f, -0.076f}) * layFlat());
    paint(plate, Strip::plate);
    Geometry track = box({left - 0.003f, top, z - 0.003f}, {right + 0.003f, top + 0.0015f, z + 0.003f});
    paint(track, Strip::track);
    plate.append(track);
    plate.bindAllTo(0); // the start joint never moves
    Geometry bar = box({left, top + 0.0015f, z - 0.0022f}, {right, top + 0.003f, z + 0.0022f});
    paint(bar, Strip::fill);
    for (const auto& at : bar.positions) {
        bar.joints.push_back({static_cast<std::uint16_t>(at.x < 0 ? 0 : 1), 0, 0, 0});
        bar.weights.emplace_back(1, 0, 0, 0);
    }
    plate.append(bar);
    const int root = scene.addNode(namedNode("Meter"));
    GlbNode barNode = namedNode("MeterJointRoot");
    barNode.mesh = scene.addMesh("Meter", {{plate, mat}});
    barNode.skin = 0;
    const int barIndex = scene.addNode(barNode, root);
    GlbNode start = namedNode("MeterJointRoot/MeterJointStart");
    start.translation = {left, 0.0f, 0.0f};
    const int startIndex = scene.addNode(start, barIndex);
    GlbNode end = namedNode("MeterJointRoot/MeterJointStart/MeterJointEnd");
    end.translation = {right - left, 0.0f, 0.0f};
    const int endIndex = scene.addNode(end, startIndex);
    GlbSkin skin;
    skin.joints = {startIndex, endIndex};
    skin.inverseBind = {glm::translate(glm::mat4(1.0f), {-left, 0.0f, 0.0f}),
                        glm::translate(glm::mat4(1.0f), {-right, 0.0f, 0.0f})};
    scene.skins.push_back(std::move(skin));

    const int levels = scene.addNode(namedNode("LocatorMeter"), root);
    for (int i = 0; i < 9; ++i) {
        GlbNode level = namedNode("Level_" + std::to_string(i));
        level.translation = {left + (right - left) * static_cast<float>(i) / 8.0f, top + 0.003f, z};
        scene.addNode(level, levels);
    }
    return scene;
});

// A mark printed in relief on a key's top, in the key's flat space (x right, y away from the
// player, z up from the top at `top`): "shuffle" two arrows turning each other's way, "hint" a
// light bulb. Every texture coordinate on `u` (the mark's colour in the key's texture).
Geometry keySymbol(const std::string& symbol, float top, float u) {
    const float z0 = top - 0.0002f, z1 = top + 0.0009f, t = 0.0018f;
    Geometry g;
    auto arrow = [&](float y, float direction) {
        const float tip = 0.011f * direction, back = -0.009f * direction;
        g.append(stroke({back, y}, {tip - 0.004f * direction, y}, t, z0, z1));
        std::vector<glm::vec2> head{
            {tip, y}, {tip - 0.005f * direction, y + 0.0035f}, {tip - 0.005f * direction, y - 0.0035f}};
        if (direction < 0)
            head = {head[0], head[2], head[1]};
        g.append(extrudedPolygon(head, z0, z1));
    };
    if (symbol == "shuffle") {
        arrow(0.0035f, 1.0f);
        arrow(-0.0035f, -1.0f);
    } else if (symbol == "hint") {
        std::vector<glm::vec2> bulb;
        for (int i = 0; i < 20; ++i) {
            const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / 20.0f;
            bulb.push_back({0.006f * std::cos(a), 0.002f + 0.006f * std::sin(a)});
        }
        g.append(extrudedPolygon(bulb, z0, z1));
        g.append(stroke({-0.003f, -0.0055f}, {0.003f, -0.0055f}, 0.002f, z0, z1));
        g.append(stroke({-0.002f, -0.0085f}, {0.002f, -0.0085f}, 0.0016f, z0, z1));
    }
    g.uvs.assign(g.positions.size(), {u, 0.5f});
    return g;
}

// A key cap: a short round (or, with "width", rounded oblong) slab standing on its origin,
// its top facing up; "offset" moves it (the hint key brings its own place). "symbol" prints a
// mark on its top whose colour lies at "symbolU" of its texture.
const RegisterMesh key("wordGameKey", [](const Params& p) {
    const float r = floatParam(p, "radius", 0.02), w = floatParam(p, "width", 2 * r),
                h = floatParam(p, "height", 0.012);
    Geometry g = roundedSlab(w, 2 * r, h, r, 12);
    if (const std::string cap = p.text("cap", ""); !cap.empty())
        g.uvs.assign(g.positions.size(), {cap == "function" ? 0.75f : 0.25f, 0.5f});
    if (const int strip = p.integer("strip", -1); strip >= 0 && strip < stripCount)
        paint(g, static_cast<Strip>(strip));
    if (const std::string symbol = p.text("symbol", ""); !symbol.empty())
        g.append(keySymbol(symbol, h / 2, floatParam(p, "symbolU", 0.25)));
    const auto offset = p.numbers("offset", {0, 0, 0});
    g.transform(
        glm::translate(glm::mat4(1.0f), {static_cast<float>(offset[0]), static_cast<float>(offset[1]) + h / 2,
                                         static_cast<float>(offset[2])}) *
        layFlat());
    return GlbScene::single(p.text("node", "Mesh"), std::move(g), material(p));
});

// The paper: a sheet standing in the platen, leaning back a little, facing the player.
const RegisterMesh paper("wordGamePaper", [](const Params& p) {
    const float w = floatParam(p, "width", 0.21), h = floatParam(p, "height", 0.2);
    Geometry g = box({-w / 2, 0.0f, -0.0004f}, {w / 2, h, 0.0004f});
    g.transform(glm::translate(glm::mat4(1.0f), {0.0f, 0.07f, -0.145f}) *
                glm::rotate(glm::mat4(1.0f), glm::radians(-12.0f), {1.0f, 0.0f, 0.0f}));
    return single(p, std::move(g));
});

// A flat plate facing the player (the pop-up box), centred on its origin.
const RegisterMesh plate("wordGamePlate", [](const Params& p) {
    return single(p, roundedSlab(floatParam(p, "width", 0.16), floatParam(p, "height", 0.04),
                                 floatParam(p, "depth", 0.004), floatParam(p, "radius", 0.008)));
});

// A five-pointed star facing +z, for the found-word burst, with its clip "default subtree
// animation": it pops up to full size, rises along +z with a turn and shrinks away. The clip
// names its node, so the node must not share the file's name (the loaded model's root).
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
    GlbScene scene = single(p, std::move(g));
    const float rise = floatParam(p, "rise", 0.05), seconds = floatParam(p, "seconds", 0.9);
    const std::vector<float> times{0.0f, 0.15f * seconds, 0.7f * seconds, seconds};
    GlbAnimation clip;
    clip.name = "default subtree animation";
    GlbTrack up{0, "translation", times, {}};
    for (float t : times)
        up.values.emplace_back(0.0f, 0.0f, rise * std::sqrt(t / seconds), 0.0f);
    GlbTrack size{0,
                  "scale",
                  times,
                  {glm::vec4(0.2f, 0.2f, 0.2f, 0), glm::vec4(1.3f, 1.3f, 1.3f, 0),
                   glm::vec4(1.0f, 1.0f, 1.0f, 0), glm::vec4(0.0f, 0.0f, 0.0f, 0)}};
    GlbTrack turn{0, "rotation", times, {}};
    for (float t : times) {
        const glm::quat q = glm::angleAxis(glm::radians(144.0f) * t / seconds, glm::vec3{0.0f, 0.0f, 1.0f});
        turn.values.emplace_back(q.x, q.y, q.z, q.w);
    }
    clip.tracks = {up, size, turn};
    scene.animations.push_back(std::move(clip));
    return scene;
});

} // namespace

} // namespace tools::assetforge
