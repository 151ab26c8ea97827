#pragma once

#include "host/scene/ModelSortGroupComponent.hpp"
#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/Scene.hpp"

#include <memory>
#include <vector>

namespace host {

// One mesh part to draw with one material. Pointers refer into the scene and are valid only
// while the scene is not changed (one frame).
struct DrawItem {
    enum class Pass { occlusion, opaque, transparent };
    Pass pass = Pass::opaque;
    const ModelEntity* entity = nullptr;
    const std::shared_ptr<const MeshResource>* mesh = nullptr;
    const MeshResource::Part* part = nullptr;
    const Material* material = nullptr;
    Mat4 model{1.0f};
    float viewDepth = 0.0f; // distance along the view direction of the part's bounds centre
    int skin = -1;          // index into DrawList::skins, or -1
    // The sort group the part's entity or its nearest ancestor names, and its order in it.
    const ModelSortGroup* sortGroup = nullptr;
    int sortOrder = 0;
};

// What one view of a scene draws, in order: occluders first (depth only), then opaque parts
// grouped by material kind and near to far, then transparent parts far to near, the parts of a
// sort group together at its farthest part's depth, in their order.
// This is the frame's CPU work, kept apart from GL so that it can be measured and tested alone.
struct DrawList {
    std::vector<DrawItem> items;
    // Per skinned entity: joint matrices (joint pose times inverse bind) in the entity's space.
    std::vector<std::vector<Mat4>> skins;
    std::size_t culled = 0; // parts outside the view volume

    // Active model entities of the scene whose bounds meet the view volume.
    static DrawList build(const Scene& scene, const Mat4& view, const Mat4& projection);
    // Every model entity of the scene, wherever a camera looks and whether enabled or not
    // (what a view of it may draw as its camera moves and its parts show), in the same order.
    static DrawList everything(const Scene& scene);
};

// Whether the material is blended over what lies behind it.
bool isTransparent(const Material& material);

// Joint matrices for a skinned entity, from its joint poses and binding.
std::vector<Mat4> skinMatrices(const ModelEntity& entity);

} // namespace host
