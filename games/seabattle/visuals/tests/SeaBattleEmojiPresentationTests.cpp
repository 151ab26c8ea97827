/*
 * Checks the faces that show a bot's mood and the lid of the game box in the intro. The first
 * tests drive EmojiSeaBattleBotPresentation directly with faces built in memory; the later ones go
 * through SeaBattleTablePresentation, which hands out a presentation for each seat and places it
 * when the seats are set. The entities are empty and carry no meshes, so the checks read only
 * parents, transforms and enabled flags.
 */
#include "games/seabattle/visuals/SeaBattleEmojiPresentation.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace seabattle {
namespace {

using Emotion = SeaBattleBotEmotion;

// Each face is an empty entity named after its emotion. Emotions left out get no entry, which the
// death test below relies on.
EmojiSeaBattleBotPresentation::Faces facesFor(std::initializer_list<Emotion> emotions) {
    EmojiSeaBattleBotPresentation::Faces faces;
    for (Emotion emotion : emotions)
        faces.emplace(emotion, host::Entity::make(std::string(caseName(emotion))));
    return faces;
}

// For tests that change moods: showEmotion ends the program on a mood without a face.
EmojiSeaBattleBotPresentation::Faces everyFace() {
    return facesFor({Emotion::greet, Emotion::happy, Emotion::angry, Emotion::sad, Emotion::nervous,
                     Emotion::thinking, Emotion::neutral, Emotion::celebrate});
}

// The face of the new mood stands 0.15 above the root at three times its size at once, turned
// as modelled; the face before it leaves the root.
TEST(EmojiSeaBattleBotPresentation, ShowsOneFaceAtATimeAboveItsRootAtThreeTimesItsSize) {
    auto root = host::Entity::make("root");
    EmojiSeaBattleBotPresentation face(root, 1, everyFace());
    face.showEmotion(Emotion::greet);
    // Turned by one radian beforehand so that the orientation check below means something: an
    // untouched face would already have the identity rotation, and the test would pass even if
    // showEmotion never reset it.
    face.emoji(Emotion::angry)->setOrientation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    face.showEmotion(Emotion::angry);
    // An assertion that ends the test here, because front() on an empty list would be undefined.
    ASSERT_EQ(root->children().size(), 1u);
    const auto& angry = root->children().front();
    EXPECT_EQ(angry, face.emoji(Emotion::angry));
    EXPECT_EQ(face.emoji(Emotion::greet)->parent(), nullptr);
    EXPECT_EQ(angry->position(), glm::vec3(0.0f, 0.15f, 0.0f));
    EXPECT_EQ(angry->scale(), glm::vec3(3.0f));
    EXPECT_EQ(angry->orientation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(face.currentEmotion(), Emotion::angry);
    EXPECT_EQ(face.secondsUntilDue(), host::FrameDue(host::notDue)) << "nothing moves after";
}

// A mood the presentation has no face for is a fault of whoever built it.
TEST(EmojiSeaBattleBotPresentationDeathTest, AMoodWithoutAFaceStopsTheProgram) {
    EmojiSeaBattleBotPresentation face(host::Entity::make("root"), 0, facesFor({Emotion::neutral}));
    // The statement runs in a child process, which has to die with this text in its error output;
    // the test's own process carries on.
    EXPECT_DEATH(face.showEmotion(Emotion::sad), "No emoji for emotion sad");
}

TEST(EmojiSeaBattleBotPresentation, TheFaceIsSeenOnlyForABotSeatTheTableHasPlaced) {
    struct Case {
        bool active, placed, seen;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                         Case{true, true, true}}) {
        // A new presentation for each row, so no flag carries over from the row before. No mood is
        // shown here: the root's visibility follows from the two flags alone.
        EmojiSeaBattleBotPresentation face(host::Entity::make("root"), 0, facesFor({Emotion::greet}));
        face.setPlaced(c.placed);
        face.setActive(c.active);
        EXPECT_EQ(face.root()->isEnabled(), c.seen) << "active " << c.active << ", placed " << c.placed;
    }
}

TEST(SeaBattleTablePresentation, EachSeatsFaceStandsOnItsOwnSideOfTheTable) {
    auto gameRoot = host::Entity::make("Game Root");
    SeaBattleTableModels models;
    for (auto& emoji : models.emojis)
        emoji = host::Entity::make("face");
    auto table = std::make_shared<SeaBattleTablePresentation>(models, gameRoot);
    auto near = std::dynamic_pointer_cast<EmojiSeaBattleBotPresentation>(table->botPresentation(0));
    auto far = std::dynamic_pointer_cast<EmojiSeaBattleBotPresentation>(table->botPresentation(1));
    // The casts give null if the table hands out another kind of presentation, so this guards the
    // uses below.
    ASSERT_TRUE(near && far);
    EXPECT_EQ(table->botPresentation(1), far) << "one presentation per seat";
    table->setSeats(0, 1);
    EXPECT_EQ(near->root()->position(), geometry::facePosition(true));
    EXPECT_EQ(far->root()->position(), geometry::facePosition(false));
    // A spectator's table turned round: the faces change sides.
    table->setSeats(1, 0);
    // The variable names keep to the first seating: near still means seat 0, which now sits on the
    // far side.
    EXPECT_EQ(near->root()->position(), geometry::facePosition(false));
    // Nothing here calls setPlaced, so the root can be enabled below only if setSeats has already
    // placed the seat.
    far->setActive(true);
    far->showEmotion(Emotion::celebrate);
    EXPECT_TRUE(far->root()->isEnabled());
    EXPECT_EQ(far->root()->children().size(), 1u);
    // Every face is a copy of its own: the two seats never share an entity.
    EXPECT_NE(near->emoji(Emotion::greet), far->emoji(Emotion::greet));
}

// A box whose "Lid" turns from shut to open about x between 40/24 s and 58/24 s of its clip.
std::shared_ptr<host::Entity> boxWithClip(SeaBattleTableModels& models) {
    auto box = host::Entity::make("Box");
    box->addChild(host::Entity::make("Lid"));
    host::AnimationDefinition definition;
    host::AnimationTrack lid;
    lid.target = "Lid";
    // The first two keys hold the same rotation, so the lid rests until 40/24 s (about 1.67 s) and
    // then turns 2 radians in the remaining 18/24 s, which is 0.75 s.
    lid.rotationTimes = {0.0f, 40.0f / 24.0f, 58.0f / 24.0f};
    lid.rotations = {glm::quat(1, 0, 0, 0), glm::quat(1, 0, 0, 0), glm::angleAxis(-2.0f, glm::vec3(1, 0, 0))};
    definition.tracks = {lid};
    definition.duration = 58.0 / 24.0;
    box->setAvailableAnimations({host::AnimationResource::make("Open", definition)});
    models.gameBox = box;
    // Has to come after setAvailableAnimations, since the opening clip is cut from the box's own
    // animations.
    models.gameBoxOpen = SeaBattleAnimationClips::gameBoxOpen(*box);
    return box;
}

TEST(SeaBattleTablePresentation, TheGameBoxStandsShutThenItsLidSwingsOpenOnItsClip) {
    SeaBattleTableModels models;
    boxWithClip(models);
    ASSERT_TRUE(models.gameBoxOpen);
    auto table = std::make_shared<SeaBattleTablePresentation>(models, host::Entity::make("Game Root"));
    const auto lid = table->gameBox()->findEntity("Lid");
    ASSERT_TRUE(lid);
    const double length = geometry::intro::length;
    // showIntro is given the moment to show, so the test jumps from one moment to the next without
    // ticking in between.
    table->showIntro(geometry::intro::boxAppears + 0.1, length);
    EXPECT_TRUE(table->gameBox()->isEnabled());
    EXPECT_NEAR(glm::angle(lid->orientation()), 0.0f, 1e-4f) << "shut before the lid's moment";
    // 0.75 s is the lid's whole swing, 58/24 less 40/24. The clip turns by -2 radians, but
    // glm::angle gives the size of the turn without its direction, hence 2.0.
    table->showIntro(geometry::intro::lidOpens + 0.75, length);
    EXPECT_NEAR(glm::angle(lid->orientation()), 2.0f, 1e-3f) << "open at the clip's end";
    table->showIntro(length, length);
    EXPECT_FALSE(table->gameBox()->isEnabled()) << "gone once it has faded";
}

} // namespace
} // namespace seabattle
