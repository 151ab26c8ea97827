// The words lying on the Klondike table (the score and the undo plate), measured as drawn in the
// windows a player opens, as the session's camera frames the table.
#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/QFString.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/legibility/TableWindow.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace klondike {
namespace {

constexpr float W = 0.0571f, L = 0.0889f;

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
            const host::Entity* scoreText =
                runner::legibility::shownPlane(framed.table->scorePlate().scoreLabel());
            ASSERT_TRUE(scoreText) << "the score is drawn";
            for (const auto& [what, plate] : {std::pair<const char*, const host::Entity*>{"score", scoreText},
                                              std::pair<const char*, const host::Entity*>{
                                                  "undo", framed.table->undoPlate().entity().get()}}) {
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

// The thick bold deck's corner index (the table's default) is drawn 0.24 of the card's length
// tall, its rank's ink 0.62 of that; a face-up card of a tableau shows 0.3 of its length, so a
// taller index would not show on a fanned card at all.
constexpr float rankInkShareOfCard = 0.24f * 0.62f;

// Pixels of a card's length at the first tableau slot as the camera frames the table, and the
// pixels across the seven columns.
std::pair<float, float> cardAndColumnsPixels(TableWindow& framed) {
    const auto& places = framed.table->placeholders();
    const glm::mat4 toWorld = framed.table->tableRoot()->transformMatrix(nullptr);
    const auto screen = [&](glm::vec3 local) {
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 1.0f));
        return *host::PerspectiveCamera::project(
            *framed.view.camera(), world,
            {static_cast<float>(framed.width), static_cast<float>(framed.height)});
    };
    const std::vector<KlondikeCodableCard> none;
    const glm::vec3 first = places.cardPosition(KlondikePile::tableau1, 0, none);
    const glm::vec3 last = places.cardPosition(KlondikePile::tableau7, 0, none);
    const float card =
        glm::length(screen(first + glm::vec3(0, 0, L / 2)) - screen(first - glm::vec3(0, 0, L / 2)));
    const float columns =
        glm::length(screen(last + glm::vec3(W / 2, 0, 0)) - screen(first - glm::vec3(W / 2, 0, 0)));
    return {card, columns};
}

// The cards' corner indices stand at least 11 pixels tall in the 1280 x 800 and 640 x 800
// windows (a card about 93 and 96 pixels long, the rank 14 pixels). A 320 x 560 window does not
// allow it: the camera frames the seven columns across nearly the whole width (284 of its 320
// pixels), a card is 54 pixels long and its rank 8; 11 pixels would take a card 74 pixels long,
// seven columns 390 pixels wide.
TEST(KlondikeTableLegibility, TheCardIndicesReadWhereTheWindowAllowsIt) {
    struct Window {
        int width, height;
        bool allows;
    };
    for (const Window window : {Window{1280, 800, true}, Window{640, 800, true}, Window{320, 560, false}}) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        TableWindow framed(window.width, window.height, KlondikeGameMode::oneCardDraw);
        const auto [card, columns] = cardAndColumnsPixels(framed);
        const float index = card * rankInkShareOfCard;
        if (window.allows) {
            EXPECT_GE(index, runner::legibility::minimumTextPixels);
        } else {
            EXPECT_GE(columns, 0.85f * static_cast<float>(window.width)) << "the columns fill the width";
        }
    }
}

} // namespace
} // namespace klondike
