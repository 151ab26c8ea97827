// The player's hint box on the sea battle table, in the game's window as its camera frames each
// state, measured as drawn.
#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"
#include "games/seabattle/visuals/tests/SeaBattleCatalogueModels.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/legibility/TableWindow.hpp"

#include <gtest/gtest.h>

#include <string>

namespace seabattle {
namespace {

// The table and its widgets in a window of the given size, the camera framing the state.
struct SeaBattleWindow : runner::legibility::TableWindow {
    std::shared_ptr<SeaBattleTablePresentation> table;
    std::unique_ptr<SeaBattleTableWidgetSet> widgets;

    SeaBattleWindow(float width, float height, SeaBattleGameState state) : TableWindow(width, height) {
        SeaBattleTableServices services;
        services.pointOfInterest = pointOfInterest(platform::SessionType::seaBattle);
        table = std::make_shared<SeaBattleTablePresentation>(testing::catalogueModels(), gameRoot, services);
        auto assets = runner::legibility::tableWidgetAssets(false);
        widgets = std::make_unique<SeaBattleTableWidgetSet>(
            platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr), gameRoot, [] {}, [] {});
        table->frameCamera(state);
    }
    ~SeaBattleWindow() { table->tearDown(); }
    SeaBattleWindow(const SeaBattleWindow&) = delete;
    SeaBattleWindow& operator=(const SeaBattleWindow&) = delete;

    void settle(host::TestMainLoop& loop) {
        for (int i = 0; i < 120; ++i) {
            loop.runUntilSettled(10.0);
            view.frame(0.05);
            platform::ScalerSystem::step(*widgets->hintBox()->entity(), 0.05);
            widgets->tick(0.05);
        }
    }
};

struct Window {
    int width, height;
    const char* language;
};

// Measures the box's header (when it shows one) and its message as drawn in each window, the
// camera framing the state, the box holding the message.
void expectTheHintReads(SeaBattleGameState state, const platform::QFString& message, bool withHeader,
                        const std::vector<Window>& windows) {
    for (const Window w : windows) {
        const std::string shown =
            std::string(w.language) + "-" + std::to_string(w.width) + "x" + std::to_string(w.height);
        SCOPED_TRACE(shown);
        runner::legibility::ScopedLanguage words(w.language);
        host::TestMainLoop loop;
        SeaBattleWindow window(static_cast<float>(w.width), static_cast<float>(w.height), state);
        window.widgets->setHintMessage(message, withHeader);
        window.widgets->showHint();
        window.settle(loop);
        const auto image =
            window.picture("seabattle-hint-" + std::to_string(static_cast<int>(state)) + "-" + shown);
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        const auto& box = dynamic_cast<const platform::QFHintBox&>(*window.widgets->hintBox());
        // The plate's sides, where the box lies, are inside the window.
        const host::Vec2 size{static_cast<float>(w.width), static_cast<float>(w.height)};
        for (const float side : {-0.5f, 0.5f}) {
            const auto at = host::PerspectiveCamera::project(
                *window.view.camera(),
                box.entity()->convertPositionTo({side * box.plateWidth(), 0, 0}, nullptr), size);
            ASSERT_TRUE(at);
            EXPECT_GE(at->x, 0.0f) << "the plate's left side";
            EXPECT_LE(at->x, size.x) << "the plate's right side";
        }
        // Filled by push_back: growing a vector made from a one-element list trips the optimiser's
        // array-bounds warning.
        std::vector<std::pair<std::string, std::shared_ptr<platform::QFLabel>>> texts;
        texts.reserve(2);
        texts.emplace_back("message", box.messageLabel());
        if (withHeader)
            texts.emplace_back("header", box.headerLabel());
        for (const auto& [what, label] : texts) {
            SCOPED_TRACE(what);
            const host::Entity* plane = runner::legibility::shownPlane(*label);
            ASSERT_TRUE(plane) << "the text is drawn";
            const auto drawn = runner::legibility::measureDrawnText(*image, *window.view.camera(), *plane);
            ASSERT_TRUE(drawn) << "the text shows";
            EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
            EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                << "strongest " << drawn->strongestContrast;
        }
    }
}

// The call to fire, "YOUR TURN" over "Pick a square to fire at", in front of the grid the fight's
// camera frames, in English and German windows under the table's light: the header and the
// message each stand at least 11 pixels tall with a typical stroke at 4.5 to 1 as drawn. (The
// header once read 7 pixels at 3.3 to 1 beside the pool; in an upright 640 x 800 window the box
// grows to read.)
TEST(SeaBattleHintLegibility, TheCallToFireReadsInTheGamesWindow) {
    expectTheHintReads(SeaBattleGameState::fighting, loc::QFString::SeaBattle::Hint::FireMissile(), true,
                       {{1280, 800, "en"}, {1280, 800, "de"}, {640, 800, "de"}, {1600, 900, "de"}});
}

// The placement hint, "Place your ships on the grid", over the pool as the placement's camera
// frames it from above: 11 pixels and 4.5 to 1 as drawn, also in the narrow German windows, where
// the long line wraps into a taller plate inside the window (it once read 7 pixels there, and
// grown on one line it ran past the window's left edge).
TEST(SeaBattleHintLegibility, ThePlacementHintReadsInTheGamesWindow) {
    expectTheHintReads(SeaBattleGameState::placingShips, loc::QFString::SeaBattle::Hint::PlaceShips(), false,
                       {{1280, 800, "en"}, {1280, 800, "de"}, {640, 800, "de"}, {320, 560, "de"}});
}

} // namespace
} // namespace seabattle
