#pragma once

#include "games/cards/RankAndSuit.hpp"
#include "games/cards/visuals/CardEntity.hpp"

#include "host/scene/Entity.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "platform/network/RelayedTransformCheck.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace cards {

// A card as the pick-up synchroniser sees it. Reads give the entity's own transform, so a card
// this device drags is reported where it is. Another device's writes reach the entity only
// while `follows` is set (the table waits for that device's player to move the card) and only
// when they are finite and over the table; anything else is refused, with one log line per run
// of refusals, and the card stays where it was. Where each device shows the cards' faces its
// own way, the orientation is not taken over (`takesOrientation` false): a hidden card stays
// hidden however its holder turns it.
class RelayedCard final : public platform::PickupSynchronizableObject {
public:
    // How far from the game root's origin a relayed card may go, in metres.
    static constexpr platform::RelayedTableBounds bounds{1.0f, 1.0f, -0.05f, 0.5f};

    RelayedCard(std::shared_ptr<host::Entity> entity, bool takesOrientation)
        : entity_(std::move(entity)), takesOrientation_(takesOrientation) {}

    glm::vec3 position() const override { return entity_->position(); }
    void setPosition(const glm::vec3& position) override;
    glm::quat orientation() const override { return entity_->orientation(); }
    void setOrientation(const glm::quat& orientation) override;
    glm::vec3 scale() const override { return entity_->scale(); }
    // A card keeps its own size: hover growth is this device's matter.
    void setScale(const glm::vec3&) override {}

    bool follows = false;

private:
    std::shared_ptr<host::Entity> entity_;
    bool takesOrientation_;
    platform::RelayedTransformCheck check_{bounds};
};

// The cards of one table at the match's pick-up synchroniser, each under its network hash: the
// cards this device's player drags are offered to the others (hold, letGo), and the cards another
// device's player drags follow here while the table lets them (follow). The table hears which
// cards another player holds and lets go, and which went home because their holder left.
// The synchroniser holds its listener weakly: the table keeps the relay. Main loop only.
class CardPickupRelay final : public platform::PickupSynchronizerListener {
public:
    struct Handlers {
        // Another device's player took the cards (true) or let them go (false); let go, they
        // lie where the drag left them until the table moves them.
        std::function<void(const std::vector<RankAndSuit>&, bool)> heldElsewhere;
        // Their holder left the match: they go back to rest at once.
        std::function<void(const std::vector<RankAndSuit>&)> sentHome;

        // Handlers that call the table's `held` and `home` while the table lives.
        template <typename Table>
        static Handlers forwardingTo(std::weak_ptr<Table> table,
                                     void (Table::*held)(const std::vector<RankAndSuit>&, bool),
                                     void (Table::*home)(const std::vector<RankAndSuit>&)) {
            return {[table, held](const std::vector<RankAndSuit>& cards, bool isHeld) {
                        if (auto self = table.lock())
                            ((*self).*held)(cards, isHeld);
                    },
                    [table, home](const std::vector<RankAndSuit>& cards) {
                        if (auto self = table.lock())
                            ((*self).*home)(cards);
                    }};
        }
    };

    static std::shared_ptr<CardPickupRelay> make(std::shared_ptr<platform::PickupSynchronizer> synchronizer,
                                                 const std::vector<CardEntity>& cards, bool takesOrientation,
                                                 Handlers handlers);

    // Only these cards follow another device's drag from now on.
    void follow(const std::vector<RankAndSuit>& cards);
    bool follows(const RankAndSuit& card) const;
    // This device's player lifted the cards, or let them go.
    void hold(const std::vector<RankAndSuit>& cards);
    void letGo(const std::vector<RankAndSuit>& cards);
    // Whether another device's player holds the card now.
    bool isHeldElsewhere(const RankAndSuit& card) const {
        return heldElsewhere_.count(networkHash(card)) > 0;
    }
    // Every card leaves the synchroniser.
    void tearDown();

    void startedSynchronization(const std::vector<std::int64_t>& objects) override;
    void stoppedSynchronization(const std::vector<std::int64_t>& objects) override;
    void cancelledSynchronization(const std::vector<std::int64_t>& objects) override;
    void updatedSynchronization(const std::vector<std::int64_t>&) override {}

private:
    CardPickupRelay(std::shared_ptr<platform::PickupSynchronizer> synchronizer, Handlers handlers)
        : synchronizer_(std::move(synchronizer)), handlers_(std::move(handlers)) {}
    // The cards of the ids another player held until now, forgetting them; an id of no card
    // (a peer's mistake) is logged and skipped.
    std::vector<RankAndSuit> releasedElsewhere(const std::vector<std::int64_t>& objects);

    std::shared_ptr<platform::PickupSynchronizer> synchronizer_;
    Handlers handlers_;
    std::map<std::int64_t, std::pair<RankAndSuit, std::shared_ptr<RelayedCard>>> cards_;
    std::set<std::int64_t> heldHere_;
    std::set<std::int64_t> heldElsewhere_;
};

} // namespace cards
