#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTableInput.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"
#include "games/seabattle/visuals/tests/RecordingTableListener.hpp"

#include "runner/input/tests/InputScene.hpp"

#include <cmath>

namespace seabattle {
namespace {

using Type = SeaBattleShipType;

// The table under a camera, its ships and cells at the input coordinator: the mouse drives it
// through the pointer, the gesture recogniser and the universal input handler, as in the window.
struct SeaBattleTableDrag : runner::testing::InputScene {
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("Game Root");
    std::shared_ptr<SeaBattleTableInput> input = std::make_shared<SeaBattleTableInput>();
    std::shared_ptr<SeaBattleTablePresentation> table;
    std::shared_ptr<testing::RecordingTableListener> listener =
        std::make_shared<testing::RecordingTableListener>();

    SeaBattleTableDrag() {
        root->addChild(gameRoot);
        table = std::make_shared<SeaBattleTablePresentation>(
            SeaBattleTableModels{}, gameRoot, SeaBattleTableInput::services(coordinator, input));
        input->setTable(table);
        table->setListener(listener);
        table->setSeats(0, 1);
    }
    ~SeaBattleTableDrag() override { table->tearDown(); }

    void play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0)
            table->tick(1.0 / 60.0);
    }
    // Where the pointer's ray meets the table.
    glm::vec3 onTable(host::Vec2 p) const { return pointer.dragTransform(p)->translation; }
    // The top of a hull, where a press finds it.
    host::Vec2 grip(Type type) const {
        return screen(table->ship(type)->position(nullptr) + glm::vec3(0.0f, 0.02f, 0.0f));
    }
};

// A ship the player carries, from its dock or from the grid, is shown above the water all the
// way, follows the pointer, and lights the cells below it; let go, it settles on them once the
// placement comes back.
TEST_F(SeaBattleTableDrag, ACarriedShipStaysInSightAboveTheWaterAndFollowsThePointer) {
    struct Case {
        const char* what;
        Type type;
        std::optional<SeaBattlePose> from;
        SeaBattlePose to;
    };
    const Case cases[] = {
        {"from its dock", Type::destroyer, std::nullopt, {{5, 4}, SeaBattleOrientation::southNorth}},
        {"from the grid",
         Type::cruiser,
         SeaBattlePose{{1, 1}, SeaBattleOrientation::westEast},
         {{6, 7}, SeaBattleOrientation::westEast}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& ship = table->ship(c.type);
        table->moveShip(0, c.type, c.from, false);
        play(1.0);
        const glm::vec3 resting = ship->position(nullptr);
        const host::Vec2 from = grip(c.type);
        // The hull keeps its place under the pointer from the press on: the pointer goes as far
        // over the table as the hull's centre must go to lie on the target cells.
        glm::vec3 target = onTable(from) + (geometry::shipCentre(true, c.type, c.to) - resting);
        target.y = onTable(from).y;
        const host::Vec2 to = screen(target);
        const host::Vec2 past = from + glm::normalize(to - from) * 12.0f; // beyond the drag threshold
        down(from);
        move(past);
        move(to);
        play(0.1);
        ASSERT_EQ(coordinator->currentPickupSessions().size(), 1u) << "the ship was picked up";
        const glm::vec3 carried = ship->position(nullptr);
        EXPECT_TRUE(ship->isEnabledInHierarchy());
        EXPECT_GT(carried.y, geometry::poolTop + 0.02f) << "clear of the water and the pool's rim";
        const glm::vec3 moved = onTable(to) - onTable(from);
        EXPECT_NEAR(carried.x, resting.x + moved.x, 1e-4f) << "follows the pointer";
        EXPECT_NEAR(carried.z, resting.z + moved.z, 1e-4f) << "follows the pointer";
        std::size_t lit = 0;
        for (const auto& tile : table->dropPreview())
            lit += tile->isEnabled() && tile->position().y < carried.y;
        EXPECT_EQ(lit, cellCount(c.type)) << "the cells below it light up";

        up(to);
        hoverAt(screen(glm::vec3(-0.3f, 0.0f, 0.3f))); // the pointer leaves the ship: it no longer rises
        ASSERT_FALSE(listener->drops.empty());
        EXPECT_EQ(listener->drops.back(), (std::pair{c.type, std::optional<SeaBattlePose>(c.to)}));
        table->moveShip(0, c.type, c.to, false);
        play(1.0);
        EXPECT_TRUE(ship->isEnabledInHierarchy());
        const glm::vec3 landed = geometry::shipCentre(true, c.type, c.to);
        EXPECT_NEAR(ship->position().x, landed.x, 1e-4f);
        EXPECT_NEAR(ship->position().z, landed.z, 1e-4f);
        EXPECT_NEAR(ship->position().y, geometry::poolTop + geometry::shipFloat, 1e-4f)
            << "back in the water";
    }
}

// Each turn's first click on the radar fires: after the radar was off for the other seat's
// turn, a click with the pointer resting on a cell is not lost.
TEST_F(SeaBattleTableDrag, EveryTurnsFirstClickOnTheRadarFires) {
    listener->placing = false;
    listener->attacking = true;
    table->setAttackEnabled(true);
    play(0.1);
    for (int turn = 0; turn < 6; ++turn) {
        const GridPosition cell{1 + turn, 3};
        const host::Vec2 at = screen(table->cellTile(cell)->position(nullptr));
        hoverAt(at + host::Vec2(3.0f, 0.0f));
        play(0.05);
        hoverAt(at);
        play(0.05);
        const auto before = listener->attacks.size();
        tap(at);
        EXPECT_EQ(listener->attacks.size(), before + 1) << "turn " << turn;
        table->setAttackEnabled(false);
        play(2.0);
        table->setAttackEnabled(true);
        play(0.05);
    }
}
} // namespace
} // namespace seabattle
