// The texts a player reads on the backgammon table, in the game's window as its camera frames
// the board, measured as drawn under the table's light.
#include "games/backgammon/visuals/BackgammonTablePages.hpp"
#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/QFString.hpp"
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

namespace backgammon {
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

// The board, its labels, the name plates and the hint box on a table, in a window of the given
// size whose camera frames what the board asks to be framed; light is this device's player, a bot
// plays dark.
struct BackgammonWindow {
    testing::TableFixture match; // the seats, and the main loop
    BareView view;
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(platform::UiRoot::make());
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<BackgammonBoardPresentation> board;
    std::shared_ptr<BackgammonTablePages> pages;

    BackgammonWindow(float width, float height) {
        match.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), 5}});
        view.setViewSize(width, height, 1.0f);
        pointsOfInterest->setDelegate(view.cameraController());
        view.rootAnchor()->addChild(platform::TablePicture::makeTableTop({}));
        view.rootAnchor()->addChild(gameRoot);
        BackgammonBoardServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            pointsOfInterest, platform::SessionType::backgammon);
        board = std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), gameRoot,
                                                              services);
        auto assets = std::make_shared<platform::BasicUiAssets>();
        const platform::CatalogueModelRequest request;
        request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
        request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
        request.modelFlattened(assets->nameTagIconRimNameTagIconRimModel,
                               U::uiNameTagIconRimNameTagIconRimModel());
        request.modelFlattened(assets->nameTagIconPlateSinglePlayerNameTagIconModel,
                               U::uiNameTagIconPlateSinglePlayerNameTagIconModel());
        request.modelFlattened(assets->nameTagIconPlateAIRedNameTagIconModel,
                               U::uiNameTagIconPlateAIRedNameTagIconModel());
        pages = BackgammonTablePages::make(gameRoot,
                                           platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr),
                                           platform::GamePlayerSlots<Backgammon>{match.slots});
        const BackgammonGameState state =
            BackgammonGameState(host::UUID::random(), {}, BackgammonMatchScore::one, {}, 5).startRound(true);
        board->setViewer(BackgammonColor::light);
        board->showState(state);
        board->showScores(state);
        pages->showHint(BackgammonHint::pickPiece);
    }
    void settle() {
        for (int i = 0; i < 120; ++i) {
            match.loop.runUntilSettled(10.0);
            view.frame(0.05);
            platform::ScalerSystem::step(*pages->hintBox()->entity(), 0.05);
            pages->tick(0.05);
            board->tick(0.05);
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

// Everything the player reads on the table at the start of a match, in 1280 x 800 (English) and
// 640 x 800 (German) windows: the hint box's "YOUR TURN" and what to do, the name under each
// seat's plate, each colour's pip count and score. Each stands at least 11 pixels tall with a
// typical stroke at 4.5 to 1 as drawn. (The German header once stood 5 pixels tall, the plates'
// names 7 and the far pip count 8.)
TEST(BackgammonTableLegibility, EveryTextOnTheTableReadsInTheGamesWindow) {
    for (const auto& [width, height, language] : {std::tuple{1280, 800, "en"}, std::tuple{640, 800, "de"}}) {
        const std::string shown =
            std::string(language) + "-" + std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(shown);
        Language words(language);
        BackgammonWindow window(static_cast<float>(width), static_cast<float>(height));
        window.settle();
        host::SceneBackground background = window.view.background();
        background.lighting = runner::legibility::tableLighting();
        const auto image = platform::takePicture(*window.view.scene(), *window.view.camera(), background,
                                                 "backgammon-texts-" + shown, width, height);
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        const auto& box = dynamic_cast<const platform::QFHintBox&>(*window.pages->hintBox());
        const auto& indicators = window.board->indicators();
        const std::pair<std::string, const platform::QFLabel*> texts[] = {
            {"header", box.headerLabel().get()},
            {"message", box.messageLabel().get()},
            {"light's name", window.pages->nameLabel(BackgammonColor::light)->label().get()},
            {"dark's name", window.pages->nameLabel(BackgammonColor::dark)->label().get()},
            {"light's pips", indicators.pipLabel(BackgammonColor::light).get()},
            {"dark's pips", indicators.pipLabel(BackgammonColor::dark).get()},
            {"light's score", indicators.scoreLabel(BackgammonColor::light).get()},
            {"dark's score", indicators.scoreLabel(BackgammonColor::dark).get()},
        };
        for (const auto& [what, label] : texts) {
            SCOPED_TRACE(what);
            ASSERT_TRUE(label);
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

} // namespace
} // namespace backgammon
