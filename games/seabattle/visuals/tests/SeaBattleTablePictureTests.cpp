#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"
#include "games/seabattle/session/tests/SeaBattleMatchFixture.hpp"
#include "games/seabattle/visuals/SeaBattleEmojiPresentation.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"
#include "games/seabattle/visuals/tests/SeaBattleCatalogueModels.hpp"

#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/pictures/CatalogueModels.hpp"
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "uicomponents/Contrast.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace seabattle {
namespace {

using testing::SeaBattleMatchFixture;
using testing::catalogueModels;
namespace catalogue = SeaBattle3DAssetsSmall;
struct Tally {
    int water = 0, red = 0, light = 0, fire = 0, yellow = 0;
};

Tally tally(const host::RgbaBitmap& image) {
    Tally t;
    platform::forEachPixel(image, [&](platform::PixelColor p) {
        t.water += p.b > p.r + 40 && p.b > p.g;
        t.red += p.r > 150 && p.g < 90 && p.b < 90;
        t.light += p.r > 200 && p.g > 200 && p.b > 200;
        t.fire += p.r > 200 && p.g > 110 && p.g < 215 && p.b < 110;
        t.yellow += p.r > 220 && p.g > 170 && p.b < 90;
    });
    return t;
}

struct PictureFixture : SeaBattleMatchFixture {
    platform::TablePicture picture;
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
    std::shared_ptr<SeaBattleTablePresentation> board;

    PictureFixture() {
        picture.aim({0.05f, 0.1f, 0.1f}, {0.0f, 1.25f, 1.0f}, 0.95f);
        SeaBattleTableServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            pointsOfInterest, platform::SessionType::seaBattle);
        board = std::make_shared<SeaBattleTablePresentation>(catalogueModels(), picture.gameRoot, services);
        presentation = board;
    }

    // The camera where the session's stands for the state's framing, in a window of this size
    // (its orientation and size class taken as the window's view takes them).
    void frameCamera(float width = 1280, float height = 720) {
        if (const auto point = pointsOfInterest->activePointOfInterest()) {
            auto frame = std::make_shared<runner::SceneCameraFrame>(
                picture.scene,
                width > height ? runner::DeviceOrientation::landscape : runner::DeviceOrientation::portrait,
                width >= runner::SceneViewHost::regularWidth ? runner::HorizontalSizeClass::regular
                                                             : runner::HorizontalSizeClass::compact);
            frame->setViewSize(width, height);
            runner::CameraController(frame).activePointOfInterestChanged(point, std::nullopt);
        }
    }

    // The picture from where the session's camera stands for the state's framing.
    std::optional<host::RgbaBitmap> take(const std::string& name) {
        frameCamera();
        return picture.take(name);
    }
};

// A fight: both fleets placed, pegs on both boards, the player to fire.
SeaBattleGameSerialized fightingMatch() {
    SeaBattleGameSerialized match;
    match.gameDataNetworked = SeaBattleGameDataNetworked::make(2, 10, 10, host::UUID::random());
    for (std::int64_t seat = 0; seat < 2; ++seat) {
        auto& board = match.gameDataNetworked.board(seat);
        board.ships[SeaBattleShipType::carrier] = {
            SeaBattleShipType::carrier, seat, {{1, 6}, SeaBattleOrientation::southNorth}};
        board.ships[SeaBattleShipType::battleship] = {
            SeaBattleShipType::battleship, seat, {{3, 1}, SeaBattleOrientation::westEast}};
        board.ships[SeaBattleShipType::cruiser] = {
            SeaBattleShipType::cruiser, seat, {{6, 8}, SeaBattleOrientation::southNorth}};
        board.ships[SeaBattleShipType::submarine] = {
            SeaBattleShipType::submarine, seat, {{8, 4}, SeaBattleOrientation::southNorth}};
        board.ships[SeaBattleShipType::destroyer] = {
            SeaBattleShipType::destroyer, seat, {{4, 5}, SeaBattleOrientation::westEast}};
        board.shipsLocked = true;
        // The destroyer is sunk, the carrier hit twice, and a few shots went into the water.
        board.attackPoints = {{4, 5}, {5, 5}, {1, 6}, {1, 5}, {0, 0}, {9, 9}, {7, 2}, {2, 8}};
    }
    match.stateSerialized.value = SeaBattleGameStateSerialized::fighting{{false, 0, 1}};
    return match;
}

TEST(SeaBattleTablePicture, PlacingShowsThePoolTheRadarAndTheFleetInItsDocks) {
    PictureFixture f;
    f.start(SeaBattle::newGameCreationData(SeaBattleConfiguration::defaultConfiguration()));
    f.playUntil([&] { return f.instance->state() == SeaBattleGameState::placingShips; }, 10.0);
    f.play(1.0);
    const auto image = f.take("seabattle-start");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const Tally t = tally(*image);
    EXPECT_GT(t.water, 1280 * 720 / 20) << "the pool and the radar's face fill a good part of the view";
}

// The opening shows the game box with its lid open; no avatar shows a face, since every seat's
// avatar has the presentation that shows nothing.
TEST(SeaBattleTablePicture, TheOpeningShowsTheGameBoxWithItsLidOpenAndNoAvatarsFace) {
    PictureFixture f;
    f.start(SeaBattle::newGameCreationData(SeaBattleConfiguration::defaultConfiguration()));
    f.play(0.5);
    f.board->showIntro(geometry::intro::lidOpens + 0.8, geometry::intro::length);
    const auto image = f.take("seabattle-opening");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_LT(tally(*image).yellow, 200) << "no yellow face of a bot";
    // Kept for review: the fleet and the two missiles in the air over the table.
    f.board->showIntro(geometry::intro::fleetFlies + 0.5, geometry::intro::length);
    f.take("seabattle-flight");
    // The two big explosions blast the pools' covers open.
    f.board->showIntro(geometry::intro::blasts - 0.02, geometry::intro::length);
    for (int frame = 0; frame < 27; ++frame)
        f.board->tick(1.0 / 60.0);
    const auto blasts = f.take("seabattle-blasts");
    ASSERT_TRUE(blasts);
    EXPECT_GT(tally(*blasts).fire, 2000) << "the blasts' fire over the pools";
}

TEST(SeaBattleTablePicture, MidMatchShowsPegsOnBothGridsAndTheExplosionOfAHit) {
    PictureFixture f;
    auto match = fightingMatch();
    f.start(SeaBattleCreateSessionMessageData{match});
    f.play(0.2);
    // The player's missile strikes the far carrier.
    f.instance->didReceiveAttackPosition(0, 1, {1, 7});
    f.play(1.25);
    const auto image = f.take("seabattle-middle");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const Tally t = tally(*image);
    EXPECT_GT(t.red, 300) << "red pegs of the hits";
    EXPECT_GT(t.light, 300) << "white pegs of the misses";
    EXPECT_GT(f.board->particles().particleCount(), 0u) << "the hit still burns";
}

// The scenery that stays on the table between moves, dressed in its own shaders as a session
// dresses it (the water, the ripples round what floats, the frames and soil round the pools, the
// grid on the water): each looks the same whenever it is drawn, so the renderer asks for no frame
// while the table stands still.
TEST(SeaBattleTablePicture, TheWaterItsRipplesAndThePoolFramesLookTheSameWheneverTheyAreDrawn) {
    const std::pair<const platform::QFModelAsset*, float> scenery[] = {
        {&catalogue::seaBattleWaterseaWaterSurfaceModel(), 1.0f},
        {&catalogue::seaBattleRipplesRipplesCarrierRipplesModel(), 4.0f},
        {&catalogue::seaBattleRipplesRipplesMissileRipplesModel(), 8.0f},
        {&catalogue::seaBattlePropsPropsWW1GameBoardPropsColoredModel(), 1.0f},
        {&catalogue::seaBattlePropsCoverPropShaderPoolCoverlowModel(), 1.0f},
        {&catalogue::seaBattlePropsSoilWW1GameBoardSoilModel(), 1.0f},
        {&catalogue::seaBattleTheme1910SplitGridOnWaterWW1BoardGridModel(), 0.02f},
    };
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here: " + error);
    platform::QFMaterialFactoryMetal factory;
    for (const auto& [asset, scale] : scenery) {
        SCOPED_TRACE(asset->name);
        const auto& definition = asset->modelDefinition.materialNames.front().materialDefinition;
        const auto* custom = std::get_if<platform::QFMaterialType::custom>(&definition.type.value);
        ASSERT_TRUE(custom) << "dressed in a shader of its own";
        host::CustomMaterial material = factory.makeShaderMaterial(custom->shader);
        material.baseColor.texture =
            platform::catalogueTexture(definition, platform::QFMaterialTextureChannel::baseColor);
        material.normal.texture =
            platform::catalogueTexture(definition, platform::QFMaterialTextureChannel::normal);
        material.custom.value = {1.0f, 1.0f, 1.0f, 1.0f}; // every lane up: ripples at full strength
        auto model = platform::loadCatalogueModel(*asset);
        std::function<void(host::Entity&)> dress = [&](host::Entity& entity) {
            if (auto* component = entity.get<host::ModelComponent>())
                for (auto& slot : component->materials)
                    slot = material;
            for (const auto& child : entity.children())
                dress(*child);
        };
        dress(*model);
        model->setScale(glm::vec3(scale));
        platform::TablePicture picture;
        picture.aim({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.6f}, 0.9f);
        picture.gameRoot->addChild(model);
        const auto draw = [&](double seconds) {
            pictures->renderer().invalidate(); // every pixel drawn afresh
            return pictures->render(*picture.scene, *picture.camera, picture.background, 640, 360, seconds);
        };
        const host::RgbaBitmap first = draw(0.0);
        EXPECT_FALSE(pictures->renderer().animationDue()) << "nothing of it moves with the clock";
        const host::RgbaBitmap later = draw(7.3);
        ASSERT_EQ(first.pixels.size(), later.pixels.size());
        int largest = 0;
        for (std::size_t i = 0; i < first.pixels.size(); ++i)
            largest = std::max(largest, std::abs(int(first.pixels[i]) - int(later.pixels[i])));
        EXPECT_EQ(largest, 0) << "it looks the same 7.3 s later";
    }
}

// The player's missile sinks the far destroyer: on the radar its pegs blow up one by one and
// char, and the wreck comes down onto the radar's face.
TEST(SeaBattleTablePicture, AFarShipSunkBurnsOnTheRadarAndItsWreckComesDown) {
    PictureFixture f;
    auto match = fightingMatch();
    // Every cell of the far battleship but its last is hit already; the player fires at it.
    auto& target = match.gameDataNetworked.board(1);
    const auto cells =
        shipCells(SeaBattleShipType::battleship, target.ships.at(SeaBattleShipType::battleship).pose);
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        target.attackPoints.push_back(cells[i]);
        // The other seat fired as often, into the player's water.
        match.gameDataNetworked.board(0).attackPoints.push_back({9, static_cast<std::int64_t>(i)});
    }
    f.start(SeaBattleCreateSessionMessageData{match});
    f.play(0.2);
    f.instance->didReceiveAttackPosition(0, 1, cells[cells.size() - 1]);
    f.play(geometry::missileSeconds + 0.75);
    EXPECT_TRUE(f.board->isSinking());
    const auto image = f.take("seabattle-sinking");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_GT(f.board->particles().particleCount(), 0u) << "its parts are blowing up";
    f.play(2.5);
    EXPECT_TRUE(f.board->isRadarPegSunk(cells[0]));
    f.take("seabattle-sunk");
}

// From where the fight is watched, each of the radar's column letters shows whole above its
// column: the frame's crossbar stands clear of the rim that carries them.
TEST(SeaBattleTablePicture, TheRadarsColumnLettersShowWholeAboveTheGrid) {
    PictureFixture f;
    f.start(SeaBattleCreateSessionMessageData{fightingMatch()});
    f.play(0.2);
    const auto image = f.take("seabattle-radar-letters");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const auto at = [&](float x, float z) {
        const glm::vec3 world = f.board->radar()->convertPositionTo({x, geometry::poolTop, z}, nullptr);
        return host::PerspectiveCamera::project(
            *f.picture.camera, world, {static_cast<float>(image->width), static_cast<float>(image->height)});
    };
    // The rim's band along the top edge, where the letters stand, split into its upper and
    // lower half; a letter is light on the dark rim.
    const float rim = (geometry::radarFaceSize - 10 * geometry::cellSize) / 2;
    const float top = -geometry::radarFaceSize / 2;
    int whole = 0;
    for (int column = 0; column < 10; ++column) {
        const float x =
            -geometry::radarFaceSize / 2 + rim + (static_cast<float>(column) + 0.5f) * geometry::cellSize;
        const auto upper = at(x, top + rim * 0.2f), middle = at(x, top + rim * 0.5f),
                   lower = at(x, top + rim * 0.8f);
        ASSERT_TRUE(upper && middle && lower);
        const int halfWidth =
            static_cast<int>(geometry::cellSize * 0.25f / rim * std::abs(lower->y - upper->y)) + 2;
        int above = 0, below = 0;
        for (int y = static_cast<int>(std::min(upper->y, lower->y));
             y <= static_cast<int>(std::max(upper->y, lower->y)); ++y) {
            for (int dx = -halfWidth; dx <= halfWidth; ++dx) {
                const int px = static_cast<int>(middle->x) + dx;
                if (px < 0 || y < 0 || px >= image->width || y >= image->height)
                    continue;
                const auto p = platform::pixelAt(*image, px, y);
                if (p.r > 150 && p.g > 150 && p.b > 150)
                    (static_cast<float>(y) < middle->y ? above : below) += 1;
            }
        }
        whole += above > 0 && below > 0;
    }
    EXPECT_EQ(whole, 10) << "letters whose upper and lower halves both show";
}

// One of the radar's coordinates as drawn: how tall its ink stands in the window, in points, and
// how far its strokes stand out from the rim around them (the typical stroke pixel, not its
// brightest: a glyph reads by its strokes).
struct DrawnGlyph {
    int height = 0;
    double contrast = 1.0;
};

// The glyph drawn within a rectangle of the radar's face, given in the face's own space (x the
// columns, z the rows from its top edge), as the pixels inside the rectangle's outline on screen.
// The rim is the tenth percentile of them (a "10" covers half its stretch, the edges of its
// strokes more), its ink what lies nearer the brightest than the rim.
DrawnGlyph drawnGlyph(const host::RgbaBitmap& image, const host::Entity& radar, const host::Entity& camera,
                      glm::vec2 low, glm::vec2 high) {
    const glm::vec2 size(static_cast<float>(image.width), static_cast<float>(image.height));
    glm::vec2 from(size), to(0.0f);
    std::array<glm::vec2, 4> outline;
    const std::array<glm::vec2, 4> corners{{low, {high.x, low.y}, high, {low.x, high.y}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 world =
            radar.convertPositionTo({corners[i].x, geometry::poolTop, corners[i].y}, nullptr);
        const auto at = host::PerspectiveCamera::project(camera, world, size);
        if (!at)
            return {};
        outline[i] = *at;
        from = glm::min(from, *at), to = glm::max(to, *at);
    }
    // Inside when on the same side of each edge as of the others.
    const auto inside = [&](glm::vec2 point) {
        int sides = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const glm::vec2 edge = outline[(i + 1) % 4] - outline[i], towards = point - outline[i];
            sides += edge.x * towards.y - edge.y * towards.x > 0 ? 1 : -1;
        }
        return std::abs(sides) == 4;
    };
    struct Pixel {
        int y;
        double luminance;
    };
    std::vector<Pixel> pixels;
    for (int y = std::max(0, int(std::ceil(from.y))); y < std::min(image.height, int(to.y)); ++y)
        for (int x = std::max(0, int(std::ceil(from.x))); x < std::min(image.width, int(to.x)); ++x) {
            if (!inside({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
                continue;
            const auto p = platform::pixelAt(image, x, y);
            pixels.push_back({y, ui::relativeLuminance({p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1.0f})});
        }
    if (pixels.empty())
        return {};
    std::vector<double> all;
    for (const Pixel& p : pixels)
        all.push_back(p.luminance);
    std::sort(all.begin(), all.end());
    const double rim = all[all.size() / 10], threshold = (rim + all.back()) / 2;
    std::vector<double> ink;
    int top = image.height, bottom = -1;
    for (const Pixel& p : pixels) {
        if (p.luminance >= threshold) {
            ink.push_back(p.luminance);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    }
    if (ink.empty())
        return {};
    std::nth_element(ink.begin(), ink.begin() + ink.size() / 2, ink.end());
    return {bottom - top + 1, (ink[ink.size() / 2] + 0.05) / (rim + 0.05)};
}

// In the fight the player reads the radar's column letters and row numbers from where the
// window's camera stands: each stands at least 11 points tall, its strokes at 4.5 to 1 against
// the rim, in a wide window and in a narrow one. (They stood 7 to 10 points at 1280 x 800, 3 to 5
// at 640 x 800 and there at 3.4 to 1.)
TEST(SeaBattleTablePicture, TheRadarsLettersAndNumbersReadFromThePlayersSeat) {
    const float half = geometry::radarFaceSize / 2, cell = geometry::cellSize;
    const float rim = (geometry::radarFaceSize - 10 * cell) / 2;
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}}) {
        const std::string window = std::to_string(width) + "x" + std::to_string(height);
        PictureFixture f;
        f.start(SeaBattleCreateSessionMessageData{fightingMatch()});
        f.play(0.2);
        f.frameCamera(static_cast<float>(width), static_cast<float>(height));
        host::SceneBackground lit = f.picture.background;
        lit.lighting = runner::legibility::tableLighting();
        const auto image = platform::takePicture(*f.picture.scene, *f.picture.camera, lit,
                                                 "seabattle-radar-" + window, width, height);
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        for (int i = 0; i < 10; ++i) {
            // Each in its stretch of the rim, short of the grid's edge line.
            const float along = -half + rim + static_cast<float>(i) * cell;
            const std::pair<std::string, DrawnGlyph> glyphs[] = {
                {std::string(1, char('A' + i)), drawnGlyph(*image, *f.board->radar(), *f.picture.camera,
                                                           {along + 0.05f * cell, -half + 0.04f * rim},
                                                           {along + 0.95f * cell, -half + 0.9f * rim})},
                {std::to_string(i + 1), drawnGlyph(*image, *f.board->radar(), *f.picture.camera,
                                                   {-half + 0.04f * rim, along + 0.05f * cell},
                                                   {-half + 0.9f * rim, along + 0.95f * cell})}};
            for (const auto& [name, glyph] : glyphs) {
                SCOPED_TRACE(window + " " + name);
                EXPECT_GE(glyph.height, 11);
                EXPECT_GE(glyph.contrast, ui::minimumTextContrast);
            }
        }
    }
}

} // namespace
} // namespace seabattle
