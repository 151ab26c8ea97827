/*
 * Builds small entity trees, hands them to a ship instance and checks which parts it finds and
 * which looks each visual state enables. Test and ship hold the same entities through shared
 * pointers, so what the ship switches can be read back from the test's side. The local game data
 * is checked for its boards and lookups. A missing model part or entry is expected to end the
 * process, so those cases run as death tests.
 */
#include "games/seabattle/session/SeaBattleGameDataLocal.hpp"
#include "games/seabattle/session/SeaBattleShipInstanceLocal.hpp"

#include <gtest/gtest.h>

#include <string>

namespace seabattle {
namespace {

using Look = SeaBattleShipInstanceLocal::VisualState;

// Builds the entities of `path` ("a/b/c") under `root` where they are missing.
std::shared_ptr<host::Entity> makePath(host::Entity& root, const std::string& path) {
    // The root must already be owned by a shared pointer, or there is nothing for this call to
    // share.
    std::shared_ptr<host::Entity> at = root.shared_from_this();
    std::size_t from = 0;
    // For "a/b" the first pass takes "a" and moves to index 2. The second finds no slash, so the
    // minimum with the size, 3, ends the step "b", and index 4 stops the loop. An empty path still
    // runs once and yields a child with an empty name.
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string step = path.substr(from, to - from);
        std::shared_ptr<host::Entity> next;
        // The search doesn't stop at a match, so among children of the same name the last one is
        // followed.
        for (const auto& c : at->children())
            if (c->name() == step)
                next = c;
        if (!next) {
            next = host::Entity::make(step);
            at->addChild(next);
        }
        at = next;
        from = to + 1;
    }
    return at;
}

// The entities one ship is built from. Only locator paths are laid out under the destroyed model:
// they run through the wrecked parts, so making a locator makes its part too.
struct Looks {
    std::shared_ptr<host::Entity> root = host::Entity::make("carrier for seat 0");
    std::shared_ptr<host::Entity> merged = host::Entity::make("merged");
    std::shared_ptr<host::Entity> intact = host::Entity::make("intact");
    std::shared_ptr<host::Entity> destroyed = host::Entity::make("destroyed");
    std::shared_ptr<host::Entity> ripples = host::Entity::make("ripples");

    explicit Looks(SeaBattleShipType type) {
        for (const auto& path : SeaBattleShipInstanceLocal::intactPartPaths(type))
            makePath(*intact, path);
        for (const auto& path : SeaBattleShipInstanceLocal::explosionLocatorPaths(type))
            makePath(*destroyed, path);
    }
    // The type may differ from the one the trees were built for, which is how a model without the
    // right parts is produced.
    SeaBattleShipInstanceLocal ship(SeaBattleShipType type) const {
        return {type, 0, root, merged, intact, destroyed, ripples};
    }
};

TEST(SeaBattleShipInstanceLocal, FindsEveryPartOnItsFixedPathInTileOrder) {
    const Looks looks(SeaBattleShipType::carrier);
    const auto carrier = looks.ship(SeaBattleShipType::carrier);
    // Fatal on a mismatch, because the loop below indexes five entries.
    ASSERT_EQ(carrier.shipPartsIntact.size(), 5u);
    const char* names[] = {"Carrier_Back", "Carrier_MidBack", "Carrier_Mid", "Carrier_MidFront",
                           "Carrier_Front"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(carrier.shipPartsIntact[i]->name(), names[i]);
        EXPECT_EQ(carrier.shipPartsDestroyed[i]->name(), names[i]);
        EXPECT_EQ(carrier.explosionLocators[i]->name(), std::string(names[i]) + "Loc");
        EXPECT_EQ(carrier.explosionLocators[i]->parent(), carrier.shipPartsDestroyed[i].get());
    }
    EXPECT_EQ(carrier.shipPartsIntact[2]->parent()->name(), "Carrier_Base");
    EXPECT_EQ(carrier.currentVisualState, Look::invisible);
    EXPECT_TRUE(looks.merged->isEnabled()) << "a new ship enables or disables nothing";

    // The battleship's intact parts carry no prefix; its wrecked ones do.
    const Looks battleship(SeaBattleShipType::battleship);
    const auto b = battleship.ship(SeaBattleShipType::battleship);
    EXPECT_EQ(b.shipPartsIntact.front()->name(), "Back");
    EXPECT_EQ(b.shipPartsDestroyed.front()->name(), "Battleship_Back");
}

TEST(SeaBattleShipInstanceLocalDeathTest, AModelWithoutItsPartsEndsTheProgram) {
    Looks looks(SeaBattleShipType::cruiser);
    // The trees hold cruiser paths only, so the search for the destroyer's parts fails, and the
    // message has to name the missing entity.
    EXPECT_DEATH((void)looks.ship(SeaBattleShipType::destroyer), "Destroyer_BaseModel");
}

// Which look shows in each state, for the owner, a watcher and the other player.
TEST(SeaBattleShipInstanceLocal, EachStateShowsTheLooksTheDeviceMaySee) {
    struct Case {
        Look state;
        bool isLocalSeat, isSpectator;
        // One flag covers both the intact and the destroyed model, which are expected to show or
        // hide together.
        bool merged, split, ripples;
    };
    const Case cases[] = {
        {Look::invisible, true, false, false, false, false},
        {Look::invisible, false, true, false, false, false},
        {Look::placing, true, false, true, false, false},
        {Look::placing, false, true, true, false, false},
        {Look::placing, false, false, false, false, false},
        {Look::fighting, true, false, false, true, true},
        {Look::fighting, false, true, false, true, true},
        {Look::fighting, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Fresh entities for each case, so no enabled flag or position carries over from the one
        // before.
        Looks looks(SeaBattleShipType::destroyer);
        auto ship = looks.ship(SeaBattleShipType::destroyer);
        // Moved about 0.37 off the origin beforehand. Otherwise the position check below would
        // pass even if the fight never put the model back, and the other states must leave it
        // displaced.
        looks.destroyed->setPosition({0.1f, 0.2f, 0.3f});
        ship.setVisualState(c.state, c.isLocalSeat, c.isSpectator);
        const auto label = std::to_string(static_cast<int>(c.state)) + " local " +
                           std::to_string(c.isLocalSeat) + " watching " + std::to_string(c.isSpectator);
        EXPECT_EQ(ship.currentVisualState, c.state) << label;
        EXPECT_EQ(looks.merged->isEnabled(), c.merged) << label;
        EXPECT_EQ(looks.intact->isEnabled(), c.split) << label;
        EXPECT_EQ(looks.destroyed->isEnabled(), c.split) << label;
        EXPECT_EQ(looks.ripples->isEnabled(), c.ripples) << label;
        // Shown in the fight, the wrecked model sits on the ship's root again.
        EXPECT_EQ(glm::length(looks.destroyed->position()) < 1e-6f, c.split) << label;
    }
    // Back from the fight to placing: the ripples go.
    Looks looks(SeaBattleShipType::destroyer);
    auto ship = looks.ship(SeaBattleShipType::destroyer);
    ship.setVisualState(Look::fighting, true, false);
    ship.setVisualState(Look::placing, true, false);
    EXPECT_FALSE(looks.ripples->isEnabled());
    EXPECT_TRUE(looks.merged->isEnabled());
}

TEST(SeaBattleGameDataLocal, HoldsOneBoardPerSeatAndTheLastOfASeatAnswers) {
    SeaBattleGameDataLocal local({}, 2);
    ASSERT_EQ(local.boards.size(), 2u);
    EXPECT_EQ(local.boards[1]->seat, 1);
    EXPECT_EQ(local.boards[1]->entity, nullptr);
    EXPECT_EQ(&local.board(1), local.boards[1].get());
    // A second board for seat 1 now sits at index 2, so comparing addresses shows which of the two
    // the lookup picks.
    local.boards.push_back(std::make_shared<SeaBattleGameBoardLocal>(1));
    EXPECT_EQ(&local.board(1), local.boards[2].get());
}

TEST(SeaBattleGameDataLocalDeathTest, AMissingEntryEndsTheProgram) {
    SeaBattleGameDataLocal local({}, 2);
    EXPECT_DEATH((void)local.board(2), "No board for seat 2");
    // Seat 1 has a board, yet the data was built from an empty first argument, so the lookup by ID
    // finds no seat.
    EXPECT_DEATH((void)local.seat(1), "No seat for ID 1");
    EXPECT_DEATH((void)local.botVisualsForSeat(0), "No bot visuals for seat 0");
}

} // namespace
} // namespace seabattle
