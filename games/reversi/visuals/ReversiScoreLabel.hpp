#pragma once

#include "host/scene/ModelEntity.hpp"

#include <memory>
#include <optional>

namespace reversi {

// A disc count on a score plate: the number in off-white on a small plane facing the entity's
// +z, drawn again only when the count changes.
class ReversiScoreLabel {
public:
    explicit ReversiScoreLabel(std::string name);

    void setCount(int count);
    std::optional<int> count() const { return count_; }
    const std::shared_ptr<host::ModelEntity>& entity() const { return entity_; }

private:
    std::shared_ptr<host::ModelEntity> entity_;
    std::optional<int> count_;
};

} // namespace reversi
