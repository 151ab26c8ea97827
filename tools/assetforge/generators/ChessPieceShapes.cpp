/*
 * Builds chess piece meshes in metres, standing on y = 0 around the y axis, and offers helpers
 * that take such a mesh apart by height and measure it. A piece starts as a profile of (radius,
 * height) points that runs from the axis at the foot to the axis at the top; lathe turns it into a
 * closed surface. Parts that are not round, such as merlons, a king's cross or a knight's head,
 * come from block and slab and are appended to the same Geometry. These added parts map to one
 * texture point, while the turned body spreads over the whole texture.
 */
#include "tools/assetforge/generators/ChessPieceShapes.hpp"

#include "tools/assetforge/MeshShapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace tools::assetforge::chessshapes {

namespace {

constexpr float pi = 3.14159265358979f;

// Profiles in metres for a piece on a square of 5 cm: foot, body, and the head of each type.
std::vector<glm::vec2> classicProfile(const std::string& piece) {
    // The foot begins on the axis and every body below ends at radius 0, so the turned surface is
    // closed at both ends. Heights must continue upwards from the foot's last point at 0.008,
    // because the two lists are simply joined.
    const std::vector<glm::vec2> foot{
        {0.0f, 0.0f}, {0.0175f, 0.0f}, {0.0178f, 0.003f}, {0.0165f, 0.006f}, {0.0135f, 0.008f}};
    std::vector<glm::vec2> body;
    if (piece == "pawn")
        body = {{0.009f, 0.012f},  {0.006f, 0.022f}, {0.0095f, 0.024f}, {0.0095f, 0.026f}, {0.0055f, 0.027f},
                {0.0085f, 0.031f}, {0.009f, 0.035f}, {0.007f, 0.0395f}, {0.0035f, 0.042f}, {0.0f, 0.0425f}};
    else if (piece == "rook")
        body = {{0.0115f, 0.012f}, {0.0095f, 0.030f}, {0.0125f, 0.033f}, {0.0125f, 0.043f},
                {0.0085f, 0.043f}, {0.0085f, 0.040f}, {0.0f, 0.040f}};
    else if (piece == "bishop")
        body = {{0.009f, 0.012f},   {0.0055f, 0.034f}, {0.0095f, 0.036f},  {0.0095f, 0.038f},
                {0.0060f, 0.039f},  {0.0085f, 0.045f}, {0.0080f, 0.050f},  {0.0050f, 0.055f},
                {0.0020f, 0.0575f}, {0.0030f, 0.059f}, {0.0020f, 0.0615f}, {0.0f, 0.062f}};
    else if (piece == "queen")
        body = {{0.0105f, 0.012f}, {0.0060f, 0.040f}, {0.0105f, 0.043f}, {0.0105f, 0.045f},
                {0.0070f, 0.047f}, {0.0115f, 0.058f}, {0.0100f, 0.060f}, {0.0040f, 0.061f},
                {0.0035f, 0.064f}, {0.0020f, 0.066f}, {0.0f, 0.0665f}};
    else if (piece == "king")
        body = {{0.0105f, 0.012f}, {0.0065f, 0.044f}, {0.0110f, 0.047f}, {0.0110f, 0.049f},
                {0.0075f, 0.051f}, {0.0105f, 0.061f}, {0.0090f, 0.064f}, {0.0f, 0.064f}};
    else // knight: a foot and a collar; the head is built on top
        body = {{0.0115f, 0.012f}, {0.0105f, 0.016f}, {0.0f, 0.0165f}};
    std::vector<glm::vec2> profile = foot;
    profile.insert(profile.end(), body.begin(), body.end());
    return profile;
}

// A flat outline in the x-y plane given thickness in z, mapped to the piece's colour band.
Geometry slab(const std::vector<glm::vec2>& outline, float halfThickness) {
    std::vector<glm::vec2> xy = outline;
    // The shoelace sum gives twice the signed area; only its sign matters here, negative meaning
    // clockwise.
    float area = 0.0f;
    for (std::size_t i = 0; i < xy.size(); ++i) {
        const auto a = xy[i], b = xy[(i + 1) % xy.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0.0f)
        std::reverse(xy.begin(), xy.end()); // the extrusion wants counter-clockwise outlines
    Geometry s = extrudedPolygon(xy, -halfThickness, halfThickness);
    // One point for all vertices gives the part a uniform tone. On a turned body v = 0.4 lies 60 %
    // of the way along the profile from the foot.
    for (auto& uv : s.uvs)
        uv = {0.5f, 0.4f};
    return s;
}

// Mirrors an outline drawn looking towards +x so that the head looks towards -x.
std::vector<glm::vec2> facingLeft(std::vector<glm::vec2> outline) {
    // Negating x also reverses the winding, so callers pass the result through slab, which
    // restores counter-clockwise order where needed.
    for (auto& q : outline)
        q.x = -q.x;
    return outline;
}

} // namespace

// Sweeps the profile round the y axis, one ring of vertices per point. The points must run from
// foot to top with the solid on the axis side, or normals and triangles face inwards. The profile
// needs a length above zero, since v is divided by it.
Geometry lathe(const std::vector<glm::vec2>& profile, int segments) {
    Geometry g;
    const auto rings = static_cast<std::uint32_t>(profile.size());
    float length = 0.0f;
    // Distance travelled along the profile up to each point, so that v follows the surface and not
    // the height: flat ledges get their share of the texture too.
    std::vector<float> along{0.0f};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        length += glm::length(profile[i] - profile[i - 1]);
        along.push_back(length);
    }
    for (std::uint32_t r = 0; r < rings; ++r) {
        // The neighbours on both sides give the slope, clamped at the ends, so edges are shaded
        // smoothly. At the rook's rim (0.0125, 0.043) the neighbours differ by (-0.004, 0.010),
        // which makes the normal about (0.93, 0.37), outwards and up.
        const glm::vec2 prev = profile[r == 0 ? 0 : r - 1], next = profile[r + 1 < rings ? r + 1 : r];
        // The tiny upward offset keeps normalize from dividing by zero when both neighbours
        // coincide.
        const glm::vec2 tangent = glm::normalize(next - prev + glm::vec2(0, 1e-6f));
        const glm::vec2 outward(tangent.y, -tangent.x);
        // The last vertex repeats the first position with u = 1 instead of 0; without it the final
        // segment would run the texture backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), si = std::sin(a);
            g.positions.emplace_back(profile[r].x * c, profile[r].y, profile[r].x * si);
            g.normals.push_back(glm::normalize(glm::vec3(outward.x * c, outward.y, outward.x * si)));
            g.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                               1.0f - along[r] / length);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < rings; ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            // Counter-clockwise seen from outside. Where a ring has radius 0 its vertices
            // coincide, and one triangle of each pair there has no area.
            g.indices.insert(g.indices.end(), {a, c, b, b, c, d});
        }
    }
    return g;
}

Geometry block(glm::vec3 min, glm::vec3 max) {
    Geometry g = box(min, max);
    for (auto& uv : g.uvs)
        uv = {0.5f, 0.4f};
    return g;
}

// An unknown name gets the knight's foot and collar without a head, because classicProfile falls
// through to that body.
Geometry classicPiece(const std::string& piece) {
    Geometry g = lathe(classicProfile(piece));
    if (piece == "rook") {
        for (int i = 0; i < 4; ++i) {
            // Fits the flat rim of the rook's profile, which lies at height 0.043 between radii
            // 0.0085 and 0.0125. The block is built afresh in each pass, so the quarter turns do
            // not add up.
            Geometry merlon = block({-0.0035f, 0.043f, -0.0125f}, {0.0035f, 0.048f, -0.0085f});
            merlon.transform(glm::rotate(glm::mat4(1.0f), pi / 2 * static_cast<float>(i), {0, 1, 0}));
            g.append(merlon);
        }
    } else if (piece == "king") {
        // The upright starts 1 mm below the profile's top at 0.064, which leaves no gap under the
        // cross.
        g.append(block({-0.0018f, 0.063f, -0.0018f}, {0.0018f, 0.077f, 0.0018f}));
        g.append(block({-0.0055f, 0.0685f, -0.0018f}, {0.0055f, 0.0720f, 0.0018f}));
    } else if (piece == "knight") {
        // Neck and head in profile (the knight looks towards -x, so a player facing the board
        // sees its profile).
        const float t = 0.0055f;
        // Neck, head and ear overlap in height: the neck starts at 0.015 inside the collar, the
        // head at 0.033 below the neck's top, and the ear at 0.046 inside the head.
        g.append(
            slab(facingLeft({{0.010f, 0.015f}, {0.004f, 0.038f}, {-0.004f, 0.040f}, {-0.008f, 0.015f}}), t));
        g.append(slab(facingLeft({{0.004f, 0.036f},
                                  {-0.015f, 0.033f},
                                  {-0.017f, 0.040f},
                                  {-0.008f, 0.050f},
                                  {0.003f, 0.047f}}),
                      t));
        g.append(slab(facingLeft({{0.002f, 0.046f}, {-0.002f, 0.046f}, {-0.001f, 0.054f}}), t));
    }
    return g;
}

Geometry minimalPiece(const std::string& piece) {
    // A plain foot and a straight shaft of the piece's height, then a simple head.
    static const std::map<std::string, float> shafts{{"pawn", 0.026f},   {"rook", 0.036f},
                                                     {"knight", 0.030f}, {"bishop", 0.044f},
                                                     {"queen", 0.050f},  {"king", 0.050f}};
    // An unknown name gets the pawn's shaft height but the wider radius, and below just a flat
    // cap.
    const float shaft = shafts.count(piece) ? shafts.at(piece) : 0.026f;
    const float radius = piece == "pawn" ? 0.0065f : 0.0085f;
    std::vector<glm::vec2> profile{
        {0.0f, 0.0f}, {0.0150f, 0.0f}, {0.0150f, 0.004f}, {radius, 0.005f}, {radius, shaft}};
    if (piece == "pawn") {
        for (int i = 0; i <= 6; ++i) { // a ball
            // Seven points from the lower to the upper pole in steps of 30 degrees. For the pawn's
            // shaft of 0.026 the ball is widest at height 0.0345 and ends at 0.043.
            const float a = -pi / 2 + pi * static_cast<float>(i) / 6.0f;
            profile.emplace_back(0.0085f * std::cos(a), shaft + 0.0085f + 0.0085f * std::sin(a));
        }
    } else if (piece == "rook") {
        profile.insert(profile.end(), {{0.0120f, shaft}, {0.0120f, shaft + 0.008f}, {0.0f, shaft + 0.008f}});
    } else if (piece == "bishop") {
        profile.insert(profile.end(), {{0.0095f, shaft}, {0.0f, shaft + 0.016f}});
    } else if (piece == "queen") {
        profile.insert(profile.end(),
                       {{0.0125f, shaft + 0.004f}, {0.0125f, shaft + 0.007f}, {0.0f, shaft + 0.007f}});
    } else if (piece == "king") {
        profile.insert(profile.end(), {{0.0110f, shaft + 0.002f}, {0.0f, shaft + 0.002f}});
    } else {
        // Closes the shaft with a flat top, on which the knight's head is set below.
        profile.emplace_back(0.0f, shaft);
    }
    Geometry g = lathe(profile, 24);
    if (piece == "knight") // a slanted block for the head, looking towards -x
        g.append(slab(facingLeft({{0.008f, shaft},
                                  {-0.008f, shaft},
                                  {-0.016f, shaft + 0.012f},
                                  {-0.012f, shaft + 0.020f},
                                  {0.006f, shaft + 0.018f}}),
                      0.006f));
    else if (piece == "king") // a cross bar on top
        g.append(block({-0.0060f, shaft + 0.002f, -0.0020f}, {0.0060f, shaft + 0.014f, 0.0020f}));
    return g;
}

// Sorts whole triangles into cuts.size() + 1 bands by the height of their centre; none is cut, so
// a band's border follows the mesh's edges. The cuts must be ascending for the binary search. A
// band may come back empty, but its index still matches its place among the cuts.
std::vector<Geometry> splitByHeight(const Geometry& geometry, const std::vector<float>& cuts) {
    std::vector<Geometry> bands(cuts.size() + 1);
    std::vector<std::map<std::uint32_t, std::uint32_t>> remap(bands.size());
    for (std::size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
        const std::uint32_t corners[3] = {geometry.indices[t], geometry.indices[t + 1],
                                          geometry.indices[t + 2]};
        const float centre = (geometry.positions[corners[0]].y + geometry.positions[corners[1]].y +
                              geometry.positions[corners[2]].y) /
                             3.0f;
        // Counts the cuts at or below the centre. With cuts 0.01 and 0.03, a centre of 0.02 gives
        // band 1, and one exactly at 0.03 gives band 2.
        const auto band =
            static_cast<std::size_t>(std::upper_bound(cuts.begin(), cuts.end(), centre) - cuts.begin());
        for (std::uint32_t corner : corners) {
            // The size before the push is the index the new vertex will get; a corner this band
            // already holds keeps its earlier index. A vertex shared across a border is copied
            // into both bands.
            auto [it, added] =
                remap[band].emplace(corner, static_cast<std::uint32_t>(bands[band].positions.size()));
            if (added) {
                bands[band].positions.push_back(geometry.positions[corner]);
                bands[band].normals.push_back(geometry.normals[corner]);
                bands[band].uvs.push_back(geometry.uvs[corner]);
            }
            bands[band].indices.push_back(it->second);
        }
    }
    return bands;
}

float topOf(const Geometry& geometry) {
    // Starting from 0 measures from the table plane: an empty mesh, or one wholly below y = 0,
    // yields 0.
    float top = 0.0f;
    for (const auto& p : geometry.positions)
        top = std::max(top, p.y);
    return top;
}

} // namespace tools::assetforge::chessshapes
