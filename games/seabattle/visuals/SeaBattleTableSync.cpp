// The sea battle table and the pick-up synchroniser: every seat's ships registered under their
// ids, ownership of the ship the player drags, and other devices' drags starting and ending.
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include <algorithm>
#include <functional>

namespace seabattle {

namespace {

// Hands the synchroniser's news of other devices' drags to the table.
class ShipSyncListener final : public platform::PickupSynchronizerListener {
public:
    using Handler = std::function<void(const std::vector<std::int64_t>&)>;
    ShipSyncListener(Handler started, Handler ended)
        : started_(std::move(started)), ended_(std::move(ended)) {}
    void startedSynchronization(const std::vector<std::int64_t>& ids) override { started_(ids); }
    void stoppedSynchronization(const std::vector<std::int64_t>& ids) override { ended_(ids); }
    void cancelledSynchronization(const std::vector<std::int64_t>& ids) override { ended_(ids); }
    void updatedSynchronization(const std::vector<std::int64_t>&) override {}

private:
    Handler started_, ended_;
};

} // namespace

void SeaBattleTablePresentation::registerShipsForSync() {
    auto& synchronizer = services_.pickupSynchronizer;
    if (!synchronizer)
        return;
    unregisterShipsForSync();
    if (!syncListener_) {
        std::weak_ptr<SeaBattleTablePresentation> weak = weak_from_this();
        syncListener_ = std::make_shared<ShipSyncListener>(
            [weak](const std::vector<std::int64_t>& ids) {
                if (auto self = weak.lock())
                    self->remoteDragsStarted(ids);
            },
            [weak](const std::vector<std::int64_t>& ids) {
                if (auto self = weak.lock())
                    self->remoteDragsEnded(ids);
            });
    }
    // Held here alone: the synchroniser holds its listener weakly.
    synchronizer->setListener(syncListener_);
    // Every device registers every seat's fleet, so that the arbitrator relays any of them and
    // every device takes the reports; the far fleet has no hull on this table.
    for (const auto& side : seats_) {
        for (SeaBattleShipType type : allShipTypes) {
            const std::int64_t id = synchronizedShipId(side->seat(), type);
            if (std::find(synchronizedIds_.begin(), synchronizedIds_.end(), id) != synchronizedIds_.end())
                continue;
            Ship& ship = side->ship(type);
            ship.relayed->setRelays(false);
            synchronizer->enableSynchronization(id, ship.relayed);
            synchronizedIds_.push_back(id);
        }
    }
}

void SeaBattleTablePresentation::unregisterShipsForSync() {
    if (!services_.pickupSynchronizer)
        return;
    for (const std::int64_t id : synchronizedIds_)
        services_.pickupSynchronizer->disableSynchronization(id);
    synchronizedIds_.clear();
}

void SeaBattleTablePresentation::requestOwnership(SeaBattleShipType type, bool start) {
    if (!services_.pickupSynchronizer)
        return;
    const std::vector<std::int64_t> ids{synchronizedShipId(nearSeat_, type)};
    if (start)
        services_.pickupSynchronizer->requestStartOwnership(ids);
    else
        services_.pickupSynchronizer->requestStopOwnership(ids);
}

void SeaBattleTablePresentation::setFollowsRemoteDrags(bool follows) {
    followsRemoteDrags_ = follows;
    if (follows)
        return;
    // A drag cut short here leaves the hull where the boards have it.
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = nearSide().ship(type);
        if (ship.relayed->relays()) {
            ship.relayed->setRelays(false);
            placeShipTarget(type);
        }
    }
}

void SeaBattleTablePresentation::remoteDragsStarted(const std::vector<std::int64_t>& ids) {
    for (const std::int64_t id : ids) {
        const auto type = nearShipType(id);
        if (!type)
            continue;
        Ship& ship = nearSide().ship(*type);
        // This device's own drag is reported back to it as well.
        if (followsRemoteDrags_ && !ship.held)
            ship.relayed->setRelays(true);
    }
}

void SeaBattleTablePresentation::remoteDragsEnded(const std::vector<std::int64_t>& ids) {
    for (const std::int64_t id : ids) {
        const auto type = nearShipType(id);
        if (!type)
            continue;
        Ship& ship = nearSide().ship(*type);
        if (!ship.relayed->relays())
            continue;
        // Let go or dropped: back to where the boards have it; the executed placement, when
        // it comes, moves it on.
        ship.relayed->setRelays(false);
        placeShipTarget(*type);
    }
}

std::optional<SeaBattleShipType> SeaBattleTablePresentation::nearShipType(std::int64_t id) const {
    const auto found = synchronizedShip(id);
    if (!found || found->seat != nearSeat_)
        return std::nullopt;
    return found->type;
}

} // namespace seabattle
