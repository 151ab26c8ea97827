// Stand-ins of the checkers catalogue: boards with a rim and an 8 x 8 chequer whose dark
// squares are the playing squares, two locator groups beside the board for captured pieces,
// turned pieces whose underside carries a crown (a king lies upside down), the square glows
// and the theme icons.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <cmath>

namespace tools::assetforge {

namespace {

// The part of the texture a mesh uses: x, y, width, height in texture units.
glm::vec4 uvRect(const Params& p) {
    const auto r = p.numbers("uvRect", {0, 0, 1, 1});
    return {r[0], r[1], r[2], r[3]};
}

glm::vec2 inRect(const glm::vec4& rect, float u, float v) {
    return {rect.x + u * rect.z, rect.y + v * rect.w};
}

// Wood grain of sorts: streaks of a slightly darker tone across the given rectangle.
void grain(cairo_t* cr, Rng& rng, double x, double y, double w, double h, double strength) {
    for (int i = 0; i < 90; ++i) {
        const double gy = y + rng.uniform() * h;
        cairo_set_source_rgba(cr, 0, 0, 0, strength * rng.range(0.3, 1.0));
        cairo_set_line_width(cr, rng.range(0.5, 2.5) * w / 512);
        cairo_move_to(cr, x, gy);
        cairo_curve_to(cr, x + w * 0.3, gy + rng.range(-4, 4) * h / 512, x + w * 0.7,
                       gy + rng.range(-4, 4) * h / 512, x + w, gy + rng.range(-3, 3) * h / 512);
        cairo_stroke(cr);
    }
}

// A board face into the rectangle: a rim, then 8 x 8 squares. Square (x, y) lies at column x
// and row y of the field, and the squares with odd x + y, where the pieces stand, are dark.
void drawBoardFace(cairo_t* cr, Rng& rng, const Params& p, double x0, double y0, double size, bool wood) {
    const double rim = size * (0.03 / 0.46), cell = (size - 2 * rim) / 8;
    setColor(cr, p.color("rim", {0.16, 0.16, 0.18, 1}));
    cairo_rectangle(cr, x0, y0, size, size);
    cairo_fill(cr);
    if (wood)
        grain(cr, rng, x0, y0, size, size, 0.12);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            setColor(cr, (row + column) % 2 == 1 ? p.color("dark", {0.1, 0.1, 0.1, 1})
                                                 : p.color("light", {0.95, 0.95, 0.9, 1}));
            cairo_rectangle(cr, x0 + rim + column * cell, y0 + rim + row * cell, cell, cell);
            cairo_fill(cr);
        }
    }
    if (wood)
        grain(cr, rng, x0 + rim, y0 + rim, size - 2 * rim, size - 2 * rim, 0.07);
    // A thin inlay line round the field.
    setColor(cr, {0.85, 0.7, 0.35, 1});
    cairo_set_line_width(cr, std::max(1.0, size / 400));
    cairo_rectangle(cr, x0 + rim * 0.8, y0 + rim * 0.8, size - rim * 1.6, size - rim * 1.6);
    cairo_stroke(cr);
}

// A crown, centred, `s` wide.
void crown(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s / 2, cy + s * 0.3);
    cairo_line_to(cr, cx - s / 2, cy - s * 0.25);
    cairo_line_to(cr, cx - s / 4, cy + s * 0.02);
    cairo_line_to(cr, cx, cy - s * 0.35);
    cairo_line_to(cr, cx + s / 4, cy + s * 0.02);
    cairo_line_to(cr, cx + s / 2, cy - s * 0.25);
    cairo_line_to(cr, cx + s / 2, cy + s * 0.3);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A piece's faces into the rectangle, as 2 x 2 quads: columns red and white, rows the top
// face (rings) and the underside (a gold crown).
void drawPieceFaces(cairo_t* cr, const Params& p, double x0, double y0, double w, double h) {
    const glm::dvec4 colours[2] = {p.color("red", {0.75, 0.12, 0.12, 1}),
                                   p.color("white", {0.95, 0.94, 0.9, 1})};
    const double qw = w / 2, qh = h / 2;
    for (int column = 0; column < 2; ++column) {
        const glm::dvec4 c = colours[column];
        const glm::dvec4 shade{c.r * 0.78, c.g * 0.78, c.b * 0.78, 1};
        for (int row = 0; row < 2; ++row) {
            const double cx = x0 + qw * (column + 0.5), cy = y0 + qh * (row + 0.5), r = std::min(qw, qh) / 2;
            setColor(cr, shade);
            cairo_rectangle(cr, x0 + qw * column, y0 + qh * row, qw, qh);
            cairo_fill(cr);
            setColor(cr, c);
            cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_set_line_width(cr, r * 0.06);
            setColor(cr, shade);
            for (double ring : {0.72, 0.5}) {
                cairo_arc(cr, cx, cy, r * ring, 0, 2 * M_PI);
                cairo_stroke(cr);
            }
            if (row == 1) {
                setColor(cr, {0.93, 0.74, 0.2, 1});
                crown(cr, cx, cy, r * 0.8);
            }
        }
    }
}

// MARK: - Textures

const RegisterTexture checkersBoardFace("checkersBoardFace", [](Canvas& c) {
    drawBoardFace(c.cr, c.rng, c.params, 0, 0, c.width, false);
});

const RegisterTexture checkersPieceFaces("checkersPieceFaces", [](Canvas& c) {
    drawPieceFaces(c.cr, c.params, 0, 0, c.width, c.height);
});

// The wood set's one texture: the board in the upper left three quarters, the pieces' quads
// in the top square of the right quarter.
const RegisterTexture checkersWoodAtlas("checkersWoodAtlas", [](Canvas& c) {
    setColor(c.cr, c.params.color("rim", {0.3, 0.18, 0.08, 1}));
    cairo_paint(c.cr);
    drawBoardFace(c.cr, c.rng, c.params, 0, 0, c.width * 0.75, true);
    drawPieceFaces(c.cr, c.params, c.width * 0.75, 0, c.width * 0.25, c.height * 0.25);
});

// A square's glow: a bright rounded rim fading inwards to a faint fill, on black, for the
// emissive and opacity channels.
const RegisterTexture checkersGlow("checkersGlow", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.width;
    setColor(cr, {0, 0, 0, 1});
    cairo_paint(cr);
    const glm::dvec4 colour = c.params.color("color", {1, 1, 1, 1});
    const double fill = c.params.number("fill", 0.22);
    setColor(cr, {colour.r * fill, colour.g * fill, colour.b * fill, 1});
    roundedRectangle(cr, w * 0.06, w * 0.06, w * 0.88, w * 0.88, w * 0.12);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double inset = w * (0.06 + 0.025 * i), a = 1.0 - 0.18 * i;
        setColor(cr, {colour.r * a, colour.g * a, colour.b * a, 1});
        roundedRectangle(cr, inset, inset, w - 2 * inset, w - 2 * inset, w * 0.12);
        cairo_set_line_width(cr, w * 0.03);
        cairo_stroke(cr);
    }
});

// The theme picker's picture: a corner of the board with a piece; the selected one is framed.
const RegisterTexture checkersThemeIcon("checkersThemeIcon", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, cell = w / 4;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            setColor(cr, (row + column) % 2 == 1 ? c.params.color("dark", {0.1, 0.1, 0.1, 1})
                                                 : c.params.color("light", {0.9, 0.9, 0.9, 1}));
            cairo_rectangle(cr, column * cell, row * cell, cell, cell);
            cairo_fill(cr);
        }
    }
    setColor(cr, {0.72, 0.12, 0.12, 1});
    cairo_arc(cr, cell * 1.5, cell * 0.5, cell * 0.4, 0, 2 * M_PI);
    cairo_fill(cr);
    setColor(cr, {0.95, 0.94, 0.9, 1});
    cairo_arc(cr, cell * 2.5, cell * 3.5, cell * 0.4, 0, 2 * M_PI);
    cairo_fill(cr);
    if (c.params.integer("selected", 0)) {
        setColor(cr, {0.2, 0.75, 0.95, 1});
        cairo_set_line_width(cr, w * 0.08);
        cairo_rectangle(cr, w * 0.04, w * 0.04, w * 0.92, w * 0.92);
        cairo_stroke(cr);
    }
});

// MARK: - Meshes

// The board: a block whose top, at `height`, shows the face part of the texture; the sides
// take the rim's colour. Beside it, on the table, lie two groups of twelve locators
// ("Taken_Red/locator_red_1"...), where captured pieces rest; the groups stay at the origin
// so that each locator's own position is its place in the board's space.
const RegisterMesh checkersBoard("checkersBoard", [](const Params& p) {
    const float half = floatParam(p, "size", 0.46) / 2, height = floatParam(p, "height", 0.04);
    const glm::vec4 rect = uvRect(p);
    Geometry g = box({-half, 0.0f, -half}, {half, height, half});
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        const glm::vec3& v = g.positions[i];
        g.uvs[i] = g.normals[i].y > 0.5f ? inRect(rect, (v.x + half) / (2 * half), (v.z + half) / (2 * half))
                                         : inRect(rect, 0.005f, 0.5f);
    }
    const auto colour = p.color("color", {1.0, 1.0, 1.0, 1.0});
    GlbScene scene = GlbScene::single(p.text("node", "CheckerBoard"), std::move(g),
                                      {p.text("materialName", "Material"), glm::vec4(colour), 0.0f, 0.6f});
    const float pieceHalfDepth = floatParam(p, "pieceDepth", 0.0095) / 2,
                side = half + floatParam(p, "gap", 0.045);
    const struct {
        const char* group;
        const char* stem;
        float x;
    } groups[] = {{"Taken_Red", "locator_red_", side}, {"Taken_White", "locator_white_", -side}};
    for (const auto& group : groups) {
        GlbNode node;
        node.name = group.group;
        const int parent = scene.addNode(std::move(node));
        // Two columns of six, the outer column a piece's width further out.
        for (int n = 1; n <= 12; ++n) {
            GlbNode locator;
            locator.name = std::string(group.stem) + std::to_string(n);
            const int column = (n - 1) / 6, row = (n - 1) % 6;
            const float x = group.x + (group.x > 0 ? 1.0f : -1.0f) * 0.044f * static_cast<float>(column);
            locator.translation = {x, pieceHalfDepth, -0.1375f + 0.055f * static_cast<float>(row)};
            scene.addNode(std::move(locator), parent);
        }
    }
    return scene;
});

// A piece: a disc centred on its origin, so that a king turned over lies at the same height.
// The top shows quad (column, 0) of the texture part, the underside quad (column, 1), the rim
// the top quad's outer ring.
const RegisterMesh checkersPiece("checkersPiece", [](const Params& p) {
    const float r = floatParam(p, "radius", 0.0195), depth = floatParam(p, "depth", 0.0095);
    const glm::vec4 rect = uvRect(p);
    const float column = static_cast<float>(p.integer("column", 0));
    Geometry g = roundedSlab(2 * r, 2 * r, depth, r, 16);
    g.transform(layFlat());
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        const glm::vec3& v = g.positions[i];
        const float ny = g.normals[i].y;
        const float row = ny < -0.5f ? 1.0f : 0.0f;
        const float scale = std::abs(ny) > 0.5f ? 0.45f : 0.47f;
        const float u = (column + 0.5f + scale * v.x / r) / 2, w = (row + 0.5f + scale * v.z / r) / 2;
        g.uvs[i] = inRect(rect, u, w);
    }
    const auto colour = p.color("color", {1.0, 1.0, 1.0, 1.0});
    return GlbScene::single(p.text("node", "CheckerPiece"), std::move(g),
                            {p.text("materialName", "Material"), glm::vec4(colour), 0.0f, 0.45f});
});

// A glow square lying on a board square, a hair above it.
const RegisterMesh checkersHighlight("checkersHighlight", [](const Params& p) {
    const float size = floatParam(p, "size", 0.05);
    const auto colour = p.color("color", {1.0, 1.0, 1.0, 1.0});
    return GlbScene::single(p.text("node", "CheckersHighlight"), horizontalPlane(size, size, 0.0005f),
                            {p.text("materialName", "Material"), glm::vec4(colour), 0.0f, 0.5f});
});

} // namespace

} // namespace tools::assetforge
