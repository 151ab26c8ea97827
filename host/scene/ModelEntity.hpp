#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/ModelComponent.hpp"

#include <optional>
#include <string>
#include <vector>

namespace host {

// An entity that can show a model and carry a skeleton. Its model is its ModelComponent.
class ModelEntity : public Entity {
public:
    static std::shared_ptr<ModelEntity> make(std::string name = {});
    static std::shared_ptr<ModelEntity> make(std::string name, ModelComponent model);

    const char* typeName() const override { return "ModelEntity"; }
    bool isModelEntity() const override { return true; }

    ModelComponent* model() { return get<ModelComponent>(); }
    const ModelComponent* model() const { return get<ModelComponent>(); }

    // Skinned joints: names in skeleton order and their transforms relative to the parent joint.
    const std::vector<std::string>& jointNames() const { return jointNames_; }
    const std::vector<Transform>& jointTransforms() const { return jointTransforms_; }
    std::vector<Transform>& jointTransforms() { return jointTransforms_; }
    // Sizes must agree; false (and nothing changed) otherwise.
    bool setJoints(std::vector<std::string> names, std::vector<Transform> transforms);
    std::optional<std::size_t> jointIndex(const std::string& name) const;

protected:
    explicit ModelEntity(std::string name) : Entity(std::move(name)) {}
    std::shared_ptr<Entity> makeEmptyCopy() const override;
    void copyStateInto(Entity& copy) const override;

private:
    std::vector<std::string> jointNames_;
    std::vector<Transform> jointTransforms_;
};

} // namespace host
