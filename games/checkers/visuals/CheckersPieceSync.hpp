#pragma once

#include "host/scene/Entity.hpp"
#include "platform/network/PickupSynchronizer.hpp"

#include <functional>
#include <memory>

namespace checkers {

// A piece as the pick-up synchroniser sees it. Its transform always reads the piece's; what
// another device sends moves the piece only while `relaysIncoming` is set, that is while that
// device's player is to move and may carry the piece.
class CheckersPieceSyncProxy final : public platform::PickupSynchronizableObject {
public:
    explicit CheckersPieceSyncProxy(std::shared_ptr<host::Entity> entity) : entity_(std::move(entity)) {}
    glm::vec3 position() const override { return entity_->position(); }
    void setPosition(const glm::vec3& p) override {
        if (relaysIncoming)
            entity_->setPosition(p);
    }
    glm::quat orientation() const override { return entity_->orientation(); }
    void setOrientation(const glm::quat& q) override {
        if (relaysIncoming)
            entity_->setOrientation(q);
    }
    glm::vec3 scale() const override { return entity_->scale(); }
    void setScale(const glm::vec3& s) override {
        if (relaysIncoming)
            entity_->setScale(s);
    }

    bool relaysIncoming = false;

private:
    std::shared_ptr<host::Entity> entity_;
};

// Hands the synchroniser's news of another device's carried piece on: a piece let go there,
// or dropped because its player left, means the table puts its pieces back at rest.
class CheckersPieceSyncListener final : public platform::PickupSynchronizerListener {
public:
    explicit CheckersPieceSyncListener(std::function<void()> released) : released_(std::move(released)) {}
    void startedSynchronization(const std::vector<std::int64_t>&) override {}
    void stoppedSynchronization(const std::vector<std::int64_t>&) override { released_(); }
    void cancelledSynchronization(const std::vector<std::int64_t>&) override { released_(); }
    void updatedSynchronization(const std::vector<std::int64_t>&) override {}

private:
    std::function<void()> released_;
};

} // namespace checkers
