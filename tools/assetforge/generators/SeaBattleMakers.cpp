// Stand-ins of the sea battle catalogue: the water grids of the two pools (10 x 10 cells with a
// lettered rim), the hulls of the five ships (a pointed bow, a cabin and a gun turret), and the
// pegs, missile and splash rings.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

namespace tools::assetforge {

namespace {

float f(const Params& p, const char* key, double fallback) { return static_cast<float>(p.number(key, fallback)); }

// A pool: deep water darkening towards the rim, lighter ripples, the grid lines, and a rim
// with the column letters and row numbers. The field is `cells` square cells inside a rim of
// `rim` (a fraction of the side) on every edge.
const RegisterTexture grid("seaBattleGrid", [](Canvas& c) {
    const double w = c.width, h = c.height;
    const double rim = c.params.number("rim", 0.05) * w;
    const int cells = static_cast<int>(c.params.number("cells", 10));
    setColor(c.cr, c.params.color("rimColor", {0.16, 0.2, 0.25, 1}));
    cairo_paint(c.cr);
    const glm::dvec4 water = c.params.color("water", {0.1, 0.35, 0.55, 1});
    cairo_pattern_t* deep = cairo_pattern_create_radial(w / 2, h / 2, w * 0.05, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgba(deep, 0, water.r * 1.15, water.g * 1.15, water.b * 1.1, 1);
    cairo_pattern_add_color_stop_rgba(deep, 1, water.r * 0.7, water.g * 0.7, water.b * 0.75, 1);
    cairo_set_source(c.cr, deep);
    cairo_rectangle(c.cr, rim, rim, w - 2 * rim, h - 2 * rim);
    cairo_fill(c.cr);
    cairo_pattern_destroy(deep);
    // Ripples: short light arcs scattered over the water.
    for (int i = 0; i < 160; ++i) {
        const double x = rim + c.rng.uniform() * (w - 2 * rim), y = rim + c.rng.uniform() * (h - 2 * rim);
        cairo_set_source_rgba(c.cr, 1, 1, 1, c.rng.range(0.03, 0.09));
        cairo_set_line_width(c.cr, w / 400);
        cairo_arc(c.cr, x, y, c.rng.range(4, 12) * w / 512, 3.6, 5.8);
        cairo_stroke(c.cr);
    }
    const double cell = (w - 2 * rim) / cells;
    cairo_set_source_rgba(c.cr, 1, 1, 1, c.params.number("lineAlpha", 0.45));
    cairo_set_line_width(c.cr, std::max(1.0, w / 300));
    for (int i = 0; i <= cells; ++i) {
        cairo_move_to(c.cr, rim + i * cell, rim);
        cairo_line_to(c.cr, rim + i * cell, h - rim);
        cairo_move_to(c.cr, rim, rim + i * cell);
        cairo_line_to(c.cr, w - rim, rim + i * cell);
    }
    cairo_stroke(c.cr);
    // Letters along the far edge, numbers along the left edge.
    cairo_select_font_face(c.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c.cr, rim * 0.7);
    cairo_set_source_rgba(c.cr, 0.85, 0.9, 0.95, 1);
    for (int i = 0; i < cells; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        const std::string number = std::to_string(i + 1);
        cairo_text_extents_t e;
        cairo_text_extents(c.cr, letter.c_str(), &e);
        cairo_move_to(c.cr, rim + (i + 0.5) * cell - e.width / 2 - e.x_bearing, rim / 2 - e.height / 2 - e.y_bearing);
        cairo_show_text(c.cr, letter.c_str());
        cairo_text_extents(c.cr, number.c_str(), &e);
        cairo_move_to(c.cr, rim / 2 - e.width / 2 - e.x_bearing, rim + (i + 0.5) * cell - e.height / 2 - e.y_bearing);
        cairo_show_text(c.cr, number.c_str());
    }
});

// A ship along z, its centre at the origin and its keel on y 0: a hull `length` long and
// `beam` wide with a pointed bow towards -z, a cabin in the middle and a turret before it.
const RegisterMesh hull("seaBattleHull", [](const Params& p) {
    const float length = f(p, "length", 0.1), beam = f(p, "beam", 0.022), height = f(p, "height", 0.01);
    const float half = length / 2, b = beam / 2, bow = std::min(beam * 1.2f, length * 0.3f);
    // The outline in the x-y plane with y along the ship; laid flat, y runs along -z.
    Geometry g = extrudedPolygon({{-b * 0.8f, -half}, {b * 0.8f, -half}, {b, -half + b}, {b, half - bow},
                                  {0.0f, half}, {-b, half - bow}, {-b, -half + b}},
                                 0.0f, height);
    g.transform(layFlat());
    const float cabin = std::min(length * 0.25f, 0.03f);
    g.append(box({-b * 0.55f, height, -cabin / 2}, {b * 0.55f, height * 1.9f, cabin / 2}));
    if (length > 0.05f)
        g.append(box({-b * 0.35f, height, -cabin / 2 - b * 1.2f}, {b * 0.35f, height * 1.5f, -cabin / 2 - b * 0.3f}));
    const auto colour = p.color("color", {0.55, 0.58, 0.62, 1});
    return GlbScene::single(p.text("node", "Ship"), std::move(g),
                            {p.text("materialName", "Ship_Material"), glm::vec4(colour), 0.2f, 0.5f});
});

} // namespace

} // namespace tools::assetforge
