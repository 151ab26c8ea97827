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

#include <algorithm>
#include <cstdlib>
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

// The share of the pixels inside the text plane's outline on screen that the radar changes: the
// same window pictured with and without it.
double shareCoveredByTheRadar(SeaBattleWindow& window, const host::Entity& plane,
                              const host::RgbaBitmap& with, const host::RgbaBitmap& without) {
    const host::BoundingBox bounds = plane.visualBounds(false, nullptr);
    float left = with.width, right = 0, top = with.height, bottom = 0;
    const host::Vec2 size{static_cast<float>(with.width), static_cast<float>(with.height)};
    for (int corner = 0; corner < 8; ++corner) {
        const host::Vec3 p{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                           corner & 4 ? bounds.max.z : bounds.min.z};
        const auto at = host::PerspectiveCamera::project(*window.view.camera(), p, size);
        if (!at)
            return 1.0;
        left = std::min(left, at->x), right = std::max(right, at->x);
        top = std::min(top, at->y), bottom = std::max(bottom, at->y);
    }
    int inside = 0, changed = 0;
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(with.height, static_cast<int>(bottom));
         ++y) {
        for (int x = std::max(0, static_cast<int>(left)); x < std::min(with.width, static_cast<int>(right));
             ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * with.width + x) * 4;
            int difference = 0;
            for (int c = 0; c < 3; ++c)
                difference = std::max(difference, std::abs(with.pixels[i + c] - without.pixels[i + c]));
            ++inside;
            changed += difference > 24 ? 1 : 0;
        }
    }
    return inside == 0 ? 1.0 : static_cast<double>(changed) / inside;
}

// The call to fire's header "YOUR TURN" lies on the table before the radar's foot, whole: grown to
// read in a narrow window it once ran half under the radar's lower frame ("DU BIST DRAN" at
// 640 x 800). Nothing of the radar is drawn over the header's plane.
TEST(SeaBattleHintLegibility, TheCallToFiresHeaderLiesClearOfTheRadar) {
    for (const Window w : std::vector<Window>{{1280, 800, "en"}, {640, 800, "de"}, {320, 560, "de"}}) {
        const std::string shown =
            std::string(w.language) + "-" + std::to_string(w.width) + "x" + std::to_string(w.height);
        SCOPED_TRACE(shown);
        runner::legibility::ScopedLanguage words(w.language);
        host::TestMainLoop loop;
        SeaBattleWindow window(static_cast<float>(w.width), static_cast<float>(w.height),
                               SeaBattleGameState::fighting);
        window.widgets->setHintMessage(loc::QFString::SeaBattle::Hint::FireMissile(), true);
        window.widgets->showHint();
        window.settle(loop);
        const auto with = window.picture("seabattle-header-" + shown);
        if (!with)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        window.table->radar()->setEnabled(false);
        const auto without = window.picture("seabattle-header-no-radar-" + shown);
        ASSERT_TRUE(without);
        const auto& box = dynamic_cast<const platform::QFHintBox&>(*window.widgets->hintBox());
        const host::Entity* plane = runner::legibility::shownPlane(*box.headerLabel());
        ASSERT_TRUE(plane) << "the header is drawn";
        EXPECT_LT(shareCoveredByTheRadar(window, *plane, *with, *without), 0.01);
        const auto drawn = runner::legibility::measureDrawnText(*with, *window.view.camera(), *plane);
        ASSERT_TRUE(drawn) << "the header shows";
        EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
    }
}

} // namespace
} // namespace seabattle
