// Stand-ins of the backgammon catalogue: the board (a wooden frame round two felt halves with
// 24 points, a bar and a bear-off tray at each side) carrying the locator groups the game reads
// its layout from, turned pieces, the point and tray glows and the doubling cube's faces.
//
// The board's layout, in metres, board space: light sits at +z. The near row holds points 1 to
// 12 (point 1 at the right), the far row points 13 to 24 (point 24 at the right, opposite 1).
// Light bears off into the right tray's near half, dark into its far half.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <utility>

namespace tools::assetforge {

namespace {

struct Layout {
    float width = 0.60f, depth = 0.42f, height = 0.02f;
    float fieldHalf = 0.195f;  // the felt reaches z = +-fieldHalf
    float barHalf = 0.02f;     // the bar spans x = +-barHalf
    float fieldEdge = 0.245f;  // each half reaches x = +-fieldEdge
    float trayCentre = 0.272f; // the trays' centre line, x = +-trayCentre
    float trayHalf = 0.02f;
    float pieceRadius = 0.0165f;
    float pieceDepth = 0.008f;
    float dieEdge = 0.03f;
    float cubeEdge = 0.024f;

    float pointWidth() const { return (fieldEdge - barHalf) / 6.0f; }
    // The x of a point of the near row, 1 to 12; the far row's point 25 - n lies opposite.
    float pointX(int n) const {
        return n <= 6 ? fieldEdge - (static_cast<float>(n) - 0.5f) * pointWidth()
                      : -barHalf - (static_cast<float>(n - 6) - 0.5f) * pointWidth();
    }
    float pointLength() const { return 10.0f * pieceRadius; }
};

Layout layoutOf(const Params& p) {
    Layout l;
    l.width = static_cast<float>(p.number("width", l.width));
    l.depth = static_cast<float>(p.number("depth", l.depth));
    l.height = static_cast<float>(p.number("height", l.height));
    return l;
}

// MARK: - Textures

// The board's top face: x runs along u, z along v (v = 0 at the far edge).
void drawBoardFace(Canvas& c) {
    cairo_t* cr = c.cr;
    const Layout l;
    const double sx = c.width / l.width, sz = c.height / l.depth;
    const auto X = [&](double x) {
        return (x + l.width / 2) * sx;
    };
    const auto Z = [&](double z) {
        return (z + l.depth / 2) * sz;
    };
    const glm::dvec4 frame = c.params.color("frame", {0.36, 0.2, 0.09, 1});
    const glm::dvec4 felt = c.params.color("felt", {0.12, 0.33, 0.22, 1});
    const glm::dvec4 lightPoint = c.params.color("lightPoint", {0.9, 0.82, 0.64, 1});
    const glm::dvec4 darkPoint = c.params.color("darkPoint", {0.62, 0.14, 0.12, 1});
    setColor(cr, frame);
    cairo_paint(cr);
    // Grain across the frame.
    for (int i = 0; i < 160; ++i) {
        const double y = c.rng.uniform() * c.height;
        cairo_set_source_rgba(cr, 0, 0, 0, 0.05 + 0.08 * c.rng.uniform());
        cairo_set_line_width(cr, 0.5 + 2.0 * c.rng.uniform());
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, c.width * 0.3, y + c.rng.range(-3, 3), c.width * 0.7, y + c.rng.range(-3, 3),
                       c.width, y);
        cairo_stroke(cr);
    }
    // The two felt halves and the trays, with a darker inlay line.
    const auto field = [&](double x0, double x1, double z0, double z1) {
        setColor(cr, felt);
        cairo_rectangle(cr, X(x0), Z(z0), X(x1) - X(x0), Z(z1) - Z(z0));
        cairo_fill(cr);
        setColor(cr, {0.85, 0.68, 0.32, 1});
        cairo_set_line_width(cr, 2.0);
        cairo_rectangle(cr, X(x0) - 2, Z(z0) - 2, X(x1) - X(x0) + 4, Z(z1) - Z(z0) + 4);
        cairo_stroke(cr);
    };
    field(-l.fieldEdge, -l.barHalf, -l.fieldHalf, l.fieldHalf);
    field(l.barHalf, l.fieldEdge, -l.fieldHalf, l.fieldHalf);
    for (double side : {-1.0, 1.0}) {
        const double x0 = side * l.trayCentre - l.trayHalf, x1 = side * l.trayCentre + l.trayHalf;
        field(x0, x1, -l.fieldHalf, -0.012);
        field(x0, x1, 0.012, l.fieldHalf);
    }
    // The points: triangles from each long edge towards the middle, colours alternating.
    for (int n = 1; n <= 12; ++n) {
        const double x = l.pointX(n), half = l.pointWidth() * 0.46;
        for (double side : {1.0, -1.0}) {
            const bool lightColour = (n % 2 == 1) == (side > 0);
            setColor(cr, lightColour ? lightPoint : darkPoint);
            const double base = side * l.fieldHalf, tip = side * (l.fieldHalf - l.pointLength());
            cairo_move_to(cr, X(x - half), Z(base));
            cairo_line_to(cr, X(x + half), Z(base));
            cairo_line_to(cr, X(x), Z(tip));
            cairo_close_path(cr);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
    }
}

const RegisterTexture backgammonBoardFace("backgammonBoardFace", drawBoardFace);

// A piece's face: rings on the piece's colour, a slightly darker rim.
void drawPieceFace(Canvas& c, const glm::dvec4& colour) {
    cairo_t* cr = c.cr;
    const glm::dvec4 shade{colour.r * 0.8, colour.g * 0.8, colour.b * 0.8, 1};
    const double w = c.width, cx = w / 2, r = w / 2;
    setColor(cr, shade);
    cairo_paint(cr);
    setColor(cr, colour);
    cairo_arc(cr, cx, cx, r * 0.94, 0, 2 * M_PI);
    cairo_fill(cr);
    setColor(cr, shade);
    cairo_set_line_width(cr, r * 0.05);
    for (double ring : {0.78, 0.56, 0.3}) {
        cairo_arc(cr, cx, cx, r * ring, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
}

const RegisterTexture backgammonPieceFace("backgammonPieceFace", [](Canvas& c) {
    drawPieceFace(c, c.params.color("color", {0.95, 0.92, 0.84, 1}));
});

// Draws into the rectangle [u0, u1] x [v0, v1] of the canvas (in texture coordinates) what `draw`
// draws over a whole canvas: a part of an atlas.
template <typename Draw> void inCell(Canvas& c, double u0, double v0, double u1, double v1, Draw draw) {
    cairo_save(c.cr);
    cairo_rectangle(c.cr, u0 * c.width, v0 * c.height, (u1 - u0) * c.width, (v1 - v0) * c.height);
    cairo_clip(c.cr);
    cairo_translate(c.cr, u0 * c.width, v0 * c.height);
    cairo_scale(c.cr, u1 - u0, v1 - v0);
    draw();
    cairo_restore(c.cr);
}

// Flat rectangles of colour on a background, in texture coordinates: "rects" lists
// [u0, v0, u1, v1, "#RRGGBB"]. The atlases' emissive layers and the rows of flat colours.
void fillRects(Canvas& c, const nlohmann::json& rects) {
    for (const auto& rect : rects) {
        const nlohmann::json colour = {{"color", rect.at(4)}};
        setColor(c.cr, Params{colour}.color("color", {1, 1, 1, 1}));
        const double u0 = rect.at(0), v0 = rect.at(1), u1 = rect.at(2), v1 = rect.at(3);
        cairo_rectangle(c.cr, u0 * c.width, v0 * c.height, (u1 - u0) * c.width, (v1 - v0) * c.height);
        cairo_fill(c.cr);
    }
}

const RegisterTexture backgammonAtlasRects("backgammonAtlasRects", [](Canvas& c) {
    setColor(c.cr, c.params.color("background", {0, 0, 0, 1}));
    cairo_paint(c.cr);
    fillRects(c, c.params.json.value("rects", nlohmann::json::array()));
});

// The classic board's colour atlas: the board's face over the top seven tenths; below it the
// light and the dark piece's faces, each in a square cell, then "rects" (the glows' flat base
// colours).
const RegisterTexture backgammonClassicAtlas("backgammonClassicAtlas", [](Canvas& c) {
    inCell(c, 0.0, 0.0, 1.0, 0.7, [&] { drawBoardFace(c); });
    inCell(c, 0.0, 0.7, 0.15, 0.85, [&] { drawPieceFace(c, c.params.color("light", {0.95, 0.9, 0.8, 1})); });
    inCell(c, 0.15, 0.7, 0.3, 0.85, [&] { drawPieceFace(c, c.params.color("dark", {0.2, 0.19, 0.18, 1})); });
    fillRects(c, c.params.json.value("rects", nlohmann::json::array()));
});

// A turn ring's light: dim along the ring but for one bright band half way along u, which the
// ring's shader scrolls along it. Both ends are dim alike, so the band travels without a seam.
const RegisterTexture backgammonRingLight("backgammonRingLight", [](Canvas& c) {
    const glm::dvec4 dim = c.params.color("dim", {0.3, 0.3, 0.3, 1}),
                     bright = c.params.color("color", {1, 1, 1, 1});
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, c.width, 0);
    for (const auto& [at, colour] :
         {std::pair{0.0, dim}, {0.3, dim}, {0.5, bright}, {0.7, dim}, {1.0, dim}}) {
        cairo_pattern_add_color_stop_rgba(band, at, colour.r, colour.g, colour.b, colour.a);
    }
    cairo_set_source(c.cr, band);
    cairo_paint(c.cr);
    cairo_pattern_destroy(band);
});

// The doubling cube's faces as the dice atlas lays them out: face k shows 2 to the power k.
const RegisterTexture backgammonCubeFaces("backgammonCubeFaces", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double cw = c.width / 3.0, ch = c.height / 2.0;
    setColor(cr, {0.75, 0.72, 0.66, 1});
    cairo_paint(cr);
    for (int face = 1; face <= 6; ++face) {
        const double x = ((face - 1) % 3) * cw, y = ((face - 1) / 3) * ch;
        setColor(cr, {0.96, 0.94, 0.88, 1});
        roundedRectangle(cr, x + cw * 0.04, y + ch * 0.04, cw * 0.92, ch * 0.92, cw * 0.12);
        cairo_fill(cr);
        const std::string text = std::to_string(1 << face);
        setColor(cr, {0.1, 0.1, 0.12, 1});
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, ch * (text.size() > 1 ? 0.42 : 0.55));
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        cairo_move_to(cr, x + cw / 2 - extents.width / 2 - extents.x_bearing,
                      y + ch / 2 - extents.height / 2 - extents.y_bearing);
        cairo_show_text(cr, text.c_str());
    }
});

// MARK: - Meshes

GlbNode locator(const std::string& name, glm::vec3 position) {
    GlbNode node;
    node.name = name;
    node.translation = position;
    return node;
}

// The board: a block whose top, at `height`, shows the whole face texture; the sides take the
// frame's colour. The locator groups follow (see the layout note at the top of the file).
const RegisterMesh backgammonBoard("backgammonBoard", [](const Params& p) {
    const Layout l = layoutOf(p);
    Geometry g = box({-l.width / 2, 0.0f, -l.depth / 2}, {l.width / 2, l.height, l.depth / 2});
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        const glm::vec3& v = g.positions[i];
        g.uvs[i] = g.normals[i].y > 0.5f
                       ? glm::vec2((v.x + l.width / 2) / l.width, (v.z + l.depth / 2) / l.depth)
                       : glm::vec2(0.004f, 0.5f);
    }
    GlbScene scene = GlbScene::single(p.text("node", "Board"), std::move(g),
                                      {p.text("materialName", "Material"), glm::vec4(1.0f), 0.0f, 0.6f});
    const float top = l.height, r = l.pieceRadius, d = l.pieceDepth;
    // Fifteen places a point: five along the point from its base, then the next layer on top.
    const auto stackPlace = [&](float x, float base, float towards, int place) {
        const int row = place % 5, layer = place / 5;
        return glm::vec3(x, top + d / 2 + static_cast<float>(layer) * d,
                         base + towards * (r + 2.0f * r * static_cast<float>(row)));
    };
    // A family of numbered locators, light's then dark's, under a group node of its own.
    const auto pair = [&](const std::string& family, const std::string& stem, int count, auto lightPlace,
                          auto darkPlace) {
        GlbNode group;
        group.name = family;
        const int parent = scene.addNode(std::move(group));
        for (int i = 0; i < count; ++i)
            scene.addNode(locator(stem + "Light" + std::to_string(i), lightPlace(i)), parent);
        for (int i = 0; i < count; ++i)
            scene.addNode(locator(stem + "Dark" + std::to_string(i), darkPlace(i)), parent);
    };
    pair(
        "PieceLocators", "", 180,
        [&](int i) { return stackPlace(l.pointX(i / 15 + 1), l.fieldHalf, -1.0f, i % 15); },
        [&](int i) { return stackPlace(l.pointX(i / 15 + 1), -l.fieldHalf, 1.0f, i % 15); });
    const float glow = top + 0.0006f;
    pair(
        "SpikeHighlightLocators", "Spike", 12,
        [&](int i) { return glm::vec3(l.pointX(i + 1), glow, l.fieldHalf); },
        [&](int i) { return glm::vec3(l.pointX(i + 1), glow, -l.fieldHalf); });
    const float tipGap = l.fieldHalf - l.pointLength() - 0.008f;
    pair(
        "PipLocators", "Pip", 12, [&](int i) { return glm::vec3(l.pointX(i + 1), glow, tipGap); },
        [&](int i) { return glm::vec3(l.pointX(i + 1), glow, -tipGap); });
    pair(
        "BarLocators", "Bar", 15, [&](int i) { return stackPlace(0.0f, 0.025f, 1.0f, i); },
        [&](int i) { return stackPlace(0.0f, -0.025f, -1.0f, i); });
    // Borne-off pieces stand on their edge in the tray, one behind the other from its outer end.
    const auto nestPlace = [&](float side, int i) {
        return glm::vec3(l.trayCentre, top + r,
                         side * (l.fieldHalf - d / 2 - 0.004f - static_cast<float>(i) * (d + 0.0025f)));
    };
    pair(
        "NestLocators", "Nest", 15, [&](int i) { return nestPlace(1.0f, i); },
        [&](int i) { return nestPlace(-1.0f, i); });
    const float dieY = top + l.dieEdge / 2;
    const auto diePlace = [&](float side, int i) {
        return glm::vec3(side * (0.07f + 0.043f * static_cast<float>(i)), dieY, 0.0f);
    };
    pair(
        "DiceLocators", "Dice", 4, [&](int i) { return diePlace(1.0f, i); },
        [&](int i) { return diePlace(-1.0f, i); });
    pair(
        "ScoreLocators", "Score", 2,
        [&](int i) {
            return glm::vec3(l.trayCentre + 0.04f * static_cast<float>(i), top, l.depth / 2 + 0.03f);
        },
        [&](int i) {
            return glm::vec3(l.trayCentre + 0.04f * static_cast<float>(i), top, -l.depth / 2 - 0.03f);
        });
    GlbNode cubes;
    cubes.name = "DoublingCubeLocators";
    const int cubeGroup = scene.addNode(std::move(cubes));
    const float cubeY = top + l.cubeEdge / 2;
    scene.addNode(locator("DoublingCubeLight", {-l.trayCentre, cubeY, 0.1f}), cubeGroup);
    scene.addNode(locator("DoublingCubeCenter", {-l.trayCentre, cubeY, 0.0f}), cubeGroup);
    scene.addNode(locator("DoublingCubeDark", {-l.trayCentre, cubeY, -0.1f}), cubeGroup);
    return scene;
});

// A piece: a disc centred on its origin, lying flat; top and bottom show the face texture, the
// rim its outer ring.
const RegisterMesh backgammonPiece("backgammonPiece", [](const Params& p) {
    const Layout l;
    const float r = static_cast<float>(p.number("radius", l.pieceRadius));
    const float depth = static_cast<float>(p.number("depth", l.pieceDepth));
    Geometry g = roundedSlab(2 * r, 2 * r, depth, r, 16);
    g.transform(layFlat());
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        const glm::vec3& v = g.positions[i];
        const float scale = std::abs(g.normals[i].y) > 0.5f ? 0.5f : 0.49f;
        g.uvs[i] = {0.5f + scale * v.x / r, 0.5f + scale * v.z / r};
    }
    return GlbScene::single(p.text("node", "Piece"), std::move(g),
                            {p.text("materialName", "Material"), glm::vec4(1.0f), 0.0f, 0.45f});
});

// A point's glow: a flat triangle from its base (at the origin, `width` wide along x) to its tip
// `length` towards -z, seen from both sides.
const RegisterMesh backgammonSpikeGlow("backgammonSpikeGlow", [](const Params& p) {
    const Layout l;
    const float w = static_cast<float>(p.number("width", l.pointWidth() * 0.98f));
    const float length = static_cast<float>(p.number("length", l.pointLength() + 0.004f));
    Geometry g;
    g.positions = {{-w / 2, 0, 0}, {w / 2, 0, 0}, {0, 0, -length}};
    g.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    g.uvs = {{0, 1}, {1, 1}, {0.5f, 0}};
    g.indices = {0, 1, 2, 0, 2, 1};
    return GlbScene::single(p.text("node", "SpikeGlow"), std::move(g),
                            {p.text("materialName", "Material"), glm::vec4(1.0f), 0.0f, 0.5f});
});

// A flat glow rectangle (a tray, a die), centred on the origin.
const RegisterMesh backgammonPlaneGlow("backgammonPlaneGlow", [](const Params& p) {
    const float w = static_cast<float>(p.number("width", 0.04)),
                d = static_cast<float>(p.number("depth", 0.18));
    return GlbScene::single(p.text("node", "PlaneGlow"), horizontalPlane(w, d, 0.0f),
                            {p.text("materialName", "Material"), glm::vec4(1.0f), 0.0f, 0.5f});
});

// One mark for each point, its own node and material slot: "Black1" to "Black12" for points
// 1 to 12 (the near row), "White1" to "White12" for the far row. "shape" "pip": a small disc at
// the point's tip; "spike": the point's glow triangle.
const RegisterMesh backgammonPointMarks("backgammonPointMarks", [](const Params& p) {
    const Layout l;
    const bool spike = p.text("shape", "pip") == "spike";
    const float top = l.height + 0.0006f;
    GlbScene scene;
    const int root = scene.addNode(namedNode(p.text("node", "PointMarks")));
    for (int i = 0; i < 24; ++i) {
        const bool near = i < 12;
        const int n = near ? i + 1 : i - 11;
        const std::string name = (near ? "Black" : "White") + std::to_string(n);
        const float side = near ? 1.0f : -1.0f;
        Geometry g;
        if (spike) {
            const float w = l.pointWidth() * 0.98f / 2, length = l.pointLength();
            const float base = side * l.fieldHalf, tip = side * (l.fieldHalf - length);
            const float x = l.pointX(n);
            g.positions = {{x - w, top, base}, {x + w, top, base}, {x, top, tip}};
            g.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
            g.uvs = {{0, 1}, {1, 1}, {0.5f, 0}};
            g.indices = {0, 1, 2, 0, 2, 1};
        } else {
            g = roundedSlab(0.012f, 0.012f, 0.0012f, 0.006f, 12);
            g.transform(glm::translate(glm::mat4(1.0f),
                                       {l.pointX(n), top, side * (l.fieldHalf - l.pointLength() - 0.008f)}) *
                        layFlat());
        }
        const int material = scene.addMaterial({name, glm::vec4(1.0f), 0.0f, 0.5f});
        GlbNode node = namedNode(name);
        node.mesh = scene.addMesh(name, {GlbPrimitive{std::move(g), material}});
        scene.addNode(std::move(node), root);
    }
    return scene;
});

// The cross over a die no move used: two bars crossed at the origin, lying flat, `size` across.
const RegisterMesh backgammonCross("backgammonCross", [](const Params& p) {
    const float half = static_cast<float>(p.number("size", 0.024)) / 2;
    const float t = static_cast<float>(p.number("thickness", 0.004)),
                h = static_cast<float>(p.number("height", 0.0015));
    Geometry g = stroke({-half, -half}, {half, half}, t, 0, h);
    g.append(stroke({-half, half}, {half, -half}, t, 0, h));
    g.transform(layFlat());
    return GlbScene::single(p.text("node", "Cross"), std::move(g),
                            {p.text("materialName", "Material"), glm::vec4(1.0f), 0.0f, 0.5f});
});

} // namespace

} // namespace tools::assetforge
