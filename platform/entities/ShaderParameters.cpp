/*
 * Reads and writes the numbers that shaders take from an entity's materials. A write copies the
 * whole ModelComponent, changes the materials of the wanted kind inside the copy and stores it
 * back with `set`. The setters for the entity's own model do not look at whether anything matched.
 * The recursive setter and the getter first search for a model entity, and end the program when
 * there is no model or no custom material in it.
 */
#include "platform/entities/ShaderParameters.hpp"

#include "platform/entities/EntityComponents.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/foundation/FatalError.hpp"

#include "host/scene/ModelComponent.hpp"

namespace platform {

namespace {

// Changes every material of kind M with `change`, leaving the others in place; true when any
// material was of that kind.
template <class M, class Change> bool changeEach(host::ModelComponent& model, Change&& change) {
    bool met = false;
    for (auto& material : model.materials) {
        if (auto* m = std::get_if<M>(&material)) {
            change(*m);
            met = true;
        }
    }
    return met;
}

template <class M, class Change> void changeOwnModel(host::Entity& entity, Change&& change) {
    // A copy, so the stored component keeps its old materials until `set` replaces it as a whole.
    host::ModelComponent model = requiredComponent<host::ModelComponent>(entity);
    // The result is dropped: a model without a material of kind M is stored back unchanged and
    // nothing is reported.
    changeEach<M>(model, change);
    entity.set(std::move(model));
}

} // namespace

void setShaderVector(host::Entity& entity, const glm::vec4& value) {
    changeOwnModel<host::CustomMaterial>(entity, [&](host::CustomMaterial& m) { m.custom.value = value; });
}

void setShaderScalar(host::Entity& entity, ShaderLane lane, float value) {
    // The lane's position in the enum is the index into the vector: ShaderLane::z is 2, so just
    // value[2] changes and the other three floats stay.
    changeOwnModel<host::CustomMaterial>(
        entity, [&](host::CustomMaterial& m) { m.custom.value[static_cast<int>(lane)] = value; });
}

void setEmissiveIntensity(host::Entity& entity, float value) {
    changeOwnModel<host::PhysicallyBasedMaterial>(
        entity, [&](host::PhysicallyBasedMaterial& m) { m.emissiveIntensity = value; });
}

glm::vec4 getShaderVector(host::Entity& entity) {
    auto model = firstModelEntity(entity);
    if (!model || !model->model())
        fatalError("No model entity found");
    for (const auto& material : model->model()->materials) {
        if (const auto* custom = std::get_if<host::CustomMaterial>(&material))
            return custom->custom.value;
    }
    fatalError("no custom materials on " + entity.name());
}

void setShaderValueRecursively(host::Entity& entity, const glm::vec4& value) {
    auto modelEntity = firstModelEntity(entity);
    if (!modelEntity || !modelEntity->model())
        fatalError("No model found in self or children");
    host::ModelComponent model = *modelEntity->model();
    const bool met =
        changeEach<host::CustomMaterial>(model, [&](host::CustomMaterial& m) { m.custom.value = value; });
    modelEntity->set(std::move(model));
    if (!met)
        fatalError("did not find any custom material in the first model entity");
}

} // namespace platform
