// The words lying on the Klondike table (the score and the undo plate), measured as drawn in the
// windows a player opens, as the session's camera frames the table.
#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/QFString.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace klondike {
namespace {

struct WindowView final : runner::SceneViewHost {
    void onFrame(double) override {}
};

// The player's language for as long as it lives.
struct PlayersLanguage {
    explicit PlayersLanguage(const char* code) {
        ::setenv("PLAYDEN_LOCALE", code, 1);
        loc::installLocalizations();
    }
    ~PlayersLanguage() {
        ::unsetenv("PLAYDEN_LOCALE");
        platform::installQFStringLocalizer(nullptr);
    }
};

// A scored table on the wooden table top, in a window of the given size whose camera frames
// what the table asks to be framed, under the light of the running game.
struct TableWindow {
    host::TestMainLoop loop;
    WindowView view;
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(platform::UiRoot::make());
    std::shared_ptr<KlondikeTablePresentation> table;
    int width, height;

    TableWindow(int w, int h, KlondikeGameMode mode) : width(w), height(h) {
        view.setViewSize(static_cast<float>(w), static_cast<float>(h), 1.0f);
        pointsOfInterest->setDelegate(view.cameraController());
        view.rootAnchor()->addChild(platform::TablePicture::makeTableTop({}));
        view.rootAnchor()->addChild(gameRoot);
        KlondikeAssetManifest manifest;
        cards::testing::addBareCards(manifest);
        manifest.stockPilePlaceholder.entity = host::Entity::make("stock place");
        manifest.dropSpot.entity = host::Entity::make("drop spot");
        manifest.configuration.scoring = KlondikeScoringSystem::standard;
        KlondikeTableServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            pointsOfInterest, platform::SessionType::klondike);
        services.undo = [] {
        };
        table = KlondikeTablePresentation::make(manifest, gameRoot, mode, services);
        // Three digits, as high as a deal's score goes (every card up and every hidden one turned).
        table->setScore({.moves = 0, .seconds = 0, .points = 745});
        for (int i = 0; i < 3; ++i) {
            loop.runUntilSettled(1.0);
            view.frame(0.5);
        }
    }

    std::optional<host::RgbaBitmap> picture(const std::string& name) {
        host::SceneBackground background = view.background();
        background.lighting = runner::legibility::tableLighting();
        return platform::takePicture(*view.scene(), *view.camera(), background, name, width, height);
    }
};

// In a 1280 x 800 window in English and in 640 x 800 and 320 x 560 windows in German, in either
// draw mode, the score and the undo plate's word stand at least 11 pixels tall with a typical
// stroke at 4.5 to 1 as drawn. (At 640 x 800 in German both stood 10 pixels tall, at 320 x 560
// 4 to 5 pixels, the table framed in less than the window's width.)
TEST(KlondikeTableLegibility, TheScoreAndTheUndoWordReadInEveryWindow) {
    struct Window {
        int width, height;
        const char* language;
    };
    for (const Window& window : {Window{1280, 800, "en"}, Window{640, 800, "de"}, Window{320, 560, "de"}}) {
        for (const auto mode : {KlondikeGameMode::oneCardDraw, KlondikeGameMode::threeCardDraw}) {
            const std::string shown = std::string(window.language) + "-" + std::to_string(window.width) +
                                      "x" + std::to_string(window.height) +
                                      (mode == KlondikeGameMode::oneCardDraw ? "-draw1" : "-draw3");
            SCOPED_TRACE(shown);
            PlayersLanguage words(window.language);
            TableWindow framed(window.width, window.height, mode);
            const auto image = framed.picture("klondike-words-" + shown);
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            for (const auto& [what, plate] :
                 {std::pair{"score", framed.table->scorePlate().scoreLabel().entity()},
                  std::pair{"undo", framed.table->undoPlate().entity()}}) {
                SCOPED_TRACE(what);
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *framed.view.camera(), *plate);
                ASSERT_TRUE(drawn) << "the text shows";
                EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << "strongest " << drawn->strongestContrast;
            }
        }
    }
}

} // namespace
} // namespace klondike
