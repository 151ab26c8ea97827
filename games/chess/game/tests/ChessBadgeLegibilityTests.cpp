// The players' badges by the board in the game's window, as its camera frames the board,
// measured as drawn.
#include "games/chess/game/ChessTableWidgetSet.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/text/TextTransforms.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/QFString.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/pictures/CatalogueModelRequest.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace chess {
namespace {

namespace U = assets3d::UI3DAssetsSmall;

struct BareView final : runner::SceneViewHost {
    void onFrame(double) override {}
};

// The board and both badges on a table, the player here against a bot, in a window of the given
// size whose camera frames what the board asks to be framed.
struct ChessWindow {
    BareView view;
    std::shared_ptr<runner::PointOfInterestController> pointsOfInterest =
        std::make_shared<runner::PointOfInterestController>(platform::UiRoot::make());
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<ChessBoardPresentation> board;
    std::unique_ptr<ChessTableWidgetSet> widgets;

    ChessWindow(float width, float height) {
        view.setViewSize(width, height, 1.0f);
        pointsOfInterest->setDelegate(view.cameraController());
        view.rootAnchor()->addChild(platform::TablePicture::makeTableTop({}));
        view.rootAnchor()->addChild(gameRoot);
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
        widgets = std::make_unique<ChessTableWidgetSet>(
            platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr), gameRoot);
        ChessBoardServices services;
        services.pointOfInterest = std::make_shared<runner::GamePointOfInterestController>(
            pointsOfInterest, platform::SessionType::chess);
        board = ChessBoardPresentation::make(testing::emptyModels(), gameRoot, services);
        widgets->setOccupants(platform::PlayerSlotOccupant::localPlayer({}),
                              platform::PlayerSlotOccupant::ai(platform::AIColor::red));
    }
    ~ChessWindow() { board->tearDown(); }

    void settle(host::TestMainLoop& loop) {
        for (int i = 0; i < 120; ++i) {
            loop.runUntilSettled(10.0);
            view.frame(0.05);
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

// The players' names under their badges by the board ("YOU" by white's end, "BOT" by black's), in
// capitals, in 1280 x 800 and 640 x 800 windows and in the 1150 x 800 view that the bar leaves of
// a 1280 x 800 window, under the table's light: each whole below its round badge, at least 11
// pixels tall with a typical stroke at 4.5 to 1 as drawn. (They once sat half under the badge at
// about 6 pixels.)
TEST(ChessBadgeLegibility, EachBadgeNamesItsPlayerReadably) {
    ::setenv("PLAYDEN_LOCALE", "en", 1);
    loc::installLocalizations();
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1150, 800}, std::pair{640, 800}}) {
        const std::string shown = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(shown);
        host::TestMainLoop loop;
        ChessWindow window(static_cast<float>(width), static_cast<float>(height));
        window.settle(loop);
        host::SceneBackground background = window.view.background();
        background.lighting = runner::legibility::tableLighting();
        const auto image = platform::takePicture(*window.view.scene(), *window.view.camera(), background,
                                                 "chess-badges-" + shown, width, height);
        if (!image) {
            platform::installQFStringLocalizer(nullptr);
            PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
        }
        for (int seat = 0; seat < 2; ++seat) {
            SCOPED_TRACE(seat);
            const auto label = window.widgets->nameLabel(seat);
            ASSERT_TRUE(label->entity()->isEnabledInHierarchy()) << "a seated player";
            const auto& run = label->styledStrings().front();
            const std::string name = run.string.description();
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(run.style.cased(name), host::uppercased(name, host::Locale::current()))
                << "written in capitals";
            const host::Entity* plane = shownPlane(*label);
            ASSERT_TRUE(plane) << "the name is drawn";
            // Clear of the badge above it: the plate's top lies below the badge's lowest point.
            const auto place = window.widgets->badgeEntity(seat);
            const host::BoundingBox badge = place->children().front()->visualBounds(true, place.get());
            const host::BoundingBox plate = window.widgets->namePlate(seat)->visualBounds(true, place.get());
            ASSERT_FALSE(badge.isEmpty());
            EXPECT_LT(plate.max.y, badge.min.y) << "the name lies under the badge, not behind it";
            const auto drawn = runner::legibility::measureDrawnText(*image, *window.view.camera(), *plane);
            ASSERT_TRUE(drawn) << "the name shows";
            EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels);
            EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                << "strongest " << drawn->strongestContrast;
        }
    }
    ::unsetenv("PLAYDEN_LOCALE");
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace chess
