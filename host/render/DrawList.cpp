/*
 * Walks the scene's entity tree, turns each mesh part that passes the filters into a draw item,
 * and sorts the items into drawing order. Both entry points share this walk and sort through a
 * Collector and differ in its planes, view and two flags. Sorting waits until the walk is over,
 * because a sort group's depth depends on all its transparent parts. Joint matrices go into the
 * list during the walk, and items refer to them by index.
 */
#include "host/render/DrawList.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

namespace host {

namespace {

// The six planes of the view volume, pointing inwards (Gribb and Hartmann).
std::array<Vec4, 6> frustumPlanes(const Mat4& viewProjection) {
    // GLM stores columns, so after the transpose m[i] is row i of the matrix. Each plane is the w
    // row plus or minus another row, because a point is inside when -w <= x <= w, and likewise for
    // y and z.
    const Mat4 m = glm::transpose(viewProjection);
    std::array<Vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                  m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& p : planes)
        p /= glm::length(Vec3(p));
    return planes;
}

// If even the corner furthest along a plane's inward normal is behind that plane, the whole box
// is. The test errs towards drawing: a box beyond an edge of the volume can pass all six planes
// and still be out of view.
bool outside(const std::array<Vec4, 6>& planes, const BoundingBox& box) {
    for (const Vec4& p : planes) {
        // The box corner furthest along the plane's normal.
        const Vec3 corner(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                          p.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(Vec3(p), corner) + p.w < 0.0f)
            return true;
    }
    return false;
}

// The order of the alternatives in the Material variant decides which kind is drawn first.
int kindOrder(const Material& material) {
    return static_cast<int>(material.index());
}

struct Collector {
    std::array<Vec4, 6> planes;
    Mat4 view;
    DrawList& list;
    // When this is false the planes are never read and may be left zero.
    bool cull = true;
    bool onlyEnabled = true;

    // Returning early on a disabled entity also drops its whole subtree. The sort group is handed
    // down by value, so the nearest ancestor naming one wins and siblings do not affect each
    // other.
    void visit(const Entity& entity, const Mat4& parentWorld, const ModelSortGroupComponent* sorted) {
        if (onlyEnabled && !entity.isEnabled())
            return;
        const Mat4 world = parentWorld * entity.transform().matrix();
        if (const auto* own = entity.get<ModelSortGroupComponent>(); own && own->group)
            sorted = own;
        if (entity.isModelEntity())
            add(static_cast<const ModelEntity&>(entity), world, sorted);
        for (const auto& child : entity.children())
            visit(*child, world, sorted);
    }

    void add(const ModelEntity& entity, const Mat4& world, const ModelSortGroupComponent* sorted) {
        const ModelComponent* model = entity.model();
        if (model == nullptr || !model->mesh || model->materials.empty())
            return;
        const MeshResource& mesh = *model->mesh;
        const bool skinned = mesh.isSkinned() && !entity.jointTransforms().empty();
        // A skinned mesh moves away from its bind-pose bounds, so it is never culled.
        const BoundingBox bounds = mesh.bounds().transformed(world);
        if (cull && !skinned && !bounds.isEmpty() && outside(planes, bounds)) {
            list.culled += mesh.partCount();
            return;
        }
        // Stored once per entity, before the loop over parts, so that all its parts share one
        // index.
        int skin = -1;
        if (skinned) {
            skin = static_cast<int>(list.skins.size());
            list.skins.push_back(skinMatrices(entity));
        }
        // The camera looks along -z in view space, so the sign is flipped: a centre at z = -5 has
        // depth 5. Without bounds the entity's origin stands in. The depth comes from the whole
        // mesh, so its parts tie.
        const float depth = -(view * Vec4(bounds.isEmpty() ? Vec3(world[3]) : bounds.center(), 1.0f)).z;
        for (const MeshResource::Part& part : mesh.data().parts) {
            if (part.indexCount == 0)
                continue;
            // A part naming a slot past the end uses the last material, as a short list repeats.
            const std::size_t slot = std::min<std::size_t>(part.materialIndex, model->materials.size() - 1);
            const Material& material = model->materials[slot];
            DrawItem item;
            item.pass = std::holds_alternative<OcclusionMaterial>(material) ? DrawItem::Pass::occlusion
                        : isTransparent(material)                           ? DrawItem::Pass::transparent
                                                                            : DrawItem::Pass::opaque;
            item.entity = &entity;
            item.mesh = &model->mesh;
            item.part = &part;
            item.material = &material;
            item.model = world;
            item.viewDepth = depth;
            item.skin = skin;
            if (sorted) {
                item.sortGroup = sorted->group.get();
                item.sortOrder = sorted->order;
            }
            list.items.push_back(item);
        }
    }
};

} // namespace

bool isTransparent(const Material& material) {
    return std::visit(
        [](const auto& m) {
            // A material type with no blending member compiles here unchanged and counts as not
            // transparent.
            if constexpr (requires { m.blending; })
                return m.blending.mode == Blending::Mode::transparent;
            return false;
        },
        material);
}

std::vector<Mat4> skinMatrices(const ModelEntity& entity) {
    const auto& poses = entity.jointTransforms();
    const auto& parents = entity.jointParents();
    const auto& inverseBinds = entity.inverseBindMatrices();
    const bool bound = parents.size() == poses.size() && inverseBinds.size() == poses.size();
    std::vector<Mat4> joints(poses.size());
    // Each parent must come before its children, since its finished matrix is read here.
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Mat4 local = poses[i].matrix();
        const int parent = bound ? parents[i] : -1;
        joints[i] = parent >= 0 ? joints[static_cast<std::size_t>(parent)] * local : local;
    }
    // With arrays of differing lengths the binding is unusable, and identity matrices leave the
    // mesh in its bind pose.
    if (!bound)
        return std::vector<Mat4>(poses.size(), Mat4(1.0f));
    // Kept out of the loop above, where children still need their parent's pose without the
    // inverse bind.
    for (std::size_t i = 0; i < joints.size(); ++i)
        joints[i] = joints[i] * inverseBinds[i];
    return joints;
}

namespace {

// The depth a transparent part is sorted at: its own, or its sort group's farthest part's.
std::unordered_map<const ModelSortGroup*, float> groupDepths(const DrawList& list) {
    std::unordered_map<const ModelSortGroup*, float> depths;
    for (const DrawItem& item : list.items) {
        if (item.pass != DrawItem::Pass::transparent || item.sortGroup == nullptr)
            continue;
        auto [found, added] = depths.emplace(item.sortGroup, item.viewDepth);
        if (!added)
            found->second = std::max(found->second, item.viewDepth);
    }
    return depths;
}

void collect(const Scene& scene, Collector& collector) {
    for (const auto& anchor : scene.anchors())
        collector.visit(*anchor, Mat4(1.0f), nullptr);
    DrawList& list = collector.list;
    // Worked out before sorting, as the comparison needs final depths. The lookup with at() finds
    // its key because sortDepth is called for transparent items alone, the same ones groupDepths
    // records.
    const auto depths = groupDepths(list);
    const auto sortDepth = [&depths](const DrawItem& item) {
        return item.sortGroup != nullptr ? depths.at(item.sortGroup) : item.viewDepth;
    };
    std::stable_sort(list.items.begin(), list.items.end(), [&](const DrawItem& a, const DrawItem& b) {
        if (a.pass != b.pass)
            return a.pass < b.pass;
        if (a.pass == DrawItem::Pass::transparent) {
            // A group with parts at depths 3 and 7 sorts at 7, so both are drawn before a loose
            // part at 5.
            const float da = sortDepth(a), db = sortDepth(b);
            if (da != db)
                return da > db;
            // A group keeps together, in its order, then far to near.
            if (a.sortGroup != b.sortGroup)
                return std::less<const ModelSortGroup*>()(a.sortGroup, b.sortGroup);
            if (a.sortOrder != b.sortOrder)
                return a.sortOrder < b.sortOrder;
            return a.viewDepth > b.viewDepth;
        }
        const int ka = kindOrder(*a.material), kb = kindOrder(*b.material);
        if (ka != kb)
            return ka < kb;
        return a.viewDepth < b.viewDepth;
    });
}

} // namespace

DrawList DrawList::build(const Scene& scene, const Mat4& view, const Mat4& projection) {
    DrawList list;
    // Planes taken from projection * view are in world space, like the bounds they are tested
    // against.
    Collector collector{frustumPlanes(projection * view), view, list};
    collect(scene, collector);
    return list;
}

DrawList DrawList::everything(const Scene& scene) {
    DrawList list;
    // With an identity view the depth is just the negated world z, so it follows no camera.
    Collector collector{{}, Mat4(1.0f), list, false, false};
    collect(scene, collector);
    return list;
}

} // namespace host
