#include "games/wordgame/visuals/WordGameTypewriter.hpp"
#include "games/wordgame/visuals/WordGameTexts.hpp"

#include "games/wordgame/assets/tests/StandInModels.hpp"
#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "uicomponents/Contrast.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/input/PressableInputSessions.hpp"
#include "platform/widgets3d/tests/WidgetTestSupport.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace wordgame {
namespace {

using E = wordgamecore::EnglishLetter;
using A = wordgamecore::Action<E>;
using Anim = wordgamecore::Animation<E>;
using Typewriter = WordGameTypewriter<E>;

struct TypewriterFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    WordGameAssetManifest assets =
        WordGameAssetManifest::fromModels(testing::standInModels(), Configuration{});
    std::vector<A> sent;

    std::shared_ptr<Typewriter> make(const wordgamecore::State<E>& state) {
        auto table = Typewriter::create(assets, root, state, nullptr);
        table->setActionSink([this](A action) { sent.push_back(action); });
        return table;
    }
    void play(Typewriter& table, const Anim& animation, const wordgamecore::State<E>& state) {
        loop.finish(host::spawn([&]() -> host::Task<void> { co_await table.animate(animation, state); }));
    }
};

TEST_F(TypewriterFixture, KeysTakeTheLettersTheirPlacesAllowAndPressesSendTheirActions) {
    // The stand-in layout has one centre place and three key places for six normal letters.
    auto puzzle = wordgamecore::testing::englishPuzzle();
    auto table = make(puzzle);
    ASSERT_EQ(table->keys().size(), 4u);
    EXPECT_EQ(table->keyLetters()[0], E::a);
    EXPECT_EQ(table->keyLetters()[1], puzzle.normalLetters->elements()[0]);
    EXPECT_TRUE(table->keys()[0]->isMustUse()) << "the centre key";
    EXPECT_FALSE(table->keys()[1]->isMustUse());

    table->pressed(*table->keys()[1]->root());
    table->pressed(*table->button(Typewriter::Button::shuffle)->root());
    table->pressed(*table->button(Typewriter::Button::hint)->root());
    table->pressed(*host::Entity::make("elsewhere"));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(std::get<A::didPressLetter>(sent[0].value)._0, puzzle.normalLetters->elements()[0]);
    EXPECT_EQ(sent[1].caseName(), "didPressShuffle");
    EXPECT_EQ(sent[2].caseName(), "didPressUseHint");
    EXPECT_EQ(table->keyCap(*table->keys()[0]->root()), table->keys()[0].get());

    table->tearDown();
    table->pressed(*table->keys()[0]->root());
    EXPECT_EQ(sent.size(), 3u);
}

// The scene lists its function keys as shuffle, submit, erase, hint; a fresh puzzle starts with
// enter and delete disabled, a restored one with a half-typed word with both enabled, and shuffle
// and hint are always enabled. A frame of no time moves nothing.
TEST_F(TypewriterFixture, TheScenesFunctionKeysAndTheirFirstLooks) {
    using B = WordGameButtonType;
    auto fresh = wordgamecore::testing::englishPuzzle();
    auto typing = fresh;
    typing.pendingWord = {E::p, E::a};
    for (const auto& [state, typed] : {std::pair{fresh, false}, std::pair{typing, true}}) {
        SCOPED_TRACE(typed ? "half-typed" : "fresh");
        auto table = make(state);
        const auto buttons = table->scene().allButtons();
        std::vector<B> order;
        for (const auto& button : buttons)
            order.push_back(button->type());
        EXPECT_EQ(order, (std::vector<B>{B::shuffle, B::submit, B::erase, B::hint}));
        EXPECT_EQ(table->scene().submitButton->isEnabled(), typed);
        EXPECT_EQ(table->scene().eraseButton->isEnabled(), typed);
        EXPECT_TRUE(table->scene().shuffleButton->isEnabled());
        EXPECT_TRUE(table->scene().hintButton->isEnabled());
        const auto before = table->keys()[1]->cap()->position();
        table->keys()[1]->pressDown();
        table->tick(0);
        EXPECT_EQ(table->keys()[1]->cap()->position(), before);
        table->tick(0.01);
        EXPECT_NE(table->keys()[1]->cap()->position(), before) << "a frame of time moves it";
    }
}

TEST_F(TypewriterFixture, AnimationsShowTheStateTheyCarry) {
    auto puzzle = wordgamecore::testing::englishPuzzle();
    auto table = make(puzzle);
    auto typed = puzzle;
    typed.pendingWord = {E::p, E::a};
    play(*table, {Anim::addLetter{E::a}}, typed);
    EXPECT_EQ(table->paper().typed(), "pa");

    // A shuffle moves the keys of the normal letters at once to the places of the state's new
    // order; every key keeps its letter, and the centre key its place. The stand-in layout has
    // three places: the keys show the first three letters, and a letter without a key is passed
    // over without holding up the others.
    const auto letters = puzzle.normalLetters->elements();
    const auto centre = table->keys()[0]->root()->transform();
    auto shuffled = puzzle;
    auto order = letters;
    order[0] = letters[2];
    order[1] = letters[5]; // no key shows it
    order[2] = letters[0];
    order[5] = letters[1];
    shuffled.normalLetters = wordgamecore::OrderedSet<E>::from(order);
    play(*table, {Anim::shuffleLetters{}}, shuffled);
    const auto& places = assets.normalKeyLocators;
    const auto at = [&](std::size_t key) {
        return table->keys()[key]->root()->position();
    };
    EXPECT_EQ(table->keyLetters(), (std::vector<E>{E::a, letters[0], letters[1], letters[2]}));
    EXPECT_EQ(at(3), places[0].translation) << "the third letter's key, first in the new order";
    EXPECT_EQ(at(1), places[2].translation);
    EXPECT_EQ(at(2), places[1].translation) << "its own place: its letter has none in the three";
    EXPECT_EQ(table->keys()[0]->root()->transform().translation, centre.translation);

    // A reload gives the keys the state's letters where they stand: the must-use key the must-use
    // letters, the others the others. A must-use letter beyond the centre places has no key.
    auto twoRequired = shuffled;
    twoRequired.mustUseLetters = wordgamecore::OrderedSet<E>::from(std::vector<E>{E::a, E::z});
    play(*table, {Anim::reloadState{}}, twoRequired);
    EXPECT_EQ(table->keyLetters(), (std::vector<E>{E::a, order[0], order[1], order[2]}));
    EXPECT_EQ(at(3), places[0].translation) << "a reload moves no key";

    // A rejection shows on the pop-up box; panels and the end of the day leave the 3D table alone.
    play(*table, {Anim::invalidWord{"pa", wordgamecore::InvalidWordReason::tooShort}}, puzzle);
    table->tick(0.1);
    EXPECT_TRUE(table->errorPanel().entity()->isEnabled());
    EXPECT_EQ(table->errorPanel().label()->styledStrings().front().string.key,
              "WordGame.InvalidWord.TooShort");
    for (int i = 0; i < 30; ++i)
        table->tick(0.1);
    EXPECT_FALSE(table->errorPanel().entity()->isEnabled());
    play(*table, {Anim::showPanel{wordgamecore::Panel{wordgamecore::Panel::confirmHint{1}}}}, puzzle);
    play(*table, {Anim::gameOver{wordgamecore::EndingReason::timeOver}}, puzzle);
    table->tick(0.1);
    EXPECT_FALSE(table->errorPanel().entity()->isEnabled());
}

TEST_F(TypewriterFixture, AFoundWordFillsTheMeterMovesTheMarkerAndPlaysAStar) {
    auto puzzle = wordgamecore::testing::englishPuzzle();
    auto table = make(puzzle);
    EXPECT_TRUE(std::holds_alternative<WordGameLevelMeter::Idle>(table->levelMeter().animation()));
    auto found = puzzle;
    found.foundWords = {wordgamecore::Word<E>::fromText("planet")};
    found.points = 13;
    found.updateLevels();
    ASSERT_NE(found.highestLevel, puzzle.highestLevel) << "the fixture's word reaches a level";
    play(*table, {Anim::foundWord{wordgamecore::Word<E>::fromText("planet")}}, found);
    const auto& filling = std::get<WordGameLevelMeter::Animating>(table->levelMeter().animation());
    EXPECT_EQ(filling.to, *WordGameProgress::of(found).fill());
    const auto& jump = std::get<WordGameLevelMarker::Jumping>(table->levelMarker().state());
    EXPECT_EQ(jump.to, *WordGameProgress::of(found).levelIndex());
    EXPECT_EQ(table->foundWordEffect().entity()->children().size(), 1u) << "one burst";

    for (int i = 0; i < 60; ++i)
        table->tick(0.05);
    EXPECT_TRUE(std::holds_alternative<WordGameLevelMeter::Idle>(table->levelMeter().animation()));
    EXPECT_TRUE(table->foundWordEffect().entity()->children().empty()) << "a finished burst leaves";
}

TEST_F(TypewriterFixture, HoldingDeleteErasesAgainAfterTheDelayUntilLetGo) {
    auto table = make(wordgamecore::testing::englishPuzzle());
    const auto& erase = *table->button(Typewriter::Button::erase)->root();
    table->pressed(erase);
    for (int frame = 0; frame < 60; ++frame) // one second at 60 frames a second
        table->tick(1.0 / 60);
    const auto erases =
        std::count_if(sent.begin(), sent.end(), [](const A& a) { return a.caseName() == "didPressErase"; });
    EXPECT_GE(erases, 3) << "the press, then about 0.6 s and 0.8 s after it";
    EXPECT_LE(erases, 4);
    table->released(erase);
    const auto before = sent.size();
    for (int frame = 0; frame < 60; ++frame)
        table->tick(1.0 / 60);
    EXPECT_EQ(sent.size(), before) << "letting go stops the repeats at once";

    // Another key let go leaves a held delete repeating.
    table->pressed(erase);
    table->released(*table->keys()[0]->root());
    table->tick(0.41);
    table->tick(0.21);
    EXPECT_EQ(sent.back().caseName(), "didPressErase");
    EXPECT_GT(sent.size(), before + 1);
}

TEST_F(TypewriterFixture, TheMouseHoldingDeleteRepeatsUntilItsPressEnds) {
    auto table = make(wordgamecore::testing::englishPuzzle());
    WordGameKeyInput input;
    input.setTarget(table);
    const platform::EntityList erase{table->button(Typewriter::Button::erase)->root()};
    input.pressedDownPressable(erase);
    EXPECT_TRUE(std::holds_alternative<WordGameKeyRepeat::Delay>(table->eraseRepeat().state()));
    input.pressCancelled(platform::PressablePressedSession::make(erase, nullptr, nullptr, nullptr));
    EXPECT_TRUE(std::holds_alternative<WordGameKeyRepeat::Idle>(table->eraseRepeat().state()));
    EXPECT_EQ(sent.size(), 1u) << "the press erased once; letting go sends nothing";
}

// Every key and button answers the coordinator the same way: hovered, pressed down and let go
// as itself, never double-pressed; anything else passes. A hover moves no cap.
TEST_F(TypewriterFixture, EveryKeyAnswersTheCoordinatorAsItself) {
    auto table = make(wordgamecore::testing::englishPuzzle());
    WordGameKeyInput input;
    input.setTarget(table);
    using Hover = platform::InputHoverResult::Kind;
    using Up = platform::InputPressUpResult::Kind;
    using Down = platform::InputPressDownResult::Kind;
    using Double = platform::InputDoublePressResult::Kind;
    const struct {
        std::shared_ptr<host::Entity> entity;
        bool ours;
    } cases[] = {{table->keys()[0]->root(), true},
                 {table->button(Typewriter::Button::hint)->root(), true},
                 {table->button(Typewriter::Button::erase)->root(), true},
                 {host::Entity::make("elsewhere"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entity->name());
        const auto hover = input.hoverResult(c.entity);
        const auto up = input.pressUpResult(c.entity);
        const auto down = input.pressDownResult(c.entity);
        EXPECT_EQ(hover.kind, c.ours ? Hover::hover : Hover::pass);
        EXPECT_EQ(up.kind, c.ours ? Up::press : Up::pass);
        EXPECT_EQ(down.kind, c.ours ? Down::press : Down::pass);
        EXPECT_EQ(input.doublePressResult(c.entity).kind, Double::pass);
        if (c.ours) {
            EXPECT_EQ(hover.entities, platform::EntityList{c.entity});
            EXPECT_EQ(up.entities, platform::EntityList{c.entity});
            EXPECT_EQ(down.entities, platform::EntityList{c.entity});
        }
    }
    const auto cap = table->keys()[0]->root()->children().front();
    const auto rest = cap->position();
    const platform::EntityList key{table->keys()[0]->root()};
    input.hoverStarted(platform::PressableHoverSession::make(key, nullptr, nullptr, nullptr));
    table->tick(1.0);
    EXPECT_EQ(cap->position(), rest);
    input.pressedUpPressable(key);
    table->tick(1.0);
    EXPECT_EQ(cap->position(), rest) << "a release alone presses nothing";
    EXPECT_TRUE(sent.empty());
}

TEST_F(TypewriterFixture, TheKeyboardPressesTheKeyItTypes) {
    auto table = make(wordgamecore::testing::englishPuzzle());
    const auto rest = table->keys()[0]->root()->children().front()->position();
    table->showKeyPress({A::didPressLetter{E::a}});
    table->tick(WordGameKeyCap::pressSeconds / 2);
    EXPECT_LT(table->keys()[0]->root()->children().front()->position().y, rest.y);
    table->tick(1.0);
    table->tick(1.0);
    EXPECT_FLOAT_EQ(table->keys()[0]->root()->children().front()->position().y, rest.y);
}

// A press travels the cap 1 cm down in 0.08 s, easing in and out: a quarter of the way through
// the time it is a tenth of the way down, halfway through halfway down.
TEST_F(TypewriterFixture, APressTravelsOneCentimetreEasedInAndOut) {
    auto table = make(wordgamecore::testing::englishPuzzle());
    const auto cap = table->keys()[0]->root()->children().front();
    const float rest = cap->position().y;
    table->keys()[0]->pressDown();
    const struct {
        double step;
        float depth;
    } steps[] = {{WordGameKeyCap::pressSeconds / 4, 0.001f},
                 {WordGameKeyCap::pressSeconds / 4, 0.005f},
                 {WordGameKeyCap::pressSeconds / 2, 0.01f},
                 {WordGameKeyCap::pressSeconds, 0.01f}};
    for (const auto& step : steps) {
        table->keys()[0]->update(step.step);
        EXPECT_NEAR(rest - cap->position().y, step.depth, 1e-5f) << "after " << step.step;
    }
    table->keys()[0]->pressUp();
    table->keys()[0]->update(WordGameKeyCap::pressSeconds);
    EXPECT_FLOAT_EQ(cap->position().y, rest);
}

TEST(WordGameTexts, ThePaperNamesEveryLevelByItsOwnKey) {
    using wordgamecore::LevelType;
    const std::vector<std::pair<LevelType, std::string>> cases{
        {LevelType::beginner, "WordGame.Level.Novice"}, {LevelType::goodStart, "WordGame.Level.Rookie"},
        {LevelType::movingUp, "WordGame.Level.Adept"},  {LevelType::good, "WordGame.Level.Skilled"},
        {LevelType::solid, "WordGame.Level.Expert"},    {LevelType::nice, "WordGame.Level.Master"},
        {LevelType::great, "WordGame.Level.Elite"},     {LevelType::amazing, "WordGame.Level.Epic"},
        {LevelType::genius, "WordGame.Level.Legend"},
    };
    for (const auto& [level, key] : cases)
        EXPECT_EQ(WordGameTexts::levelName(level).key, key) << key;
}

} // namespace
} // namespace wordgame

namespace wordgame {
namespace {

// The refused-word text stands out from its pop-up box, which takes the first strip (the
// typewriter body's colour) of the typewriter's colour texture.
TEST(WordGameTexts, TheRejectionTextStandsOutFromItsBox) {
    const char* resources = std::getenv("PLAYDEN_RESOURCES");
    const auto texture =
        host::ImageSurface::loadPng(std::string(resources ? resources : "resources") +
                                    "/WordGame3DAssets_WordGame3DAssetsSmall.bundle/WordGame/Typewriter/"
                                    "Typewriter_BaseColor.png");
    ASSERT_TRUE(texture);
    const host::Rgba box = texture->pixel(texture->width() / 10, texture->height() / 2);
    EXPECT_GE(ui::contrastRatio(WordGameTexts::panel().colors.front(), box), ui::minimumTextContrast);
}

// The end-of-day countdown has a hint box of its own in front of the typewriter: hidden and
// without a header until the countdown starts, its text as given, shrunk away at the day's end;
// the paper's header keeps the word count throughout.
TEST_F(TypewriterFixture, TheCountdownShowsInAHintBoxOfItsOwnAndShrinksAwayAtTheDaysEnd) {
    auto box = platform::QFHintBox::make(platform::testing::standInUiAssets(), platform::QFString::empty(),
                                         platform::QFString::empty());
    auto table = Typewriter::create(assets, root, wordgamecore::testing::englishPuzzle(), nullptr, box);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            platform::ScalerSystem::step(*box->entity(), 0.05);
            table->tick(0.05);
        }
    };
    ASSERT_EQ(table->countdownBox(), box);
    EXPECT_EQ(box->entity()->parent(), root.get());
    EXPECT_EQ(box->entity()->position(), Typewriter::countdownPosition);
    loop.runUntilIdle();
    frames(2);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->headerBox()->isEnabled());
    const std::string header = table->paper().page().header;

    table->setCountdown("59s remaining");
    loop.runUntilIdle();
    frames(5);
    EXPECT_TRUE(box->isVisible());
    EXPECT_NEAR(box->entity()->scale().x, platform::QFHintBox::fullScale, 1e-6);
    EXPECT_EQ(box->messageLabel()->styledStrings().front().string,
              platform::QFString::verbatim("59s remaining"));
    table->setCountdown("58s remaining");
    loop.runUntilIdle();
    frames(1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->messageLabel()->styledStrings().front().string,
              platform::QFString::verbatim("58s remaining"));
    EXPECT_EQ(table->paper().page().header, header);

    // Asked on every frame until the day's end is applied.
    for (int i = 0; i < 2; ++i) {
        table->setCountdown(std::nullopt);
        frames(1);
    }
    EXPECT_TRUE(box->isVisible()) << "shrinking, not gone at once";
    frames(5);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(table->paper().page().header, header);
}

} // namespace
} // namespace wordgame
