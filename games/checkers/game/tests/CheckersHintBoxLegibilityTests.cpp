// The seats' hint boxes in the game's window, as its camera frames the board, measured as drawn.
#include "games/checkers/game/CheckersTableHintBoxes.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/tests/CheckersCatalogueModels.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/text/TextTransforms.hpp"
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

namespace checkers {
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

// The board and both seats' boxes on a table, in a window of the given size whose camera frames
// what the board asks to be framed.
struct CheckersWindow {
    BareView view;
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(platform::UiRoot::make());
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::unique_ptr<CheckersBoardPresentation> board;
    std::unique_ptr<CheckersTableHintBoxes> boxes;

    CheckersWindow(float width, float height) {
        view.setViewSize(width, height, 1.0f);
        pointsOfInterest->setDelegate(view.cameraController());
        view.rootAnchor()->addChild(platform::TablePicture::makeTableTop({}));
        view.rootAnchor()->addChild(gameRoot);
        CheckersBoardServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            pointsOfInterest, platform::SessionType::checkers);
        board =
            std::make_unique<CheckersBoardPresentation>(testing::catalogueBoardModels(), gameRoot, services);
        auto assets = std::make_shared<platform::BasicUiAssets>();
        const platform::CatalogueModelRequest request;
        request.modelWithHierarchy(assets->hintBoxModel, U::uiHintBoxHintBoxModel());
        request.modelFlattened(assets->hintBoxHeaderModel, U::uiHintBoxHeaderHintBoxHeaderModel());
        // The badges as the game loads them: the rim, the player's plate and the bot's.
        request.modelFlattened(assets->nameTagIconRimNameTagIconRimModel,
                               U::uiNameTagIconRimNameTagIconRimModel());
        request.modelFlattened(assets->nameTagIconPlateSinglePlayerNameTagIconModel,
                               U::uiNameTagIconPlateSinglePlayerNameTagIconModel());
        request.modelFlattened(assets->nameTagIconPlateAIRedNameTagIconModel,
                               U::uiNameTagIconPlateAIRedNameTagIconModel());
        boxes = std::make_unique<CheckersTableHintBoxes>(
            platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr), gameRoot,
            std::array<platform::PlayerSlotOccupant, 2>{
                platform::PlayerSlotOccupant::localPlayer({}),
                platform::PlayerSlotOccupant::ai(platform::AIColor::red)},
            0);
        board->showState(CheckersGameState::fromMoves({}, {}));
    }
    void settle(host::TestMainLoop& loop) {
        for (int i = 0; i < 120; ++i) {
            loop.runUntilSettled(10.0);
            view.frame(0.05);
            for (int seat = 0; seat < 2; ++seat)
                platform::ScalerSystem::step(*boxes->box(seat)->entity(), 0.05);
            boxes->tick(0.05);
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

// The player's box, "YOUR TURN" over "Pick a piece to move", in 1280 x 800 and 640 x 800 windows,
// English and German, under the table's light: the header and the message each stand at least 11
// pixels tall with a typical stroke at 4.5 to 1 as drawn. (At 640 x 800 in German the header once
// stood 9 pixels tall.)
TEST(CheckersHintBoxLegibility, ThePlayersTurnReadsInTheGamesWindow) {
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}}) {
        for (const char* language : {"en", "de"}) {
            const std::string shown =
                std::string(language) + "-" + std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(shown);
            Language words(language);
            host::TestMainLoop loop;
            CheckersWindow window(static_cast<float>(width), static_cast<float>(height));
            window.boxes->setHint(0, {platform::QFString::localized("Checkers.Hintbox.YourTurn"),
                                      platform::QFString::localized("Checkers.Hintbox.SelectAPieceToMove"),
                                      std::nullopt});
            window.settle(loop);
            host::SceneBackground background = window.view.background();
            background.lighting = runner::legibility::tableLighting();
            const auto image = platform::takePicture(*window.view.scene(), *window.view.camera(), background,
                                                     "checkers-turn-" + shown, width, height);
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            const auto& box = dynamic_cast<const platform::QFHintBox&>(*window.boxes->box(0));
            for (const auto& [what, label] :
                 {std::pair{"header", box.headerLabel()}, std::pair{"message", box.messageLabel()}}) {
                SCOPED_TRACE(what);
                const host::Entity* plane = shownPlane(*label);
                ASSERT_TRUE(plane) << "the text is drawn";
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *window.view.camera(), *plane);
                ASSERT_TRUE(drawn) << "the text shows";
                EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << "strongest " << drawn->strongestContrast;
            }
        }
    }
}

// The players' names under their badges by the board, in capitals, in 1280 x 800 and 640 x 800
// windows under the table's light: each at least 11 pixels tall with a typical stroke at 4.5 to 1
// as drawn. (Light capitals straight on the wood measured 2.5 to 1.)
TEST(CheckersHintBoxLegibility, EachBadgeNamesItsPlayerReadably) {
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}}) {
        const std::string shown = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(shown);
        Language words("en");
        host::TestMainLoop loop;
        CheckersWindow window(static_cast<float>(width), static_cast<float>(height));
        window.settle(loop);
        host::SceneBackground background = window.view.background();
        background.lighting = runner::legibility::tableLighting();
        const auto image = platform::takePicture(*window.view.scene(), *window.view.camera(), background,
                                                 "checkers-badges-" + shown, width, height);
        if (!image)
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        for (int seat = 0; seat < 2; ++seat) {
            SCOPED_TRACE(seat);
            const auto& label = window.boxes->nameLabel(seat);
            ASSERT_TRUE(label->entity()->parent() && label->entity()->parent()->isEnabled())
                << "a seated player";
            const auto& run = label->styledStrings().front();
            const std::string name = run.string.description();
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(run.style.cased(name), host::uppercased(name, host::Locale::current()))
                << "written in capitals";
            const host::Entity* plane = shownPlane(*label);
            ASSERT_TRUE(plane) << "the name is drawn";
            // Clear of the badge above it: the plate's top lies below the badge's lowest point.
            const auto& place = window.boxes->badgePlace(seat);
            const host::BoundingBox badge = place->children().front()->visualBounds(true, place.get());
            const host::BoundingBox plate = window.boxes->namePlate(seat)->visualBounds(true, place.get());
            EXPECT_LT(plate.max.y, badge.min.y) << "the name lies under the badge, not behind it";
            const auto drawn = runner::legibility::measureDrawnText(*image, *window.view.camera(), *plane);
            ASSERT_TRUE(drawn) << "the name shows";
            EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
            EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                << "strongest " << drawn->strongestContrast;
        }
    }
}

} // namespace
} // namespace checkers
