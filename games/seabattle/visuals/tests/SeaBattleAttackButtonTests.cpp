#include "games/seabattle/visuals/SeaBattleAttackButton.hpp"
#include "games/seabattle/visuals/SeaBattleEntityComponents.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"
#include "games/seabattle/visuals/tests/RecordingTableListener.hpp"
#include "games/seabattle/visuals/tests/SeaBattleFightingMatch.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace seabattle {
namespace {

using State = SeaBattleAttackButton::State;
constexpr State allStates[] = {State::available, State::pressed, State::miss, State::hitPart,
                               State::sunkShip};

// The looks the button shows now, by state.
std::vector<State> shownLooks(const SeaBattleAttackButton& button) {
    std::vector<State> shown;
    for (State state : allStates)
        if (button.look(state)->isEnabled())
            shown.push_back(state);
    return shown;
}

// A button with its pressable tile, as the radar makes it, on a board whose far destroyer
// lies on (8,2) and (8,1).
struct Button {
    std::shared_ptr<host::Entity> radar = host::Entity::make("Radar");
    std::shared_ptr<host::Entity> tile = host::Entity::make("Tile");
    std::shared_ptr<SeaBattleAttackButton> button;
    SeaBattleGameBoardNetworked board = testing::fightingMatch().gameDataNetworked.board(1);

    explicit Button(GridPosition cell) {
        button = std::make_shared<SeaBattleAttackButton>(SeaBattleAttackButtonModels{}, cell, *radar,
                                                         glm::vec3(0.1f, 0.002f, -0.2f));
        button->setPressable(tile);
        tile->set(SeaBattleAttackButtonComponent{0, 1, cell, button});
    }
};

// A button goes from available to aimed to the outcome the board fired at gives it; a miss and
// a sunk ship keep their look until a reset, a sunk ship shows only once its sinking reaches the
// cell, a device that neither plays the radar's seat nor watches sees nothing, and whatever the
// road, exactly the look of its state shows.
TEST(SeaBattleAttackButton, ShowsExactlyTheLookOfItsStateWhateverTheRoadThere) {
    using Step = std::function<void(Button&)>;
    const Step press = [](Button& b) {
        b.button->press();
    };
    const Step fireAt = [](Button& b) {
        b.board.attackPoints.push_back(b.button->cell());
    };
    const Step sinkDestroyer = [](Button& b) {
        b.board.attackPoints.insert(b.board.attackPoints.end(), {{8, 2}, {8, 1}});
    };
    const Step refresh = [](Button& b) {
        b.button->refresh(true, false, b.board);
    };
    const Step watch = [](Button& b) {
        b.button->refresh(false, true, b.board);
    };
    const Step refreshElsewhere = [](Button& b) {
        b.button->refresh(false, false, b.board);
    };
    const Step sinking = [](Button& b) {
        b.button->showSinking(true, false, b.board);
    };
    const Step restore = [](Button& b) {
        b.button->restore(true, false, b.board);
    };
    const Step restoreElsewhere = [](Button& b) {
        b.button->restore(false, false, b.board);
    };
    const Step reset = [](Button& b) {
        b.button->reset();
    };
    struct Case {
        const char* road;
        GridPosition cell;
        std::vector<Step> steps;
        State state;
        bool burning;
    };
    const Case cases[] = {
        {"new", {5, 5}, {}, State::available, false},
        {"aimed", {5, 5}, {press}, State::pressed, false},
        {"aimed, not yet fired at", {5, 5}, {press, refresh}, State::pressed, false},
        {"aimed, missed", {5, 5}, {press, fireAt, refresh}, State::miss, false},
        {"aimed, hit", {8, 2}, {press, fireAt, refresh}, State::hitPart, true},
        {"watched, hit", {8, 2}, {fireAt, watch}, State::hitPart, true},
        {"hit, told again", {8, 2}, {fireAt, refresh, refresh}, State::hitPart, true},
        {"sunk before the sinking arrives", {8, 2}, {sinkDestroyer, refresh}, State::hitPart, true},
        {"sunk, the sinking arrives", {8, 2}, {sinkDestroyer, refresh, sinking}, State::sunkShip, true},
        {"sunk, then told again", {8, 2}, {sinkDestroyer, refresh, sinking, refresh}, State::sunkShip, true},
        {"missed stays missed", {5, 5}, {fireAt, refresh, sinking}, State::miss, true},
        {"seen from elsewhere",
         {8, 2},
         {sinkDestroyer, refresh, sinking, refreshElsewhere},
         State::available,
         false},
        {"restored sunk", {8, 1}, {sinkDestroyer, restore}, State::sunkShip, false},
        {"restored hit", {8, 1}, {fireAt, restore}, State::hitPart, false},
        {"restored miss", {5, 5}, {fireAt, restore}, State::miss, false},
        {"restored elsewhere", {8, 1}, {sinkDestroyer, restoreElsewhere}, State::available, false},
        {"sunk, then reset", {8, 2}, {sinkDestroyer, restore, reset}, State::available, false},
        {"aimed, then reset", {5, 5}, {press, reset}, State::available, false},
    };
    for (const Case& c : cases) {
        Button b(c.cell);
        for (const Step& step : c.steps)
            step(b);
        const auto& button = *b.button;
        EXPECT_EQ(button.state(), c.state) << c.road;
        EXPECT_EQ(shownLooks(button), std::vector<State>{c.state}) << c.road;
        EXPECT_EQ(button.explosion()->isEnabled(), c.burning) << c.road;
        EXPECT_TRUE(c.state != State::sunkShip || button.hasPlayedSunkAnimation) << c.road;
        ASSERT_EQ(b.radar->children().size(), 1u);
        EXPECT_EQ(b.radar->children()[0], button.root());
        EXPECT_EQ(button.root()->position(), glm::vec3(0.1f, 0.002f, -0.2f));
    }
}

// A hit's fire burns for 2.2 s at its size on the tile, and the frame that ends it hides it.
TEST(SeaBattleAttackButton, AHitsFireBurnsForItsSecondsThenHides) {
    Button b({8, 2});
    b.board.attackPoints.push_back({8, 2});
    b.button->refresh(true, false, b.board);
    b.button->tick(1.1);
    EXPECT_TRUE(b.button->explosion()->isEnabled());
    EXPECT_NEAR(b.button->explosionTimer, 1.1, 1e-9);
    EXPECT_EQ(b.button->explosion()->scale(), glm::vec3(0.04f));
    EXPECT_EQ(b.button->secondsUntilDue(), host::FrameDue(0.0)) << "due every frame while it burns";
    b.button->tick(1.1);
    EXPECT_FALSE(b.button->explosion()->isEnabled());
    EXPECT_EQ(b.button->explosionTimer, 0.0);
}

TEST(SeaBattleAttackButtonDeathTest, AButtonWithoutItsComponentEndsTheProgram) {
    Button b({5, 5});
    b.tile->remove<SeaBattleAttackButtonComponent>();
    EXPECT_DEATH(b.button->refresh(true, false, b.board),
                 "No attack button component on attack button entity");
}

// The radar holds a button on every cell; from a match it shows on each the outcome of the
// player's shot there (a restore included), and the cell the player fires at is aimed at.
TEST(SeaBattleAttackButton, TheRadarShowsEachCellsShotOnItsButton) {
    auto root = host::Entity::make("Game Root");
    auto table = std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{}, root);
    auto listener = std::make_shared<testing::RecordingTableListener>();
    table->setListener(listener);
    auto match = testing::fightingMatch();
    // The far destroyer lies on (8,2) and (8,1), the far submarine on (6,2), (6,1) and (6,0).
    match.gameDataNetworked.board(1).attackPoints = {{5, 5}, {6, 2}, {8, 2}, {8, 1}};
    // The player's own pool is fired at too: that shows as pegs there, never on the radar.
    match.gameDataNetworked.board(0).attackPoints = {{9, 9}};
    table->showMatch(match);
    listener->attacking = true;
    table->setAttackEnabled(true);
    table->pressed(*table->cellTile({3, 7}));

    struct Case {
        GridPosition cell;
        State state;
    };
    const Case cases[] = {{{5, 5}, State::miss},     {{6, 2}, State::hitPart}, {{8, 2}, State::sunkShip},
                          {{8, 1}, State::sunkShip}, {{3, 7}, State::pressed}, {{9, 9}, State::available},
                          {{6, 1}, State::available}};
    for (const Case& c : cases) {
        const auto& button = table->attackButton(c.cell);
        EXPECT_EQ(button.cell(), c.cell);
        EXPECT_EQ(button.state(), c.state) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(shownLooks(button), std::vector<State>{c.state}) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(button.root()->parent(), table->radar().get());
    }
    std::size_t buttons = 0;
    for (const auto& child : table->radar()->children())
        buttons += child->name().rfind("SeaBattle Attack Button - ", 0) == 0;
    EXPECT_EQ(buttons, static_cast<std::size_t>(boardWidth * boardHeight));

    // A match shown again (a restore) starts every button afresh from the boards.
    match.gameDataNetworked.board(1).attackPoints = {{6, 2}};
    table->showMatch(match);
    for (const Case& c : cases) {
        const State expected = c.cell == GridPosition{6, 2} ? State::hitPart : State::available;
        EXPECT_EQ(table->attackButton(c.cell).state(), expected) << c.cell.x << "," << c.cell.y;
    }
}

} // namespace
} // namespace seabattle
