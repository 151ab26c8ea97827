#pragma once

#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "host/scene/Entity.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "platform/network/RelayedTransformCheck.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace seabattle {

// The seat and ship of a synchronised ship id (`synchronizedShipId`); nothing for an id that
// names no ship.
struct SeaBattleSynchronizedShip {
    std::int64_t seat;
    SeaBattleShipType type;
};
std::optional<SeaBattleSynchronizedShip> synchronizedShip(std::int64_t id);

// A ship as the pick-up synchroniser sees it. Reads give the hull's own transform (what this
// device reports while its player drags it). What another device sends reaches the hull only
// while `relays` is set, that is while this table follows that device's drag, and only when it
// is a finite transform over the table; anything else is refused with one log line per run of
// refusals. A ship this table does not show (the far fleet) has no hull: it reads as resting at
// the origin and takes nothing.
class SeaBattleRelayedShip final : public platform::PickupSynchronizableObject {
public:
    // How far from the table's middle a relayed hull may go, in metres.
    static constexpr platform::RelayedTableBounds bounds{0.6f, 0.6f, -0.05f, 0.4f};

    explicit SeaBattleRelayedShip(std::shared_ptr<host::Entity> hull = nullptr) : hull_(std::move(hull)) {}

    glm::vec3 position() const override { return hull_ ? hull_->position() : glm::vec3(0.0f); }
    void setPosition(const glm::vec3& position) override;
    glm::quat orientation() const override {
        return hull_ ? hull_->orientation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    void setOrientation(const glm::quat& orientation) override;
    glm::vec3 scale() const override { return hull_ ? hull_->scale() : glm::vec3(1.0f); }
    // A dragged ship keeps its size: the scale of a report is never applied.
    void setScale(const glm::vec3&) override {}

    bool relays() const { return relays_; }
    void setRelays(bool relays) { relays_ = relays && hull_; }

private:
    std::shared_ptr<host::Entity> hull_;
    bool relays_ = false;
    platform::RelayedTransformCheck check_{bounds};
};

} // namespace seabattle
