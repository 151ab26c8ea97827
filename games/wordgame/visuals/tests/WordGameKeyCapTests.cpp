#include "games/wordgame/visuals/WordGamePressAnimation.hpp"
#include "games/wordgame/visuals/WordGameTypewriter.hpp"

#include "games/wordgame/assets/tests/StandInModels.hpp"
#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "localizations/Localizations.hpp"

#include <gtest/gtest.h>

namespace wordgame {
namespace {

using E = wordgamecore::EnglishLetter;
using Button = WordGameButtonType;

// Press, release and press again at chosen moments: wherever the travel turns, the cap goes on
// from where it is and comes to rest exactly where the last travel aims.
TEST(WordGamePressAnimation, ATurnedTravelGoesOnFromWhereItIsAndEndsExactly) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, char>> steps; // seconds to advance, then 'd'own, 'u'p or '-'
        float endsAt;                               // height after the last travel, from the start
    };
    const Case cases[] = {
        {"released after a quarter of the press", {{0.0, 'd'}, {0.02, 'u'}}, 0.0f},
        {"released just before the press ends", {{0.0, 'd'}, {0.079, 'u'}}, 0.0f},
        {"released halfway, pressed again halfway back", {{0.0, 'd'}, {0.04, 'u'}, {0.02, 'd'}}, -0.01f},
        {"pressed twice on its way down", {{0.0, 'd'}, {0.03, 'd'}}, -0.01f},
        {"released at rest, never pressed", {{0.0, 'u'}}, 0.01f},
        {"pressed to the bottom, released, released again", {{0.0, 'd'}, {0.1, 'u'}, {0.1, 'u'}}, 0.01f},
    };
    for (const auto& c : cases) {
        auto cap = host::Entity::make("cap");
        cap->setPosition({0.1f, 0.02f, 0.0f});
        WordGamePressAnimation press;
        for (const auto& [seconds, what] : c.steps) {
            const float before = cap->position().y;
            press.update(*cap, seconds);
            if (seconds > 0 && seconds < WordGamePressAnimation::duration) {
                EXPECT_NE(cap->position().y, before) << c.name;
            }
            const float at = cap->position().y;
            if (what == 'd')
                press.pressDown(*cap);
            else if (what == 'u')
                press.pressUp(*cap);
            press.update(*cap, 0.0);
            EXPECT_NEAR(cap->position().y, at, 1e-6f) << c.name << ": no jump where the travel turns";
        }
        for (int frame = 0; frame < 10; ++frame)
            press.update(*cap, 1.0 / 60);
        EXPECT_TRUE(press.isIdle()) << c.name;
        EXPECT_FLOAT_EQ(cap->position().y, 0.02f + c.endsAt) << c.name;
        EXPECT_FLOAT_EQ(cap->position().x, 0.1f) << c.name;
    }
}

struct KeyFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");

    std::shared_ptr<WordGameTypewriter<E>> make(const WordGameAssetManifest& assets) {
        return WordGameTypewriter<E>::create(assets, root, wordgamecore::testing::englishPuzzle(), nullptr);
    }
};

// Each function key carries its type, so that a touch names its action without a lookup; enter
// and delete are written on their keys in the enabled and the disabled look, the shuffle and hint
// keys show nothing; enabling an enabled key (or disabling a disabled one) changes nothing.
TEST_F(KeyFixture, FunctionKeysCarryTheirTypeAndSwapBetweenTheirTwoLabels) {
    loc::installLocalizations();
    auto table = make(WordGameAssetManifest::fromModels(testing::standInModels(), Configuration{}));
    std::vector<wordgamecore::Action<E>> sent;
    table->setActionSink([&](wordgamecore::Action<E> action) { sent.push_back(action); });
    const struct {
        Button type;
        const char* action;
        bool written;
    } cases[] = {{Button::submit, "didPressSubmit", true},
                 {Button::shuffle, "didPressShuffle", false},
                 {Button::erase, "didPressErase", true},
                 {Button::hint, "didPressUseHint", false}};
    for (const auto& c : cases) {
        const auto& key = table->button(c.type);
        ASSERT_NE(key->root()->get<Button>(), nullptr) << c.action;
        EXPECT_EQ(*key->root()->get<Button>(), c.type) << c.action;
        sent.clear();
        table->pressed(*key->root());
        ASSERT_EQ(sent.size(), 1u) << c.action;
        EXPECT_EQ(sent[0].caseName(), c.action);
        EXPECT_EQ(key->label()->styledStrings().front().string.description().empty(), !c.written) << c.action;
    }
    // The puzzle starts with nothing typed: enter and delete show their disabled labels.
    const auto disabled = table->button(Button::submit)->label();
    EXPECT_EQ(disabled->styledStrings().front().style.colors.front(), platform::QFTextColors::lavenderGray());
    auto typed = wordgamecore::testing::englishPuzzle();
    typed.pendingWord = {E::a};
    const auto enable = wordgamecore::Animation<E>{typename wordgamecore::Animation<E>::setButtonEnabled{
        {{wordgamecore::WordGameButton::submit, true}}}};
    auto play = [&](const wordgamecore::Animation<E>& animation) {
        loop.finish(host::spawn([&]() -> host::Task<void> { co_await table->animate(animation, typed); }));
    };
    play(enable);
    const auto enabled = table->button(Button::submit)->label();
    EXPECT_NE(enabled, disabled);
    EXPECT_EQ(enabled->styledStrings().front().style.colors.front(), platform::QFTextColors::darkGold());
    EXPECT_EQ(enabled->entity()->parent(), table->button(Button::submit)->cap().get());
    EXPECT_EQ(disabled->entity()->parent(), nullptr);
    play(enable);
    EXPECT_EQ(table->button(Button::submit)->label(), enabled) << "enabled again: untouched";
    EXPECT_EQ(table->button(Button::submit)->cap()->children().size(), 1u);
    platform::installQFStringLocalizer(nullptr);
}

// A letter key is hit by the hull of its model's own mesh, not by the box around it: a ray past
// the round cap's rim, inside its box, misses. A key model loaded without a mesh is told and is
// still pressable by its box.
TEST_F(KeyFixture, ALetterKeyIsHitWhereItsCapIs) {
    auto models = testing::standInModels();
    models.key = host::ModelEntity::make("Key", {host::MeshResource::generateSphere(0.02f), {}});
    auto table = make(WordGameAssetManifest::fromModels(models, Configuration{}));
    const auto* collision = table->keys().back()->root()->get<host::CollisionComponent>();
    ASSERT_NE(collision, nullptr);
    ASSERT_EQ(collision->shapes.size(), 1u);
    const auto& shape = *collision->shapes.front();
    EXPECT_TRUE(shape.intersect({0, 1, 0}, {0, -2, 0})) << "the cap's middle";
    EXPECT_FALSE(shape.intersect({0.018f, 1, 0.018f}, {0, -2, 0})) << "past the rim, inside the box";

    models.key = host::Entity::make("no model");
    auto bare = make(WordGameAssetManifest::fromModels(models, Configuration{}));
    const auto* fallback = bare->keys().back()->root()->get<host::CollisionComponent>();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->shapes.size(), 1u);
}

} // namespace
} // namespace wordgame
