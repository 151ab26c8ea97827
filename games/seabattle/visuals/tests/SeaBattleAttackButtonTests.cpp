#include "games/seabattle/visuals/SeaBattleAttackButton.hpp"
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

// A button goes from available to aimed to its outcome; a miss and a sunk ship keep their look
// until a reset, a struck cell cannot be aimed at again, and whatever the road, exactly the
// look of its state shows.
TEST(SeaBattleAttackButton, ShowsExactlyTheLookOfItsStateWhateverTheRoadThere) {
    using Step = std::function<void(SeaBattleAttackButton&)>;
    const Step press = [](auto& b) {
        b.press();
    };
    const Step miss = [](auto& b) {
        b.strike(false);
    };
    const Step hit = [](auto& b) {
        b.strike(true);
    };
    const Step sink = [](auto& b) {
        b.sink();
    };
    const Step reset = [](auto& b) {
        b.reset();
    };
    struct Case {
        const char* road;
        std::vector<Step> steps;
        State state;
    };
    const Case cases[] = {
        {"new", {}, State::available},
        {"aimed", {press}, State::pressed},
        {"aimed, missed", {press, miss}, State::miss},
        {"aimed, hit", {press, hit}, State::hitPart},
        {"hit, then its ship sunk", {press, hit, sink}, State::sunkShip},
        {"hit twice", {hit, hit}, State::hitPart},
        {"missed, then told of a hit", {miss, hit}, State::miss},
        {"open water never sinks", {miss, sink}, State::miss},
        {"sunk, then struck again", {hit, sink, hit}, State::sunkShip},
        {"a struck cell is not aimed at", {hit, press}, State::hitPart},
        {"sunk, then reset", {hit, sink, reset}, State::available},
        {"aimed, then reset", {press, reset}, State::available},
    };
    for (const Case& c : cases) {
        auto radar = host::Entity::make("Radar");
        SeaBattleAttackButton button({}, {3, 7}, *radar, {0.1f, 0.002f, -0.2f});
        for (const Step& step : c.steps)
            step(button);
        EXPECT_EQ(button.state(), c.state) << c.road;
        EXPECT_EQ(shownLooks(button), std::vector<State>{c.state}) << c.road;
        EXPECT_EQ(button.isStruck(),
                  c.state == State::miss || c.state == State::hitPart || c.state == State::sunkShip)
            << c.road;
        ASSERT_EQ(radar->children().size(), 1u);
        EXPECT_EQ(radar->children()[0], button.root());
        EXPECT_EQ(button.root()->position(), glm::vec3(0.1f, 0.002f, -0.2f));
    }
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
