#pragma once

#include "tools/assetforge/GlbScene.hpp"

#include <functional>
#include <vector>

namespace tools::assetforge {

// Building blocks of the stand-in meshes. Unless said otherwise a shape faces +z (its front is
// the x-y plane seen from +z), is centred on the origin, and maps its front to UV 0..1.

// A rounded rectangle of `width` x `height` extruded `depth` along z; `radius` rounds the corners
// (radius = half the side gives a disc). `uvRect` (u0, v0, u1, v1) is where the front maps.
Geometry roundedSlab(float width, float height, float depth, float radius, int cornerSegments = 8,
                     glm::vec4 uvRect = {0, 0, 1, 1});

// A convex polygon (x-y points, counter-clockwise) extruded from z0 to z1, front mapped by uvRect
// over the polygon's bounds.
Geometry extrudedPolygon(const std::vector<glm::vec2>& points, float z0, float z1,
                         glm::vec4 uvRect = {0, 0, 1, 1});

// A thick straight stroke from a to b in the x-y plane, extruded from z0 to z1.
Geometry stroke(glm::vec2 a, glm::vec2 b, float thickness, float z0, float z1,
                glm::vec4 uvRect = {0, 0, 1, 1});

// A flat ring between two radii facing +z, extruded `depth` backwards from z = 0.
Geometry ring(float innerRadius, float outerRadius, float depth, int segments = 48);

// A horizontal plane (normal +y) of width (x) by depth (z) at height y.
Geometry horizontalPlane(float width, float depth, float y = 0.0f);

// A horizontal plane whose border of `border` metres maps onto the outer half of the texture
// and whose inside maps to the texture's centre: a soft shadow keeps its falloff at any size.
Geometry nineSlicePlane(float width, float depth, float border, float y);

// Which way a surface's triangles face.
enum class Facing { outwards, inwards };

// A point of a surface: where it lies and the way its normal points.
struct SurfacePoint {
    glm::vec3 position, normal;
};

// A closed surface round the origin as a grid: `rings` + 1 rings from the top pole (polar angle
// 0, v = 0) to the bottom one (pi, v = 1), each of `segments` + 1 points round (azimuth 0 to
// 2 pi, u = 0 to 1, the last on the first), each point where `place(polar, azimuth)` puts it,
// turning from +x towards +z as the azimuth grows; two triangles a cell, facing `facing`.
Geometry sphereGrid(int rings, int segments, Facing facing,
                    const std::function<SurfacePoint(float polar, float azimuth)>& place);

// A sphere seen from inside (normals inward), equirectangular UVs, v = 0 at the top.
Geometry insideSphere(float radius, int rings = 24, int segments = 48);

// An axis-aligned box with outward faces, every face mapped to UV 0..1.
Geometry box(glm::vec3 min, glm::vec3 max);

// Rotates geometry that faces +z so that it faces +y (lies flat, front up).
glm::mat4 layFlat();

} // namespace tools::assetforge
