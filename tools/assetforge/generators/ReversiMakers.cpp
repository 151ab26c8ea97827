// Stand-ins of the reversi catalogue: the green board with its grid, two-coloured discs that
// show black on top and white underneath, the highlight tiles and the score plate.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <cmath>

namespace tools::assetforge {

namespace {

GlbScene single(const Params& p, Geometry g) {
    return singleMesh(p, std::move(g), "Mesh");
}

// The board: a block whose top, at `height`, maps the whole texture (rim and playing field).
const RegisterMesh reversiBoard("reversiBoard", [](const Params& p) {
    const float half = floatParam(p, "size", 0.46) / 2, height = floatParam(p, "height", 0.0205);
    return single(p, box({-half, 0.0f, -half}, {half, height, half}));
});

// A disc lying flat, centred on its origin so that it turns in place: the top maps to the left
// half of its texture (black), the underside to the right half (white), the rim to the middle.
const RegisterMesh reversiDisc("reversiDisc", [](const Params& p) {
    const float r = floatParam(p, "radius", 0.021), depth = floatParam(p, "depth", 0.005);
    Geometry g = roundedSlab(2 * r, 2 * r, depth, r, 16);
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        const float nz = g.normals[i].z;
        g.uvs[i] = nz > 0.5f    ? glm::vec2(0.25f, 0.5f)
                   : nz < -0.5f ? glm::vec2(0.75f, 0.5f)
                                : glm::vec2(0.5f, 0.5f);
    }
    g.transform(layFlat());
    return single(p, std::move(g));
});

// A flat square on the board, for the highlighted squares.
const RegisterMesh reversiTile("reversiTile", [](const Params& p) {
    return single(p, horizontalPlane(floatParam(p, "size", 0.046), floatParam(p, "size", 0.046), 0.0f));
});

// The board's face: a wooden rim around green felt ruled into 8 x 8 squares with four points.
const RegisterTexture reversiBoardFace("reversiBoardFace", [](Canvas& c) {
    const double w = c.width, rim = c.params.number("rim", 0.0652) * w, field = w - 2 * rim, cell = field / 8;
    cairo_t* cr = c.cr;
    setColor(cr, c.params.color("rimColor", {0.33, 0.19, 0.09, 1}));
    cairo_paint(cr);
    setColor(cr, c.params.color("rimLight", {0.45, 0.27, 0.14, 1}));
    cairo_set_line_width(cr, rim * 0.25);
    cairo_rectangle(cr, rim * 0.5, rim * 0.5, w - rim, w - rim);
    cairo_stroke(cr);
    const glm::dvec4 felt = c.params.color("felt", {0.05, 0.42, 0.22, 1});
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // A faint chequer keeps the squares readable at a glance.
            const double shade = (row + column) % 2 == 0 ? 1.0 : 0.93;
            setColor(cr, {felt.r * shade, felt.g * shade, felt.b * shade, 1});
            cairo_rectangle(cr, rim + column * cell, rim + row * cell, cell, cell);
            cairo_fill(cr);
        }
    }
    setColor(cr, {0.02, 0.16, 0.08, 1});
    cairo_set_line_width(cr, std::max(2.0, w / 340));
    for (int i = 0; i <= 8; ++i) {
        cairo_move_to(cr, rim + i * cell, rim);
        cairo_line_to(cr, rim + i * cell, rim + field);
        cairo_move_to(cr, rim, rim + i * cell);
        cairo_line_to(cr, rim + field, rim + i * cell);
    }
    cairo_stroke(cr);
    for (int a : {2, 6}) {
        for (int b : {2, 6}) {
            cairo_arc(cr, rim + a * cell, rim + b * cell, cell * 0.07, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
});

// A disc's colours side by side: black on the left, white on the right, a dark rim between.
const RegisterTexture reversiDiscFaces("reversiDiscFaces", [](Canvas& c) {
    cairo_t* cr = c.cr;
    setColor(cr, c.params.color("black", {0.06, 0.06, 0.07, 1}));
    cairo_rectangle(cr, 0, 0, c.width * 0.4, c.height);
    cairo_fill(cr);
    setColor(cr, c.params.color("rim", {0.25, 0.25, 0.26, 1}));
    cairo_rectangle(cr, c.width * 0.4, 0, c.width * 0.2, c.height);
    cairo_fill(cr);
    setColor(cr, c.params.color("white", {0.93, 0.92, 0.88, 1}));
    cairo_rectangle(cr, c.width * 0.6, 0, c.width * 0.4, c.height);
    cairo_fill(cr);
});

// A highlight square's coverage as a grey map (opacity is read from red): a soft rounded
// square with a brighter edge on black.
const RegisterTexture reversiTileOpacity("reversiTileOpacity", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, inset = w * 0.08;
    setColor(cr, {0, 0, 0, 1});
    cairo_paint(cr);
    const double fill = c.params.number("fill", 0.35), edge = c.params.number("edge", 0.9);
    setColor(cr, {fill, fill, fill, 1});
    roundedRectangle(cr, inset, inset, w - 2 * inset, w - 2 * inset, w * 0.12);
    cairo_fill_preserve(cr);
    setColor(cr, {edge, edge, edge, 1});
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
});

} // namespace

} // namespace tools::assetforge
