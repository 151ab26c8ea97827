// The texts a player reads on the backgammon table, in the game's window as its camera frames
// the board, measured as drawn under the table's light.
#include "games/backgammon/visuals/BackgammonTablePages.hpp"
#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "platform/contract/QFString.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/legibility/DrawnText.hpp"
#include "runner/legibility/TableWindow.hpp"

#include <gtest/gtest.h>

#include <string>

namespace backgammon {
namespace {

// The board, its labels, the name plates and the hint box on a table, in a window of the given
// size whose camera frames what the board asks to be framed; light is this device's player, a bot
// plays dark.
struct BackgammonWindow : runner::legibility::TableWindow {
    testing::TableFixture match; // the seats, and the main loop
    std::shared_ptr<BackgammonBoardPresentation> board;
    std::shared_ptr<BackgammonTablePages> pages;

    BackgammonWindow(float width, float height) : TableWindow(width, height) {
        match.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), 5}});
        BackgammonBoardServices services;
        services.pointOfInterest = pointOfInterest(platform::SessionType::backgammon);
        board = std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), gameRoot,
                                                              services);
        auto assets = runner::legibility::tableWidgetAssets(true);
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
        runner::legibility::ScopedLanguage words(language);
        BackgammonWindow window(static_cast<float>(width), static_cast<float>(height));
        window.settle();
        const auto image = window.picture("backgammon-texts-" + shown);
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

} // namespace
} // namespace backgammon
