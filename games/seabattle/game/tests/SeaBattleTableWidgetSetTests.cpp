#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"
#include "games/seabattle/visuals/SeaBattleCameraFraming.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"
#include "runner/SceneViewHost.hpp"
#include "uicomponents/Contrast.hpp"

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

// The hint box lies flat over the player's own pool, at its middle across and in its far half,
// towards the radar, where the placement's camera and the fight's both have it in sight.
TEST_F(SeaBattleTableWidgets, TheHintBoxLiesOverThePlayersPoolTowardsTheFarSide) {
    const auto hint = widgets.hintEntity();
    ASSERT_TRUE(hint->parent());
    // (The hidden box itself has the scale 0: its place is read from its holder's.)
    const glm::vec3 at = hint->parent()->position(root.get());
    const glm::vec3 pool = geometry::poolCentre(true);
    EXPECT_NEAR(at.x, pool.x, 1e-6f) << "centred on the pool";
    EXPECT_LT(at.z, pool.z - geometry::poolSize / 4) << "in its far half";
    EXPECT_GT(at.z, pool.z - geometry::poolFrameHalf) << "over the pool";
    const glm::vec3 face = hint->parent()->orientation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_GT(face.y, 0.999f) << "lying flat, its face up";
}

// Only the call to fire stands under the "your turn" header; the other hints are messages
// alone, with no header plate over them.
TEST_F(SeaBattleTableWidgets, OnlyTheCallToFireShowsTheYourTurnHeader) {
    const auto box = std::dynamic_pointer_cast<platform::QFHintBox>(widgets.hintBox());
    ASSERT_TRUE(box);
    for (const auto& [key, withHeader] :
         {std::pair{"SeaBattle.Hint.FireMissile", true}, std::pair{"SeaBattle.Hint.PlaceShips", false},
          std::pair{"SeaBattle.Hint.WaitingForOtherPlayer", false}}) {
        widgets.setHintMessage(platform::QFString::localized(key), withHeader);
        widgets.showHint();
        frames(0.5);
        EXPECT_TRUE(box->entity()->isEnabled()) << key;
        EXPECT_EQ(box->headerBox()->isEnabled(), withHeader) << key;
        EXPECT_EQ(box->headerLabel()->entity()->isEnabled(), withHeader) << key;
    }
}

// Shown, every message lies over the pool's water and inside the pool's frame: the widest
// message plate (0.185 wide, 0.04 deep) at the size a shown box has, under or without the header.
TEST_F(SeaBattleTableWidgets, EveryMessageLiesOverTheWaterInsideThePoolsFrame) {
    for (const bool withHeader : {false, true}) {
        SCOPED_TRACE(withHeader ? "with the header" : "alone");
        widgets.setHintMessage(platform::QFString::verbatim("a message"), withHeader);
        const glm::mat4 shown = widgets.hintEntity()->parent()->transformMatrix(root.get()) *
                                glm::translate(glm::mat4(1.0f), widgets.hintEntity()->position()) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(platform::QFHintBox::fullScale));
        for (const float x : {-0.0925f, 0.0925f}) {
            for (const float z : {-0.02f, 0.02f}) {
                const glm::vec3 corner = glm::vec3(shown * glm::vec4(x, 0.0f, z, 1.0f));
                EXPECT_GT(corner.y, geometry::poolTop) << "corner " << x << "," << z << " under the water";
                EXPECT_LT(std::abs(corner.x), geometry::poolFrameHalf) << "corner " << x << "," << z;
                EXPECT_LT(std::abs(corner.z - geometry::nearPoolZ), geometry::poolFrameHalf)
                    << "corner " << x << "," << z;
            }
        }
    }
}

// The table as the fight's camera frames it in a window of the given size.
struct FramedFight {
    explicit FramedFight(host::Vec2 size) : window(size) {
        auto anchor = host::Entity::make("root");
        scene->addAnchor(anchor);
        anchor->addChild(camera);
        // Classed as the window's host classes it: a 640 by 800 window is an upright, narrow one.
        auto frame = std::make_shared<runner::SceneCameraFrame>(
            scene,
            window.x > window.y ? runner::DeviceOrientation::landscape : runner::DeviceOrientation::portrait,
            window.x >= runner::SceneViewHost::regularWidth ? runner::HorizontalSizeClass::regular
                                                            : runner::HorizontalSizeClass::compact);
        frame->setViewSize(window.x, window.y);
        controller = std::make_unique<runner::CameraController>(frame);
        SeaBattleFramedPlaces places;
        places.nearPool = {0.0f, geometry::poolTop, geometry::nearPoolZ};
        places.farPool = {0.0f, geometry::poolTop, geometry::farPoolZ};
        places.hintBox = geometry::messageBoxPosition();
        places.attackGrid = radarFaceLayout();
        for (const GridPosition& cell : radarCornerCells())
            places.cornerButtons.push_back(radarCellLayout(cell));
        controller->activePointOfInterestChanged(cameraFraming(SeaBattleGameState::fighting, places),
                                                 std::nullopt);
    }
    host::Vec2 onScreen(const glm::mat4& world, glm::vec3 local) const {
        const auto at =
            host::PerspectiveCamera::project(*camera, glm::vec3(world * glm::vec4(local, 1.0f)), window);
        EXPECT_TRUE(at);
        return at.value_or(host::Vec2(-1.0f));
    }
    // The window rectangle (low, high) that a box of the game root's space covers.
    std::pair<host::Vec2, host::Vec2> covered(const glm::mat4& world, glm::vec3 low, glm::vec3 high) const {
        host::Vec2 a(1e9f), b(-1e9f);
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y,
                                   (i & 4) ? high.z : low.z);
            const host::Vec2 p = onScreen(world, corner);
            a = glm::min(a, p);
            b = glm::max(b, p);
        }
        return {a, b};
    }

    host::Vec2 window;
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    std::unique_ptr<runner::CameraController> controller;
};

bool overlap(const std::pair<host::Vec2, host::Vec2>& a, const std::pair<host::Vec2, host::Vec2>& b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y &&
           b.first.y < a.second.y;
}

// Both names, the player's and the other seat's, read from the player's seat through the fight:
// at least 11 pixels high in a 1280 or 640 by 800 window, light on a dark plate (at least 4.5:1),
// turned towards the camera, inside the window and clear of the pools' frames and the hint box.
TEST_F(SeaBattleTableWidgets, BothNamesReadFromThePlayersSeat) {
    // A capital letter fills a little over half of the name's line (measured on the drawn tags).
    constexpr float capitalShare = 0.55f;
    widgets.setOccupants(platform::PlayerSlotOccupant::localPlayer({}),
                         platform::PlayerSlotOccupant::ai(platform::AIColor::red));
    host::Color tint = SeaBattleTableWidgetSet::namePlateTint;
    const host::Rgba plate{tint.r, tint.g, tint.b, 1.0f};
    const glm::mat4 identity(1.0f);
    for (const host::Vec2 window : {host::Vec2(1280, 800), host::Vec2(640, 800)}) {
        FramedFight f(window);
        const glm::vec3 eye = f.camera->position(nullptr);
        const glm::mat4 hintWorld = widgets.hintEntity()->parent()->transformMatrix(root.get()) *
                                    glm::scale(glm::mat4(1.0f), glm::vec3(platform::QFHintBox::fullScale));
        const auto hint = f.covered(hintWorld, {-0.0925f, 0.0f, -0.02f}, {0.0925f, 0.0f, 0.02f});
        for (const bool near : {true, false}) {
            SCOPED_TRACE(testing::Message() << window.x << " wide, " << (near ? "near" : "far") << " name");
            const auto& label = *widgets.nameLabel(near);
            const glm::mat4 world = label.entity()->transformMatrix(root.get());
            const glm::vec2 half = label.size() / 2.0f;
            const float high =
                glm::length(f.onScreen(world, {0, half.y, 0}) - f.onScreen(world, {0, -half.y, 0}));
            EXPECT_GE(high * capitalShare, 11.0f) << "a line of " << high << " px";
            for (const auto& colour : label.styledStrings().front().style.colors)
                EXPECT_GE(ui::contrastRatio(colour, plate), ui::minimumTextContrast);
            const glm::vec3 plateSize = widgets.namePlate(near)->scale();
            EXPECT_GT(plateSize.x, label.size().x) << "the plate behind the whole name";
            EXPECT_GT(plateSize.y, label.size().y);
            const glm::vec3 centre(world * glm::vec4(0, 0, 0, 1));
            const glm::vec3 face = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
            EXPECT_GT(glm::dot(face, glm::normalize(eye - centre)), 0.8f) << "facing the camera";
            const auto name = f.covered(world, {-half.x, -half.y, 0}, {half.x, half.y, 0});
            EXPECT_GE(name.first.x, 0.0f);
            EXPECT_GE(name.first.y, 0.0f);
            EXPECT_LE(name.second.x, window.x);
            EXPECT_LE(name.second.y, window.y);
            EXPECT_FALSE(overlap(name, hint)) << "over the hint box";
            for (const float z : {geometry::nearPoolZ, geometry::farPoolZ}) {
                const float r = geometry::poolFrameHalf;
                EXPECT_FALSE(
                    overlap(name, f.covered(identity, {-r, 0.0f, z - r}, {r, geometry::poolTop, z + r})))
                    << "over the pool at " << z;
            }
        }
    }
}

// The "your turn" header over the call to fire is grown as the boxes over a seat's pieces are,
// so that its capitals read from the player's chair.
TEST_F(SeaBattleTableWidgets, TheYourTurnHeaderIsGrownToRead) {
    const auto* box = dynamic_cast<const platform::QFHintBox*>(widgets.hintBox().get());
    ASSERT_NE(box, nullptr);
    const auto plainBox =
        platform::InGameWidgets::from(nullptr, nullptr, nullptr, nullptr)
            .makeHintBox(platform::QFString::localized("Turn.YourTurn"), platform::QFString());
    const auto* plain = dynamic_cast<const platform::QFHintBox*>(plainBox.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_NEAR(box->headerBox()->scale().x / plain->headerBox()->scale().x,
                platform::QFHintBox::readableHeaderGrowth, 1e-5f);
}

} // namespace
} // namespace seabattle
