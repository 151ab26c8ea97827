// The player's hint box on the sea battle table, in the game's window as its camera frames each
// state, measured as drawn.
#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"
#include "games/seabattle/visuals/tests/SeaBattleCatalogueModels.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace seabattle {
namespace {

namespace U = assets3d::UI3DAssetsSmall;

struct BareView final : runner::SceneViewHost {
    void onFrame(double) override {}
};

// The player's language for as long as it lives.
struct Language {
    explicit Language(const char* code) {
        ::setenv("PLAYDEN_LOCALE", code, 1);
        loc::installLocalizations();
    }
    ~Language() {
        ::unsetenv("PLAYDEN_LOCALE");
        platform::installQFStringLocalizer(nullptr);
    }
};

// The table and its widgets in a window of the given size, the camera framing the state.
struct SeaBattleWindow {
    BareView view;
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(platform::UiRoot::make());
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<SeaBattleTablePresentation> table;
    std::unique_ptr<SeaBattleTableWidgetSet> widgets;

    SeaBattleWindow(float width, float height, SeaBattleGameState state) {
        view.setViewSize(width, height, 1.0f);
        pointsOfInterest->setDelegate(view.cameraController());
        view.rootAnchor()->addChild(platform::TablePicture::makeTableTop({}));
        view.rootAnchor()->addChild(gameRoot);
        SeaBattleTableServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            pointsOfInterest, platform::SessionType::seaBattle);
        table = std::make_shared<SeaBattleTablePresentation>(testing::catalogueModels(), gameRoot, services);
        auto assets = std::make_shared<platform::BasicUiAssets>();
        const platform::CatalogueModelRequest request;
        request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
        request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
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

// The plane of a label that is drawn with the tallest text: the one a player reads.
const host::Entity* shownPlane(const platform::QFLabel& label) {
    const host::Entity* found = nullptr;
    float tallest = 0;
    for (const auto& child : label.entity()->children()) {
        if (!child->isEnabled() || child->name() != "TextPlane" || !child->isModelEntity())
            continue;
        const auto& model = static_cast<const host::ModelEntity&>(*child);
        const float tall = model.model()->mesh->bounds().extents().y * child->scale().y;
        if (tall > tallest)
            tallest = tall, found = child.get();
    }
    return found;
}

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
        Language words(w.language);
        host::TestMainLoop loop;
        SeaBattleWindow window(static_cast<float>(w.width), static_cast<float>(w.height), state);
        window.widgets->setHintMessage(message, withHeader);
        window.widgets->showHint();
        window.settle(loop);
        host::SceneBackground background = window.view.background();
        background.lighting = runner::legibility::tableLighting();
        const auto image = platform::takePicture(
            *window.view.scene(), *window.view.camera(), background,
            "seabattle-hint-" + std::to_string(static_cast<int>(state)) + "-" + shown, w.width, w.height);
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        const auto& box = dynamic_cast<const platform::QFHintBox&>(*window.widgets->hintBox());
        // Filled by push_back: growing a vector made from a one-element list trips the optimiser's
        // array-bounds warning.
        std::vector<std::pair<std::string, std::shared_ptr<platform::QFLabel>>> texts;
        texts.reserve(2);
        texts.emplace_back("message", box.messageLabel());
        if (withHeader)
            texts.emplace_back("header", box.headerLabel());
        for (const auto& [what, label] : texts) {
            SCOPED_TRACE(what);
            const host::Entity* plane = shownPlane(*label);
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
// frames it from above, in a 1280 x 800 window: 11 pixels and 4.5 to 1 as drawn.
TEST(SeaBattleHintLegibility, ThePlacementHintReadsInTheGamesWindow) {
    expectTheHintReads(SeaBattleGameState::placingShips, loc::QFString::SeaBattle::Hint::PlaceShips(), false,
                       {{1280, 800, "en"}, {1280, 800, "de"}});
}

} // namespace
} // namespace seabattle
