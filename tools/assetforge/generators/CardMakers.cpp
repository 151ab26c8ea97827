// Stand-ins of the playing-card catalogue: one thin card mesh per card whose face maps to that
// card's cell of a deck atlas, the atlas of every deck theme (52 faces and a back), and the flat
// card-shaped trays and drop hints.
//
// Atlas layout, shared by the meshes and the textures: 13 columns (2 ... 10, jack, queen, king,
// ace) by 5 rows (clubs, diamonds, hearts, spades, then the back in column 0). A card's face is
// its +y side; its top edge (where the index reads upright) lies towards -z.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tools::assetforge {

namespace {

constexpr int columns = 13;
constexpr int rows = 5;
// The card inside its cell, as a fraction of the cell: mipmaps then blend card with card.
constexpr double cellInset = 0.02;

const std::array<std::string, 4> suitWords = {"Club", "Diamond", "Heart", "Spade"};
const std::array<std::string, 13> rankWords = {"2", "3",  "4",    "5",     "6",    "7",  "8",
                                               "9", "10", "Jack", "Queen", "King", "Ace"};
const std::array<std::string, 13> rankLabels = {"2", "3",  "4", "5", "6", "7", "8",
                                                "9", "10", "J", "Q", "K", "A"};

int indexOf(const std::string& word, const auto& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == word)
            return static_cast<int>(i);
    }
    throw std::runtime_error("unknown card word " + word);
}

// The UV rectangle (u0, v0, u1, v1) of a cell's card.
glm::vec4 cellRect(int column, int row) {
    const double u0 = (column + cellInset) / columns, u1 = (column + 1 - cellInset) / columns;
    const double v0 = (row + cellInset) / rows, v1 = (row + 1 - cellInset) / rows;
    return {static_cast<float>(u0), static_cast<float>(v0), static_cast<float>(u1), static_cast<float>(v1)};
}

void addQuad(Geometry& g, std::array<glm::vec3, 4> corners, glm::vec3 normal, std::array<glm::vec2, 4> uvs) {
    const auto base = static_cast<std::uint32_t>(g.positions.size());
    for (int i = 0; i < 4; ++i) {
        g.positions.push_back(corners[static_cast<std::size_t>(i)]);
        g.normals.push_back(normal);
        g.uvs.push_back(uvs[static_cast<std::size_t>(i)]);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        g.indices.push_back(base + i);
}

// A card: its face (+y) maps to the face cell, its back (-y) to the back cell seen from below
// (so that a card turned over about its length shows the back upright), its edges to the
// back cell's white border.
Geometry cardGeometry(float width, float thickness, float length, glm::vec4 face, glm::vec4 back) {
    const float x = width / 2, y = thickness / 2, z = length / 2;
    Geometry g;
    addQuad(g, {{{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}}}, {0, 1, 0},
            {{{face.x, face.y}, {face.x, face.w}, {face.z, face.w}, {face.z, face.y}}});
    addQuad(g, {{{x, -y, -z}, {x, -y, z}, {-x, -y, z}, {-x, -y, -z}}}, {0, -1, 0},
            {{{back.x, back.y}, {back.x, back.w}, {back.z, back.w}, {back.z, back.y}}});
    const glm::vec2 edge{back.x + 0.002f, back.y + 0.002f};
    const std::array<glm::vec2, 4> edges = {edge, edge, edge, edge};
    addQuad(g, {{{-x, y, z}, {-x, -y, z}, {x, -y, z}, {x, y, z}}}, {0, 0, 1}, edges);
    addQuad(g, {{{x, y, -z}, {x, -y, -z}, {-x, -y, -z}, {-x, y, -z}}}, {0, 0, -1}, edges);
    addQuad(g, {{{x, y, z}, {x, -y, z}, {x, -y, -z}, {x, y, -z}}}, {1, 0, 0}, edges);
    addQuad(g, {{{-x, y, -z}, {-x, -y, -z}, {-x, -y, z}, {-x, y, z}}}, {-1, 0, 0}, edges);
    return g;
}

const RegisterMesh playingCard("playingCard", [](const Params& p) {
    const int column = indexOf(p.text("rank", "Ace"), rankWords);
    const int row = indexOf(p.text("suit", "Spade"), suitWords);
    Geometry g = cardGeometry(floatParam(p, "width", 0.0571), floatParam(p, "thickness", 0.00025),
                              floatParam(p, "length", 0.0889), cellRect(column, row), cellRect(0, 4));
    return GlbScene::single(p.text("node", "Card"), std::move(g),
                            {p.text("materialName", "Material"), glm::vec4(1.0f), 0.0f, 0.55f});
});

// A flat card-shaped plate a little larger than a card, just above the table: trays, drop hints.
const RegisterMesh cardPlate("cardPlate", [](const Params& p) {
    const float scale = floatParam(p, "scale", 1.08);
    Geometry g = horizontalPlane(floatParam(p, "width", 0.0571) * scale,
                                 floatParam(p, "length", 0.0889) * scale, floatParam(p, "y", 0.0004));
    const auto c = p.color("color", {1, 1, 1, 1});
    return GlbScene::single(p.text("node", "Plate"), std::move(g),
                            {p.text("materialName", "Material"), glm::vec4(c), 0.0f, 0.8f});
});

// MARK: - Faces

// How a deck theme draws.
struct DeckStyle {
    glm::dvec4 paper{1, 1, 1, 1};
    glm::dvec4 red{0.80, 0.07, 0.13, 1};
    glm::dvec4 black{0.08, 0.08, 0.10, 1};
    glm::dvec4 backColor{0.10, 0.22, 0.55, 1};
    glm::dvec4 backLine{0.85, 0.88, 0.95, 1};
    glm::dvec4 courtBand{0.95, 0.80, 0.25, 1};
    // The corner index's height as a fraction of the card's height.
    double indexSize = 0.17;
    // Whether number cards show their pips (or one large symbol).
    bool pips = true;
    // Whether the index is repeated, turned, in the bottom-right corner.
    bool twoIndices = true;
    double borderWidth = 0.0;
};

DeckStyle styleOf(const std::string& theme) {
    DeckStyle s;
    if (theme == "classic") {
        s.paper = {0.98, 0.96, 0.90, 1};
        s.backColor = {0.55, 0.08, 0.10, 1};
        s.indexSize = 0.15;
    } else if (theme == "simple") {
        s.pips = false;
        s.twoIndices = false;
        s.backColor = {0.20, 0.45, 0.35, 1};
        s.indexSize = 0.17;
    } else if (theme == "artsy") {
        s.paper = {0.97, 0.95, 0.99, 1};
        s.red = {0.85, 0.25, 0.45, 1};
        s.black = {0.20, 0.15, 0.40, 1};
        s.backColor = {0.45, 0.25, 0.60, 1};
        s.courtBand = {0.60, 0.85, 0.80, 1};
        s.borderWidth = 0.025;
    } else if (theme == "classicSimple") {
        s.backColor = {0.12, 0.12, 0.14, 1};
        s.indexSize = 0.19;
    } else if (theme == "thickBold") {
        s.indexSize = 0.24;
        s.pips = false;
        s.twoIndices = false;
        s.backColor = {0.09, 0.30, 0.62, 1};
    }
    return s;
}

// A suit symbol of height `size` centred on (cx, cy), as a path.
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size) {
    const double h = size / 2;
    switch (suit) {
    case 1: // diamond
        cairo_move_to(cr, cx, cy - h);
        cairo_curve_to(cr, cx + h * 0.35, cy - h * 0.45, cx + h * 0.55, cy - h * 0.2, cx + h * 0.78, cy);
        cairo_curve_to(cr, cx + h * 0.55, cy + h * 0.2, cx + h * 0.35, cy + h * 0.45, cx, cy + h);
        cairo_curve_to(cr, cx - h * 0.35, cy + h * 0.45, cx - h * 0.55, cy + h * 0.2, cx - h * 0.78, cy);
        cairo_curve_to(cr, cx - h * 0.55, cy - h * 0.2, cx - h * 0.35, cy - h * 0.45, cx, cy - h);
        break;
    case 2: // heart
        cairo_move_to(cr, cx, cy + h);
        cairo_curve_to(cr, cx - h * 0.5, cy + h * 0.45, cx - h * 1.0, cy + h * 0.05, cx - h * 0.95,
                       cy - h * 0.4);
        cairo_curve_to(cr, cx - h * 0.9, cy - h * 1.0, cx - h * 0.15, cy - h * 1.05, cx, cy - h * 0.5);
        cairo_curve_to(cr, cx + h * 0.15, cy - h * 1.05, cx + h * 0.9, cy - h * 1.0, cx + h * 0.95,
                       cy - h * 0.4);
        cairo_curve_to(cr, cx + h * 1.0, cy + h * 0.05, cx + h * 0.5, cy + h * 0.45, cx, cy + h);
        break;
    case 3: // spade: a heart upside down on a stem
        cairo_move_to(cr, cx, cy - h);
        cairo_curve_to(cr, cx - h * 0.5, cy - h * 0.5, cx - h * 1.0, cy - h * 0.15, cx - h * 0.92,
                       cy + h * 0.3);
        cairo_curve_to(cr, cx - h * 0.85, cy + h * 0.75, cx - h * 0.2, cy + h * 0.8, cx - h * 0.06,
                       cy + h * 0.4);
        cairo_line_to(cr, cx - h * 0.35, cy + h);
        cairo_line_to(cr, cx + h * 0.35, cy + h);
        cairo_line_to(cr, cx + h * 0.06, cy + h * 0.4);
        cairo_curve_to(cr, cx + h * 0.2, cy + h * 0.8, cx + h * 0.85, cy + h * 0.75, cx + h * 0.92,
                       cy + h * 0.3);
        cairo_curve_to(cr, cx + h * 1.0, cy - h * 0.15, cx + h * 0.5, cy - h * 0.5, cx, cy - h);
        break;
    default: // club: three leaves on a stem, each filled on its own (see drawSuit)
        cairo_move_to(cr, cx - h * 0.1, cy);
        cairo_line_to(cr, cx - h * 0.38, cy + h);
        cairo_line_to(cr, cx + h * 0.38, cy + h);
        cairo_line_to(cr, cx + h * 0.1, cy);
        break;
    }
    cairo_close_path(cr);
}

void drawSuit(cairo_t* cr, int suit, double cx, double cy, double size, bool upsideDown = false) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (upsideDown)
        cairo_rotate(cr, M_PI);
    suitPath(cr, suit, 0, 0, size);
    cairo_fill(cr);
    if (suit == 0) {
        // Overlapping leaves filled as one path would cancel where they wind against each other.
        const double h = size / 2;
        for (const auto& [x, y] : {std::pair{0.0, -0.48}, std::pair{-0.5, 0.12}, std::pair{0.5, 0.12}}) {
            cairo_arc(cr, x * h, y * h, h * 0.44, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Text whose ink is `height` tall, centred horizontally on cx, its top at `top`; labels wider
// than one broad letter ("10") are narrowed to that width.
void drawCentredText(cairo_t* cr, const std::string& text, double cx, double top, double height) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_set_font_size(cr, 100 * height / std::max(e.height, 1.0));
    cairo_text_extents(cr, text.c_str(), &e);
    const double maxWidth = height * 1.0;
    const double squeeze = e.width > maxWidth ? maxWidth / e.width : 1.0;
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, squeeze, 1.0);
    cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// The corner index: the rank above its suit, in the top-left corner and turned in the
// bottom-right one.
void drawIndex(cairo_t* cr, const DeckStyle& s, int rank, int suit, double w, double h) {
    const double size = s.indexSize * h, cx = size * 0.52 + w * 0.03;
    for (bool turned : {false, true}) {
        if (turned && !s.twoIndices)
            break;
        cairo_save(cr);
        if (turned) {
            cairo_translate(cr, w, h);
            cairo_rotate(cr, M_PI);
        }
        drawCentredText(cr, rankLabels[static_cast<std::size_t>(rank)], cx, h * 0.035, size * 0.62);
        drawSuit(cr, suit, cx, h * 0.035 + size * 0.62 + size * 0.32, size * 0.5);
        cairo_restore(cr);
    }
}

// Pip positions of number cards, in a 3 x 7 grid (column 0 ... 2, row 0 ... 6).
const std::array<std::vector<std::pair<int, int>>, 9> pipLayouts = {{
    {{1, 0}, {1, 6}},
    {{1, 0}, {1, 3}, {1, 6}},
    {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {1, 5}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
}};

void drawCentre(cairo_t* cr, const DeckStyle& s, int rank, int suit, double w, double h,
                const glm::dvec4& ink) {
    // The field clear of the indices: between the two index columns, or below and right of the
    // one index.
    const double indexColumn = s.indexSize * h * 1.04 + w * 0.05;
    const double left = s.twoIndices ? indexColumn : w * 0.30;
    const double right = s.twoIndices ? w - indexColumn : w * 0.94;
    const double top = s.twoIndices ? h * 0.06 : h * (0.05 + s.indexSize * 1.15);
    const double bottom = h * 0.94;
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    if (rank == 12) { // ace: one large symbol
        drawSuit(cr, suit, cx, cy, std::min(right - left, (bottom - top) * 0.7) * 0.8);
        return;
    }
    if (rank >= 9) { // court cards: a framed portrait panel
        const double pw = right - left, ph = bottom - top;
        setColor(cr, s.courtBand);
        roundedRectangle(cr, left, top, pw, ph, pw * 0.08);
        cairo_fill(cr);
        setColor(cr, s.paper);
        roundedRectangle(cr, left + pw * 0.06, top + pw * 0.06, pw * 0.88, ph - pw * 0.12, pw * 0.06);
        cairo_fill(cr);
        setColor(cr, ink);
        // A crown for king and queen, a cap for the jack.
        const double crownTop = top + ph * 0.12, crownBottom = top + ph * 0.30;
        const double cl = left + pw * 0.22, cr_ = left + pw * 0.78;
        cairo_move_to(cr, cl, crownBottom);
        if (rank == 9) {
            cairo_curve_to(cr, cl, crownTop, cr_, crownTop, cr_, crownBottom);
        } else {
            const int points = rank == 11 ? 3 : 2;
            for (int i = 0; i <= points * 2; ++i) {
                const double x = cl + (cr_ - cl) * i / (points * 2);
                cairo_line_to(cr, x, i % 2 == 0 ? crownTop : crownTop + (crownBottom - crownTop) * 0.55);
            }
            cairo_line_to(cr, cr_, crownBottom);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        drawCentredText(cr, rankLabels[static_cast<std::size_t>(rank)], cx, top + ph * 0.36,
                        std::min(ph * 0.30, pw * 0.62));
        drawSuit(cr, suit, cx, top + ph * 0.82, std::min(pw * 0.45, ph * 0.16));
        return;
    }
    if (!s.pips) {
        drawSuit(cr, suit, cx, cy, std::min(right - left, (bottom - top) * 0.7) * 0.62);
        return;
    }
    const double pip = std::min((right - left) * 0.32, (bottom - top) * 0.14);
    for (const auto& [column, row] : pipLayouts[static_cast<std::size_t>(rank)]) {
        const double x = left + pip * 0.55 + (right - left - pip * 1.1) * column / 2.0;
        const double y = top + pip * 0.55 + (bottom - top - pip * 1.1) * row / 6.0;
        drawSuit(cr, suit, x, y, pip, row > 3);
    }
}

void drawFace(cairo_t* cr, const DeckStyle& s, int rank, int suit, double w, double h) {
    setColor(cr, s.paper);
    roundedRectangle(cr, 0, 0, w, h, w * 0.07);
    cairo_fill_preserve(cr);
    // A fine grey edge keeps overlapping cards of a fanned hand apart.
    setColor(cr, {0.55, 0.55, 0.58, 1});
    cairo_set_line_width(cr, std::max(1.5, w * 0.012));
    cairo_stroke(cr);
    if (s.borderWidth > 0) {
        setColor(cr, s.backColor);
        cairo_set_line_width(cr, w * s.borderWidth);
        roundedRectangle(cr, w * 0.04, w * 0.04, w * 0.92, h - w * 0.08, w * 0.05);
        cairo_stroke(cr);
    }
    const glm::dvec4 ink = suit == 1 || suit == 2 ? s.red : s.black;
    setColor(cr, ink);
    drawIndex(cr, s, rank, suit, w, h);
    drawCentre(cr, s, rank, suit, w, h, ink);
}

// The back: a white border around a lattice in the theme's colour.
void drawBack(cairo_t* cr, const DeckStyle& s, double w, double h) {
    setColor(cr, {1, 1, 1, 1});
    roundedRectangle(cr, 0, 0, w, h, w * 0.07);
    cairo_fill(cr);
    const double border = w * 0.07;
    setColor(cr, s.backColor);
    roundedRectangle(cr, border, border, w - 2 * border, h - 2 * border, w * 0.04);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, s.backLine);
    cairo_set_line_width(cr, w * 0.018);
    const double step = w * 0.12;
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

const RegisterTexture cardFaces("cardFaces", [](Canvas& c) {
    const DeckStyle style = styleOf(c.params.text("theme", "classic"));
    cairo_t* cr = c.cr;
    setColor(cr, {1, 1, 1, 1});
    cairo_paint(cr);
    const double cellW = static_cast<double>(c.width) / columns, cellH = static_cast<double>(c.height) / rows;
    const double w = cellW * (1 - 2 * cellInset), h = cellH * (1 - 2 * cellInset);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (row == 4 && column > 0)
                continue;
            cairo_save(cr);
            cairo_translate(cr, column * cellW + cellW * cellInset, row * cellH + cellH * cellInset);
            if (row == 4) {
                drawBack(cr, style, w, h);
            } else {
                drawFace(cr, style, column, row, w, h);
            }
            cairo_restore(cr);
        }
    }
});

} // namespace

} // namespace tools::assetforge
