/*
 * Builds immutable collision shapes (box, sphere, capsule, convex hull) and finds where a segment
 * first hits one. The generate functions fix the shape, and offsetBy returns a copy with a further
 * placement; only bounds applies that placement, so callers of intersect must bring the segment
 * into the shape's own space first. intersect picks the helper for the stored kind. Each helper
 * reports t as a fraction of the direction vector, whose length therefore matters: with direction
 * (0, 0, -10), t = 0.3 is 3 units along.
 */
#include "host/scene/ShapeResource.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

namespace {

using Hit = ShapeResource::LocalHit;

// Clips the segment's line against the three pairs of faces in turn: tEnter is the latest entry
// and tExit the earliest exit so far, and the line misses as soon as they cross.
std::optional<Hit> intersectBox(const ShapeResource::Box& box, const Vec3& o, const Vec3& d) {
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    Vec3 enterNormal(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        float h = box.halfExtents[axis];
        // Parallel to this pair of faces: dividing by d[axis] would give infinities or NaN, so the
        // start alone decides whether the line lies between them.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < -h || o[axis] > h)
                return std::nullopt;
            continue;
        }
        float t1 = (-h - o[axis]) / d[axis];
        float t2 = (h - o[axis]) / d[axis];
        // Assumes entry through the face at -h, whose normal points to minus. With h = 1, o = 3
        // and d = -4, t1 = 1 and t2 = 0.5; the swap puts the entry at 0.5 through the face at +h,
        // so the normal turns to plus.
        float sign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // The comparison is strict, so a hit exactly on an edge keeps the normal of the earlier
        // axis.
        if (t1 > tEnter) {
            tEnter = t1;
            enterNormal = Vec3(0.0f);
            enterNormal[axis] = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit)
            return std::nullopt;
    }
    // The slabs were clipped against the whole line; this drops a box wholly behind the start or
    // beyond the segment's end.
    if (tExit < 0.0f || tEnter > 1.0f)
        return std::nullopt;
    // The line entered before the start, so the start is inside and no face was crossed; the
    // normal faces back along the motion.
    if (tEnter < 0.0f)
        return Hit{0.0f, -glm::normalize(d)};
    return Hit{tEnter, enterNormal};
}

// Smallest t in [0, 1] where |o + t d - c| = r, or t = 0 when the start is inside.
std::optional<Hit> intersectSphereAt(const Vec3& c, float r, const Vec3& o, const Vec3& d) {
    Vec3 m = o - c;
    float a = glm::dot(d, d);
    float b = glm::dot(m, d);
    // Negative inside the sphere, zero on its surface; both count as a start inside, which also
    // means the quadratic below is solved only from outside.
    float cc = glm::dot(m, m) - r * r;
    if (cc <= 0.0f)
        return Hit{0.0f, a > 0.0f ? -glm::normalize(d) : Vec3(0, 1, 0)};
    if (a <= 0.0f)
        return std::nullopt;
    float disc = b * b - a * cc;
    if (disc < 0.0f)
        return std::nullopt;
    // Only the smaller root is needed, since from outside it is the entry. With c = 0, r = 1, o =
    // (0, 0, 5) and d = (0, 0, -10): a = 100, b = -50, cc = 24, disc = 100, so t = (50 - 10) / 100
    // = 0.4.
    float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f)
        return std::nullopt;
    return Hit{t, glm::normalize(m + d * t)};
}

// Either side may be empty, and two misses give a miss; on a tie the first argument wins.
std::optional<Hit> nearer(std::optional<Hit> a, std::optional<Hit> b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return a->t <= b->t ? a : b;
}

// Treats the capsule as a cylinder side plus a full sphere at each end and takes the earliest hit.
// The sphere halves hidden inside the cylinder do no harm, because a segment from outside meets
// the side or a cap before them.
std::optional<Hit> intersectCapsule(const ShapeResource::Capsule& cap, const Vec3& o, const Vec3& d) {
    // Height 3 with radius 0.5 gives 1. When the height is less than two radii this clamps to 0,
    // and both spheres coincide at the origin.
    float half = std::max(0.0f, cap.height * 0.5f - cap.radius);
    float r = cap.radius;
    // The side: the infinite cylinder about y, limited to |y| <= half.
    std::optional<Hit> side;
    float a = d.x * d.x + d.z * d.z;
    float b = o.x * d.x + o.z * d.z;
    float c = o.x * o.x + o.z * o.z - r * r;
    // Starts within the straight part are settled here; starts inside a cap are caught by the
    // sphere tests.
    if (c <= 0.0f && std::abs(o.y) <= half)
        return Hit{0.0f, a > 0.0f ? -glm::normalize(d) : Vec3(0, 1, 0)};
    // A segment parallel to y has a = 0 and can enter only through a cap.
    if (a > 0.0f) {
        float disc = b * b - a * c;
        if (disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            float y = o.y + d.y * t;
            // An entry above or below the straight part is not on the capsule's side; the spheres
            // decide there.
            if (t >= 0.0f && t <= 1.0f && std::abs(y) <= half) {
                side = Hit{t, glm::normalize(Vec3(o.x + d.x * t, 0.0f, o.z + d.z * t))};
            }
        }
    }
    auto top = intersectSphereAt(Vec3(0, half, 0), r, o, d);
    auto bottom = intersectSphereAt(Vec3(0, -half, 0), r, o, d);
    return nearer(side, nearer(top, bottom));
}

std::optional<Hit> intersectConvex(const ShapeResource::Convex& hull, const Vec3& o, const Vec3& d) {
    // Beginning with the range [0, 1] limits the result to the segment without a check at the end.
    float tEnter = 0.0f, tExit = 1.0f;
    Vec3 enterNormal(0.0f);
    bool entered = false;
    for (const Vec4& plane : hull.planes) {
        Vec3 n(plane);
        float dist = glm::dot(n, o) - plane.w; // > 0 outside
        float denom = glm::dot(n, d);
        if (std::abs(denom) < 1e-12f) {
            if (dist > 0.0f)
                return std::nullopt;
            continue;
        }
        float t = -dist / denom;
        // Moving against the normal enters this half-space, moving along it leaves. For plane (1,
        // 0, 0) at distance 1, o.x = 3 and d.x = -4: dist = 2, denom = -4, entry at t = 0.5.
        if (denom < 0.0f) {
            if (t > tEnter) {
                tEnter = t;
                enterNormal = n;
                entered = true;
            }
        } else {
            tExit = std::min(tExit, t);
        }
        if (tEnter > tExit)
            return std::nullopt;
    }
    // No plane raised tEnter above 0, so the start is behind or on every plane.
    if (!entered)
        return Hit{0.0f, glm::length(d) > 0.0f ? -glm::normalize(d) : Vec3(0, 1, 0)};
    return Hit{tEnter, enterNormal};
}

// Face planes of the hull: every plane through three points with all points on or behind it.
std::vector<Vec4> hullPlanes(const std::vector<Vec3>& points) {
    BoundingBox box;
    for (const Vec3& p : points)
        box.add(p);
    // The tolerance grows with the size of the point set, as float rounding does, but never falls
    // below 1e-5.
    const float eps = 1e-5f * std::max(1.0f, glm::length(box.extents()));
    std::vector<Vec4> planes;
    const std::size_t n = points.size();
    // Tries each triple against all points, so the cost grows with the fourth power of the point
    // count; meant for small sets.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k) {
                Vec3 normal = glm::cross(points[j] - points[i], points[k] - points[i]);
                float len = glm::length(normal);
                // Repeated points or three in a line span no plane, and dividing by this length
                // would spoil the normal.
                if (len < eps * eps)
                    continue;
                normal /= len;
                // The order of the three points says nothing about which side is outside, so both
                // directions are tried. If all points lie in one plane both pass, leaving two
                // planes, which generateConvex refuses.
                for (float sign : {1.0f, -1.0f}) {
                    Vec3 nn = normal * sign;
                    float w = glm::dot(nn, points[i]);
                    bool allBehind = std::all_of(points.begin(), points.end(),
                                                 [&](const Vec3& p) { return glm::dot(nn, p) - w <= eps; });
                    if (!allBehind)
                        continue;
                    // A face with more than three corners is found by several triples: each square
                    // of a cube's 8 corners comes up 4 times, yet only 6 planes remain.
                    bool known = std::any_of(planes.begin(), planes.end(), [&](const Vec4& q) {
                        return glm::dot(Vec3(q), nn) > 1.0f - 1e-5f && std::abs(q.w - w) <= eps;
                    });
                    if (!known)
                        planes.emplace_back(nn, w);
                }
            }
    return planes;
}

} // namespace

std::shared_ptr<const ShapeResource> ShapeResource::generateBox(const Vec3& size) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const ShapeResource>(new ShapeResource(Box{glm::abs(size) * 0.5f}));
}

std::shared_ptr<const ShapeResource> ShapeResource::generateSphere(float radius) {
    return std::shared_ptr<const ShapeResource>(new ShapeResource(Sphere{std::abs(radius)}));
}

std::shared_ptr<const ShapeResource> ShapeResource::generateCapsule(float height, float radius) {
    return std::shared_ptr<const ShapeResource>(
        new ShapeResource(Capsule{std::abs(height), std::abs(radius)}));
}

std::shared_ptr<const ShapeResource> ShapeResource::generateConvex(const std::vector<Vec3>& points) {
    if (points.size() < 4)
        return nullptr;
    auto planes = hullPlanes(points);
    if (planes.size() < 4)
        return nullptr;
    return std::shared_ptr<const ShapeResource>(new ShapeResource(Convex{points, std::move(planes)}));
}

std::shared_ptr<const ShapeResource> ShapeResource::offsetBy(const Vec3& translation,
                                                             const Quat& rotation) const {
    auto copy = std::shared_ptr<ShapeResource>(new ShapeResource(kind_));
    // The new rotation also turns the old translation about the origin: (1, 0, 0) offset by (0, 1,
    // 0) and 90° about y becomes (0, 1, -1).
    copy->offsetTranslation_ = translation + rotation * offsetTranslation_;
    copy->offsetRotation_ = rotation * offsetRotation_;
    return copy;
}

BoundingBox ShapeResource::bounds() const {
    Mat4 offset = glm::mat4_cast(offsetRotation_);
    offset[3] = Vec4(offsetTranslation_, 1.0f);
    return localBounds().transformed(offset);
}

BoundingBox ShapeResource::localBounds() const {
    BoundingBox local;
    if (auto* box = std::get_if<Box>(&kind_)) {
        local.add(-box->halfExtents);
        local.add(box->halfExtents);
    } else if (auto* sphere = std::get_if<Sphere>(&kind_)) {
        local.add(Vec3(-sphere->radius));
        local.add(Vec3(sphere->radius));
    } else if (auto* cap = std::get_if<Capsule>(&kind_)) {
        // Matches the clamp in intersectCapsule, so a capsule shorter than two radii is bounded as
        // a sphere.
        float h = std::max(cap->height * 0.5f, cap->radius);
        local.add(Vec3(-cap->radius, -h, -cap->radius));
        local.add(Vec3(cap->radius, h, cap->radius));
    } else if (auto* hull = std::get_if<Convex>(&kind_)) {
        for (const Vec3& p : hull->points)
            local.add(p);
    }
    return local;
}

std::optional<ShapeResource::LocalHit> ShapeResource::intersect(const Vec3& origin,
                                                                const Vec3& direction) const {
    return std::visit(
        [&](const auto& shape) -> std::optional<LocalHit> {
            using T = std::decay_t<decltype(shape)>;
            // The last branch takes whatever is left, so a kind added to the variant needs its own
            // branch before it.
            if constexpr (std::is_same_v<T, Box>)
                return intersectBox(shape, origin, direction);
            else if constexpr (std::is_same_v<T, Sphere>)
                return intersectSphereAt(Vec3(0.0f), shape.radius, origin, direction);
            else if constexpr (std::is_same_v<T, Capsule>)
                return intersectCapsule(shape, origin, direction);
            else
                return intersectConvex(shape, origin, direction);
        },
        kind_);
}

} // namespace host
