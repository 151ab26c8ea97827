// Sea battle ships in parts, one part per cell they cover, and the paint they share afloat
// and wrecked.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tools::assetforge {

namespace {

// Where each kind of surface takes its colour in the ship's paint: the hull and the
// superstructure, afloat in the upper half and burnt in the lower half.
constexpr glm::vec4 hullPaint{0.02f, 0.02f, 0.58f, 0.48f}, deckPaint{0.62f, 0.02f, 0.98f, 0.48f};
constexpr glm::vec4 burntHull{0.02f, 0.52f, 0.58f, 0.98f}, burntDeck{0.62f, 0.52f, 0.98f, 0.98f};

void mapInto(Geometry& g, const glm::vec4& rect) {
    for (auto& uv : g.uvs)
        uv = {rect.x + uv.x * (rect.z - rect.x), rect.y + uv.y * (rect.w - rect.y)};
}

Geometry painted(Geometry g, const glm::vec4& rect) {
    mapInto(g, rect);
    return g;
}

// Half the hull's width at a point along it, 0 at the stern to 1 at the bow: full amidships,
// a little narrower at the stern, and pointed over the last quarter.
float halfWidth(float beam, float along) {
    const float b = beam / 2;
    if (along > 0.75f)
        return b * std::max(0.0f, (1.0f - along) / 0.25f);
    if (along < 0.1f)
        return b * (0.8f + 2.0f * along);
    return b;
}

// The slice of the hull between two places along it, from the keel up to `height`, centred on
// its own middle along z (the bow towards -z).
Geometry hullSlice(float length, float beam, float height, float from, float to) {
    const float wBack = halfWidth(beam, from), wFront = halfWidth(beam, to);
    const float half = (to - from) * length / 2;
    std::vector<glm::vec2> outline{{-wBack, -half}, {wBack, -half}};
    if (wFront > 1e-5f) {
        outline.push_back({wFront, half});
        outline.push_back({-wFront, half});
    } else {
        outline.push_back({0.0f, half});
    }
    Geometry g = extrudedPolygon(outline, 0.0f, height);
    g.transform(layFlat());
    return g;
}

// A gun turret: a low housing with two barrels pointing towards the bow or the stern.
Geometry turret(float size, float deck, bool forward) {
    Geometry g = box({-size / 2, deck, -size / 2}, {size / 2, deck + size * 0.45f, size / 2});
    const float reach = forward ? -size * 1.3f : size * 1.3f;
    for (float x : {-size * 0.18f, size * 0.18f}) {
        const float z0 = forward ? -size / 2 : size / 2;
        g.append(box({x - size * 0.07f, deck + size * 0.2f, std::min(z0, z0 + reach)},
                     {x + size * 0.07f, deck + size * 0.32f, std::max(z0, z0 + reach)}));
    }
    return g;
}

// What stands on one part's deck, by kind of ship and the part's name.
Geometry superstructure(const std::string& kind, const std::string& part, float beam, float cell,
                        float deck) {
    const auto has = [&](const char* word) {
        return part.ends_with(word);
    };
    const float b = beam / 2;
    Geometry g;
    if (kind == "carrier") {
        // A flight deck a little wider than the hull over every part, the island on one side.
        g.append(box({-b * 1.15f, deck, -cell / 2}, {b * 1.15f, deck + deck * 0.18f, cell / 2}));
        if (has("Mid"))
            g.append(box({b * 0.45f, deck, -cell * 0.3f}, {b * 1.05f, deck * 2.4f, cell * 0.25f}));
    } else if (kind == "submarine") {
        if (has("Mid")) {
            g.append(box({-b * 0.35f, deck, -cell * 0.25f}, {b * 0.35f, deck * 2.1f, cell * 0.2f}));
            g.append(box({-b * 0.08f, deck * 2.1f, -cell * 0.1f}, {b * 0.08f, deck * 2.8f, -cell * 0.02f}));
        }
    } else if (has("MidBack") || (kind == "cruiser" && has("Mid")) || (kind == "destroyer" && has("Back"))) {
        // The bridge: a block with a narrower deck house on it and a funnel behind.
        g.append(box({-b * 0.6f, deck, -cell * 0.32f}, {b * 0.6f, deck * 1.8f, cell * 0.3f}));
        g.append(box({-b * 0.4f, deck * 1.8f, -cell * 0.25f}, {b * 0.4f, deck * 2.4f, cell * 0.05f}));
        g.append(box({-b * 0.22f, deck * 1.8f, cell * 0.1f}, {b * 0.22f, deck * 2.7f, cell * 0.28f}));
    } else if (has("Front") && !has("MidFront")) {
        g.append(turret(beam * 0.5f, deck, true));
    } else if (has("MidFront") || (kind == "battleship" && has("Back"))) {
        g.append(turret(beam * 0.55f, deck, !has("Back")));
    }
    return g;
}

// A ship along z, its bow towards -z, its keel on y 0, in parts: the nodes "path" (each the
// child of the one before) hold one part per name of "parts", from the stern to the bow, each a
// cell `length / parts` long and centred on its own cell. Hull and superstructure follow
// "kind" (carrier, battleship, cruiser, submarine, destroyer). A wrecked ship ("destroyed")
// sits lower, each part heeled a little and its superstructure broken off, painted burnt, and
// each part has an empty child named after it with "Loc" where its fire burns.
const RegisterMesh ship("seaBattleShip", [](const Params& p) {
    const float length = floatParam(p, "length", 0.1), beam = floatParam(p, "beam", 0.022),
                height = floatParam(p, "height", 0.009);
    const std::string kind = p.text("kind", "cruiser");
    const bool destroyed = p.json.value("destroyed", false);
    const auto parts = p.json.at("parts").get<std::vector<std::string>>();
    GlbScene scene;
    const int material =
        scene.addMaterial({p.text("materialName", "Custom_Material"), glm::vec4(1.0f), 0.3f, 0.5f});
    int parent = -1;
    for (const auto& name : p.json.at("path").get<std::vector<std::string>>())
        parent = scene.addNode(namedNode(name), parent);
    const float n = static_cast<float>(parts.size()), cell = length / n;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const float from = static_cast<float>(i) / n, to = static_cast<float>(i + 1) / n;
        const float keepHeight = destroyed ? height * 0.85f : height;
        Geometry g =
            painted(hullSlice(length, beam, keepHeight, from, to), destroyed ? burntHull : hullPaint);
        Geometry deck = superstructure(kind, parts[i], beam, cell, keepHeight);
        if (destroyed) {
            // What is left of the superstructure: squat stumps, pushed aside.
            deck.transform(glm::translate(glm::mat4(1.0f), {beam * 0.08f, -keepHeight * 0.3f, 0.0f}) *
                           glm::scale(glm::mat4(1.0f), {0.85f, 0.7f, 0.85f}));
            mapInto(deck, burntDeck);
        } else {
            mapInto(deck, deckPaint);
        }
        g.append(deck);
        GlbNode node = namedNode(parts[i]);
        node.translation = {0.0f, 0.0f, length / 2 - (static_cast<float>(i) + 0.5f) * cell};
        if (destroyed) {
            const float heel = (i % 2 == 0 ? 1.0f : -1.0f) * 7.0f;
            node.rotation = glm::angleAxis(glm::radians(heel), glm::vec3(0.0f, 0.0f, 1.0f)) *
                            glm::angleAxis(glm::radians(heel * 0.4f), glm::vec3(1.0f, 0.0f, 0.0f));
        }
        node.mesh = scene.addMesh(parts[i], {GlbPrimitive{std::move(g), material}});
        const int part = scene.addNode(node, parent);
        if (destroyed) {
            GlbNode fire = namedNode(parts[i] + "Loc");
            fire.translation = {0.0f, keepHeight, 0.0f};
            scene.addNode(fire, part);
        }
    }
    return scene;
});

// The paint of a ship: the upper half afloat (the hull's `color` with a darker boot top and
// plank seams on the left, the lighter superstructure on the right), the lower half the same
// burnt (ash grey plates under soot, with glowing embers), light enough to read on dark water
// and on the radar's sunk cells.
const RegisterTexture shipPaint("seaBattleShipPaint", [](Canvas& c) {
    const double w = c.width, h = c.height;
    const glm::dvec4 hull = c.params.color("color", {0.6, 0.63, 0.67, 1});
    const glm::dvec4 deck = c.params.color("deck", {0.82, 0.8, 0.74, 1});
    setColor(c.cr, hull);
    cairo_rectangle(c.cr, 0, 0, w * 0.6, h / 2);
    cairo_fill(c.cr);
    setColor(c.cr, hull * glm::dvec4(0.45, 0.4, 0.4, 1));
    cairo_rectangle(c.cr, 0, h * 0.38, w * 0.6, h * 0.12);
    cairo_fill(c.cr);
    cairo_set_source_rgba(c.cr, 0, 0, 0, 0.18);
    cairo_set_line_width(c.cr, std::max(1.0, w / 128));
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(c.cr, 0, h * 0.06 * i);
        cairo_line_to(c.cr, w * 0.6, h * 0.06 * i);
    }
    cairo_stroke(c.cr);
    setColor(c.cr, deck);
    cairo_rectangle(c.cr, w * 0.6, 0, w * 0.4, h / 2);
    cairo_fill(c.cr);
    cairo_set_source_rgba(c.cr, 0.15, 0.2, 0.3, 0.7);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(c.cr, w * (0.64 + 0.085 * i), h * 0.12, w * 0.05, h * 0.06);
        cairo_fill(c.cr);
    }
    // Burnt: soot over the same layout, charred patches and embers.
    setColor(c.cr, glm::dvec4(0.36, 0.35, 0.34, 1));
    cairo_rectangle(c.cr, 0, h / 2, w * 0.6, h / 2);
    cairo_fill(c.cr);
    setColor(c.cr, glm::dvec4(0.46, 0.42, 0.38, 1));
    cairo_rectangle(c.cr, w * 0.6, h / 2, w * 0.4, h / 2);
    cairo_fill(c.cr);
    for (int i = 0; i < 40; ++i) {
        const double x = c.rng.uniform() * w, y = h / 2 + c.rng.uniform() * h / 2;
        cairo_set_source_rgba(c.cr, 0.05, 0.04, 0.04, c.rng.range(0.3, 0.7));
        cairo_arc(c.cr, x, y, c.rng.range(2, 7) * w / 128, 0, 2 * std::numbers::pi);
        cairo_fill(c.cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double x = c.rng.uniform() * w, y = h / 2 + c.rng.uniform() * h / 2;
        cairo_set_source_rgba(c.cr, 1.0, c.rng.range(0.3, 0.6), 0.1, 0.9);
        cairo_arc(c.cr, x, y, c.rng.range(0.8, 2.0) * w / 128, 0, 2 * std::numbers::pi);
        cairo_fill(c.cr);
    }
});

} // namespace

} // namespace tools::assetforge
