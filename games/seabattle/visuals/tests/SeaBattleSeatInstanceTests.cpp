/*
 * Checks that seating a match on the table builds two separate sets of scene objects, one for the
 * near seat and one for the far seat. A fixture builds the table with services that record which
 * entities are offered to the pointer and which object is registered under each synchronized id.
 * The test then seats the same table twice, with the sides swapped the second time, and compares
 * the seat instances with the table's own accessors, with those records and with the match's local
 * data. Most comparisons are by identity, so an equal copy of an object would not pass.
 */
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "games/seabattle/session/SeaBattleGameDataLocal.hpp"
#include "games/seabattle/visuals/SeaBattleEntityComponents.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include <gtest/gtest.h>

#include <map>

namespace seabattle {
namespace {

// Records which hull each synchronized id was registered with.
class RecordingSynchronizer final : public platform::PickupSynchronizer {
public:
    void setListener(const std::shared_ptr<platform::PickupSynchronizerListener>&) override {}
    void removeListener() override {}
    using platform::PickupSynchronizer::enableSynchronization;
    void enableSynchronization(std::int64_t id,
                               std::shared_ptr<platform::PickupSynchronizableObject> object) override {
        // Registering an id again replaces its object, so the map shows the latest registration
        // and its size counts distinct ids, not calls.
        objects[id] = object;
    }
    void disableSynchronization(std::int64_t id) override { objects.erase(id); }
    void requestStartOwnership(const std::vector<std::int64_t>&) override {}
    void requestStopOwnership(const std::vector<std::int64_t>&) override {}
    void dropObjects(const std::vector<platform::NetworkParticipant>&) override {}
    void handle(const platform::PickupSynchronizationMessage&, const platform::NetworkParticipant&) override {
    }
    std::vector<platform::SynchronizedObjectDescription> serialize() const override { return {}; }
    void deserialize(const std::vector<platform::SynchronizedObjectDescription>&) override {}
    void tick(double) override {}

    std::map<std::int64_t, std::shared_ptr<platform::PickupSynchronizableObject>> objects;
};

// The listen callback keeps a pointer to this fixture, so the fixture must stay where it was built
// while the table can still call it. Members are destroyed in reverse order, so the fixture lets
// go of the table before the list that the callback fills.
struct SeatsFixture {
    std::shared_ptr<host::Entity> root = host::Entity::make("Game Root");
    std::shared_ptr<RecordingSynchronizer> synchronizer = std::make_shared<RecordingSynchronizer>();
    std::vector<std::shared_ptr<host::Entity>> listened;
    std::shared_ptr<SeaBattleTablePresentation> table;

    SeatsFixture() {
        SeaBattleTableServices services;
        services.listen = [this](const std::shared_ptr<host::Entity>& entity) {
            listened.push_back(entity);
        };
        // The services are handed over when the table is constructed, so both must be set before
        // that.
        services.pickupSynchronizer = synchronizer;
        table = std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{}, root, services);
    }
    bool isListened(const std::shared_ptr<host::Entity>& entity) const {
        return std::find(listened.begin(), listened.end(), entity) != listened.end();
    }
};

// Each seat of the match has its own scene: a pool, a silo and a fleet of five. The player's
// seat lies near and its hulls take the pointer; the seat fired at lies far, its hulls hidden.
TEST(SeaBattleSeatInstance, EachSeatHasItsPoolSiloAndFleetOnItsSide) {
    // One table serves both rounds, so the second also checks that seating again replaces what the
    // first left behind.
    SeatsFixture f;
    struct Case {
        std::int64_t nearSeat, farSeat;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE("near seat " + std::to_string(c.nearSeat));
        f.table->setSeats(c.nearSeat, c.farSeat);
        const auto* nearSeat = f.table->seatInstance(c.nearSeat);
        const auto* farSeat = f.table->seatInstance(c.farSeat);
        // Both pointers are dereferenced from here on, so a missing seat has to end the test.
        ASSERT_TRUE(nearSeat && farSeat);
        EXPECT_NE(nearSeat, farSeat);
        EXPECT_EQ(f.table->seatInstance(2), nullptr);
        EXPECT_TRUE(nearSeat->isNear());
        EXPECT_FALSE(farSeat->isNear());
        EXPECT_EQ(nearSeat->pool()->position(), geometry::poolCentre(true));
        EXPECT_EQ(farSeat->pool()->position(), geometry::poolCentre(false));
        EXPECT_NE(nearSeat->silo().entity(), farSeat->silo().entity());
        for (SeaBattleShipType type : allShipTypes) {
            SCOPED_TRACE(caseName(type));
            const auto& near = nearSeat->ship(type);
            const auto& far = farSeat->ship(type);
            EXPECT_EQ(near.hull(), f.table->ship(type));
            EXPECT_EQ(far.hull(), f.table->farShip(type));
            EXPECT_TRUE(near.hull()->isEnabled()) << "the player's fleet waits on its docks";
            EXPECT_FALSE(far.hull()->isEnabled()) << "the far fleet stays hidden";
            EXPECT_FALSE(near.wreck->isEnabled());
            EXPECT_FALSE(far.wreck->isEnabled());
            EXPECT_EQ(near.wreck->parent(), f.root.get()) << "a sunk ship of the player lies in the pool";
            EXPECT_EQ(far.wreck->parent(), f.table->radar().get())
                << "a sunk ship fired at lies on the radar";
            EXPECT_TRUE(f.isListened(near.hull()));
            // The list is not emptied between rounds: in the second, a far hull must not have been
            // offered to the pointer in the first either.
            EXPECT_FALSE(f.isListened(far.hull()));
            EXPECT_EQ(nearSeat->shipOf(*near.hull()), type);
            // A seat recognises only its own hulls; the other seat's hull of the same type gives
            // no ship.
            EXPECT_EQ(nearSeat->shipOf(*far.hull()), std::nullopt);
            // Each hull carries its seat and type, its root and the seat it belongs to.
            for (const auto* side : {nearSeat, farSeat}) {
                const auto& hull = *side->ship(type).hull();
                ASSERT_TRUE(hull.has<SeaBattleShipComponent>());
                EXPECT_EQ(hull.get<SeaBattleShipComponent>()->seat, side->seat());
                EXPECT_EQ(hull.get<SeaBattleShipComponent>()->shipType, type);
                EXPECT_EQ(hull.get<SeaBattleSeatBelongingComponent>()->seat, side->seat());
                EXPECT_EQ(hull.get<SeaBattlePlacingShipComponent>()->root.lock().get(), &hull);
            }
            // Every ship is registered for other devices' drags under its seat's id.
            EXPECT_EQ(f.synchronizer->objects.at(synchronizedShipId(c.nearSeat, type)), near.relayed);
            // Ids are the seat times 100 plus the ship's code, so seat 0 uses 1 to 5 and seat 1
            // uses 101 to 105; the carrier, code 2, is 2 or 102.
            EXPECT_EQ(f.synchronizer->objects.at(synchronizedShipId(c.farSeat, type)), far.relayed);
        }
        // Two seats of five ships. The swapped round uses the same ten ids, so the count must not
        // grow.
        EXPECT_EQ(f.synchronizer->objects.size(), 10u);
        // Every radar tile leads a press to its button, fired from the near seat at the far one.
        const auto* tile = f.table->cellTile({4, 6})->get<SeaBattleAttackButtonComponent>();
        ASSERT_TRUE(tile);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(tile->position, (GridPosition{4, 6}));
        // In the second round this must read 1 and the target 0, so the tiles have to follow each
        // new seating.
        EXPECT_EQ(tile->ownerSeat, c.nearSeat);
        EXPECT_EQ(tile->targetSeat, c.farSeat);
        EXPECT_EQ(tile->button.lock().get(), &f.table->attackButton({4, 6}));

        // The match's local data holds the same scene: each seat's objects and its local board
        // with the ships of that seat.
        SeaBattleGameDataLocal local({}, 2);
        f.table->recordSeats(local);
        // Addresses are compared: the local data must refer to the table's own seat instances.
        EXPECT_EQ(&local.seat(c.nearSeat), nearSeat);
        EXPECT_EQ(&local.seat(c.farSeat), farSeat);
        for (const auto* side : {nearSeat, farSeat}) {
            const auto& board = local.board(side->seat());
            EXPECT_EQ(board.entity, side->pool());
            // With exactly five entries and each of the five types found below, no ship can be
            // missing or extra.
            ASSERT_EQ(board.ships.size(), 5u);
            for (SeaBattleShipType type : allShipTypes) {
                EXPECT_EQ(board.ships.at(type), side->ship(type).local);
                EXPECT_EQ(board.ships.at(type)->seat, side->seat());
                EXPECT_EQ(board.ships.at(type)->shipType, type);
            }
        }
    }
}

} // namespace
} // namespace seabattle
