/*
 * Detects visible changes by walking the scene and comparing each value with the copy kept from
 * the previous call, overwriting the copy where they differ. Enabled entities are flattened in
 * pre-order into a list of records that is reused between calls, with a cursor reset at the start
 * of each walk. Every comparison feeds one flag, which can only turn true during a call. The walk
 * never stops early, because the copy must be complete for the next call.
 */
#include "host/scene/SceneChangeTracker.hpp"

#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"

#include <type_traits>

namespace host {

namespace {

// An unset texture adds nothing, so the list alone does not tell which slot a number came from;
// the comparison of the materials themselves covers a texture moving between slots.
void addGeneration(const std::optional<MaterialTexture>& texture, std::vector<std::uint64_t>& out) {
    if (texture && texture->resource)
        out.push_back(texture->resource->generation());
}

// The generations of the textures a material samples, in a fixed order, so that a texture
// whose content was replaced in place counts as a change.
void textureGenerations(const Material& material, std::vector<std::uint64_t>& out) {
    std::visit(
        [&out](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, PhysicallyBasedMaterial>) {
                for (const auto* t :
                     {&m.baseColor.texture, &m.metallic.texture, &m.roughness.texture,
                      &m.emissiveColor.texture, &m.normal.texture, &m.ambientOcclusion.texture,
                      &m.clearcoat.texture, &m.clearcoatRoughness.texture, &m.specular.texture,
                      &m.blending.opacityTexture})
                    addGeneration(*t, out);
                if (m.sheen)
                    addGeneration(m.sheen->texture, out);
            } else if constexpr (std::is_same_v<M, UnlitMaterial>) {
                addGeneration(m.color.texture, out);
                addGeneration(m.blending.opacityTexture, out);
            } else if constexpr (std::is_same_v<M, SimpleMaterial>) {
                addGeneration(m.texture, out);
            } else if constexpr (std::is_same_v<M, CustomMaterial>) {
                for (const auto* t : {&m.baseColor.texture, &m.emissiveColor.texture, &m.roughness.texture,
                                      &m.metallic.texture, &m.normal.texture, &m.ambientOcclusion.texture,
                                      &m.clearcoat.texture, &m.clearcoatRoughness.texture,
                                      &m.blending.opacityTexture, &m.custom.texture})
                    addGeneration(*t, out);
            }
        },
        material);
}

// Assigns only on a difference, which spares unchanged vectors a copy, and never resets the flag
// to false.
template <typename T> void update(T& kept, const T& now, bool& differs) {
    if (kept == now)
        return;
    kept = now;
    differs = true;
}

} // namespace

bool SceneChangeTracker::changed(const Scene& scene, const Entity& camera, const SceneBackground& background,
                                 int widthPx, int heightPx) {
    differs_ = !valid_;
    valid_ = true;
    update(width_, widthPx, differs_);
    update(height_, heightPx, differs_);
    update(camera_, camera.worldMatrix(), differs_);
    const PerspectiveCameraComponent lens = camera.get<PerspectiveCameraComponent>()
                                                ? *camera.get<PerspectiveCameraComponent>()
                                                : PerspectiveCameraComponent{};
    update(cameraNear_, lens.near, differs_);
    update(cameraFar_, lens.far, differs_);
    update(cameraFov_, lens.fieldOfViewInDegrees, differs_);

    update(backgroundKind_, background.kind.index(), differs_);
    const auto* solid = std::get_if<SceneBackground::SolidColor>(&background.kind);
    // Other kinds of background compare as a default colour, so a leftover solid colour cannot
    // count as a change later.
    update(backgroundColor_, solid ? solid->color : Color{}, differs_);
    const auto* sky = std::get_if<SceneBackground::Skybox>(&background.kind);
    // The pointer is kept only for comparison and is never followed, so it does not keep the
    // environment alive.
    update(backgroundEnvironment_, static_cast<const void*>(sky ? sky->environment.get() : nullptr),
           differs_);
    update(backgroundLighting_, static_cast<const void*>(background.lighting.get()), differs_);

    count_ = 0;
    for (const auto& anchor : scene.anchors())
        visit(*anchor, 0);
    // Catches a shrunken scene: with 5 records kept and 4 entities walked, the fifth is dropped
    // and counts as a change. Growth is noticed in next().
    if (count_ != seen_.size()) {
        seen_.resize(count_);
        differs_ = true;
    }
    return differs_;
}

// The returned reference lasts only until the next call, which may reallocate the list; visit
// therefore finishes with its record before going on to the children.
SceneChangeTracker::Seen& SceneChangeTracker::next() {
    if (count_ == seen_.size()) {
        seen_.emplace_back();
        differs_ = true;
    }
    return seen_[count_++];
}

void SceneChangeTracker::visit(const Entity& entity, std::size_t depth) {
    if (!entity.isEnabled())
        return;
    Seen& seen = next();
    update(seen.id, entity.id(), differs_);
    // In pre-order, ids and depths together fix the hierarchy. A with children B and C gives
    // depths 0, 1, 1; moving C under B gives 0, 1, 2 with the same ids.
    update(seen.depth, depth, differs_);
    update(seen.transform, entity.transform(), differs_);
    const ModelComponent* model =
        entity.isModelEntity() ? static_cast<const ModelEntity&>(entity).model() : nullptr;
    update(seen.mesh, static_cast<const void*>(model ? model->mesh.get() : nullptr), differs_);
    if (model) {
        update(seen.materials, model->materials, differs_);
        // Clearing keeps the capacity, so the scratch list is refilled without allocating once it
        // has grown large enough.
        generations_.clear();
        for (const Material& material : model->materials)
            textureGenerations(material, generations_);
        update(seen.textureGenerations, generations_, differs_);
        update(seen.joints, static_cast<const ModelEntity&>(entity).jointTransforms(), differs_);
    } else if (!seen.materials.empty() || !seen.joints.empty()) {
        // This record last described an entity with a model; its leftovers are cleared so that
        // they are not reported again on the next call.
        seen.materials.clear();
        seen.joints.clear();
        seen.textureGenerations.clear();
        differs_ = true;
    }
    for (const auto& child : entity.children())
        visit(*child, depth + 1);
}

} // namespace host
