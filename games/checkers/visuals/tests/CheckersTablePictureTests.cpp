#include "games/checkers/session/tests/CheckersMatchFixture.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/tests/CheckersCatalogueModels.hpp"

#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using testing::CheckersMatchFixture;
using testing::botSeat;
using testing::localSeat;

struct Tally {
    int red = 0, light = 0, glow = 0;
};

// Counts the pixels of the upper `share` of the picture, where the board lies.
Tally tally(const host::RgbaBitmap& image, double share = 1.0) {
    Tally t;
    platform::forEachPixel(
        image,
        [&](platform::PixelColor p) {
            t.red += p.r > 120 && p.g < 60 && p.b < 60;
            t.light += p.r > 190 && p.g > 180 && p.b > 150;
            t.glow += p.b > 170 && p.g > 170 && p.r < 190;
        },
        platform::PixelRegion::upper(share, image.height));
    return t;
}

// The table seen as the game frames it: from above white's edge, steeply down at the board.
platform::TablePicture tablePicture() {
    platform::TablePicture picture;
    picture.aim({0.0f, 0.08f, 0.0f}, {0.0f, 5.0f, 1.5f}, 0.8f);
    return picture;
}

struct PictureFixture : CheckersMatchFixture {
    platform::TablePicture picture = tablePicture();
    std::shared_ptr<CheckersBoardPresentation> board;

    explicit PictureFixture(std::vector<platform::PlayerSlotState<Checkers>> seats = {botSeat(), localSeat()})
        : CheckersMatchFixture(seats) {
        CheckersBoardServices services;
        services.shadows = runner::SimpleAmbientOcclusionHandler::make(true, picture.gameRoot, 1.0f);
        board = std::make_shared<CheckersBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot,
                                                            services);
        presentation = board;
    }
    std::shared_ptr<SilentCheckersPages> pagesShown = std::make_shared<SilentCheckersPages>();

    const CheckersVisualTile& tile(const CheckersPosition& s) {
        return board->tiles()[static_cast<std::size_t>(s.y * 8 + s.x)];
    }
};

TEST(CheckersTablePicture, TheOpeningShowsBothArmiesAndTheMenThatMayMove) {
    PictureFixture f;
    f.startNewMatch();
    f.play(0.1); // the pieces' shadows are drawn on a worker
    const auto image = f.picture.take("checkers-start");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const Tally t = tally(*image);
    EXPECT_GT(t.red, 5000) << "twelve red pieces";
    EXPECT_GT(t.light, 5000) << "twelve white pieces";
    EXPECT_GT(t.glow, 300) << "the glows under black's four front men";
}

// The player of black takes the first lit piece and its first square each turn; white's bot
// answers, until eight moves are on the board (a bot slowed by a loaded machine takes more
// rounds of play). Then a finished match: the taken pieces lie beside the board.
TEST(CheckersTablePicture, MidMatchWithAPiecePickedAndAFinishedMatch) {
    PictureFixture f;
    f.startNewMatch();
    for (int round = 0; round < 40 && f.instance->isPlaying() && f.game().gameState().moves().size() < 8;
         ++round) {
        std::optional<CheckersPosition> from;
        for (const auto& t : f.board->tiles()) {
            if (t.pickupGlow() > 0.0f) {
                from = t.square();
                break;
            }
        }
        if (!from) {
            f.play(1.0);
            continue;
        }
        f.board->pressed(*f.tile(*from).entity());
        f.play(0.2);
        for (const auto& t : f.board->tiles()) {
            if (t.dropGlow() > 0.0f && t.square() != *from) {
                f.board->pressed(*t.entity());
                break;
            }
        }
        f.play(3.0);
    }
    for (const auto& t : f.board->tiles()) {
        if (t.pickupGlow() > 0.0f) {
            f.board->pressed(*t.entity());
            break;
        }
    }
    f.play(0.2);
    const auto middle = f.picture.take("checkers-middle");
    if (!middle)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    EXPECT_GE(f.game().gameState().moves().size(), 8u);

    CheckersGameState state = CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
    while (!state.isOver())
        state = state.applying(state.possibleMoves().front());
    PictureFixture end({localSeat(), botSeat()});
    end.pagesView = end.pagesShown;
    end.start(CheckersMatchFixture::running(state.movesAsData()));
    // The board slides into place, then the end page opens.
    end.play(0.3);
    const auto finished = end.picture.take("checkers-end");
    ASSERT_TRUE(finished);
    EXPECT_FALSE(end.instance->isPlaying());
    EXPECT_EQ(tally(*finished, 0.75).glow, 0) << "nothing is lit once the match is over";
    EXPECT_EQ(end.pagesShown->page, SilentCheckersPages::Page::win) << "the result is shown";
}

} // namespace
} // namespace checkers
