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
    // How the joints bind the mesh: each joint's parent joint (-1: a root, relative to this
    // entity) and the inverse of its bind pose. Empty: roots at identity binds.
    const std::vector<int>& jointParents() const { return jointParents_; }
    const std::vector<Mat4>& inverseBindMatrices() const { return inverseBindMatrices_; }
    // Sizes must equal the joint count and parents must come before their children; false
    // (and nothing changed) otherwise.
    bool setJointBinding(std::vector<int> parents, std::vector<Mat4> inverseBindMatrices);

protected:
    explicit ModelEntity(std::string name) : Entity(std::move(name)) {}
    std::shared_ptr<Entity> makeEmptyCopy() const override;
    void copyStateInto(Entity& copy) const override;

private:
    std::vector<std::string> jointNames_;
    std::vector<Transform> jointTransforms_;
    std::vector<int> jointParents_;
    std::vector<Mat4> inverseBindMatrices_;
};

} // namespace host
