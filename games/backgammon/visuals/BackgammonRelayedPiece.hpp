#pragma once

#include "host/scene/Entity.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "platform/network/RelayedTransformCheck.hpp"

#include <memory>

namespace backgammon {

// A checker as the pick-up synchroniser sees it. Reads always give the entity's own transform,
// so a piece this device drags is reported where it is. Writes (another device's drag) reach
// the entity only while `relays` is set, the table then waiting for another device's move, and
// only when they are finite and over the table: anything else is refused with one log line per
// run of refusals, and the piece stays where it was.
class BackgammonRelayedPiece final : public platform::PickupSynchronizableObject {
public:
    // How far from the board's middle a relayed piece may go, in metres.
    static constexpr platform::RelayedTableBounds bounds{0.45f, 0.35f, -0.05f, 0.5f};

    explicit BackgammonRelayedPiece(std::shared_ptr<host::Entity> entity) : entity_(std::move(entity)) {}

    glm::vec3 position() const override { return entity_->position(); }
    void setPosition(const glm::vec3& position) override;
    glm::quat orientation() const override { return entity_->orientation(); }
    void setOrientation(const glm::quat& orientation) override;
    glm::vec3 scale() const override { return entity_->scale(); }
    void setScale(const glm::vec3& scale) override;

    bool relays() const { return relays_; }
    void setRelays(bool relays) { relays_ = relays; }

private:
    std::shared_ptr<host::Entity> entity_;
    bool relays_ = false;
    platform::RelayedTransformCheck check_{bounds};
};

} // namespace backgammon
