// Stand-ins of the sea battle catalogue: the water grids (10 x 10 cells with a lettered rim),
// the bot's drawn faces (one per mood), the game box the fleet comes out of, with its opening
// clip, and the table's locators.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace tools::assetforge {

namespace {

// A pool: deep water darkening towards the rim, lighter ripples, the grid lines, and a rim
// with the column letters and row numbers. The field is `cells` square cells inside a rim of
// `rim` (a fraction of the side) on every edge; the labels' font size is `labelSize` of the rim,
// their glyphs drawn `labelStretch` times as tall as the font's (a face seen aslant reads
// shorter than it stands) in `labelColor`, in the bold of `labelFont`.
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
    cairo_select_font_face(c.cr, c.params.text("labelFont", "DejaVu Sans").c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    const double fontSize = rim * c.params.number("labelSize", 0.7);
    cairo_matrix_t font;
    cairo_matrix_init_scale(&font, fontSize, fontSize * c.params.number("labelStretch", 1.0));
    cairo_set_font_matrix(c.cr, &font);
    setColor(c.cr, c.params.color("labelColor", {0.85, 0.9, 0.95, 1}));
    for (int i = 0; i < cells; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        const std::string number = std::to_string(i + 1);
        cairo_text_extents_t e;
        cairo_text_extents(c.cr, letter.c_str(), &e);
        cairo_move_to(c.cr, rim + (i + 0.5) * cell - e.width / 2 - e.x_bearing,
                      rim / 2 - e.height / 2 - e.y_bearing);
        cairo_show_text(c.cr, letter.c_str());
        cairo_text_extents(c.cr, number.c_str(), &e);
        cairo_move_to(c.cr, rim / 2 - e.width / 2 - e.x_bearing,
                      rim + (i + 0.5) * cell - e.height / 2 - e.y_bearing);
        cairo_show_text(c.cr, number.c_str());
    }
});

// A bot's face, drawn rather than taken from a colour-emoji font: a round yellow face whose
// eyes, brows, mouth and extras show the `mood` (greet, happy, angry, sad, nervous, thinking,
// neutral, celebrate).
const RegisterTexture emoji("seaBattleEmoji", [](Canvas& c) {
    const double w = c.width, h = c.height;
    const std::string mood = c.params.text("mood", "neutral");
    cairo_t* cr = c.cr;
    const double pi = std::numbers::pi;
    const glm::dvec4 skin = mood == "angry" ? glm::dvec4(0.98, 0.55, 0.3, 1) : glm::dvec4(1.0, 0.8, 0.2, 1);
    setColor(cr, skin * glm::dvec4(0.8, 0.75, 0.6, 1));
    cairo_paint(cr);
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(w * 0.42, h * 0.38, w * 0.05, w * 0.5, h * 0.5, w * 0.5);
    cairo_pattern_add_color_stop_rgba(shade, 0, std::min(1.0, skin.r * 1.1), std::min(1.0, skin.g * 1.15),
                                      skin.b * 1.3, 1);
    cairo_pattern_add_color_stop_rgba(shade, 1, skin.r * 0.9, skin.g * 0.8, skin.b * 0.6, 1);
    cairo_set_source(cr, shade);
    cairo_arc(cr, w / 2, h / 2, w * 0.48, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    const glm::dvec4 ink{0.3, 0.18, 0.08, 1};
    setColor(cr, ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.045);
    // Eyes: closed arcs when celebrating, otherwise dots (looking up while thinking).
    for (double ex : {0.36, 0.64}) {
        if (mood == "celebrate" || mood == "greet") {
            cairo_new_sub_path(cr);
            cairo_arc(cr, w * ex, h * 0.42, w * 0.07, pi * 1.1, pi * 1.9);
            cairo_stroke(cr);
        } else {
            cairo_arc(cr, w * ex, h * (mood == "thinking" ? 0.36 : 0.4), w * 0.055, 0, 2 * pi);
            cairo_fill(cr);
        }
    }
    // Brows: angry slopes down to the nose, sad and nervous up to it, thinking raises one.
    const auto brow = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, w * x0, h * y0);
        cairo_line_to(cr, w * x1, h * y1);
        cairo_stroke(cr);
    };
    if (mood == "angry") {
        brow(0.26, 0.26, 0.44, 0.33);
        brow(0.74, 0.26, 0.56, 0.33);
    } else if (mood == "sad" || mood == "nervous") {
        brow(0.26, 0.31, 0.44, 0.25);
        brow(0.74, 0.31, 0.56, 0.25);
    } else if (mood == "thinking") {
        brow(0.56, 0.22, 0.74, 0.2);
    }
    // Mouth.
    cairo_new_path(cr);
    if (mood == "happy" || mood == "celebrate") {
        cairo_move_to(cr, w * 0.28, h * 0.6);
        cairo_curve_to(cr, w * 0.34, h * 0.86, w * 0.66, h * 0.86, w * 0.72, h * 0.6);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (mood == "greet") {
        cairo_arc(cr, w * 0.5, h * 0.56, w * 0.2, pi * 0.15, pi * 0.85);
        cairo_stroke(cr);
    } else if (mood == "angry" || mood == "sad") {
        cairo_arc(cr, w * 0.5, h * 0.82, w * 0.17, pi * 1.2, pi * 1.8);
        cairo_stroke(cr);
    } else if (mood == "nervous") {
        cairo_move_to(cr, w * 0.3, h * 0.7);
        for (int i = 1; i <= 4; ++i)
            cairo_line_to(cr, w * (0.3 + 0.1 * i), h * (i % 2 == 1 ? 0.65 : 0.7));
        cairo_stroke(cr);
    } else if (mood == "thinking") {
        brow(0.42, 0.7, 0.64, 0.66);
    } else {
        brow(0.34, 0.68, 0.66, 0.68);
    }
    // Extras: a tear, a drop of sweat, rosy cheeks, confetti.
    if (mood == "sad" || mood == "nervous") {
        cairo_set_source_rgba(cr, 0.35, 0.7, 1.0, 1);
        const double x = w * (mood == "sad" ? 0.3 : 0.8), y = h * (mood == "sad" ? 0.55 : 0.28);
        cairo_move_to(cr, x, y - h * 0.08);
        cairo_curve_to(cr, x + w * 0.06, y, x + w * 0.05, y + h * 0.06, x, y + h * 0.06);
        cairo_curve_to(cr, x - w * 0.05, y + h * 0.06, x - w * 0.06, y, x, y - h * 0.08);
        cairo_fill(cr);
    }
    if (mood == "greet" || mood == "happy") {
        cairo_set_source_rgba(cr, 1.0, 0.45, 0.4, 0.45);
        for (double ex : {0.24, 0.76}) {
            cairo_arc(cr, w * ex, h * 0.56, w * 0.07, 0, 2 * pi);
            cairo_fill(cr);
        }
    }
    if (mood == "celebrate") {
        const glm::dvec4 confetti[] = {{0.9, 0.2, 0.3, 1}, {0.2, 0.6, 0.95, 1}, {0.3, 0.8, 0.35, 1}};
        for (int i = 0; i < 9; ++i) {
            setColor(cr, confetti[i % 3]);
            const double angle = c.rng.range(0, 2 * pi), radius = c.rng.range(0.1, 0.17);
            cairo_rectangle(cr, w * (0.5 + 0.42 * std::cos(angle)) - w * radius * 0.2,
                            h * (0.5 + 0.42 * std::sin(angle)) - h * radius * 0.1, w * radius * 0.4,
                            h * radius * 0.2);
            cairo_fill(cr);
        }
    }
});

// The game box the fleet comes out of in the opening: a tray and a lid hinged along its back
// edge (-z), standing on y 0. Its clip "Open" keeps the lid shut until 40/24 s and swings it
// back over the hinge by 58/24 s: its first instant shows the box closed.
const RegisterMesh gameBox("seaBattleGameBox", [](const Params& p) {
    const float width = floatParam(p, "width", 0.09), depth = floatParam(p, "depth", 0.06),
                height = floatParam(p, "height", 0.04);
    const float lidDepth = floatParam(p, "lidDepth", 0.008), lidOverhang = 0.002f;
    GlbScene scene;
    const int root = scene.addNode(namedNode(p.text("node", "SeaBattleGameBox")));
    // Tray and lid wear the one material of the box.
    const int trayMaterial =
        scene.addMaterial({p.text("materialName", "SeaBattle_Material"), glm::vec4(1.0f), 0.0f, 0.6f});
    const int lidMaterial = trayMaterial;
    Geometry tray = box({-width / 2, 0.0f, -depth / 2}, {width / 2, height, depth / 2});
    GlbNode trayNode = namedNode(p.text("trayNode", "Box"));
    trayNode.mesh = scene.addMesh(trayNode.name, {GlbPrimitive{std::move(tray), trayMaterial}});
    scene.addNode(trayNode, root);
    // The lid's node sits on the hinge; its plate reaches forward from it over the tray.
    Geometry plate = box({-width / 2 - lidOverhang, 0.0f, 0.0f},
                         {width / 2 + lidOverhang, lidDepth, depth + 2 * lidOverhang});
    GlbNode lidNode = namedNode(p.text("lidNode", "Lid"));
    lidNode.translation = glm::vec3(0.0f, height, -depth / 2 - lidOverhang);
    lidNode.mesh = scene.addMesh(lidNode.name, {GlbPrimitive{std::move(plate), lidMaterial}});
    const int lid = scene.addNode(lidNode, root);
    GlbAnimation open{"Open", {}};
    GlbTrack swing{lid, "rotation", {0.0f, 40.0f / 24.0f, 49.0f / 24.0f, 58.0f / 24.0f}, {}};
    for (float degrees : {0.0f, 0.0f, -70.0f, -115.0f}) {
        const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
        swing.values.emplace_back(turn.x, turn.y, turn.z, turn.w);
    }
    open.tracks.push_back(std::move(swing));
    scene.animations.push_back(std::move(open));
    return scene;
});

// Named empty nodes that mark places on the table: "nodes" lists [path, x, y, z] with the
// path's parents listed before it ("Seat0Root", then "Seat0Root/BoardRoot"), optionally
// followed by a turn about y and then one about x, in degrees (a seat on the far side faces
// the other way). They hang below a root node `node`, or stand in the file's top level when
// `node` is empty. A tiny cube named "Cube" under the first node carries the file's one
// material slot; the game detaches it after loading.
const RegisterMesh locators("seaBattleLocators", [](const Params& p) {
    GlbScene scene;
    const std::string rootName = p.text("node", "SeaBattleLocators");
    const int root = rootName.empty() ? -1 : scene.addNode(namedNode(rootName));
    const int first = addLocatorNodes(scene, p.json.at("nodes"), root).first;
    const int material =
        scene.addMaterial({p.text("materialName", "SeaBattleLocatorsMaterial"), glm::vec4(1.0f), 0.0f, 0.6f});
    GlbNode cube = namedNode("Cube");
    const float half = 0.001f;
    cube.mesh =
        scene.addMesh("Cube", {GlbPrimitive{box({-half, -half, -half}, {half, half, half}), material}});
    scene.addNode(cube, first);
    return scene;
});

} // namespace

} // namespace tools::assetforge
