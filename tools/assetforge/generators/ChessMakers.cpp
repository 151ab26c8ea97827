// Stand-ins of the chess catalogue: the board with its squares and coordinates, turned pieces
// for the classic set (a knight with a head), flat tokens with the piece's symbol for the
// top-down set, and the textures they map.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"
#include "tools/assetforge/generators/ChessPieceShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace tools::assetforge {

namespace {

GlbScene single(const Params& p, Geometry g) {
    return singleMesh(p, std::move(g), "StaticModel");
}

// A turned chess piece standing on its origin.
const RegisterMesh chessPiece("chessPiece", [](const Params& p) {
    Geometry g = chessshapes::classicPiece(p.text("piece", "pawn"));
    g.transform(glm::scale(glm::mat4(1.0f), glm::vec3(floatParam(p, "scale", 1.0))));
    return single(p, std::move(g));
});

// The token of the top-down set: a flat disc whose top shows the cell of its piece in a 3 x 2
// atlas (pawn, rook, knight / bishop, queen, king) and whose rim and foot take the cell's edge.
const RegisterMesh chessToken("chessToken", [](const Params& p) {
    static const std::map<std::string, int> cells{{"pawn", 0},   {"rook", 1},  {"knight", 2},
                                                  {"bishop", 3}, {"queen", 4}, {"king", 5}};
    const int cell = cells.count(p.text("piece", "pawn")) ? cells.at(p.text("piece", "pawn")) : 0;
    const float u0 = static_cast<float>(cell % 3) / 3.0f, v0 = static_cast<float>(cell / 3) / 2.0f;
    const float r = floatParam(p, "radius", 0.021), depth = floatParam(p, "depth", 0.006);
    Geometry g = roundedSlab(2 * r, 2 * r, depth, r, 16, {u0, v0, u0 + 1.0f / 3.0f, v0 + 0.5f});
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        // The rim and the foot take the cell's outer ring.
        if (g.normals[i].z < 0.5f)
            g.uvs[i] = {u0 + 0.01f, v0 + 0.25f};
    }
    g.transform(glm::translate(glm::mat4(1.0f), {0, depth / 2, 0}) * layFlat());
    return single(p, std::move(g));
});

// A board block whose top, at `height`, maps the whole texture.
const RegisterMesh chessBoard("chessBoard", [](const Params& p) {
    const float half = floatParam(p, "size", 0.45) / 2, height = floatParam(p, "height", 0.012);
    Geometry g = box({-half, 0.0f, -half}, {half, height, half});
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        if (g.normals[i].y < 0.5f)
            g.uvs[i] = {0.002f, 0.002f}; // sides and bottom take the rim's colour
    }
    return single(p, std::move(g));
});

// One coordinate mark centred on (x, y), upright for the player at the image's bottom edge.
void drawMark(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, text.c_str());
}

// The board's face: a rim around 8 x 8 squares, a1 dark at the near left when seen from white's
// side (v grows towards white). The files are written along the near and the far edge, the ranks
// along the left and the right edge, every mark upright for the player who sits at the near
// edge: none of them is turned round for that player.
const RegisterTexture chessBoardFace("chessBoardFace", [](Canvas& c) {
    const double w = c.width, rim = c.params.number("rim", 0.025 / 0.45) * w, cell = (w - 2 * rim) / 8;
    cairo_t* cr = c.cr;
    setColor(cr, c.params.color("rimColor", {0.30, 0.17, 0.08, 1}));
    cairo_paint(cr);
    const auto light = c.params.color("light", {0.93, 0.85, 0.70, 1});
    const auto dark = c.params.color("dark", {0.55, 0.36, 0.22, 1});
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Row 0 of the image is rank 8; a square is dark when file + rank is even (a1 dark).
            const int rank = 7 - row;
            setColor(cr, (column + rank) % 2 == 0 ? dark : light);
            cairo_rectangle(cr, rim + column * cell, rim + row * cell, cell, cell);
            cairo_fill(cr);
            // A little grain so the squares do not look flat.
            for (int k = 0; k < 6; ++k) {
                const double y = rim + row * cell + c.rng.range(0.05, 0.95) * cell;
                setColor(cr, {0, 0, 0, 0.035});
                cairo_rectangle(cr, rim + column * cell, y, cell, cell * 0.02);
                cairo_fill(cr);
            }
        }
    }
    setColor(cr, c.params.color("lineColor", {0.18, 0.10, 0.05, 1}));
    cairo_set_line_width(cr, std::max(2.0, w / 300));
    cairo_rectangle(cr, rim, rim, w - 2 * rim, w - 2 * rim);
    cairo_stroke(cr);
    setColor(cr, c.params.color("letterColor", {0.93, 0.85, 0.70, 1}));
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, rim * 0.85);
    for (int i = 0; i < 8; ++i) {
        const std::string file(1, static_cast<char>('a' + i)), rank(1, static_cast<char>('1' + i));
        const double along = rim + (i + 0.5) * cell, across = rim + (7 - i + 0.5) * cell;
        drawMark(cr, file, along, w - rim / 2);
        drawMark(cr, rank, rim / 2, across);
        drawMark(cr, file, along, rim / 2);
        drawMark(cr, rank, w - rim / 2, across);
    }
});

// A piece's colour with a soft vertical shading (the texture's rows band a turned piece).
const RegisterTexture chessPieceShade("chessPieceShade", [](Canvas& c) {
    const auto base = c.params.color("base", {0.9, 0.86, 0.78, 1});
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, c.height);
    cairo_pattern_add_color_stop_rgba(gradient, 0.0, base.r * 1.08, base.g * 1.08, base.b * 1.08, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 0.85, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0, base.r * 0.7, base.g * 0.7, base.b * 0.7, 1);
    cairo_set_source(c.cr, gradient);
    cairo_paint(c.cr);
    cairo_pattern_destroy(gradient);
    for (int k = 0; k < c.height / 3; ++k) {
        setColor(c.cr, {0, 0, 0, c.rng.range(0.0, 0.05)});
        cairo_rectangle(c.cr, 0, c.rng.range(0, c.height), c.width, 1);
        cairo_fill(c.cr);
    }
});

// The atlas of the top-down tokens: 3 x 2 cells (pawn, rook, knight / bishop, queen, king), each
// a disc of `fill` with a rim and the piece's symbol in `ink`, turned half round.
const RegisterTexture chessTokenAtlas("chessTokenAtlas", [](Canvas& c) {
    static const char* symbols[6] = {"\u265F", "\u265C", "\u265E", "\u265D", "\u265B", "\u265A"};
    cairo_t* cr = c.cr;
    const auto fill = c.params.color("fill", {0.95, 0.93, 0.88, 1});
    const auto ink = c.params.color("ink", {0.15, 0.13, 0.12, 1});
    const auto rimColor = c.params.color("rimColor", {0.55, 0.50, 0.44, 1});
    setColor(cr, rimColor);
    cairo_paint(cr);
    const double cw = c.width / 3.0, ch = c.height / 2.0;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (int i = 0; i < 6; ++i) {
        const double cx = (i % 3 + 0.5) * cw, cy = (i / 3 + 0.5) * ch, r = std::min(cw, ch) / 2;
        setColor(cr, rimColor);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
        setColor(cr, fill);
        cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
        cairo_fill(cr);
        setColor(cr, rimColor);
        cairo_set_line_width(cr, r * 0.03);
        cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
        cairo_stroke(cr);
        setColor(cr, ink);
        cairo_set_font_size(cr, r * 1.25);
        cairo_text_extents_t e;
        cairo_text_extents(cr, symbols[i], &e);
        // Turned half round in its cell: a token stands at rest turned half round on the table
        // for white's player, and so reads upright for them.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, M_PI);
        cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
        cairo_show_text(cr, symbols[i]);
        cairo_restore(cr);
    }
});

} // namespace

} // namespace tools::assetforge

namespace tools::assetforge {

namespace {

// A skin's preview: a corner of its board (4 x 4 squares of `light` and `dark`) behind the demo
// podium (its dark block, brass ring and green plate, as the podium's atlas paints them), on which
// a pawn of each side stands, `black` on the left and `white` on the right; a chosen preview has
// a `frame`.
const RegisterTexture chessThemePreview("chessThemePreview", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, h = c.height, square = std::min(w, h) / 4;
    const auto light = c.params.color("light", {0.93, 0.86, 0.72, 1});
    const auto dark = c.params.color("dark", {0.55, 0.36, 0.22, 1});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            setColor(cr, (x + y) % 2 == 0 ? light : dark);
            cairo_rectangle(cr, x * square, y * square, square, square);
            cairo_fill(cr);
        }
    }
    const double cx = w / 2, top = h * 0.7, rx = w * 0.4, ry = h * 0.09, depth = h * 0.14;
    const auto ellipse = [&](double y, double radiusX, double radiusY) {
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_scale(cr, radiusX, radiusY);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    const auto outline = [&] {
        setColor(cr, {0, 0, 0, 0.35});
        cairo_set_line_width(cr, w * 0.02);
        cairo_stroke(cr);
    };
    // The block: its side and bottom rim, then the brass ring round its top, then the plate.
    setColor(cr, {0.23, 0.22, 0.20, 1});
    ellipse(top + depth, rx, ry);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - rx, top, 2 * rx, depth);
    cairo_fill(cr);
    setColor(cr, {0.78, 0.62, 0.30, 1});
    ellipse(top + depth * 0.3, rx * 1.04, ry * 1.1);
    cairo_fill(cr);
    setColor(cr, {0.16, 0.30, 0.22, 1});
    ellipse(top, rx * 0.92, ry * 0.92);
    cairo_fill_preserve(cr);
    outline();
    // A pawn: a foot on the plate, a body narrowing upwards and a round head.
    const auto pawn = [&](double x, const glm::dvec4& fill) {
        const double foot = w * 0.1, neck = w * 0.035, height = h * 0.36, head = w * 0.065;
        cairo_new_path(cr);
        cairo_move_to(cr, x - foot, top);
        cairo_line_to(cr, x - neck, top - height * 0.8);
        cairo_line_to(cr, x + neck, top - height * 0.8);
        cairo_line_to(cr, x + foot, top);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, top - height + head, head, 0, 2 * M_PI);
        setColor(cr, fill);
        cairo_fill_preserve(cr);
        outline();
    };
    pawn(cx - rx * 0.42, c.params.color("black", {0.2, 0.16, 0.13, 1}));
    pawn(cx + rx * 0.42, c.params.color("white", {0.95, 0.92, 0.85, 1}));
    if (c.params.json.contains("frame")) {
        setColor(cr, c.params.color("frame", {1, 1, 1, 1}));
        cairo_set_line_width(cr, square * 0.3);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_stroke(cr);
    }
});

} // namespace

} // namespace tools::assetforge
