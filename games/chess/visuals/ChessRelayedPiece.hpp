#pragma once

#include "host/scene/Entity.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "platform/network/RelayedTransformCheck.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace chess {

// A piece as the pick-up synchroniser sees it. Reads always give the entity's own transform
// (relative to the chess root), so a piece this device's player carries is reported where it
// is. Writes, another device's drag, reach the entity only while `relays` is set (the piece
// belongs to the side to move and that side is played elsewhere) and only when they are finite
// and over the table; anything else is refused, with one log line per run of refusals. The
// orientation is never taken: the flat tokens face each viewer their own way.
class ChessRelayedPiece final : public platform::PickupSynchronizableObject {
public:
    // How far from the board's middle a relayed piece may go, in metres.
    static constexpr platform::RelayedTableBounds bounds{0.5f, 0.5f, -0.05f, 0.5f};

    explicit ChessRelayedPiece(std::shared_ptr<host::Entity> entity) : entity_(std::move(entity)) {}

    glm::vec3 position() const override { return entity_->position(); }
    void setPosition(const glm::vec3& position) override;
    glm::quat orientation() const override { return entity_->orientation(); }
    void setOrientation(const glm::quat&) override {}
    glm::vec3 scale() const override { return entity_->scale(); }
    void setScale(const glm::vec3& scale) override;

    bool relays() const { return relays_; }
    void setRelays(bool relays) { relays_ = relays; }
    // A promoted pawn changes its model: the new entity is followed from then on.
    void setEntity(std::shared_ptr<host::Entity> entity) { entity_ = std::move(entity); }

private:
    std::shared_ptr<host::Entity> entity_;
    bool relays_ = false;
    platform::RelayedTransformCheck check_{bounds};
};

// Hands the synchroniser's news on: pieces another device's player took up, and pieces they let
// go of (`cancelled` false) or dropped by leaving (`cancelled` true).
class ChessRelayListener final : public platform::PickupSynchronizerListener {
public:
    using Ids = std::vector<std::int64_t>;
    ChessRelayListener(std::function<void(const Ids&)> taken,
                       std::function<void(const Ids&, bool cancelled)> released)
        : taken_(std::move(taken)), released_(std::move(released)) {}
    void startedSynchronization(const Ids& ids) override { taken_(ids); }
    void stoppedSynchronization(const Ids& ids) override { released_(ids, false); }
    void cancelledSynchronization(const Ids& ids) override { released_(ids, true); }
    void updatedSynchronization(const Ids&) override {}

private:
    std::function<void(const Ids&)> taken_;
    std::function<void(const Ids&, bool)> released_;
};

} // namespace chess
