/*
 * Walks the model entities below a root and rewrites their material lists, or starts a timed fade
 * on them. Both replace functions copy the model component, change the copy and set it back on the
 * entity, and they also switch the entity's material animation on or off. The texture-keeping
 * variant passes each old material through keepingTextures, which starts from the template and
 * carries over one texture slot at a time. animateDissolve leaves the materials in place and
 * drives a parameter on them instead.
 */
#include "platform/animation/QFMaterialTreeHelpers.hpp"

#include "platform/entities/AnimateMaterialComponent.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "platform/entities/QFMaterialHelperMetal.hpp"
#include "platform/entities/QFMaterialHelperShared.hpp"
#include "platform/foundation/FatalError.hpp"

#include "host/async/MainLoop.hpp"

#include <algorithm>

namespace platform::QFMaterialHelperShared {

namespace {

// In seconds; used for both the fade and the completion timer, so the two run for the same time.
constexpr double dissolveDuration = 1.25;

// Does nothing for an entity that lacks the component or holds a null pointer to it.
void setAnimationsActive(host::Entity& entity, bool active) {
    if (auto* component = entity.get<std::shared_ptr<AnimateMaterialComponent>>(); component && *component) {
        (*component)->isActive = active;
    }
}

// A roughness or metallic texture taken over at scale 1.
host::Material withScalarTexture(host::Material entry, const host::MaterialTexture& texture, bool roughness) {
    // The scale of 1 replaces the old material's own scalar: a roughness of 0.4 with a texture
    // becomes 1 with that texture.
    const host::ScalarParameter parameter{1.0f, texture};
    if (auto* custom = std::get_if<host::CustomMaterial>(&entry)) {
        (roughness ? custom->roughness : custom->metallic) = parameter;
        return entry;
    }
    if (auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&entry)) {
        (roughness ? pbr->roughness : pbr->metallic) = parameter;
        return entry;
    }
    // Reached when the template is neither custom nor physically based, as there is no slot here
    // to put the texture in.
    const std::string type = host::materialTypeName(entry);
    if (roughness)
        fatalError("Replace Roughness: Material type " + type + " not supported yet");
    fatalError("Replace Metallic: Material type " + type + " not supported yet");
}

// Only a physically based old material hands anything on; for any other type the result is a plain
// copy of the template.
host::Material keepingTextures(const host::Material& old, const host::Material& templateMaterial) {
    host::Material entry = templateMaterial;
    const auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&old);
    if (!pbr)
        return entry;
    if (const auto& t = pbr->baseColor.texture) {
        if (auto* custom = std::get_if<host::CustomMaterial>(&entry)) {
            // White is set with the texture, so the old material's tint is not carried over.
            custom->baseColor = {host::Color::white(), host::MaterialTexture{t->resource}};
        } else {
            entry = replaceBaseColorTexture(std::move(entry), t->resource);
        }
    }
    if (const auto& t = pbr->normal.texture) {
        if (auto* custom = std::get_if<host::CustomMaterial>(&entry)) {
            custom->normal.texture = host::MaterialTexture{t->resource};
        } else {
            entry = replaceNormal(std::move(entry), t->resource);
        }
    }
    // Runs only if the old material has such a texture, so an unsupported template type is fatal
    // only when there is something to carry over.
    if (const auto& t = pbr->roughness.texture)
        entry = withScalarTexture(std::move(entry), {t->resource}, true);
    if (const auto& t = pbr->metallic.texture)
        entry = withScalarTexture(std::move(entry), {t->resource}, false);
    return entry;
}

} // namespace

void replaceMaterialsKeepingTextures(host::Entity& entity, const host::Material& templateMaterial) {
    for (const auto& model : allModelEntities(entity)) {
        // Done before the model check, so the flag changes even if the entity turns out to have no
        // model.
        setAnimationsActive(*model, true);
        const host::ModelComponent* component = model->model();
        if (!component)
            continue;
        // model() gives read-only access, so the edit is made on a copy that set() then installs.
        host::ModelComponent changed = *component;
        for (auto& material : changed.materials)
            material = keepingTextures(material, templateMaterial);
        model->set(std::move(changed));
    }
}

void replaceMaterials(const host::Material& templateMaterial, host::Entity& entity) {
    for (const auto& model : allModelEntities(entity)) {
        setAnimationsActive(*model, false);
        const host::ModelComponent* component = model->model();
        if (!component)
            continue;
        host::ModelComponent changed = *component;
        // Overwrites the entries in place, so the number of material slots stays the same; an
        // empty list stays empty.
        std::fill(changed.materials.begin(), changed.materials.end(), templateMaterial);
        model->set(std::move(changed));
    }
}

void animateDissolve(host::Entity& entity, bool out, std::function<void()> completion) {
    const float endValue = out ? 0.0f : 1.3f;
    for (const auto& model : allModelEntities(entity)) {
        const host::ModelComponent* component = model->model();
        if (!component)
            continue;
        // One custom material in the list is enough to fade the model; a model with none is
        // skipped.
        if (std::any_of(component->materials.begin(), component->materials.end(),
                        QFMaterialHelperMetal::isCustomMaterial)) {
            setMaterialParameter(*model, 0, static_cast<float>(dissolveDuration), endValue);
        }
    }
    // The closure owns the completion, so it stays alive after this function returns. An empty
    // completion is allowed and is checked when the timer fires.
    host::MainLoop::current().postAfter(dissolveDuration, [completion = std::move(completion)] {
        if (completion)
            completion();
    });
}

} // namespace platform::QFMaterialHelperShared
