// Sea battle props: the missile, the radar's frame, the pools' frames, soil and covers, flat
// sheets (water, grids, ripples, effects) and their pictures.
#include "tools/assetforge/Generators.hpp"
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tools::assetforge {

namespace {

void mapInto(Geometry& g, const glm::vec4& rect) {
    for (auto& uv : g.uvs)
        uv = {rect.x + uv.x * (rect.z - rect.x), rect.y + uv.y * (rect.w - rect.y)};
}

// A round upright (its axis along y) between two heights.
Geometry upright(float radius, float from, float to) {
    Geometry g = roundedSlab(2 * radius, 2 * radius, to - from, radius, 10);
    g.transform(glm::translate(glm::mat4(1.0f), {0.0f, (from + to) / 2, 0.0f}) * layFlat());
    return g;
}

GlbScene one(const Params& p, const char* node, Geometry g) {
    return GlbScene::single(p.text("node", node), std::move(g),
                            {p.text("materialName", "Material"), glm::vec4(1.0f), 0.2f, 0.6f});
}

// A puff of an explosion or of smoke: a lumpy ball of `radius` round the origin, so that a
// puff turned any way reads as a cloud.
const RegisterMesh puff("seaBattlePuff", [](const Params& p) {
    const float radius = floatParam(p, "radius", 0.05);
    Geometry g = sphereGrid(10, 16, Facing::outwards, [radius](float polar, float azimuth) {
        const glm::vec3 dir(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                            std::sin(polar) * std::sin(azimuth));
        const float lumps = 1.0f + 0.12f * std::sin(3.0f * azimuth) * std::sin(2.0f * polar) +
                            0.08f * std::cos(5.0f * polar + azimuth);
        return SurfacePoint{dir * radius * lumps, dir};
    });
    return one(p, "Puff", std::move(g));
});

// The missile, standing along y and centred on the origin: a body `length` long and `radius`
// thick, a nose of stacked rings narrowing to its tip and four fins at its tail. The body takes
// the left half of its paint, nose and fins the right half.
const RegisterMesh missile("seaBattleMissile", [](const Params& p) {
    const float length = floatParam(p, "length", 0.045), radius = floatParam(p, "radius", 0.004);
    const float bottom = -length / 2, noseFrom = length / 2 - radius * 2.5f;
    Geometry g = upright(radius, bottom, noseFrom);
    mapInto(g, {0.02f, 0.02f, 0.48f, 0.98f});
    Geometry accents;
    const int steps = 4;
    for (int i = 0; i < steps; ++i) {
        const float t0 = static_cast<float>(i) / steps, t1 = static_cast<float>(i + 1) / steps;
        accents.append(upright(radius * (1.0f - t0 * 0.8f), noseFrom + (length / 2 - noseFrom) * t0,
                               noseFrom + (length / 2 - noseFrom) * t1));
    }
    for (int fin = 0; fin < 4; ++fin) {
        Geometry f = box({-radius * 0.15f, bottom, radius * 0.6f},
                         {radius * 0.15f, bottom + radius * 2.2f, radius * 1.9f});
        f.transform(glm::rotate(glm::mat4(1.0f), static_cast<float>(fin) * std::numbers::pi_v<float> / 2,
                                glm::vec3(0.0f, 1.0f, 0.0f)));
        accents.append(f);
    }
    mapInto(accents, {0.52f, 0.02f, 0.98f, 0.98f});
    g.append(accents);
    return one(p, "DefaultMissile", std::move(g));
});

// The radar's frame over the table's middle: two posts either side of the upright board, a
// crossbar over it and a small dish on top, `width` apart and `height` tall, standing at z.
const RegisterMesh radar("seaBattleRadar", [](const Params& p) {
    const float width = floatParam(p, "width", 0.38), height = floatParam(p, "height", 0.34),
                z = floatParam(p, "z", -0.06);
    const float post = 0.006f;
    Geometry g;
    for (float x : {-width / 2, width / 2}) {
        Geometry pole = upright(post, 0.0f, height);
        pole.transform(glm::translate(glm::mat4(1.0f), {x, 0.0f, z}));
        g.append(pole);
        g.append(box({x - post * 2, 0.0f, z - post * 2}, {x + post * 2, 0.004f, z + post * 2}));
    }
    g.append(box({-width / 2, height - 0.008f, z - post}, {width / 2, height, z + post}));
    Geometry mast = upright(0.002f, height, height + 0.03f);
    mast.transform(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, z}));
    g.append(mast);
    Geometry dish = roundedSlab(0.05f, 0.03f, 0.004f, 0.012f, 8);
    dish.transform(glm::translate(glm::mat4(1.0f), {0.0f, height + 0.035f, z}) *
                   glm::rotate(glm::mat4(1.0f), 0.3f, glm::vec3(1.0f, 0.0f, 0.0f)));
    g.append(dish);
    return one(p, "WW1Radar", std::move(g));
});

// Around each pool (centres at x 0 and the z of "pools"): a square frame of four bars `border`
// wide round an opening `opening` wide, from y `bottom` to `top`; or, with "plates", a plate
// over the whole opening instead.
const RegisterMesh poolFrames("seaBattlePoolFrames", [](const Params& p) {
    const float opening = floatParam(p, "opening", 0.34), border = floatParam(p, "border", 0.02);
    const float bottom = floatParam(p, "bottom", 0.0), top = floatParam(p, "top", 0.012);
    const bool plates = p.json.value("plates", false);
    Geometry g;
    for (double z : p.numbers("pools", {0.2, -0.2})) {
        const float c = static_cast<float>(z), h = opening / 2, o = h + border;
        if (plates) {
            g.append(box({-h, bottom, c - h}, {h, top, c + h}));
            continue;
        }
        g.append(box({-o, bottom, c - o}, {o, top, c - h}));
        g.append(box({-o, bottom, c + h}, {o, top, c + o}));
        g.append(box({-o, bottom, c - h}, {-h, top, c + h}));
        g.append(box({h, bottom, c - h}, {o, top, c + h}));
    }
    return one(p, "PoolFrames", std::move(g));
});

// A flat sheet of `width` (x) by `depth` (z) lying at height y, facing up.
const RegisterMesh sheet("seaBattleSheet", [](const Params& p) {
    return one(
        p, "Sheet",
        horizontalPlane(floatParam(p, "width", 0.1), floatParam(p, "depth", 0.1), floatParam(p, "y", 0.0)));
});

// Two colours side by side: `color` on the left half, `accent` on the right.
const RegisterTexture twoTone("seaBattleTwoTone", [](Canvas& c) {
    setColor(c.cr, c.params.color("color", {0.72, 0.74, 0.76, 1}));
    cairo_rectangle(c.cr, 0, 0, c.width / 2.0, c.height);
    cairo_fill(c.cr);
    setColor(c.cr, c.params.color("accent", {0.75, 0.15, 0.1, 1}));
    cairo_rectangle(c.cr, c.width / 2.0, 0, c.width / 2.0, c.height);
    cairo_fill(c.cr);
});

// Flames on a clear ground: tongues of yellow to red rising from the bottom edge.
const RegisterTexture fire("seaBattleFire", [](Canvas& c) {
    const double w = c.width, h = c.height;
    cairo_set_operator(c.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(c.cr, 0, 0, 0, 0);
    cairo_paint(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_OVER);
    const glm::dvec4 colours[] = {{0.85, 0.12, 0.04, 0.9}, {1.0, 0.45, 0.05, 0.9}, {1.0, 0.85, 0.3, 0.95}};
    for (int layer = 0; layer < 3; ++layer) {
        setColor(c.cr, colours[layer]);
        const double scale = 1.0 - 0.25 * layer;
        for (int i = 0; i < 5; ++i) {
            const double x = w * (0.2 + 0.15 * i + c.rng.range(-0.04, 0.04)),
                         top = h * (1.0 - scale * c.rng.range(0.55, 0.9));
            const double half = w * 0.11 * scale;
            cairo_move_to(c.cr, x - half, h * 0.95);
            cairo_curve_to(c.cr, x - half, h * 0.6, x - half * 0.2, top + h * 0.2, x, top);
            cairo_curve_to(c.cr, x + half * 0.2, top + h * 0.2, x + half, h * 0.6, x + half, h * 0.95);
            cairo_close_path(c.cr);
            cairo_fill(c.cr);
        }
    }
});

} // namespace

} // namespace tools::assetforge
