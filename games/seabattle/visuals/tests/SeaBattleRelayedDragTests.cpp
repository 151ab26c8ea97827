#include "games/seabattle/session/SeaBattleGameInstance.hpp"
#include "games/seabattle/visuals/SeaBattleRelayedShip.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "platform/entities/tests/NearVectors.hpp"
#include "platform/network/tests/RelayedDragChecks.hpp"
#include "platform/network/tests/RelayedDragEndings.hpp"
#include "platform/network/tests/TwoDeviceTables.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace seabattle {
namespace {

using Seat = platform::PlayerSlotState<SeaBattle>;
using Type = SeaBattleShipType;

// Two devices of one group session over the in-process hub. Device 0 arbitrates and only watches
// (it runs the bot of seat 1); device 1's player holds seat 0, the fleet both tables show before
// them.
struct TwoTables
    : platform::testing::TwoDeviceTables<SeaBattle, SeaBattleTablePresentation, SeaBattleGameInstance> {
    TwoTables()
        : TwoDeviceTables(
              7,
              [](const auto&, const auto& second) {
                  return std::vector<Seat>{
                      Seat::player(platform::NetworkPlayer{second, {}}),
                      Seat::ai(platform::EmberwickAIConfiguration::easy(), platform::AIColor::red)};
              },
              [start = SeaBattle::newGameCreationData(SeaBattle::defaultConfiguration())](
                  Device& device, std::size_t, const auto& sender, const auto& slots) {
                  SeaBattleTableServices services;
                  services.pickupSynchronizer = device.synchronizer;
                  // Without models every piece is a bare entity: only where the ships go is looked at.
                  device.table = std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{},
                                                                              device.root, services);
                  SeaBattleGameInstance::Dependencies deps{SeaBattle::defaultConfiguration(),
                                                           SeaBattleGameInstance::Slots{slots},
                                                           SeaBattleNetworkSender<SeaBattle>{sender},
                                                           device.table,
                                                           std::make_shared<SilentSeaBattlePages>(),
                                                           nullptr,
                                                           nullptr};
                  device.instance = SeaBattleGameInstance::create(std::move(deps), start);
              }) {}

    Device& watcher() { return devices[0]; }
    Device& player() { return devices[1]; }
};

using platform::testing::near;

// The player drags the carrier out of its dock over the pool: the watching table's carrier
// follows. Let go on a free place, it lands there on both tables; let go off the pool, it goes
// back to its dock on both; when the player leaves holding it, it goes back on the table that
// stays. A table never follows its own player's drag.
TEST(SeaBattleRelayedDrag, TheWatchingTableFollowsADragAndPutsTheShipDownOrBack) {
    using platform::testing::DragEnding;
    for (const auto& [ending, name] : platform::testing::dragEndings) {
        SCOPED_TRACE(name);
        TwoTables t;
        auto& player = t.player();
        auto& watcher = t.watcher();
        ASSERT_TRUE(t.playUntil(
            [&] {
                return player.instance->mayMoveShips() &&
                       watcher.instance->state() == SeaBattleGameState::placingShips;
            },
            15.0))
            << "both devices reach the placing of the fleet";
        ASSERT_EQ(player.instance->localSeat(), 0);
        ASSERT_FALSE(watcher.instance->localSeat().has_value());

        const auto& held = player.table->ship(Type::carrier);
        const auto& mirrored = watcher.table->ship(Type::carrier);
        t.play(1.0); // the docked fleets come to rest
        const glm::vec3 dock = mirrored->position();
        ASSERT_TRUE(near(held->position(), dock)) << "both tables dock the fleet alike";

        player.table->pickedUp(*held);
        const SeaBattlePose target{{3, 2}, SeaBattleOrientation::southNorth};
        const glm::vec3 over =
            geometry::shipCentre(true, Type::carrier, target) + glm::vec3(0.0f, 0.03f, 0.0f);
        held->setPosition(over);
        ASSERT_TRUE(t.playUntil([&] { return near(mirrored->position(), over); }, 3.0))
            << "the watched carrier reaches where it is carried";
        EXPECT_TRUE(watcher.table->followsRemoteDrag(Type::carrier));
        EXPECT_FALSE(player.table->followsRemoteDrag(Type::carrier)) << "its own drag is not relayed back";

        switch (ending) {
        case DragEnding::letGoWhereItMayGo: { // over a free place of the board
            player.table->dropped(*held);
            const auto placed = [&](const std::shared_ptr<SeaBattleGameInstance>& g) {
                const auto* board = g->serializedState().gameDataNetworked.boardForSeat(0);
                return board && board->hasShip(Type::carrier) &&
                       board->ships.at(Type::carrier).pose == target;
            };
            ASSERT_TRUE(t.playUntil([&] { return placed(player.instance) && placed(watcher.instance); }, 3.0))
                << "the placement is executed on both devices";
            glm::vec3 rest = geometry::shipCentre(true, Type::carrier, target);
            const auto landed = [&] {
                return glm::distance(glm::vec2(mirrored->position().x, mirrored->position().z),
                                     glm::vec2(rest.x, rest.z)) < 0.002f &&
                       glm::distance(glm::vec2(held->position().x, held->position().z),
                                     glm::vec2(rest.x, rest.z)) < 0.002f;
            };
            EXPECT_TRUE(t.playUntil(landed, 3.0)) << "both tables put the carrier down on its cells";
            EXPECT_FALSE(watcher.table->followsRemoteDrag(Type::carrier));
            break;
        }
        case DragEnding::letGoWhereItMayNotGo: { // beside the pool
            held->setPosition(dock + glm::vec3(0.12f, 0.03f, 0.0f));
            t.play(1.0);
            player.table->dropped(*held);
            EXPECT_TRUE(platform::testing::bothPutBackAndStay(t, *held, *mirrored, dock))
                << "both tables put the carrier back in its dock and it stays there";
            EXPECT_FALSE(watcher.table->followsRemoteDrag(Type::carrier));
            break;
        }
        case DragEnding::moverLeaves:
            player.leave();
            EXPECT_TRUE(t.playUntil([&] { return near(mirrored->position(), dock); }, 5.0))
                << "the table that stays puts the carrier back";
            EXPECT_FALSE(watcher.table->followsRemoteDrag(Type::carrier));
            break;
        }
    }
}

// What another device relays reaches a hull only while the table follows that device's drag,
// and only as a transform over the table; a ship the table does not show takes nothing.
TEST(SeaBattleRelayedDrag, OnlyFiniteTransformsOverTheTableReachAFollowedShip) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const glm::vec3 start{0.1f, 0.02f, 0.1f};
    const struct {
        const char* name;
        bool relays;
        glm::vec3 position;
        bool taken;
    } cases[] = {
        {"over the pool while following", true, {0.05f, 0.04f, 0.2f}, true},
        {"over the pool while not following", false, {0.05f, 0.04f, 0.2f}, false},
        {"not a number", true, {nan, 0.04f, 0.0f}, false},
        {"infinitely far", true, {0.0f, inf, 0.0f}, false},
        {"beside the table", true, {2.0f, 0.04f, 0.0f}, false},
        {"under the table", true, {0.0f, -1.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto hull = host::Entity::make("Hull");
        hull->setPosition(start);
        SeaBattleRelayedShip ship(hull);
        ship.setRelays(c.relays);
        ship.setPosition(c.position);
        EXPECT_EQ(hull->position() == c.position, c.taken);
        if (!c.taken) {
            EXPECT_EQ(hull->position(), start);
        }
        EXPECT_EQ(ship.position(), hull->position()) << "reads give the hull's own place";
    }
    auto hull = host::Entity::make("Hull");
    SeaBattleRelayedShip ship(hull);
    ship.setRelays(true);
    for (const glm::quat bad : {glm::quat(0.0f, 0.0f, 0.0f, 0.0f), glm::quat(nan, 0.0f, 0.0f, 1.0f)}) {
        ship.setOrientation(bad);
        EXPECT_EQ(hull->orientation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    ship.setScale({5.0f, 5.0f, 5.0f});
    EXPECT_EQ(hull->scale(), glm::vec3(1.0f)) << "a relayed scale never resizes a ship";

    SeaBattleRelayedShip unseen;
    unseen.setRelays(true);
    EXPECT_FALSE(unseen.relays()) << "a ship without a hull here never follows";
    unseen.setPosition({0.05f, 0.04f, 0.2f});
    EXPECT_EQ(unseen.position(), glm::vec3(0.0f));
}

// Every device knows a ship by the same id: seat x 100 and the ship's code.
TEST(SeaBattleRelayedDrag, ShipIdsNameTheSeatAndTheShip) {
    const struct {
        std::int64_t seat;
        Type type;
        std::int64_t id;
    } cases[] = {
        {1, Type::carrier, 102},  {0, Type::cruiser, 3},     {2, Type::submarine, 205},
        {0, Type::battleship, 1}, {1, Type::destroyer, 104},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(synchronizedShipId(c.seat, c.type), c.id);
        const auto back = synchronizedShip(c.id);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->seat, c.seat);
        EXPECT_EQ(back->type, c.type);
    }
    for (const std::int64_t nothing : {0, 6, 99, 100, -3})
        EXPECT_FALSE(synchronizedShip(nothing)) << nothing;
}

} // namespace
} // namespace seabattle
