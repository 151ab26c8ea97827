/*
 * Generates the vertices, normals, UVs and triangle indices of simple solids and planes. Slabs,
 * polygons and strokes work out a counter-clockwise outline and share one extrusion routine, while
 * the inside of a sphere is a grid whose points come from a callback. The ring, the planes and the
 * box write their vertices directly. Triangles are wound counter-clockwise as seen from the side
 * their normals point to, so a change to a vertex order needs a matching change to the indices.
 * Corners with different normals or UVs get separate vertices, which keeps edges sharp and
 * textures unbroken.
 */
#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace tools::assetforge {

namespace {

constexpr float pi = 3.14159265358979f;

// Maps a point within the bounds lo to hi onto the rectangle (u0, v0, u1, v1). With bounds of -1
// to 1 and the full rectangle, (0, 1) gives t = (0.5, 1) and so UV (0.5, 0), the middle of the top
// edge.
glm::vec2 mapUV(glm::vec2 p, glm::vec2 lo, glm::vec2 hi, glm::vec4 rect) {
    // The lower limit avoids a division by zero when the shape has no extent along an axis.
    const glm::vec2 t = (p - lo) / glm::max(hi - lo, glm::vec2(1e-6f));
    // v grows downwards in images: the top of the shape is v0.
    return {rect.x + (rect.z - rect.x) * t.x, rect.w - (rect.w - rect.y) * t.y};
}

// Front cap, back cap and side walls of a closed outline (counter-clockwise, convex or star-shaped
// around its centroid), extruded from z0 to z1.
Geometry extrudeOutline(const std::vector<glm::vec2>& outline, float z0, float z1, glm::vec4 uvRect) {
    // An outline of n points gives two caps of n + 1 vertices and n walls of 4, so a square makes
    // 26 vertices and 48 indices.
    Geometry g;
    glm::vec2 lo(1e9f), hi(-1e9f), centre(0.0f);
    for (auto p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        centre += p;
    }
    // This is the average of the points, not the centroid of the area. Both caps are fans around
    // it, so it has to see every edge of the outline.
    centre /= static_cast<float>(outline.size());
    const auto n = static_cast<std::uint32_t>(outline.size());
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? z1 : z0;
        const glm::vec3 normal(0, 0, side == 0 ? 1.0f : -1.0f);
        const auto base = static_cast<std::uint32_t>(g.positions.size());
        g.positions.emplace_back(centre, z);
        g.normals.push_back(normal);
        g.uvs.push_back(mapUV(centre, lo, hi, uvRect));
        for (auto p : outline) {
            g.positions.emplace_back(p, z);
            g.normals.push_back(normal);
            g.uvs.push_back(mapUV(p, lo, hi, uvRect));
        }
        for (std::uint32_t i = 0; i < n; ++i) {
            // The modulo closes the fan: with 4 points, i = 3 joins vertex base + 4 back to base +
            // 1.
            const std::uint32_t a = base + 1 + i, b = base + 1 + (i + 1) % n;
            // Seen from behind, the outline runs clockwise, so the back cap swaps two corners to
            // face -z.
            if (side == 0)
                g.indices.insert(g.indices.end(), {base, a, b});
            else
                g.indices.insert(g.indices.end(), {base, b, a});
        }
    }
    // With no thickness there are no walls, but both caps remain and the shape can be seen from
    // either side.
    if (z1 - z0 > 1e-7f) {
        for (std::uint32_t i = 0; i < n; ++i) {
            const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
            const glm::vec2 edge = glm::normalize(b - a);
            // On a counter-clockwise outline the outside lies to the right of each edge: the
            // bottom edge, running along (1, 0), gets the normal (0, -1).
            const glm::vec3 normal(edge.y, -edge.x, 0.0f);
            const auto base = static_cast<std::uint32_t>(g.positions.size());
            for (auto [p, z] : {std::pair{a, z1}, std::pair{b, z1}, std::pair{b, z0}, std::pair{a, z0}}) {
                g.positions.emplace_back(p, z);
                g.normals.push_back(normal);
                // Front and back corners take the same UV, so the walls carry the colours of the
                // picture's rim straight along the depth.
                g.uvs.push_back(mapUV(p, lo, hi, uvRect));
            }
            g.indices.insert(g.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
    return g;
}

} // namespace

Geometry roundedSlab(float width, float height, float depth, float radius, int cornerSegments,
                     glm::vec4 uvRect) {
    // A larger radius would make the corner arcs overlap: for a slab of 2 x 1, a radius of 3 is
    // cut to 0.5.
    radius = std::min({radius, width / 2, height / 2});
    std::vector<glm::vec2> outline;
    // Counter-clockwise from the top right, so that corner c covers the angles from c to c + 1
    // quarter turns.
    const glm::vec2 centres[4] = {{width / 2 - radius, height / 2 - radius},
                                  {-width / 2 + radius, height / 2 - radius},
                                  {-width / 2 + radius, -height / 2 + radius},
                                  {width / 2 - radius, -height / 2 + radius}};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= cornerSegments; ++i) {
            // cornerSegments must be at least 1, as it divides here. With 8 segments, c = 1 and i
            // = 4 give 1.5 quarter turns, or 135 degrees, the middle of the top left corner.
            const float a =
                (static_cast<float>(c) + static_cast<float>(i) / static_cast<float>(cornerSegments)) * pi / 2;
            outline.push_back(centres[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return extrudeOutline(outline, -depth / 2, depth / 2, uvRect);
}

// z1 is the front and has to be the larger of the two, since the walls depend on z1 - z0 being
// positive.
Geometry extrudedPolygon(const std::vector<glm::vec2>& points, float z0, float z1, glm::vec4 uvRect) {
    return extrudeOutline(points, z0, z1, uvRect);
}

Geometry stroke(glm::vec2 a, glm::vec2 b, float thickness, float z0, float z1, glm::vec4 uvRect) {
    // Half the thickness is also added beyond both ends: from (0, 0) to (4, 0) with thickness 2,
    // the corners run from x = -1 to 5 and from y = -1 to 1. a and b must differ, or there is no
    // direction to normalise.
    const glm::vec2 d = glm::normalize(b - a) * (thickness / 2);
    const glm::vec2 n(-d.y, d.x);
    return extrudeOutline({a - d - n, b + d - n, b + d + n, a - d + n}, z0, z1, uvRect);
}

Geometry ring(float innerRadius, float outerRadius, float depth, int segments) {
    Geometry g;
    // The UVs lay the picture over the full outer disc, so the hole cuts out its middle. Angle 0
    // on the outer edge maps to (1, 0.5), and a quarter turn to (0.5, 0), the top.
    const auto ringVertex = [&](float r, float a, float z, glm::vec3 normal) {
        g.positions.emplace_back(r * std::cos(a), r * std::sin(a), z);
        g.normals.push_back(normal);
        g.uvs.emplace_back(0.5f + 0.5f * r / outerRadius * std::cos(a),
                           0.5f - 0.5f * r / outerRadius * std::sin(a));
    };
    // Each segment adds 16 vertices of its own, 4 for each of front, back, outer wall and inner
    // wall, so the default 48 segments make 768.
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = 2 * pi * static_cast<float>(s + 1) / static_cast<float>(segments);
        // Corners run outwards at a0 and back inwards at a1, which is counter-clockwise seen from
        // +z; `flip` reverses that for the back.
        auto quad = [&](float r0, float r1, float z0, float z1, glm::vec3 n0, glm::vec3 n1, bool flip) {
            const auto base = static_cast<std::uint32_t>(g.positions.size());
            ringVertex(r0, a0, z0, n0);
            ringVertex(r1, a0, z1, n0);
            ringVertex(r1, a1, z1, n1);
            ringVertex(r0, a1, z0, n1);
            if (flip)
                g.indices.insert(g.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
            else
                g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        };
        const glm::vec3 front(0, 0, 1), back(0, 0, -1);
        quad(innerRadius, outerRadius, 0, 0, front, front, false);
        quad(innerRadius, outerRadius, -depth, -depth, back, back, true);
        // The wall normals follow the angle at each end, so neighbouring segments agree at their
        // joint and the wall shades as round.
        const glm::vec3 out0(std::cos(a0), std::sin(a0), 0), out1(std::cos(a1), std::sin(a1), 0);
        // Outer wall from front (z 0) to back, inner wall facing the centre.
        const auto base = static_cast<std::uint32_t>(g.positions.size());
        ringVertex(outerRadius, a0, 0, out0);
        ringVertex(outerRadius, a0, -depth, out0);
        ringVertex(outerRadius, a1, -depth, out1);
        ringVertex(outerRadius, a1, 0, out1);
        g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        const auto inner = static_cast<std::uint32_t>(g.positions.size());
        ringVertex(innerRadius, a0, 0, -out0);
        ringVertex(innerRadius, a0, -depth, -out0);
        ringVertex(innerRadius, a1, -depth, -out1);
        ringVertex(innerRadius, a1, 0, -out1);
        g.indices.insert(g.indices.end(), {inner, inner + 2, inner + 1, inner, inner + 3, inner + 2});
    }
    return g;
}

Geometry horizontalPlane(float width, float depth, float y) {
    Geometry g;
    // The order is counter-clockwise seen from above, and the top of the picture (v = 0) lies
    // towards -z.
    g.positions = {{-width / 2, y, -depth / 2},
                   {-width / 2, y, depth / 2},
                   {width / 2, y, depth / 2},
                   {width / 2, y, -depth / 2}};
    g.normals.assign(4, glm::vec3(0, 1, 0));
    g.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    g.indices = {0, 1, 2, 0, 2, 3};
    return g;
}

Geometry nineSlicePlane(float width, float depth, float border, float y) {
    Geometry g;
    // The border is added outside the given size: a width of 2 with a border of 0.5 reaches from
    // -1.5 to 1.5.
    const float xs[4] = {-width / 2 - border, -width / 2, width / 2, width / 2 + border};
    const float zs[4] = {-depth / 2 - border, -depth / 2, depth / 2, depth / 2 + border};
    // The two inner lines share 0.5, so the middle cell samples a single point of the texture and
    // the side cells stretch a single line of it.
    const float uv[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            g.positions.emplace_back(xs[i], y, zs[j]);
            g.normals.emplace_back(0, 1, 0);
            g.uvs.emplace_back(uv[i], uv[j]);
        }
    for (std::uint32_t j = 0; j < 3; ++j)
        for (std::uint32_t i = 0; i < 3; ++i) {
            // Rows hold 4 vertices, so a + 4 is the neighbour towards +z and a + 1 the one towards
            // +x.
            const std::uint32_t a = j * 4 + i;
            g.indices.insert(g.indices.end(), {a, a + 4, a + 5, a, a + 5, a + 1});
        }
    return g;
}

Geometry sphereGrid(int rings, int segments, Facing facing,
                    const std::function<SurfacePoint(float polar, float azimuth)>& place) {
    Geometry g;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * pi;
        // The last column repeats the first one's place but with u = 1. Sharing the vertices would
        // make the last cell run from almost 1 back to 0 and squeeze the whole picture into it.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const SurfacePoint point = place(polar, u * 2 * pi);
            g.positions.push_back(point.position);
            g.normals.push_back(point.normal);
            g.uvs.emplace_back(u, v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    // b lies one ring below a. The winding relies on `place` turning from +x towards +z; the
    // opposite turn would swap inwards and outwards. Both counts must be at least 1.
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * stride + s, b = a + stride;
            if (facing == Facing::inwards)
                g.indices.insert(g.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
            else
                g.indices.insert(g.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    return g;
}

Geometry insideSphere(float radius, int rings, int segments) {
    return sphereGrid(rings, segments, Facing::inwards, [radius](float polar, float azimuth) {
        // The picture's centre column looks towards -z, its left quarter towards -x, as the
        // renderer reads sky pictures, so the dome and the environment light agree.
        const glm::vec3 dir(-std::sin(polar) * std::sin(azimuth), std::cos(polar),
                            std::sin(polar) * std::cos(azimuth));
        // dir has unit length for any pair of angles, so its negative can serve as the normal as
        // it is.
        return SurfacePoint{dir * radius, -dir};
    });
}

Geometry box(glm::vec3 lo, glm::vec3 hi) {
    Geometry g;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : normals) {
        // Two axes spanning the face, chosen so that (u x v) = n.
        const glm::vec3 u =
            std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::normalize(glm::cross(glm::vec3(0, 1, 0), n));
        const glm::vec3 v = glm::cross(n, u);
        // Steps from the middle of the box to the middle of the face: for (0, 0, 0) to (2, 4, 6)
        // and n = +x this is (2, 2, 3), with hu = 3 and hv = 2.
        const glm::vec3 centre = (lo + hi) * 0.5f + n * (hi - lo) * 0.5f;
        const glm::vec3 half = (hi - lo) * 0.5f;
        // u and v may point along a negative axis, so the absolute value keeps the half sizes
        // positive and the corner order intact.
        const float hu = std::abs(glm::dot(u, half)), hv = std::abs(glm::dot(v, half));
        const auto base = static_cast<std::uint32_t>(g.positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto c : corners) {
            g.positions.push_back(centre + u * (c.x * hu) + v * (c.y * hv));
            g.normals.push_back(n);
            g.uvs.emplace_back((c.x + 1) / 2, 1 - (c.y + 1) / 2);
        }
        g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return g;
}

glm::mat4 layFlat() {
    // A quarter turn about x takes +z to +y and +y to -z, so the top of the front ends up towards
    // -z, as in horizontalPlane.
    return glm::rotate(glm::mat4(1.0f), -pi / 2, glm::vec3(1, 0, 0));
}

} // namespace tools::assetforge
