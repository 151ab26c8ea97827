#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include "host/async/TestMainLoop.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/widgets3d/QFHintBox.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

namespace seabattle {
namespace {

// A widget set without models (a test session loads no interface assets) on a bare root, the
// localised texts installed while it lives.
class SeaBattleTableWidgets : public ::testing::Test {
protected:
    struct LocalizedTexts {
        LocalizedTexts() { loc::installLocalizations(); }
        ~LocalizedTexts() { platform::installQFStringLocalizer(nullptr); }
    };

    static void noAction() {}

    // Plays frames of 1/60 s for `seconds`.
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            loop.runUntilSettled(10.0);
            widgets.tick(1.0 / 60.0);
        }
    }

    host::TestMainLoop loop;
    LocalizedTexts texts;
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    SeaBattleTableWidgetSet widgets{platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr), root,
                                    noAction, noAction};
};

// The confirm and shuffle buttons grow in when the placement begins and shrink away when it
// ends, then leave the table.
TEST_F(SeaBattleTableWidgets, ThePlacementButtonsGrowInAndShrinkAway) {
    const auto confirm = widgets.confirmEntity();
    EXPECT_FALSE(confirm->isEnabled()) << "hidden before the placement";

    widgets.setPlacementControls(true, false, true);
    EXPECT_TRUE(confirm->isEnabled()) << "on the table at once";
    frames(SeaBattleTableWidgetSet::buttonGrowSeconds / 2);
    EXPECT_GT(confirm->scale().x, 0.1f);
    EXPECT_LT(confirm->scale().x, 0.9f) << "growing";
    frames(SeaBattleTableWidgetSet::buttonGrowSeconds);
    EXPECT_EQ(confirm->scale(), glm::vec3(1.0f));

    widgets.setPlacementControls(false, false, false);
    frames(SeaBattleTableWidgetSet::buttonGrowSeconds / 2);
    EXPECT_TRUE(confirm->isEnabled()) << "still shrinking";
    EXPECT_LT(confirm->scale().x, 0.9f);
    frames(SeaBattleTableWidgetSet::buttonGrowSeconds);
    EXPECT_FALSE(confirm->isEnabled()) << "gone once shrunk";
    EXPECT_FALSE(widgets.shuffleEntity()->isEnabled());
}

// The hint box leans back towards the player (its face turned up and towards the near side of
// the table) and stands larger than a flat box, so that its text reads at a glance.
TEST_F(SeaBattleTableWidgets, TheHintBoxFacesThePlayer) {
    const auto hint = widgets.hintEntity();
    ASSERT_TRUE(hint->parent());
    // (The hidden box itself has the scale 0: its turn is read from its own and its stand's.)
    const glm::quat turn = hint->parent()->orientation() * hint->orientation();
    const glm::vec3 face = turn * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_GT(face.z, 0.5f) << "turned towards the player";
    EXPECT_GT(face.y, 0.5f) << "and up towards the camera";
    EXPECT_GT(hint->parent()->scale().x, 1.2f);
}

// Sea battle's hints are messages alone: the box shows no header plate, which would stand
// empty over them.
TEST_F(SeaBattleTableWidgets, TheHintShowsNoEmptyHeader) {
    widgets.setHintMessage(platform::QFString::localized("SeaBattle.Hint.FireMissile"));
    widgets.showHint();
    frames(0.5);
    const auto box = std::dynamic_pointer_cast<platform::QFHintBox>(widgets.hintBox());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->entity()->isEnabled());
    EXPECT_FALSE(box->headerBox()->isEnabled());
    EXPECT_FALSE(box->headerLabel()->entity()->isEnabled());
}

// The leaned box stands wholly above the table and beside the pool's frame: a corner under the
// table or under the frame hides part of the message (the end of "Pick a square to fire at").
TEST_F(SeaBattleTableWidgets, TheHintBoxStandsClearOfTheTableAndThePool) {
    const auto stand = widgets.hintEntity()->parent();
    ASSERT_TRUE(stand);
    // The message plate (0.185 wide, 0.04 deep) at the size a shown box has.
    const glm::mat4 shown = stand->transformMatrix(root.get()) *
                            glm::scale(glm::mat4(1.0f), glm::vec3(platform::QFHintBox::fullScale));
    for (const float x : {-0.0925f, 0.0925f}) {
        for (const float z : {-0.02f, 0.02f}) {
            const glm::vec3 corner = glm::vec3(shown * glm::vec4(x, 0.0f, z, 1.0f));
            EXPECT_GE(corner.y, 0.0f) << "corner " << x << "," << z << " under the table";
            EXPECT_LT(corner.x, -geometry::poolFrameHalf)
                << "corner " << x << "," << z << " under the pool's frame";
        }
    }
}

} // namespace
} // namespace seabattle
