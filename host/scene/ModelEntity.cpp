/*
 * Builds model entities and keeps their joint data as parallel lists: each setter compares sizes
 * first and moves the new lists in only when they fit together. Joints are set before their
 * binding, because the binding is measured against the number of joint names.
 */
#include "host/scene/ModelEntity.hpp"

namespace host {

std::shared_ptr<ModelEntity> ModelEntity::make(std::string name) {
    return std::shared_ptr<ModelEntity>(new ModelEntity(std::move(name)));
}

std::shared_ptr<ModelEntity> ModelEntity::make(std::string name, ModelComponent model) {
    auto entity = make(std::move(name));
    entity->set(std::move(model));
    return entity;
}

bool ModelEntity::setJoints(std::vector<std::string> names, std::vector<Transform> transforms) {
    if (names.size() != transforms.size())
        return false;
    jointNames_ = std::move(names);
    jointTransforms_ = std::move(transforms);
    return true;
}

bool ModelEntity::setJointBinding(std::vector<int> parents, std::vector<Mat4> inverseBindMatrices) {
    if (parents.size() != jointNames_.size() || inverseBindMatrices.size() != jointNames_.size())
        return false;
    for (std::size_t i = 0; i < parents.size(); ++i) {
        // A parent has to sit at a lower index than its child, so one forward pass meets parents
        // first: {-1, 0, 1} passes, while {1, -1} fails at joint 0.
        if (parents[i] < -1 || parents[i] >= static_cast<int>(i))
            return false;
    }
    jointParents_ = std::move(parents);
    inverseBindMatrices_ = std::move(inverseBindMatrices);
    return true;
}

std::optional<std::size_t> ModelEntity::jointIndex(const std::string& name) const {
    for (std::size_t i = 0; i < jointNames_.size(); ++i) {
        if (jointNames_[i] == name)
            return i;
    }
    return std::nullopt;
}

std::shared_ptr<Entity> ModelEntity::makeEmptyCopy() const {
    return make(name());
}

void ModelEntity::copyStateInto(Entity& copy) const {
    // The cast is unchecked: `copy` has to be a ModelEntity, which is what makeEmptyCopy builds.
    auto& model = static_cast<ModelEntity&>(copy);
    model.jointNames_ = jointNames_;
    model.jointTransforms_ = jointTransforms_;
    model.jointParents_ = jointParents_;
    model.inverseBindMatrices_ = inverseBindMatrices_;
}

} // namespace host
