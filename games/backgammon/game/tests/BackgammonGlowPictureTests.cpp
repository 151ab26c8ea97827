// The table's glows as a player sees them: the models loaded as a session loads them (their
// shaders from the catalogue, made by the material factory), drawn off-screen at chosen moments
// of the shaders' clock.
#include "games/backgammon/game/BackgammonSessionFactory.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"
#include "games/backgammon/visuals/tests/BackgammonLocalSeats.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace backgammon {
namespace {

constexpr int width = 320, height = 200;

// The moments a pulse of sin(speed * t) is at its top and at its bottom.
struct Pulse {
    double top, bottom;
    static Pulse ofSpeed(double speed) { return {1.5707963 / speed, 4.712389 / speed}; }
};

struct GlowTable {
    runner::testing::CatalogueLoadedManifest<Backgammon, BackgammonAssetManifest, BackgammonGameConfiguration>
        loaded;
    platform::TablePicture picture;
    std::unique_ptr<BackgammonBoardPresentation> board;
    std::unique_ptr<host::OffscreenPicture> pictures = host::OffscreenPicture::create();

    GlowTable() {
        board = std::make_unique<BackgammonBoardPresentation>(loaded.manifest, picture.gameRoot);
        BackgammonGameConfiguration withCube;
        withCube.doublingCube = BackgammonDoublingCubeUse::enabled;
        board->showState(
            BackgammonGameState(host::UUID::random(), withCube, BackgammonMatchScore::three, {}, 5)
                .startRound(true));
    }

    // The picture with the camera close over `focus`, as the shaders' clock shows it at `time`.
    host::RgbaBitmap at(glm::vec3 focus, double time, const std::string& name) {
        picture.aim(focus, {0.0f, 2.0f, 1.0f}, 0.12f);
        // The first frame of a view may still wait for its textures: the second shows them.
        (void)pictures->render(*picture.scene, *picture.camera, picture.background, width, height, time);
        host::RgbaBitmap image =
            pictures->render(*picture.scene, *picture.camera, picture.background, width, height, time);
        if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
            std::filesystem::create_directories(folder);
            host::writePng(image, std::string(folder) + "/" + name + ".png");
        }
        return image;
    }
};

// The central quarter of a picture, where the camera's focus lies.
const platform::PixelRegion middle{height / 4 + height / 8, height - height / 4 - height / 8,
                                   width / 4 + width / 8, width - width / 4 - width / 8};

// How bright a region of a picture is: the mean of its channels.
double brightness(const host::RgbaBitmap& image, const platform::PixelRegion& region = middle) {
    double sum = 0;
    int count = 0;
    platform::forEachPixel(
        image,
        [&](const platform::PixelColor& c) {
            sum += c.r + c.g + c.b;
            ++count;
        },
        region);
    return count > 0 ? sum / (3.0 * count) : 0.0;
}

// While nothing is chosen, a piece that may move pulses in its yellow, brighter and dimmer in
// turn; a piece that may not keeps its look whatever the time. The cube that may be offered
// pulses too.
TEST(BackgammonGlowPicture, AMovablePiecePulsesAndAPieceThatMayNotStaysAsItIs) {
    GlowTable table;
    if (!table.pictures) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering");
    }
    const auto chosen = BackgammonPieceId::piece20;
    const auto other = BackgammonPieceId::piece00;
    // Light, this device's player, waits for its roll with the cube in the middle.
    auto seats = std::make_shared<testing::LocalSeats>();
    table.board->setListener(seats);
    BackgammonGameConfiguration withCube;
    withCube.doublingCube = BackgammonDoublingCubeUse::enabled;
    auto cubeListener = table.board->makeDoublingCubeInputListener(
        BackgammonGameState(host::UUID::random(), withCube, BackgammonMatchScore::three, {}, 5)
            .startRound(true));
    cubeListener->start();
    BackgammonTurnHighlights highlights;
    highlights.pickable = {chosen};
    table.board->showHighlights(highlights);
    table.board->tick(0.1);
    table.board->tick(0.1);

    const Pulse piece = Pulse::ofSpeed(4.0);
    const glm::vec3 held = table.board->piece(chosen)->position(nullptr);
    const double bright = brightness(table.at(held, piece.top, "backgammon-piece-pulse-top"));
    const double dim = brightness(table.at(held, piece.bottom, "backgammon-piece-pulse-bottom"));
    EXPECT_GT(bright, dim + 6.0) << "the movable piece pulses";

    const glm::vec3 resting = table.board->piece(other)->position(nullptr);
    const double restingTop = brightness(table.at(resting, piece.top, "backgammon-piece-rest-top"));
    EXPECT_NEAR(restingTop, brightness(table.at(resting, piece.bottom, "backgammon-piece-rest-bottom")), 1.0)
        << "a piece that may not move does not";

    const Pulse cube = Pulse::ofSpeed(3.5);
    const glm::vec3 offered = table.board->cube()->position(nullptr);
    const double cubeTop = brightness(table.at(offered, cube.top, "backgammon-cube-pulse-top"));
    EXPECT_GT(cubeTop, brightness(table.at(offered, cube.bottom, "backgammon-cube-pulse-bottom")) + 4.0);
}

// The strip along the side whose turn it is carries a band of light that travels along it.
TEST(BackgammonGlowPicture, TheTurnRingsLightScrollsAlongIt) {
    GlowTable table;
    if (!table.pictures) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering");
    }
    table.board->showTurnIndicator(BackgammonColor::light);
    const glm::vec3 ring = table.board->indicators().turnIndicator(BackgammonColor::light)->position(nullptr);
    // The rows of the strip, at moments a quarter of the band's way along it apart (it travels
    // the whole length in 4 s).
    const platform::PixelRegion strip{height / 2 - 6, height / 2 + 6};
    const double first = brightness(table.at(ring, 0.0, "backgammon-ring-light-0"), strip);
    const double second = brightness(table.at(ring, 1.0, "backgammon-ring-light-1"), strip);
    const double third = brightness(table.at(ring, 2.0, "backgammon-ring-light-2"), strip);
    EXPECT_GT(std::max({first, second, third}) - std::min({first, second, third}), 10.0);
}

} // namespace
} // namespace backgammon
