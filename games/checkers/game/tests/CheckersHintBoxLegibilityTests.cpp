// The seats' hint boxes in the game's window, as its camera frames the board, measured as drawn.
#include "games/checkers/game/CheckersTableHintBoxes.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/tests/CheckersCatalogueModels.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/text/TextTransforms.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/legibility/TableWindow.hpp"

#include <gtest/gtest.h>

#include <string>

namespace checkers {
namespace {

// The board and both seats' boxes on a table, in a window of the given size whose camera frames
// what the board asks to be framed.
struct CheckersWindow : runner::legibility::TableWindow {
    std::unique_ptr<CheckersBoardPresentation> board;
    std::unique_ptr<CheckersTableHintBoxes> boxes;

    CheckersWindow(float width, float height) : TableWindow(width, height) {
        CheckersBoardServices services;
        services.pointOfInterest = pointOfInterest(platform::SessionType::checkers);
        board =
            std::make_unique<CheckersBoardPresentation>(testing::catalogueBoardModels(), gameRoot, services);
        auto assets = runner::legibility::tableWidgetAssets(true);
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
            runner::legibility::ScopedLanguage words(language);
            host::TestMainLoop loop;
            CheckersWindow window(static_cast<float>(width), static_cast<float>(height));
            window.boxes->setHint(0, {loc::QFString::Checkers::Hintbox::YourTurn(),
                                      loc::QFString::Checkers::Hintbox::SelectAPieceToMove(), std::nullopt});
            window.settle(loop);
            const auto image = window.picture("checkers-turn-" + shown);
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            const auto& box = dynamic_cast<const platform::QFHintBox&>(*window.boxes->box(0));
            for (const auto& [what, label] :
                 {std::pair{"header", box.headerLabel()}, std::pair{"message", box.messageLabel()}}) {
                SCOPED_TRACE(what);
                const host::Entity* plane = runner::legibility::shownPlane(*label);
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
        runner::legibility::ScopedLanguage words("en");
        host::TestMainLoop loop;
        CheckersWindow window(static_cast<float>(width), static_cast<float>(height));
        window.settle(loop);
        const auto image = window.picture("checkers-badges-" + shown);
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
            const host::Entity* plane = runner::legibility::shownPlane(*label);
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
