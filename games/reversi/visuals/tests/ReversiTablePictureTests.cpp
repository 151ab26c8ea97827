/*
 * Renders reversi tables off screen and judges them by rough pixel colours instead of a stored
 * reference image. The fixture hangs a real board presentation under the picture's root and hands
 * it to the match fixture, so a started match shows up in what the picture takes. Play time has to
 * pass between a start or a press and the picture, as shadows and flips need it. The opening and
 * the finished board are tallied; the mid-match picture is only taken.
 */
#include "games/reversi/session/tests/ReversiMatchFixture.hpp"
#include "games/reversi/visuals/ReversiBoardPresentation.hpp"
#include "games/reversi/visuals/tests/CatalogueModels.hpp"

#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using testing::ReversiMatchFixture;

struct Tally {
    int green = 0, dark = 0, light = 0, yellow = 0;
};

// The four counts are independent: a very dark green such as (20, 60, 30) adds to both green and
// dark. Light and yellow can't overlap, since one needs blue above 180 and the other below 120;
// (230, 210, 60) counts as yellow alone.
Tally tally(const host::RgbaBitmap& image) {
    Tally t;
    platform::forEachPixel(image, [&](platform::PixelColor p) {
        t.green += p.g > p.r + 30 && p.g > p.b + 20;
        t.dark += p.r < 70 && p.g < 70 && p.b < 70;
        t.light += p.r > 200 && p.g > 200 && p.b > 180;
        t.yellow += p.r > 150 && p.g > 130 && p.b < 120 && p.r > p.b + 60;
    });
    return t;
}

struct PictureFixture : ReversiMatchFixture {
    platform::TablePicture picture;
    std::shared_ptr<ReversiBoardPresentation> board;

    PictureFixture() {
        // The table seen as the game frames it: from above the player's edge, towards the board.
        picture.aim({0.0f, 0.0f, 0.11f}, {0.0f, 2.0f, 0.9f}, 0.62f);
        ReversiBoardServices services;
        services.shadows = runner::SimpleAmbientOcclusionHandler::make(true, picture.gameRoot, 1.0f);
        board = std::make_shared<ReversiBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot,
                                                           false, services);
        // The base fixture gets the same object; board keeps the derived type, through which the
        // tests reach the tiles and press them.
        presentation = board;
    }
};

TEST(ReversiTablePicture, TheOpeningShowsTheBoardFourDiscsAndTheFourMoves) {
    PictureFixture f;
    f.start(Reversi::newGameCreationData({}));
    f.play(0.1); // the discs' shadows are drawn on a worker
    const auto image = f.picture.take("reversi-start");
    if (!image)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    const Tally t = tally(*image);
    EXPECT_GT(t.green, 1280 * 720 / 8) << "the felt fills much of the view";
    EXPECT_GT(t.dark, 400) << "black discs";
    EXPECT_GT(t.light, 400) << "white discs";
    EXPECT_GT(t.yellow, 2000) << "the highlighted squares";
}

TEST(ReversiTablePicture, MidMatchAndTheFullBoardAtTheEnd) {
    PictureFixture f;
    f.start(Reversi::newGameCreationData({}));
    // The player takes the first lit square each turn and the bot answers; the last move is
    // caught while its discs are flipping.
    const auto pressFirstLitTile = [&] {
        for (const auto& tile : f.board->localData().inputListeners) {
            if (tile->isEnabled()) {
                f.board->pressed(*tile);
                return true;
            }
        }
        return false;
    };
    for (int turn = 0; turn < 8; ++turn) {
        ASSERT_TRUE(pressFirstLitTile());
        f.play(2.5);
    }
    ASSERT_TRUE(pressFirstLitTile());
    f.play(0.3);
    const auto middle = f.picture.take("reversi-middle");
    if (!middle)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    // Four opening discs, then eight presses with eight answers and the ninth press: 8 + 8 + 1 =
    // 17.
    EXPECT_GE(f.instance->networkedData().moves.size(), 4u + 17u);

    PictureFixture end;
    ReversiMatchReferee referee;
    std::vector<PlayerMoveData> moves(openingMoves.begin(), openingMoves.end());
    const ReversiBot bot;
    // The bot picks for both seats here, against the rules alone. A pass goes to the referee but
    // adds nothing to the move list.
    while (!referee.isMatchOver()) {
        const int seat = referee.seatToMove();
        if (const auto tile = bot.chooseMove(referee.ruleKeeper(), seat, ReversiBotPlan{1, false, true})) {
            referee.place(seat, *tile);
            moves.push_back({seat, *tile});
        } else {
            referee.pass(seat);
        }
    }
    end.start(ReversiMatchFixture::running(moves));
    end.play(0.1);
    const auto finished = end.picture.take("reversi-end");
    // The middle picture was made, so rendering works here and a missing picture is a failure, not
    // a skip.
    ASSERT_TRUE(finished.has_value());
    const Tally t = tally(*finished);
    // The sum is tested because either colour may hold most of the board.
    EXPECT_GT(t.dark + t.light, 20000) << "the board is covered in discs";
    EXPECT_LT(t.yellow, 600) << "no square is lit once the match is over, only the marker's ring";
}

} // namespace
} // namespace reversi
