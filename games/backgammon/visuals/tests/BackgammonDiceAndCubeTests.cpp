#include "games/backgammon/visuals/BackgammonDieFaces.hpp"
#include "games/backgammon/visuals/BackgammonVisualDie.hpp"
#include "games/backgammon/session/substates/BackgammonSubstates.hpp"
#include "games/backgammon/visuals/tests/BackgammonLocalSeats.hpp"
#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"

#include "host/scene/ModelComponent.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/input/InputCoordinator2.hpp"
#include "runner/input/UniversalInputHandler.hpp"

#include "platform/entities/tests/RecordingAudio.hpp"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include <gtest/gtest.h>

// The dice coming up for a roll, the cross over a die no move can use, and the cube's throw.
namespace backgammon {
namespace {

using platform::testing::FakeAudioGroup;
using platform::testing::RecordingAudio;
using testing::smallPicture;
using testing::TableFixture;
using Kind = RecordingAudio::Event::Kind;
using Case = BackgammonVisualSubstateType::Case;

BackgammonGameState openedRound(BackgammonDoublingCubeUse cube, std::int64_t seed = 5) {
    BackgammonGameConfiguration configuration;
    configuration.doublingCube = cube;
    return BackgammonGameState(host::UUID::random(), configuration, BackgammonMatchScore::three, {}, seed)
        .startRound(true);
}

// The colour's dice places on the catalogue's board: X1 and X2 rest at the first two when the
// roll is not a double; for a double, X1 moves to the third, X1Double takes the second.
glm::vec3 dicePlace(BackgammonColor color, int index) {
    const auto& layout = testing::catalogueBoardModels().layout;
    return (color == BackgammonColor::light ? layout.lightDicePositions
                                            : layout.darkDicePositions)[static_cast<std::size_t>(index)];
}

// A table of the catalogue's models whose dice and cube sounds are recorded.
struct SoundingTable {
    std::shared_ptr<RecordingAudio> spawn = std::make_shared<RecordingAudio>(0.2);
    std::shared_ptr<RecordingAudio> thrown = std::make_shared<RecordingAudio>(0.2);
    std::shared_ptr<RecordingAudio> landed = std::make_shared<RecordingAudio>(0.2);
    platform::TablePicture picture;
    std::shared_ptr<BackgammonBoardPresentation> board;
    platform::MetaAnimator animator;
    double time = 0.0;

    SoundingTable() {
        auto assets = testing::catalogueBoardModels();
        assets.diceSpawnSound = std::make_shared<FakeAudioGroup>(std::vector{spawn});
        assets.diceThrowSound = std::make_shared<FakeAudioGroup>(std::vector{thrown});
        assets.dicePlaceSound = std::make_shared<FakeAudioGroup>(std::vector{landed});
        board = std::make_shared<BackgammonBoardPresentation>(assets, picture.gameRoot);
    }
    // One frame of 120 a second.
    void step(host::TestMainLoop& loop) {
        animator.update(time);
        loop.runUntilIdle();
        time += 1.0 / 120;
    }
    // Plays the animator up to `until` seconds after the last `restart`.
    void playTo(host::TestMainLoop& loop, double until) {
        while (time < start + until) {
            step(loop);
        }
    }
    void restart() { start = time; }
    int enabledDice() const {
        int shown = 0;
        for (BackgammonColor color : allColors) {
            for (int i = 0; i < 4; ++i) {
                shown += board->die(color, i)->isEnabled() ? 1 : 0;
            }
        }
        return shown;
    }
    double start = 0.0;
};

// While a roll is awaited, the dice of the colour on turn pop up with the spawn sound, spring to
// their full size and settle on their places (0.9 s); every die of the other colour shrinks away
// (0.6 s) and waits hidden at its place; a double's other two vanish at once. Then the table
// rests.
// A player reads the cube's stake from its own side; a device that plays no seat reads it from
// the side of the cube's owner, and from light's while the cube is in the middle.
TEST(BackgammonDiceAndCube, ADeviceThatPlaysNoSeatReadsTheCubeFromItsOwnersSide) {
    host::TestMainLoop loop;
    SoundingTable t;
    const BackgammonGameState opened = openedRound(BackgammonDoublingCubeUse::enabled);
    const auto cubeSeenBy = [&](std::optional<BackgammonColor> viewer, const BackgammonGameState& state) {
        t.board->setViewer(viewer);
        t.board->showState(state);
        return t.board->cube()->orientation();
    };
    const auto same = [](glm::quat a, glm::quat b) {
        return std::abs(glm::dot(a, b)) > 0.999f;
    };
    for (BackgammonColor owner : allColors) {
        BackgammonGameState taken = opened;
        taken.doublingCube.value = BackgammonCubeValue::two;
        taken.doublingCube.owner =
            owner == BackgammonColor::light ? BackgammonCubeOwner::light : BackgammonCubeOwner::dark;
        EXPECT_TRUE(same(cubeSeenBy(std::nullopt, taken), cubeSeenBy(owner, taken)));
        EXPECT_FALSE(same(cubeSeenBy(std::nullopt, taken), cubeSeenBy(opponent(owner), taken)));
    }
    EXPECT_TRUE(same(cubeSeenBy(std::nullopt, opened), cubeSeenBy(BackgammonColor::light, opened)));
}

TEST(BackgammonDiceAndCube, WhileARollIsAwaitedTheRollersDicePopUpAndTheOthersShrinkAway) {
    host::TestMainLoop loop;
    SoundingTable table;
    BackgammonGameState state = openedRound(BackgammonDoublingCubeUse::enabled);
    table.board->showState(state);
    // Dark's dice come up first, light's hidden ones popping in from nothing.
    BackgammonGameState darkToRoll = state;
    darkToRoll.currentTurn = BackgammonColor::dark;
    table.board->presentDiceForRoll(darkToRoll, table.animator);
    table.playTo(loop, 1.5);
    ASSERT_TRUE(table.animator.isIdle());
    EXPECT_EQ(table.spawn->count(Kind::play), 2);
    EXPECT_EQ(table.enabledDice(), 2);
    // A double of each colour showed its other two as well.
    const auto& darkCopy = table.board->die(BackgammonColor::dark, 2);
    const auto& lightCopy = table.board->die(BackgammonColor::light, 3);
    for (const auto& copy : {darkCopy, lightCopy}) {
        copy->setEnabled(true);
        copy->setScale(glm::vec3(1.0f));
    }

    BackgammonGameState lightToRoll = state;
    lightToRoll.currentTurn = BackgammonColor::light;
    table.board->presentDiceForRoll(lightToRoll, table.animator);
    table.restart();
    float largest = 0.0f;
    const auto& lightDie = table.board->die(BackgammonColor::light, 0);
    const auto& darkDie = table.board->die(BackgammonColor::dark, 0);
    table.playTo(loop, 0.01);
    EXPECT_EQ(table.spawn->count(Kind::play), 4) << "light's two pop up with the spawn sound";
    EXPECT_TRUE(lightDie->isEnabled());
    EXPECT_LT(lightDie->scale().x, 0.5f) << "from nothing";
    EXPECT_FALSE(lightCopy->isEnabled()) << "the roller's other two vanish at once";
    EXPECT_TRUE(darkCopy->isEnabled()) << "the other colour's shrink away with the rest";
    while (table.time < table.start + 0.3) {
        table.step(loop);
        largest = std::max(largest, lightDie->scale().x);
    }
    EXPECT_GT(largest, 1.1f) << "springing past its size";
    // A picture to look at (PLAYDEN_PICTURES keeps it): light's springing, dark's shrinking.
    table.picture.aim((lightDie->position() + darkDie->position()) * 0.5f, {0.0f, 2.2f, 1.0f}, 0.45f);
    platform::takePicture(*table.picture.scene, *table.picture.camera, table.picture.background,
                          "backgammon-dice-coming-up", 640, 400);
    EXPECT_TRUE(darkDie->isEnabled()) << "dark's shrink away";
    EXPECT_LT(darkDie->scale().x, 1.0f);
    EXPECT_GT(darkDie->scale().x, 0.5f);
    table.playTo(loop, 0.65);
    EXPECT_FALSE(darkDie->isEnabled());
    EXPECT_FALSE(table.animator.isIdle()) << "light's still settle";
    table.playTo(loop, 0.95);
    EXPECT_TRUE(table.animator.isIdle());
    EXPECT_EQ(table.enabledDice(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& die = table.board->die(BackgammonColor::light, i);
        EXPECT_TRUE(die->isEnabled()) << i;
        EXPECT_NEAR(die->scale().x, 1.0f, 1e-4f) << i;
        EXPECT_LT(glm::distance(die->position(), dicePlace(BackgammonColor::light, i)), 1e-4f) << i;
        EXPECT_FALSE(table.board->isBlocked(BackgammonColor::light, i)) << i;
    }
    EXPECT_LT(glm::distance(darkDie->position(), dicePlace(BackgammonColor::dark, 0)), 1e-4f)
        << "hidden at its place";
    EXPECT_FALSE(darkCopy->isEnabled());
    EXPECT_LT(glm::distance(darkCopy->position(), dicePlace(BackgammonColor::dark, 1)), 1e-4f)
        << "hidden at its place of a double";
    EXPECT_EQ(table.spawn->count(Kind::play), 4);
    EXPECT_EQ(table.board->secondsUntilDue(), host::FrameDue(host::notDue)) << "the waiting table rests";
}

// In a match: once the bot has played and light's roll is awaited, light's dice pop up from
// nothing and spring to their size while the bot's shrink away; then the table rests.
TEST(BackgammonDiceAndCube, InAMatchTheDiceComeUpForTheRollAwaited) {
    for (std::int64_t seed = 1; seed < 40; ++seed) {
        TableFixture f;
        // With the cube in play light's roll is awaited (it may double first).
        f.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
        f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), seed}});
        const auto lightsRollAwaited = [&] {
            return f.instance->visualState().subState().type().kind() == Case::waitForRollDice &&
                   f.instance->gameState().currentTurn == BackgammonColor::light;
        };
        if (!f.playUntil(lightsRollAwaited, 20.0)) {
            continue;
        }
        const auto& lightDie = f.board->die(BackgammonColor::light, 0);
        float smallest = 2.0f, largest = 0.0f;
        bool darkShrank = false;
        ASSERT_TRUE(f.playUntil(
            [&] {
                if (lightDie->isEnabled()) {
                    smallest = std::min(smallest, lightDie->scale().x);
                    largest = std::max(largest, lightDie->scale().x);
                }
                const auto& darkDie = f.board->die(BackgammonColor::dark, 0);
                darkShrank |= darkDie->isEnabled() && darkDie->scale().x < 0.9f;
                return f.instance->isIdle();
            },
            10.0));
        EXPECT_LT(smallest, 0.5f) << "light's dice pop up";
        EXPECT_GT(largest, 1.1f) << "and spring";
        EXPECT_TRUE(darkShrank) << "the bot's dice shrink away";
        EXPECT_TRUE(f.instance->highlights().diceActive);
        EXPECT_NEAR(lightDie->scale().x, 1.0f, 1e-4f);
        EXPECT_FALSE(f.board->die(BackgammonColor::dark, 0)->isEnabled());
        const auto still = [&] {
            return f.instance->secondsUntilDue() == host::FrameDue(host::notDue);
        };
        EXPECT_EQ(f.stallPlayingOnlyWhenDue(still, 300), std::nullopt) << "the table comes to rest";
        return;
    }
    FAIL() << "light's roll was never awaited";
}

// An ordinary roll: both dice pop up with the spawn sound at once, the tumble is heard 0.2 s in
// and the landing 0.9 s in, once a die; the throw is over after 1.2 s.
TEST(BackgammonDiceAndCube, AThrowIsHeardAsItSpawnsTumblesAndLands) {
    host::TestMainLoop loop;
    SoundingTable table;
    const BackgammonGameState before = openedRound(BackgammonDoublingCubeUse::enabled);
    table.board->showState(before);
    const BackgammonGameState after = before.applyingRoll(3, 5);
    table.board->playRoll(after, table.animator);
    const auto heard = [&](const std::shared_ptr<RecordingAudio>& sound) {
        return sound->count(Kind::play);
    };
    table.playTo(loop, 0.05);
    EXPECT_EQ(heard(table.spawn), 2);
    EXPECT_EQ(heard(table.thrown), 0);
    table.playTo(loop, 0.17);
    EXPECT_EQ(heard(table.thrown), 0);
    table.playTo(loop, 0.25);
    EXPECT_EQ(heard(table.thrown), 2);
    EXPECT_EQ(heard(table.landed), 0);
    table.playTo(loop, 0.87);
    EXPECT_EQ(heard(table.landed), 0) << "not before the tumble ends";
    table.playTo(loop, 0.95);
    EXPECT_EQ(heard(table.landed), 2);
    table.playTo(loop, 1.25);
    EXPECT_TRUE(table.animator.isIdle());
    EXPECT_EQ(heard(table.spawn), 2);
    EXPECT_EQ(heard(table.thrown), 2);
    EXPECT_EQ(heard(table.landed), 2);
}

// A press on one of the roller's dice while they are still coming up rolls: the phase's dice
// listener is started before the dice are presented.
TEST(BackgammonDiceAndCube, APressWhileTheDiceComeUpRolls) {
    for (std::int64_t seed = 1; seed < 40; ++seed) {
        TableFixture f;
        // With the cube in play light waits for its roll (it may double first).
        f.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
        f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), seed}});
        const auto listener = [&]() -> std::shared_ptr<BackgammonDiceInputListener> {
            const auto* phase = dynamic_cast<const BackgammonWaitForRollDiceVisualSubstate*>(
                &f.instance->visualState().subState());
            return phase && f.instance->gameState().currentTurn == BackgammonColor::light
                       ? std::dynamic_pointer_cast<BackgammonDiceInputListener>(phase->diceListener())
                       : nullptr;
        };
        if (!f.playUntil([&] { return listener() && listener()->isStarted(); }, 20.0)) {
            continue;
        }
        const auto rolls = [&] {
            const auto& log = f.instance->gameState().moves;
            return std::count_if(log.begin(), log.end(), [](const BackgammonAction& action) {
                return action.kind == BackgammonAction::Kind::diceroll;
            });
        };
        const int before = rolls();
        f.play(0.1);
        ASSERT_FALSE(f.instance->isIdle()) << "the dice still come up";
        const auto& die = f.board->die(BackgammonColor::light, 0);
        const auto answer = listener()->canPressUpPressable(die);
        ASSERT_EQ(answer.kind, platform::InputPressUpResult::Kind::press);
        listener()->pressedUpPressable(answer.entities);
        EXPECT_TRUE(f.playUntil([&] { return rolls() > before; }, 3.0)) << "the press rolled";
        EXPECT_TRUE(f.playUntil([&] { return f.instance->isIdle(); }, 5.0));
        EXPECT_FALSE(f.instance->gameState().canRollDice());
        EXPECT_FALSE(listener()) << "the roll phase was left";
        return;
    }
    FAIL() << "light's dice never came up for a roll";
}

// The roll phase's listeners at a real input coordinator: the dice listener registers the four
// dice of the colour on turn (the double's two included) and nothing of the other colour; a
// press released on one of them sends one roll, one on anything else passes; the dice of the
// colour on turn glow yellow while it runs; stopped, no die is registered or lit. The cube listener registers
// the cube and shows it selectable only while this device's player may double: with the cube in the middle or
// its own, never the opponent's, and never on a table neither seat plays; a press then opens nothing.
TEST(BackgammonDiceAndCube, TheRollPhaseListensToTheRollersDiceAndTheCube) {
    const auto glowOf = [](host::Entity& entity) {
        const auto model = platform::firstModelEntity(entity);
        return std::get<host::PhysicallyBasedMaterial>(model->model()->materials.front()).emissiveColor.color;
    };
    host::TestMainLoop loop;
    platform::TablePicture picture;
    auto pointer = runner::UniversalInputHandler::make();
    auto coordinator = platform::InputCoordinator2::make(pointer->handlers());
    BackgammonBoardServices services;
    services.inputCoordinator = coordinator;
    auto board = std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(),
                                                               picture.gameRoot, services);
    auto seats = std::make_shared<testing::LocalSeats>();
    seats->dark = false;
    board->setListener(seats);
    BackgammonGameState state = openedRound(BackgammonDoublingCubeUse::enabled);
    state.currentTurn = BackgammonColor::light;
    board->showState(state);

    auto dice = std::dynamic_pointer_cast<BackgammonDiceInputListener>(board->makeDiceInputListener(state));
    ASSERT_TRUE(dice);
    EXPECT_FALSE(dice->isStarted());
    dice->start();
    EXPECT_TRUE(dice->isStarted());
    board->tick(0.2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(coordinator->isListened(board->die(BackgammonColor::light, i))) << "light die " << i;
        EXPECT_FALSE(coordinator->isListened(board->die(BackgammonColor::dark, i))) << "dark die " << i;
        EXPECT_NE(glowOf(*board->die(BackgammonColor::light, i)), host::Color::black()) << "lit: " << i;
        EXPECT_EQ(glowOf(*board->die(BackgammonColor::dark, i)), host::Color::black()) << "dark die " << i;
    }
    EXPECT_EQ(dice->canPressUpPressable(board->piece(BackgammonPieceId::piece00)).kind,
              platform::InputPressUpResult::Kind::pass);
    const auto answer = dice->canPressUpPressable(board->die(BackgammonColor::light, 2));
    ASSERT_EQ(answer.kind, platform::InputPressUpResult::Kind::press);
    EXPECT_EQ(answer.entities, platform::EntityList{board->die(BackgammonColor::light, 2)});
    dice->pressedUpPressable(answer.entities);
    EXPECT_EQ(seats->rolls, 1);
    dice->stop();
    EXPECT_FALSE(dice->isStarted());
    board->tick(0.2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(coordinator->isListened(board->die(BackgammonColor::light, i))) << "light die " << i;
        EXPECT_EQ(glowOf(*board->die(BackgammonColor::light, i)), host::Color::black()) << "light die " << i;
    }

    struct Case {
        const char* name;
        bool lightLocal;
        BackgammonCubeOwner owner;
        bool selectable;
    };
    for (const Case& c : {Case{"centred", true, BackgammonCubeOwner::none, true},
                          Case{"light's own", true, BackgammonCubeOwner::light, true},
                          Case{"the opponent's", true, BackgammonCubeOwner::dark, false},
                          Case{"watched", false, BackgammonCubeOwner::none, false}}) {
        seats->light = c.lightLocal;
        seats->offers = 0;
        BackgammonGameState offered = state;
        offered.doublingCube.owner = c.owner;
        auto cube = std::dynamic_pointer_cast<BackgammonDoublingCubeInputListener>(
            board->makeDoublingCubeInputListener(offered));
        ASSERT_TRUE(cube);
        cube->start();
        EXPECT_TRUE(coordinator->isListened(board->cube())) << c.name;
        EXPECT_EQ(cube->canRequestDouble(), c.selectable) << c.name;
        board->tick(0.2);
        EXPECT_EQ(glowOf(*board->cube()) != host::Color::black(), c.selectable) << c.name;
        cube->pressedUpPressable({board->cube()});
        EXPECT_EQ(seats->offers, c.selectable ? 1 : 0) << c.name;
        cube->stop();
        board->tick(0.2);
        EXPECT_FALSE(coordinator->isListened(board->cube())) << c.name;
        EXPECT_EQ(glowOf(*board->cube()), host::Color::black()) << c.name;
    }
    pointer->handlers().detach();
}

// A double offered before the roll leaves the offering side's dice showing the last turn's
// faces, none crossed out: nothing of the new turn is spent yet.
TEST(BackgammonDiceAndCube, DiceRestingWhileADoubleIsOnOfferAreNotCrossedOut) {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    auto board =
        std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot);
    BackgammonGameState stuck = openedRound(BackgammonDoublingCubeUse::enabled);
    stuck.possibleMoves = {}; // the last turn left every die unused
    const BackgammonGameState passed = stuck.finishTurn();
    const BackgammonColor offering = passed.currentTurn;
    ASSERT_TRUE(passed.canRequestDouble(offering));
    const BackgammonGameState offered = passed.requestDouble(offering);
    for (const BackgammonGameState* state :
         {&passed, &offered, static_cast<const BackgammonGameState*>(&stuck)}) {
        board->showState(*state);
        const bool rolled = state == &stuck;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(board->isBlocked(state->currentTurn, i), rolled)
                << (rolled              ? "the roll with no move"
                    : state == &offered ? "on offer"
                                        : "before the roll")
                << ", die " << i;
        }
    }
}

// The cross hangs beside its die: moving the die leaves it where it was, turning the die puts it
// over the die again, and it goes out with the die.
TEST(BackgammonDiceAndCube, ACrossFollowsItsDieOnlyWhenTheDieIsTurned) {
    auto gameRoot = host::Entity::make("Game Root");
    auto root = host::Entity::make("Die");
    auto cross = host::Entity::make("Cross");
    BackgammonVisualDie die(BackgammonDiceId::dark1, root,
                            {host::Entity::make("Normal"), host::Entity::make("Consumed"), cross}, gameRoot);
    gameRoot->addChild(root);
    root->setPosition({0.1f, 0.03f, -0.05f});
    die.setOrientation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    die.setBlocked(true);
    const glm::vec3 over = root->position() + die.crossOffset();
    EXPECT_EQ(cross->parent(), gameRoot.get());
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cross->position(), over, 1e-6f)));
    EXPECT_GT(std::abs(glm::dot(cross->orientation(), glm::quat(1, 0, 0, 0))), 0.9999f) << "unturned";

    root->setPosition({-0.2f, 0.03f, -0.05f});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cross->position(), over, 1e-6f))) << "the die moved alone";
    die.setOrientation(glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(cross->position(), root->position() + die.crossOffset(), 1e-6f)));

    root->setEnabled(false);
    die.followRoot();
    EXPECT_FALSE(die.showsCross()) << "put away with its die";
}

// The cross over a die no move can use lies flat just above the die, a little towards its
// owner's edge, whatever face the die shows: it does not turn with the die.
TEST(BackgammonDiceAndCube, TheCrossOverAnUnusableDieLiesFlatAboveItWhateverItsFace) {
    host::TestMainLoop loop;
    platform::TablePicture picture;
    auto board =
        std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot);
    std::set<int> faces;
    for (std::int64_t seed = 1; seed < 60 && faces.size() < 6; ++seed) {
        BackgammonGameState stuck = openedRound(BackgammonDoublingCubeUse::disabled, seed);
        // No move left of the roll: the roller's dice are crossed out.
        stuck.possibleMoves = {};
        board->showState(stuck);
        const BackgammonColor roller = stuck.currentTurn;
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(board->crossOf(opponent(roller), i)->isEnabled()) << "a hidden die's cross, " << i;
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", die " << i);
            const auto& die = board->die(roller, i);
            faces.insert(board->dieFace(roller, i));
            ASSERT_TRUE(board->isBlocked(roller, i));
            const auto& cross = board->crossOf(roller, i);
            ASSERT_EQ(cross->name(), "Backgammon Blocked Die");
            const glm::quat lying = cross->orientation(picture.gameRoot.get());
            EXPECT_GT(std::abs(glm::dot(lying, glm::quat(1, 0, 0, 0))), 0.9999f) << "flat, unturned";
            const glm::vec3 offset = cross->position(picture.gameRoot.get()) - die->position();
            EXPECT_NEAR(offset.y, 0.0166245f, 1e-5f) << "just above the die's top";
            EXPECT_NEAR(offset.z, roller == BackgammonColor::light ? 0.0166245f : -0.0166245f, 1e-5f)
                << "towards its owner's edge";
            EXPECT_NEAR(offset.x, 0.0f, 1e-5f);
        }
    }
    EXPECT_EQ(faces.size(), 6u) << "every face was shown";
    // A picture of each colour's crossed dice (PLAYDEN_PICTURES keeps them).
    for (BackgammonColor color : allColors) {
        for (std::int64_t seed = 1; seed < 20; ++seed) {
            BackgammonGameState stuck = openedRound(BackgammonDoublingCubeUse::disabled, seed);
            if (stuck.currentTurn != color) {
                continue;
            }
            stuck.possibleMoves = {};
            board->showState(stuck);
            picture.aim((board->die(color, 0)->position() + board->die(color, 1)->position()) * 0.5f,
                        {0.0f, 2.2f, 1.0f}, 0.25f);
            platform::takePicture(*picture.scene, *picture.camera, picture.background,
                                  "backgammon-crossed-dice-" + std::string(caseName(color)), 640, 400);
            break;
        }
    }
}

// An accepted double throws the cube like a die without the spins: it glides to 5 cm above the
// place of the side that took it (0.5 s) while it turns to the new stake, pauses (0.2 s) and
// drops with bounces (0.5 s); spawn, throw and landing heard at 0, 0.2 and 0.9 s.
TEST(BackgammonDiceAndCube, AnAcceptedDoubleThrowsTheCubeUpOverItsPlaceAndDropsIt) {
    host::TestMainLoop loop;
    SoundingTable table;
    const BackgammonGameState start = openedRound(BackgammonDoublingCubeUse::enabled);
    table.board->showState(start);
    BackgammonGameState accepted = start;
    accepted.doublingCube.owner = BackgammonCubeOwner::dark;
    accepted.doublingCube.value = BackgammonCubeValue::four;
    table.board->playCubeThrow(accepted, table.animator);
    const auto& cube = table.board->cube();
    const auto& places = testing::catalogueBoardModels().layout.doublingCubePositions;
    // Where the cube rests for the state, and how.
    BackgammonBoardPresentation resting(testing::catalogueBoardModels(), host::Entity::make("Resting"));
    resting.showState(accepted);
    const float landedHeight = resting.cube()->position().y;
    const auto overPlace = [&] {
        return std::abs(cube->position().x - places.dark.x) < 1e-4f &&
               std::abs(cube->position().z - places.dark.z) < 1e-4f;
    };

    table.playTo(loop, 0.05);
    EXPECT_EQ(table.spawn->count(Kind::play), 1);
    EXPECT_EQ(table.thrown->count(Kind::play), 0);
    table.playTo(loop, 0.25);
    EXPECT_EQ(table.thrown->count(Kind::play), 1);
    EXPECT_FALSE(overPlace()) << "still on its way";
    table.playTo(loop, 0.52);
    EXPECT_TRUE(overPlace()) << "over the place of the side that took it";
    table.picture.aim(cube->position(), {0.0f, 1.0f, 1.0f}, 0.35f);
    platform::takePicture(*table.picture.scene, *table.picture.camera, table.picture.background,
                          "backgammon-cube-over-its-place", 640, 400);
    EXPECT_NEAR(cube->position().y, landedHeight + 0.05f, 1e-3f) << "5 cm above it";
    table.playTo(loop, 0.68);
    EXPECT_NEAR(cube->position().y, landedHeight + 0.05f, 1e-3f) << "pausing";
    EXPECT_EQ(table.landed->count(Kind::play), 0);
    table.playTo(loop, 0.95);
    EXPECT_EQ(table.landed->count(Kind::play), 1);
    table.playTo(loop, 1.3);
    EXPECT_TRUE(table.animator.isIdle());
    EXPECT_TRUE(overPlace());
    EXPECT_NEAR(cube->position().y, landedHeight, 1e-4f) << "landed";
    EXPECT_EQ(dieFaceUp(cube->orientation()), dieFaceUp(resting.cube()->orientation())) << "the new stake";
    EXPECT_EQ(table.spawn->count(Kind::play), 1);
    EXPECT_EQ(table.thrown->count(Kind::play), 1);
}

} // namespace
} // namespace backgammon
