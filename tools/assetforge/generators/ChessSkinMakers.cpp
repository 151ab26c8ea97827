// Stand-ins of the other chess sets: the jade and brass pieces that fight when they take (a
// resting look, an attacking look, a look that breaks apart, sparks, and their clips), the
// plain minimal set, boards made of named parts (halves and locks), the demo podium, and the
// textures they map.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"
#include "tools/assetforge/generators/ChessPieceShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace tools::assetforge {

namespace {

GlbNode named(std::string name, glm::vec3 translation = glm::vec3(0.0f)) {
    GlbNode node;
    node.name = std::move(name);
    node.translation = translation;
    return node;
}

int meshNode(GlbScene& scene, const std::string& name, Geometry geometry, int material, int parent,
             glm::vec3 translation = glm::vec3(0.0f)) {
    GlbNode node = named(name, translation);
    node.mesh = scene.addMesh(name, {GlbPrimitive{std::move(geometry), material}});
    return scene.addNode(node, parent);
}

glm::vec4 keyOf(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec4 keyOf(const glm::vec3& v) {
    return {v.x, v.y, v.z, 0.0f};
}

// A rotation track about one axis from (time, degrees) keys.
GlbTrack turnTrack(int node, glm::vec3 axis, const std::vector<std::pair<float, float>>& keys) {
    GlbTrack track{node, "rotation", {}, {}};
    for (auto [time, degrees] : keys) {
        track.times.push_back(time);
        track.values.push_back(keyOf(glm::angleAxis(glm::radians(degrees), axis)));
    }
    return track;
}

GlbTrack vectorTrack(int node, const char* path, const std::vector<std::pair<float, glm::vec3>>& keys) {
    GlbTrack track{node, path, {}, {}};
    for (const auto& [time, value] : keys) {
        track.times.push_back(time);
        track.values.push_back(keyOf(value));
    }
    return track;
}

// The jade and brass atlas: brass on its left half, jade on its right, and a bright band along
// its bottom rows for the sparks. A turned piece's uv (u around, v up its profile) is squeezed into
// its metal's half below the band.
constexpr float sparkBand = 0.9f;
void mapToMetal(Geometry& g, bool jade) {
    for (auto& uv : g.uvs)
        uv = {(jade ? 0.5f : 0.0f) + 0.5f * std::clamp(uv.x, 0.0f, 1.0f),
              0.05f + 0.8f * std::clamp(uv.y, 0.0f, 1.0f)};
}

// The moment the strike lands, in the clips: when the taken piece's hit sound plays, half a
// second of approach and forty frames at 30 per second after the fight begins.
constexpr float strike = 0.5f + 40.0f / 30.0f;

// A jade or brass piece under the names the capture fight looks up. "StaticModel" is the piece
// at rest. "AttackReference" is the same piece in the pose of attack; its clip (named after it)
// draws back and strikes forward (towards +z, where the fight turns it to face its victim) as
// the hit lands. "ShatterReference" is the piece cut into three bands whose clip keeps it whole
// until the hit, then tips it over backwards, throws off its top and crumbles it away.
// "Vfx_Sparks" is a burst of chips in front of the piece, flashing out as the strike lands.
const RegisterMesh chessFightPiece("chessFightPiece", [](const Params& p) {
    const std::string piece = p.text("piece", "pawn");
    const bool jade = p.text("metal", "Brass") == "Jade";
    const float slim = floatParam(p, "slim", 0.8);
    Geometry g = chessshapes::classicPiece(piece);
    g.transform(glm::scale(glm::mat4(1.0f), glm::vec3(slim, 1.0f, slim)));
    mapToMetal(g, jade);
    const float height = chessshapes::topOf(g);

    GlbScene scene;
    const int material =
        scene.addMaterial({p.text("materialName", "JadeBrass_Material"), glm::vec4(1.0f), 0.0f, 0.4f});
    meshNode(scene, "StaticModel", g, material, -1);
    const int attack = meshNode(scene, "AttackReference", g, material, -1);

    const float lowCut = height * 0.35f, highCut = height * 0.7f;
    auto bands = chessshapes::splitByHeight(g, {lowCut, highCut});
    bands[1].transform(glm::translate(glm::mat4(1.0f), {0.0f, -lowCut, 0.0f}));
    bands[2].transform(glm::translate(glm::mat4(1.0f), {0.0f, -highCut, 0.0f}));
    const int shatter = meshNode(scene, "ShatterReference", bands[0], material, -1);
    const int middle = meshNode(scene, "ShatterMiddle", bands[1], material, shatter, {0.0f, lowCut, 0.0f});
    const int top = meshNode(scene, "ShatterTop", bands[2], material, shatter, {0.0f, highCut, 0.0f});

    Geometry chips;
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / 8.0f;
        Geometry chip = box({-0.0012f, -0.0012f, -0.0012f}, {0.0012f, 0.0012f, 0.0012f});
        chip.transform(glm::translate(glm::mat4(1.0f), {0.006f * std::cos(a), 0.006f * std::sin(a), 0.0f}) *
                       glm::rotate(glm::mat4(1.0f), a, {0, 0, 1}));
        chips.append(chip);
    }
    for (auto& uv : chips.uvs)
        uv = {jade ? 0.75f : 0.25f, 0.5f * (1.0f + sparkBand)};
    const int sparks = meshNode(scene, "Vfx_Sparks", chips, material, -1, {0.0f, height * 0.6f, 0.022f});

    const glm::vec3 x(1, 0, 0);
    GlbAnimation attackClip{"AttackReference", {}};
    attackClip.tracks.push_back(turnTrack(attack, x,
                                          {{0.0f, 0.0f},
                                           {0.5f, -10.0f},
                                           {strike - 0.25f, -24.0f},
                                           {strike, 28.0f},
                                           {strike + 0.25f, 20.0f},
                                           {strike + 0.8f, 6.0f},
                                           {3.4f, 0.0f}}));
    attackClip.tracks.push_back(vectorTrack(attack, "translation",
                                            {{0.0f, {0, 0, 0}},
                                             {strike - 0.25f, {0, 0.006f, -0.002f}},
                                             {strike, {0, 0.001f, 0.008f}},
                                             {3.4f, {0, 0, 0}}}));
    scene.animations.push_back(std::move(attackClip));

    GlbAnimation shatterClip{"ShatterReference", {}};
    shatterClip.tracks.push_back(turnTrack(shatter, x,
                                           {{0.0f, 0.0f},
                                            {strike, 0.0f},
                                            {strike + 0.35f, -78.0f},
                                            {strike + 0.5f, -70.0f},
                                            {strike + 0.65f, -80.0f}}));
    shatterClip.tracks.push_back(vectorTrack(
        shatter, "scale",
        {{0.0f, glm::vec3(1.0f)}, {strike + 0.9f, glm::vec3(1.0f)}, {strike + 1.5f, glm::vec3(0.02f)}}));
    shatterClip.tracks.push_back(
        turnTrack(middle, x, {{0.0f, 0.0f}, {strike + 0.1f, 0.0f}, {strike + 0.5f, -35.0f}}));
    shatterClip.tracks.push_back(vectorTrack(top, "translation",
                                             {{0.0f, {0, highCut - lowCut, 0}},
                                              {strike, {0, highCut - lowCut, 0}},
                                              {strike + 0.2f, {0.004f, highCut - lowCut + 0.012f, -0.01f}},
                                              {strike + 0.55f, {0.008f, 0.004f, -0.03f}}}));
    shatterClip.tracks.push_back(turnTrack(top, glm::normalize(glm::vec3(1, 0, 0.4f)),
                                           {{0.0f, 0.0f}, {strike, 0.0f}, {strike + 0.55f, -150.0f}}));
    scene.animations.push_back(std::move(shatterClip));

    GlbAnimation sparkClip{"Vfx_Sparks", {}};
    sparkClip.tracks.push_back(vectorTrack(sparks, "scale",
                                           {{0.0f, glm::vec3(0.001f)},
                                            {strike - 0.05f, glm::vec3(0.001f)},
                                            {strike + 0.05f, glm::vec3(1.0f)},
                                            {strike + 0.3f, glm::vec3(1.8f)},
                                            {strike + 0.5f, glm::vec3(0.001f)}}));
    sparkClip.tracks.push_back(
        turnTrack(sparks, glm::vec3(0, 0, 1), {{0.0f, 0.0f}, {strike, 0.0f}, {strike + 0.5f, 90.0f}}));
    scene.animations.push_back(std::move(sparkClip));
    return scene;
});

// A piece of the minimal set: one node, "StaticModel".
const RegisterMesh chessMinimalPiece("chessMinimalPiece", [](const Params& p) {
    Geometry g = chessshapes::minimalPiece(p.text("piece", "pawn"));
    GlbScene scene;
    const int material = scene.addMaterial({p.text("materialName", "Material"), glm::vec4(1.0f), 0.0f, 0.5f});
    meshNode(scene, p.text("node", "StaticModel"), std::move(g), material, -1);
    return scene;
});

// A board of `size` and `height` made of named parts, in the order "parts" lists them as
// [name, kind]: "left" and "right" are the halves (x below and above 0), whose tops map the
// texture across the whole board; "lock" is a clasp on the near edge, "lockLeft" and
// "lockRight" clasps on the side edges. Each part is its own node with one material slot.
const RegisterMesh chessBoardParts("chessBoardParts", [](const Params& p) {
    const float size = floatParam(p, "size", 0.45), half = size / 2, height = floatParam(p, "height", 0.012);
    GlbScene scene;
    for (const auto& part : p.json.at("parts")) {
        const std::string name = part.at(0).get<std::string>(), kind = part.at(1).get<std::string>();
        const int material = scene.addMaterial({name + "Material", glm::vec4(1.0f), 0.0f, 0.6f});
        Geometry g;
        if (kind == "left" || kind == "right") {
            g = kind == "left" ? box({-half, 0.0f, -half}, {0.0f, height, half})
                               : box({0.0f, 0.0f, -half}, {half, height, half});
            for (std::size_t i = 0; i < g.positions.size(); ++i) {
                const auto& q = g.positions[i];
                g.uvs[i] = g.normals[i].y > 0.5f ? glm::vec2((q.x + half) / size, (q.z + half) / size)
                                                 : glm::vec2(0.002f);
            }
        } else {
            const float w = 0.012f, d = 0.005f;
            if (kind == "lock")
                g = box({-w, height * 0.3f, half - 0.001f}, {w, height * 0.85f, half + d});
            else if (kind == "lockLeft")
                g = box({-half - d, height * 0.3f, -w}, {-half + 0.001f, height * 0.85f, w});
            else
                g = box({half - 0.001f, height * 0.3f, -w}, {half + d, height * 0.85f, w});
            for (auto& uv : g.uvs)
                uv = {0.002f, 0.002f};
        }
        meshNode(scene, name, std::move(g), material, -1);
    }
    return scene;
});

// The demo podium: a low block ("Cube"), a ring round it ("Torus") and a top plate ("Cube_001").
// The three share one atlas (chessPodiumAtlas), each part mapping its own third of it: the block
// the bottom third, the ring the middle one, the plate the top one.
const RegisterMesh chessPodium("chessPodium", [](const Params& p) {
    const float radius = floatParam(p, "radius", 0.3);
    const auto inBand = [](Geometry g, int band) {
        for (auto& uv : g.uvs)
            uv = {std::clamp(uv.x, 0.0f, 1.0f),
                  (static_cast<float>(2 - band) + std::clamp(uv.y, 0.02f, 0.98f)) / 3.0f};
        return g;
    };
    GlbScene scene;
    const int m0 = scene.addMaterial({"Cube", glm::vec4(1.0f), 0.0f, 0.6f});
    const int m1 = scene.addMaterial({"Torus", glm::vec4(1.0f), 0.0f, 0.6f});
    const int m2 = scene.addMaterial({"Cube_001", glm::vec4(1.0f), 0.0f, 0.6f});
    meshNode(scene, "Cube", inBand(box({-radius, 0.0f, -radius}, {radius, 0.04f, radius}), 0), m0, -1);
    Geometry torus = ring(radius * 1.02f, radius * 1.1f, 0.02f);
    torus.transform(glm::translate(glm::mat4(1.0f), {0.0f, 0.02f, 0.0f}) * layFlat());
    meshNode(scene, "Torus", inBand(std::move(torus), 1), m1, -1);
    meshNode(scene, "Cube_001",
             inBand(box({-radius * 0.8f, 0.04f, -radius * 0.8f}, {radius * 0.8f, 0.05f, radius * 0.8f}), 2),
             m2, -1);
    return scene;
});

// One channel of the podium's atlas, in three bands from the top: the plate (`top`), the ring
// (`ring`) and the block (`base`), each a colour or, for metallic and roughness, a grey level.
// A `grain` above 0 lays a fine speckle over the block and the plate (stone and felt).
const RegisterTexture chessPodiumAtlas("chessPodiumAtlas", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, band = h / 3.0;
    const glm::dvec4 colours[3] = {c.params.color("top", {0.16, 0.30, 0.22, 1}),
                                   c.params.color("ring", {0.80, 0.62, 0.30, 1}),
                                   c.params.color("base", {0.22, 0.21, 0.20, 1})};
    for (int i = 0; i < 3; ++i) {
        setColor(cr, colours[i]);
        cairo_rectangle(cr, 0, i * band, w, band);
        cairo_fill(cr);
    }
    const double grain = c.params.number("grain", 0.0);
    if (grain > 0.0) {
        for (int i : {0, 2}) {
            for (int k = 0; k < 160; ++k) {
                const double shade = c.rng.range(-grain, grain);
                setColor(cr, {colours[i].r + shade, colours[i].g + shade, colours[i].b + shade, 1});
                cairo_rectangle(cr, c.rng.range(0, w), i * band + c.rng.range(0, band), 1.5, 1.5);
                cairo_fill(cr);
            }
        }
    }
});

// One channel of the jade and brass atlas: `brass` on the left half, `jade` on the right, the
// spark band along the bottom in `spark` (colours, or grey levels for metallic and roughness).
const RegisterTexture chessJadeBrassAtlas("chessJadeBrassAtlas", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height;
    const auto brass = c.params.color("brass", {0.78, 0.60, 0.28, 1});
    const auto jade = c.params.color("jade", {0.24, 0.55, 0.40, 1});
    const bool veins = c.params.number("veins", 1.0) > 0.5;
    for (int side = 0; side < 2; ++side) {
        const auto base = side == 0 ? brass : jade;
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(gradient, 0.0, base.r * 1.12, base.g * 1.12, base.b * 1.12, 1);
        cairo_pattern_add_color_stop_rgba(gradient, 0.8, base.r, base.g, base.b, 1);
        cairo_pattern_add_color_stop_rgba(gradient, 1.0, base.r * 0.7, base.g * 0.7, base.b * 0.7, 1);
        cairo_set_source(cr, gradient);
        cairo_rectangle(cr, side * w / 2, 0, w / 2, h);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
    }
    if (veins) { // the jade's pale veins
        for (int k = 0; k < 24; ++k) {
            setColor(cr, {0.85, 0.95, 0.88, c.rng.range(0.08, 0.25)});
            cairo_set_line_width(cr, c.rng.range(0.5, 2.0));
            cairo_move_to(cr, w / 2 + c.rng.range(0, w / 2), c.rng.range(0, h));
            cairo_rel_curve_to(cr, c.rng.range(-20, 20), c.rng.range(-20, 20), c.rng.range(-30, 30),
                               c.rng.range(-30, 30), c.rng.range(-40, 40), c.rng.range(-40, 40));
            cairo_stroke(cr);
        }
    }
    setColor(cr, c.params.color("spark", {1.0, 0.95, 0.75, 1}));
    cairo_rectangle(cr, 0, h * sparkBand, w, h * (1.0 - sparkBand));
    cairo_fill(cr);
});

} // namespace

} // namespace tools::assetforge
