// The players' badges by the board in the game's window, as its camera frames the board,
// measured as drawn.
#include "games/chess/game/ChessTableWidgetSet.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/text/TextTransforms.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/QFString.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/legibility/TableWindow.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace chess {
namespace {

// The board and both badges on a table, the player here against a bot, in a window of the given
// size whose camera frames what the board asks to be framed.
struct ChessWindow : runner::legibility::TableWindow {
    std::shared_ptr<ChessBoardPresentation> board;
    std::unique_ptr<ChessTableWidgetSet> widgets;

    ChessWindow(float width, float height) : TableWindow(width, height) {
        auto assets = runner::legibility::tableWidgetAssets(true);
        widgets = std::make_unique<ChessTableWidgetSet>(
            platform::InGameWidgets::from(assets, nullptr, nullptr, nullptr), gameRoot);
        ChessBoardServices services;
        services.pointOfInterest = pointOfInterest(platform::SessionType::chess);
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
        const auto image = window.picture("chess-badges-" + shown);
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
            const host::Entity* plane = runner::legibility::shownPlane(*label);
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
