// Stand-ins of the chess catalogue: the board with its squares and coordinates, turned pieces
// for the classic set (a knight with a head), flat tokens with the piece's symbol for the
// top-down set, and the textures they map.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace tools::assetforge {

namespace {

constexpr float pi = 3.14159265358979f;

float f(const Params& p, const char* key, double fallback) { return static_cast<float>(p.number(key, fallback)); }

GlbScene single(const Params& p, Geometry g) {
    const auto c = p.color("color", {1.0, 1.0, 1.0, 1.0});
    return GlbScene::single(p.text("node", "StaticModel"), std::move(g),
                            {p.text("materialName", "Material"), glm::vec4(c), 0.0f, f(p, "roughness", 0.5)});
}

// A surface of revolution around +y from a profile of (radius, height) points, bottom to top.
// u runs around the piece, v up its profile (v = 1 at the foot), so a texture's rows band it.
Geometry lathe(const std::vector<glm::vec2>& profile, int segments = 32) {
    Geometry g;
    const auto rings = static_cast<std::uint32_t>(profile.size());
    float length = 0.0f;
    std::vector<float> along{0.0f};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        length += glm::length(profile[i] - profile[i - 1]);
        along.push_back(length);
    }
    for (std::uint32_t r = 0; r < rings; ++r) {
        const glm::vec2 prev = profile[r == 0 ? 0 : r - 1], next = profile[r + 1 < rings ? r + 1 : r];
        const glm::vec2 tangent = glm::normalize(next - prev + glm::vec2(0, 1e-6f));
        const glm::vec2 outward(tangent.y, -tangent.x);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), si = std::sin(a);
            g.positions.emplace_back(profile[r].x * c, profile[r].y, profile[r].x * si);
            g.normals.push_back(glm::normalize(glm::vec3(outward.x * c, outward.y, outward.x * si)));
            g.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments), 1.0f - along[r] / length);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < rings; ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            g.indices.insert(g.indices.end(), {a, c, b, b, c, d});
        }
    }
    return g;
}

// A box, uv mapped to the middle of the texture (a flat band of the piece's colour).
Geometry block(glm::vec3 min, glm::vec3 max) {
    Geometry g = box(min, max);
    for (auto& uv : g.uvs)
        uv = {0.5f, 0.4f};
    return g;
}

// Profiles in metres for a piece on a square of 5 cm: foot, body, and the head of each type.
std::vector<glm::vec2> profileOf(const std::string& piece) {
    const std::vector<glm::vec2> foot{{0.0f, 0.0f}, {0.0175f, 0.0f}, {0.0178f, 0.003f}, {0.0165f, 0.006f},
                                      {0.0135f, 0.008f}};
    std::vector<glm::vec2> body;
    if (piece == "pawn")
        body = {{0.009f, 0.012f}, {0.006f, 0.022f}, {0.0095f, 0.024f}, {0.0095f, 0.026f}, {0.0055f, 0.027f},
                {0.0085f, 0.031f}, {0.009f, 0.035f}, {0.007f, 0.0395f}, {0.0035f, 0.042f}, {0.0f, 0.0425f}};
    else if (piece == "rook")
        body = {{0.0115f, 0.012f}, {0.0095f, 0.030f}, {0.0125f, 0.033f}, {0.0125f, 0.043f}, {0.0085f, 0.043f},
                {0.0085f, 0.040f}, {0.0f, 0.040f}};
    else if (piece == "bishop")
        body = {{0.009f, 0.012f}, {0.0055f, 0.034f}, {0.0095f, 0.036f}, {0.0095f, 0.038f}, {0.0060f, 0.039f},
                {0.0085f, 0.045f}, {0.0080f, 0.050f}, {0.0050f, 0.055f}, {0.0020f, 0.0575f}, {0.0030f, 0.059f},
                {0.0020f, 0.0615f}, {0.0f, 0.062f}};
    else if (piece == "queen")
        body = {{0.0105f, 0.012f}, {0.0060f, 0.040f}, {0.0105f, 0.043f}, {0.0105f, 0.045f}, {0.0070f, 0.047f},
                {0.0115f, 0.058f}, {0.0100f, 0.060f}, {0.0040f, 0.061f}, {0.0035f, 0.064f}, {0.0020f, 0.066f},
                {0.0f, 0.0665f}};
    else if (piece == "king")
        body = {{0.0105f, 0.012f}, {0.0065f, 0.044f}, {0.0110f, 0.047f}, {0.0110f, 0.049f}, {0.0075f, 0.051f},
                {0.0105f, 0.061f}, {0.0090f, 0.064f}, {0.0f, 0.064f}};
    else // knight: a foot and a collar; the head is built on top
        body = {{0.0115f, 0.012f}, {0.0105f, 0.016f}, {0.0f, 0.0165f}};
    std::vector<glm::vec2> profile = foot;
    profile.insert(profile.end(), body.begin(), body.end());
    return profile;
}

// A turned chess piece standing on its origin: rook battlements, a king's cross and a knight's
// head are added to the turned body.
const RegisterMesh chessPiece("chessPiece", [](const Params& p) {
    const std::string piece = p.text("piece", "pawn");
    Geometry g = lathe(profileOf(piece));
    if (piece == "rook") {
        for (int i = 0; i < 4; ++i) {
            Geometry merlon = block({-0.0035f, 0.043f, -0.0125f}, {0.0035f, 0.048f, -0.0085f});
            merlon.transform(glm::rotate(glm::mat4(1.0f), pi / 2 * static_cast<float>(i), {0, 1, 0}));
            g.append(merlon);
        }
    } else if (piece == "king") {
        g.append(block({-0.0018f, 0.063f, -0.0018f}, {0.0018f, 0.077f, 0.0018f}));
        g.append(block({-0.0055f, 0.0685f, -0.0018f}, {0.0055f, 0.0720f, 0.0018f}));
    } else if (piece == "knight") {
        // Neck and head in profile in the x-y plane (the knight looks towards -x, so a player
        // facing the board sees its profile), given thickness in z.
        const float t = 0.0055f;
        auto slab = [t](std::vector<glm::vec2> outline) {
            // outline in (x, y), counter-clockwise seen from +z.
            std::vector<glm::vec2> xy;
            for (auto q : outline)
                xy.emplace_back(-q.x, q.y);
            float area = 0.0f;
            for (std::size_t i = 0; i < xy.size(); ++i) {
                const auto a = xy[i], b = xy[(i + 1) % xy.size()];
                area += a.x * b.y - b.x * a.y;
            }
            if (area < 0.0f)
                std::reverse(xy.begin(), xy.end()); // the extrusion wants counter-clockwise outlines
            Geometry s = extrudedPolygon(xy, -t, t);
            for (auto& uv : s.uvs)
                uv = {0.5f, 0.4f};
            return s;
        };
        g.append(slab({{0.010f, 0.015f}, {0.004f, 0.038f}, {-0.004f, 0.040f}, {-0.008f, 0.015f}}));
        g.append(slab({{0.004f, 0.036f}, {-0.015f, 0.033f}, {-0.017f, 0.040f}, {-0.008f, 0.050f}, {0.003f, 0.047f}}));
        g.append(slab({{0.002f, 0.046f}, {-0.002f, 0.046f}, {-0.001f, 0.054f}}));
    }
    g.transform(glm::scale(glm::mat4(1.0f), glm::vec3(f(p, "scale", 1.0))));
    return single(p, std::move(g));
});

// The token of the top-down set: a flat disc whose top shows the cell of its piece in a 3 x 2
// atlas (pawn, rook, knight / bishop, queen, king) and whose rim and foot take the cell's edge.
const RegisterMesh chessToken("chessToken", [](const Params& p) {
    static const std::map<std::string, int> cells{{"pawn", 0}, {"rook", 1}, {"knight", 2},
                                                  {"bishop", 3}, {"queen", 4}, {"king", 5}};
    const int cell = cells.count(p.text("piece", "pawn")) ? cells.at(p.text("piece", "pawn")) : 0;
    const float u0 = static_cast<float>(cell % 3) / 3.0f, v0 = static_cast<float>(cell / 3) / 2.0f;
    const float r = f(p, "radius", 0.021), depth = f(p, "depth", 0.006);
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
    const float half = f(p, "size", 0.45) / 2, height = f(p, "height", 0.012);
    Geometry g = box({-half, 0.0f, -half}, {half, height, half});
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        if (g.normals[i].y < 0.5f)
            g.uvs[i] = {0.002f, 0.002f}; // sides and bottom take the rim's colour
    }
    return single(p, std::move(g));
});

// The board's face: a rim with the files and ranks written on it around 8 x 8 squares, a1 dark
// at the near left when seen from white's side (v grows towards white).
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
    cairo_set_font_size(cr, rim * 0.55);
    for (int i = 0; i < 8; ++i) {
        const std::string file(1, static_cast<char>('a' + i)), rank(1, static_cast<char>('1' + i));
        cairo_text_extents_t e;
        cairo_text_extents(cr, file.c_str(), &e);
        cairo_move_to(cr, rim + (i + 0.5) * cell - e.width / 2 - e.x_bearing, w - rim / 2 - e.height / 2 - e.y_bearing);
        cairo_show_text(cr, file.c_str());
        cairo_text_extents(cr, rank.c_str(), &e);
        cairo_move_to(cr, rim / 2 - e.width / 2 - e.x_bearing, rim + (7 - i + 0.5) * cell - e.height / 2 - e.y_bearing);
        cairo_show_text(cr, rank.c_str());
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
// a disc of `fill` with a rim and the piece's symbol in `ink`.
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
        cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
        cairo_show_text(cr, symbols[i]);
    }
});

} // namespace

} // namespace tools::assetforge

namespace tools::assetforge {

namespace {

// A square marker lying on the board: a flat plane of one square.
const RegisterMesh chessSquareMarker("chessSquareMarker", [](const Params& p) {
    const float size = static_cast<float>(p.number("size", 0.05));
    return GlbScene::single(p.text("node", "SquareMarker"), horizontalPlane(size, size, 0.0f),
                            {p.text("materialName", "Material"), glm::vec4(1.0f), 0.0f, 0.9f});
});

// The marker's opacity: a bright rounded frame and a faint fill.
const RegisterTexture chessSquareMarkerOpacity("chessSquareMarkerOpacity", [](Canvas& c) {
    cairo_t* cr = c.cr;
    const double w = c.width, inset = w * 0.08, radius = w * 0.12;
    setColor(cr, {0, 0, 0, 1});
    cairo_paint(cr);
    auto rounded = [&](double x, double y, double size, double r) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + size - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + size - r, y + size - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + size - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    const double fill = c.params.number("fill", 0.3);
    setColor(cr, {fill, fill, fill, 1});
    rounded(inset, inset, w - 2 * inset, radius);
    cairo_fill(cr);
    setColor(cr, {0.95, 0.95, 0.95, 1});
    cairo_set_line_width(cr, w * 0.07);
    rounded(inset, inset, w - 2 * inset, radius);
    cairo_stroke(cr);
});

} // namespace

} // namespace tools::assetforge
