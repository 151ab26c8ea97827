// Stand-in textures of the shared catalogues, drawn with Cairo.
#include "tools/assetforge/Generators.hpp"

#include <algorithm>
#include <cmath>

namespace tools::assetforge {

namespace {

using glm::dvec4;

dvec4 mix(const dvec4& a, const dvec4& b, double t) {
    return a + (b - a) * t;
}

void fill(Canvas& c, const dvec4& color) {
    cairo_set_operator(c.cr, CAIRO_OPERATOR_SOURCE);
    setColor(c.cr, color);
    cairo_paint(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_OVER);
}

// Writes pixels directly: `shade(x, y)` in texture units 0..1 gives an unpremultiplied colour.
template <typename F> void shadePixels(Canvas& c, F shade) {
    cairo_surface_t* surface = cairo_get_target(c.cr);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            dvec4 v = glm::clamp(shade((x + 0.5) / c.width, (y + 0.5) / c.height), 0.0, 1.0);
            auto* p = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
            const auto channel = [&](double value) {
                return static_cast<std::uint32_t>(std::lround(value * v.a * 255.0));
            };
            *p = (static_cast<std::uint32_t>(std::lround(v.a * 255.0)) << 24) | (channel(v.r) << 16) |
                 (channel(v.g) << 8) | channel(v.b);
        }
    cairo_surface_mark_dirty(surface);
}

// Smooth value noise on a periodic lattice, for wood grain and surface roughness.
struct ValueNoise {
    std::vector<double> lattice;
    int size;
    ValueNoise(Rng& rng, int n) : lattice(static_cast<std::size_t>(n * n)), size(n) {
        for (auto& v : lattice)
            v = rng.uniform();
    }
    double at(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const double tx = x - fx, ty = y - fy;
        const auto wrap = [&](double v) {
            return ((static_cast<int>(v) % size) + size) % size;
        };
        const int x0 = wrap(fx), y0 = wrap(fy), x1 = (x0 + 1) % size, y1 = (y0 + 1) % size;
        const auto v = [&](int i, int j) {
            return lattice[static_cast<std::size_t>(j * size + i)];
        };
        const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        return (v(x0, y0) * (1 - sx) + v(x1, y0) * sx) * (1 - sy) +
               (v(x0, y1) * (1 - sx) + v(x1, y1) * sx) * sy;
    }
    double fractal(double x, double y, int octaves) const {
        double sum = 0, amplitude = 0.5, total = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += amplitude * at(x, y);
            total += amplitude;
            x *= 2;
            y *= 2;
            amplitude *= 0.5;
        }
        return sum / total;
    }
};

// Wood: long grain along u with rings bent by noise; returns 0..1 (dark late wood to light).
double woodGrain(const ValueNoise& n, double u, double v, double planks) {
    const double plank = std::floor(v * planks);
    const double offset = plank * 3.7;
    const double warp = n.fractal(u * 3 + offset, v * 20, 4);
    const double rings =
        std::sin((v * planks * 9 + warp * 6 + n.at(u * 1.5 + offset, plank) * 3) * 3.14159 * 2);
    const double fine = n.fractal(u * 60 + offset, v * 300, 2);
    const double seam = std::abs(std::fmod(v * planks, 1.0) - 0.5) > 0.488 ? 0.6 : 0.0;
    // Every plank has a tone of its own, as boards cut from different trees do.
    const double tone = (n.at(plank * 5.3 + 0.5, 1.7) - 0.5) * 0.35;
    return std::clamp(0.5 + tone + 0.25 * rings * rings - 0.5 * seam + 0.2 * (fine - 0.5), 0.0, 1.0);
}

const RegisterTexture solid("solid", [](Canvas& c) { fill(c, c.params.color("color", {0.5, 0.5, 0.5, 1})); });

// A tangent-space normal map of a flat surface.
const RegisterTexture flatNormal("flatNormal", [](Canvas& c) { fill(c, {0.5, 0.5, 1.0, 1.0}); });

// A grey level with a little noise (roughness, metalness, occlusion maps).
const RegisterTexture noise("noise", [](Canvas& c) {
    ValueNoise n(c.rng, 16);
    const double level = c.params.number("level", 0.5), amount = c.params.number("amount", 0.08);
    shadePixels(c, [&](double x, double y) {
        const double g = level + amount * (n.fractal(x * 16, y * 16, 3) - 0.5) * 2;
        return dvec4(g, g, g, 1);
    });
});

const RegisterTexture wood("wood", [](Canvas& c) {
    ValueNoise n(c.rng, 64);
    const dvec4 dark = c.params.color("dark", {0.36, 0.20, 0.10, 1}),
                light = c.params.color("light", {0.70, 0.47, 0.28, 1});
    const double planks = c.params.number("planks", 6);
    shadePixels(c, [&](double u, double v) { return mix(dark, light, woodGrain(n, u, v, planks)); });
});

const RegisterTexture woodRoughness("woodRoughness", [](Canvas& c) {
    ValueNoise n(c.rng, 64);
    const double planks = c.params.number("planks", 6);
    shadePixels(c, [&](double u, double v) {
        const double g = 0.62 - 0.18 * woodGrain(n, u, v, planks);
        return dvec4(g, g, g, 1);
    });
});

// The grain as gentle bumps: a normal map from the grain's slope across the planks.
const RegisterTexture woodNormal("woodNormal", [](Canvas& c) {
    ValueNoise n(c.rng, 64);
    const double planks = c.params.number("planks", 6), strength = c.params.number("strength", 1.5);
    const double du = 1.0 / c.width, dv = 1.0 / c.height;
    shadePixels(c, [&](double u, double v) {
        const double h = woodGrain(n, u, v, planks);
        const double sx = (woodGrain(n, u + du, v, planks) - h) * strength;
        const double sy = (woodGrain(n, u, v + dv, planks) - h) * strength;
        const glm::dvec3 normal = glm::normalize(glm::dvec3(-sx, sy, 1.0));
        return dvec4(normal * 0.5 + 0.5, 1.0);
    });
});

// A soft radial shadow: opaque in the middle, fading to nothing at the rim (an opacity map).
const RegisterTexture aoFalloff("aoFalloff", [](Canvas& c) {
    const double inner = c.params.number("inner", 0.12), strength = c.params.number("strength", 0.85);
    shadePixels(c, [&](double x, double y) {
        const double d = std::hypot(x - 0.5, y - 0.5) / 0.5;
        const double t = std::clamp((d - inner * 2) / (1 - inner * 2), 0.0, 1.0);
        const double g = strength * (1 - t * t * (3 - 2 * t));
        return dvec4(g, g, g, 1);
    });
});

// The body of a button: a vertical gradient with a light top edge on the left 72 %; the right
// strip is the colour of the raised icon.
const RegisterTexture buttonColor("buttonColor", [](Canvas& c) {
    const dvec4 top = c.params.color("top", {0.4, 0.7, 0.7, 1}),
                bottom = c.params.color("bottom", {0.2, 0.5, 0.5, 1});
    const dvec4 icon = c.params.color("icon", {1, 1, 0.97, 1});
    shadePixels(c, [&](double x, double y) {
        if (x >= 0.75)
            return icon;
        dvec4 v = mix(top, bottom, y);
        if (y < 0.12)
            v = mix(v, dvec4(1.0), 0.25 * (1 - y / 0.12));
        return v;
    });
});

// Emission of a hovered or pressed look: a glow that is strongest at the rim of the face.
const RegisterTexture rimGlow("rimGlow", [](Canvas& c) {
    const dvec4 glow = c.params.color("color", {0.35, 0.3, 0.2, 1});
    const double centre = c.params.number("centre", 0.15);
    shadePixels(c, [&](double x, double y) {
        if (x >= 0.75)
            return glow;
        const double ex = std::min(x, 0.72 - x) / 0.36, ey = std::min(y, 1 - y) / 0.5;
        const double edge = 1 - std::clamp(std::min(ex, ey) * 1.6, 0.0, 1.0);
        return dvec4(glm::dvec3(glow) * (centre + (1 - centre) * edge), 1.0);
    });
});

// A round face: coloured disc with a light rim and a simple figure (a person or a robot).
const RegisterTexture face("face", [](Canvas& c) {
    const double w = c.width, h = c.height;
    const dvec4 bg = c.params.color("color", {0.3, 0.5, 0.8, 1});
    const dvec4 figure = c.params.color("figure", {1, 1, 0.97, 1});
    const std::string kind = c.params.text("figureKind", "person");
    fill(c, dvec4(glm::dvec3(bg) * 0.8, 1));
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w * 0.45, h * 0.38, w * 0.05, w * 0.5, h * 0.5, w * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0, std::min(1.0, bg.r * 1.2 + 0.08),
                                      std::min(1.0, bg.g * 1.2 + 0.08), std::min(1.0, bg.b * 1.2 + 0.08), 1);
    cairo_pattern_add_color_stop_rgba(g, 1, bg.r * 0.75, bg.g * 0.75, bg.b * 0.75, 1);
    cairo_set_source(c.cr, g);
    cairo_paint(c.cr);
    cairo_pattern_destroy(g);
    setColor(c.cr, figure);
    if (kind == "robot") {
        roundedRectangle(c.cr, w * 0.28, h * 0.26, w * 0.44, h * 0.36, w * 0.08);
        cairo_fill(c.cr);
        cairo_rectangle(c.cr, w * 0.485, h * 0.14, w * 0.03, h * 0.12);
        cairo_fill(c.cr);
        cairo_arc(c.cr, w * 0.5, h * 0.13, w * 0.04, 0, 2 * M_PI);
        cairo_fill(c.cr);
        roundedRectangle(c.cr, w * 0.22, h * 0.66, w * 0.56, h * 0.3, w * 0.1);
        cairo_fill(c.cr);
        setColor(c.cr, bg * 0.7 + dvec4(0, 0, 0, 0.3));
        for (double ex : {0.4, 0.6}) {
            cairo_arc(c.cr, w * ex, h * 0.42, w * 0.055, 0, 2 * M_PI);
            cairo_fill(c.cr);
        }
    } else {
        cairo_arc(c.cr, w * 0.5, h * 0.38, w * 0.17, 0, 2 * M_PI);
        cairo_fill(c.cr);
        cairo_save(c.cr);
        cairo_translate(c.cr, w * 0.5, h * 0.92);
        cairo_scale(c.cr, w * 0.33, h * 0.3);
        cairo_arc(c.cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_restore(c.cr);
        cairo_fill(c.cr);
    }
});

// A white arrow on transparency, pointing `direction` (up, left, right).
const RegisterTexture arrow("arrow", [](Canvas& c) {
    fill(c, {0, 0, 0, 0});
    const double w = c.width, h = c.height;
    cairo_translate(c.cr, w / 2, h / 2);
    const std::string direction = c.params.text("direction", "up");
    cairo_rotate(c.cr, direction == "left" ? -M_PI / 2 : direction == "right" ? M_PI / 2 : 0);
    setColor(c.cr, c.params.color("color", {1, 1, 0.97, 1}));
    cairo_move_to(c.cr, 0, -h * 0.38);
    cairo_line_to(c.cr, w * 0.32, -h * 0.02);
    cairo_line_to(c.cr, w * 0.11, -h * 0.02);
    cairo_line_to(c.cr, w * 0.11, h * 0.38);
    cairo_line_to(c.cr, -w * 0.11, h * 0.38);
    cairo_line_to(c.cr, -w * 0.11, -h * 0.02);
    cairo_line_to(c.cr, -w * 0.32, -h * 0.02);
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
});

// A rounded square filled with a colour and a soft edge (feedback plates, opacity shapes).
const RegisterTexture roundedSquare("roundedSquare", [](Canvas& c) {
    const dvec4 color = c.params.color("color", {1, 1, 1, 1}),
                background = c.params.color("background", {0, 0, 0, 1});
    const double inset = c.params.number("inset", 0.08), radius = c.params.number("radius", 0.18),
                 soft = c.params.number("soft", 0.06);
    shadePixels(c, [&](double x, double y) {
        // Distance to a rounded square (negative inside), in texture units.
        const double hx = 0.5 - inset - radius, hy = hx;
        const double qx = std::abs(x - 0.5) - hx, qy = std::abs(y - 0.5) - hy;
        const double outside =
            std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
        const double t = std::clamp(0.5 - outside / std::max(soft, 1e-4), 0.0, 1.0);
        return mix(background, color, t);
    });
});

// A ring (a frame or rim): colour on a band between two radii, a background elsewhere.
const RegisterTexture band("band", [](Canvas& c) {
    const dvec4 color = c.params.color("color", {0.9, 0.75, 0.3, 1}),
                background = c.params.color("background", {0, 0, 0, 0});
    const double inner = c.params.number("inner", 0.38), outer = c.params.number("outer", 0.48);
    shadePixels(c, [&](double x, double y) {
        const double d = std::hypot(x - 0.5, y - 0.5);
        const double t = std::clamp((d - inner) * 200, 0.0, 1.0) * std::clamp((outer - d) * 200, 0.0, 1.0);
        return mix(background, mix(color, color * 0.8 + dvec4(0, 0, 0, 0.2), (d - inner) / (outer - inner)),
                   t);
    });
});

// Linear gradient from `from` to `to` along u (horizontal) or v.
const RegisterTexture gradient("gradient", [](Canvas& c) {
    const dvec4 from = c.params.color("from", {0, 0, 0, 1}), to = c.params.color("to", {1, 1, 1, 1});
    const bool horizontal = c.params.text("axis", "v") == "u";
    shadePixels(c, [&](double x, double y) { return mix(from, to, horizontal ? x : y); });
});

// Opacity of a line that fades in and out at its two ends (along v).
const RegisterTexture fadeEnds("fadeEnds", [](Canvas& c) {
    const double fade = c.params.number("fade", 0.15);
    shadePixels(c, [&](double x, double y) {
        const double t =
            std::clamp(std::min(y, 1 - y) / fade, 0.0, 1.0) * std::clamp(std::min(x, 1 - x) / 0.2, 0.0, 1.0);
        return dvec4(t, t, t, 1);
    });
});

// Four quarters in four colours around the centre (the score wedge's seats).
const RegisterTexture quarters("quarters", [](Canvas& c) {
    const std::vector<std::string> keys = {"first", "second", "third", "fourth"};
    std::vector<dvec4> colors;
    for (const auto& k : keys)
        colors.push_back(c.params.color(k.c_str(), {0.5, 0.5, 0.5, 1}));
    shadePixels(c, [&](double x, double y) {
        const double a = std::atan2(0.5 - y, x - 0.5);
        const int quarter = static_cast<int>(std::floor((a + M_PI) / (M_PI / 2))) % 4;
        const double d = std::hypot(x - 0.5, y - 0.5);
        return d > 0.47 ? dvec4(0.95, 0.92, 0.85, 1) : colors[static_cast<std::size_t>(quarter)];
    });
});

// Distance to the centre in the square (max) norm: 0 black at the centre, white at the edges.
const RegisterTexture squareSDF("squareSDF", [](Canvas& c) {
    shadePixels(c, [&](double x, double y) {
        const double d = std::max(std::abs(x - 0.5), std::abs(y - 0.5)) * 2;
        return dvec4(d, d, d, 1);
    });
});

// The library around the table as an equirectangular picture: a warm ceiling, bookshelves
// round the horizon under a soft glow, and a dark wooden floor. Blurred, so it reads as
// a calm, out-of-focus room.
const RegisterTexture library("library", [](Canvas& c) {
    ValueNoise n(c.rng, 32);
    const dvec4 ceiling = c.params.color("ceiling", {0.24, 0.17, 0.12, 1});
    const dvec4 glow = c.params.color("glow", {0.98, 0.82, 0.58, 1});
    const dvec4 floor = c.params.color("floor", {0.17, 0.10, 0.06, 1});
    const double books = c.params.number("books", 150);
    const double shade = c.params.number("brightness", 1.0);
    const dvec4 spines[6] = {{0.45, 0.14, 0.10, 1}, {0.16, 0.27, 0.22, 1}, {0.50, 0.36, 0.16, 1},
                             {0.20, 0.22, 0.36, 1}, {0.55, 0.45, 0.30, 1}, {0.33, 0.16, 0.20, 1}};
    // Ceiling above `top`, shelves down to `bottom` (where the room's floor meets the wall), floor below.
    const double top = c.params.number("shelfTop", 0.30), bottom = c.params.number("shelfBottom", 0.62);
    shadePixels(c, [&](double u, double v) {
        dvec4 color;
        if (v < top) {
            color = mix(ceiling * 0.7, ceiling, v / top);
        } else if (v < bottom) {
            // Shelves: rows of spines between dark boards, lit from above.
            const double row = (v - top) / (bottom - top) * c.params.number("rows", 4);
            const double inRow = row - std::floor(row);
            const int book = static_cast<int>(u * books + std::floor(row) * 17);
            const double pick = n.at(book * 0.71, std::floor(row) * 3.1);
            // Old leather and cloth: each spine's colour is muted towards a warm brown.
            dvec4 spine = mix(spines[static_cast<int>(pick * 6) % 6], dvec4(0.36, 0.24, 0.15, 1), 0.35) *
                          (0.7 + 0.45 * n.at(book * 1.3, 9.0));
            const double height = 0.55 + 0.35 * n.at(book * 2.1, std::floor(row));
            color = inRow < 0.12 ? dvec4(0.22, 0.13, 0.07, 1)
                                 : (inRow > 1 - height ? spine : dvec4(0.12, 0.07, 0.04, 1));
        } else {
            // The floor, as the dome lays it flat: distance from the middle of the room in metres.
            const double r = c.params.number("room", 8.0) * std::sin(M_PI * v);
            const double rug = c.params.number("rug", 0.0);
            color = floor * (0.92 + 0.08 * std::cos(r * 14));
            if (r < rug) {
                const dvec4 red(0.42, 0.11, 0.09, 1), gold(0.72, 0.52, 0.22, 1);
                const bool border = r > rug * 0.86 && r < rug * 0.92;
                color = border ? gold : red * (0.88 + 0.12 * std::cos(r * 9));
            }
            // Softly darker under the table.
            color *= 0.55 + 0.45 * std::clamp((r - 0.4) / 1.2, 0.0, 1.0);
            color.a = 1;
        }
        // A warm glow of lamps along the horizon, brightest towards one side of the room.
        const double lamp =
            std::exp(-std::pow((v - 0.34) / 0.16, 2)) * (0.55 + 0.45 * std::cos((u - 0.25) * 2 * M_PI));
        color = mix(color, glow, 0.45 * lamp);
        color = glm::dvec4(glm::dvec3(color) * shade, 1.0);
        return color;
    });
    // Soften by drawing the picture back onto itself, shifted, a few times.
    cairo_surface_t* surface = cairo_get_target(c.cr);
    const int blur = c.params.integer("blur", 3);
    for (int pass = 0; pass < blur; ++pass) {
        cairo_surface_t* copy =
            cairo_surface_create_similar_image(surface, CAIRO_FORMAT_ARGB32, c.width, c.height);
        cairo_t* cc = cairo_create(copy);
        cairo_set_source_surface(cc, surface, 0, 0);
        cairo_paint(cc);
        cairo_destroy(cc);
        const double r = 1.5 * (pass + 1);
        for (auto [dx, dy] : {std::pair{r, 0.0}, {-r, 0.0}, {0.0, r}, {0.0, -r}}) {
            cairo_set_source_surface(c.cr, copy, dx, dy);
            cairo_pattern_set_extend(cairo_get_source(c.cr), CAIRO_EXTEND_REPEAT);
            cairo_paint_with_alpha(c.cr, 0.2);
        }
        cairo_surface_destroy(copy);
    }
});

} // namespace

} // namespace tools::assetforge
