#include "games/hearts/rules/HeartsTable.hpp"
#include "games/hearts/session/tests/HeartsMatchFixture.hpp"
#include "games/hearts/visuals/HeartsTableInput.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/CatalogueManifest.hpp"

#include "platform/input/CardInputSessions.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

using testing::HeartsMatchFixture;

struct Tally {
    int white = 0, red = 0, blue = 0, green = 0, orange = 0;
};

// Card faces are white with red and black ink; backs are blue.
Tally tally(const host::RgbaBitmap& image) {
    Tally t;
    platform::forEachPixel(image, [&](platform::PixelColor p) {
        t.white += p.r > 200 && p.g > 200 && p.b > 200;
        t.red += p.r > 150 && p.g < 80 && p.b < 90;
        t.blue += p.b > 110 && p.r < 80 && p.b > p.g + 30;
        // Glows: far brighter than the felt's green.
        t.green += p.g > 225 && p.g > p.r + 40 && p.g > p.b + 30;
        t.orange += p.r > 220 && p.g > 140 && p.b < 110 && p.r - p.b > 130;
    });
    return t;
}

// How many pixels of a white card face in one picture are washed with orange in the other.
int whiteWashedOrange(const host::RgbaBitmap& before, const host::RgbaBitmap& after) {
    int washed = 0;
    for (std::size_t i = 0; i + 3 < before.pixels.size() && i + 3 < after.pixels.size(); i += 4) {
        const int r0 = before.pixels[i], g0 = before.pixels[i + 1], b0 = before.pixels[i + 2];
        const int r = after.pixels[i], g = after.pixels[i + 1], b = after.pixels[i + 2];
        const bool wasWhite = r0 > 235 && g0 > 235 && b0 > 235;
        washed += wasWhite && r > 235 && g > 225 && r - b > 15 && r - b < 60;
    }
    return washed;
}

// The table seen as the game frames it: from above the local player's edge, towards the centre,
// on green felt.
platform::TablePicture tablePicture() {
    platform::TablePicture picture({1.6f, 1.2f, {0.10f, 0.36f, 0.22f, 1.0f}, 0.9f});
    picture.aim({0.0f, 0.0f, 0.06f}, {0.0f, 2.0f, 1.1f}, 0.7f);
    return picture;
}

struct PictureFixture : HeartsMatchFixture {
    platform::TablePicture picture = tablePicture();
    std::shared_ptr<HeartsTablePresentation> view;

    PictureFixture() {
        view = HeartsTablePresentation::make(
            testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold), picture.gameRoot,
            {true, false, false, false});
        presentation = view;
    }

    // Starts a new match and plays it until the player may choose the cards it passes, then a
    // second more for its hand to settle; false when the pass never comes.
    bool startPassing() {
        start(HeartsMatchFixture::newGame(42));
        if (!playUntil([&] { return game().isIdle() && !game().referee().movableCards(0).empty(); }, 10.0))
            return false;
        play(1.0);
        return true;
    }
};

TEST(HeartsTablePicture, TheDealShowsThePlayersHandFaceUpAndTheOthersBacks) {
    PictureFixture f;
    f.start(HeartsMatchFixture::newGame(42));
    // Half-way through the deal the cards fly from the stock to the seats.
    f.play(1.7);
    const auto dealing = f.picture.take("hearts-deal");
    if (!dealing) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    EXPECT_GT(tally(*dealing).blue, 1000) << "backs on the stock and on the way";
    // The player may act once the deal has played.
    ASSERT_TRUE(
        f.playUntil([&] { return f.game().acceptsCard(f.game().referee().movableCards(0).front()); }, 10.0));
    const auto image = f.picture.take("hearts-start");
    if (!image) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    const Tally t = tally(*image);
    EXPECT_GT(t.white, 20000) << "the faces of the player's hand";
    EXPECT_GT(t.red, 300) << "red indices";
    // Each other hand shows its backs where it lies (the far one paler, seen at a grazing
    // angle); the player's own hand shows none.
    const auto bluish = [&](platform::PixelRegion region) {
        int count = 0;
        platform::forEachPixel(
            *image, [&](platform::PixelColor p) { count += p.b > p.r + 40 && p.b > p.g + 20; }, region);
        return count;
    };
    EXPECT_GT(bluish({110, 200, 490, 790}), 4000) << "the backs of the hand across the table";
    EXPECT_GT(bluish({190, 470, 330, 500}), 6000) << "the backs of the hand on the left";
    EXPECT_GT(bluish({190, 470, 780, 950}), 6000) << "the backs of the hand on the right";
    EXPECT_LT(bluish({480, 590, 460, 820}), 100) << "the player's own hand shows its faces";
}

// While the player passes: its cards glow green along their edges, the one under the pointer
// orange, and the pass trays lie ready.
TEST(HeartsTablePicture, ThePlayersCardsGlowWhileItPasses) {
    PictureFixture f;
    ASSERT_TRUE(f.startPassing());
    const auto card = f.game().referee().movableCards(0)[5];
    f.view->input()->hoverStarted(platform::CardHoverSessionImpl::make(
        {f.view->cardEntity(card).entity()}, nullptr, f.view->input(), nullptr, platform::InputSource{}));
    const auto image = f.picture.take("hearts-pass");
    if (!image) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    const Tally t = tally(*image);
    EXPECT_GT(t.green, 2000) << "the playable cards' edges";
    EXPECT_GT(t.orange, 350)
        << "the card under the pointer (the court cards' bands alone make fewer than 200)";
}

// Two cards chosen for the pass stand out of the hand and glow orange all over, under their
// right neighbours, whose corners stay readable; the pass's drop spot shows where they go.
TEST(HeartsTablePicture, TwoCardsChosenForThePass) {
    PictureFixture f;
    ASSERT_TRUE(f.startPassing());
    const auto movable = f.game().referee().movableCards(0);
    const auto before = f.picture.take("hearts-pass-unchosen");
    if (!before) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    for (const std::size_t n : {3u, 9u}) {
        f.view->input()->selectionStarted(platform::CardSelectionSession::make(
            {f.view->cardEntity(movable[n]).entity()}, nullptr, f.view->input(), nullptr));
    }
    ASSERT_EQ(f.view->selectedCards().size(), 2u);
    f.play(0.2);
    const auto chosen = f.picture.take("hearts-pass-chosen");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_GT(whiteWashedOrange(*before, *chosen), 1000) << "the chosen cards glow orange all over";
}

// At a round's end every seat's taken cards lie spread out face up in front of it, the point
// cards standing out towards the centre, and can be counted.
TEST(HeartsTablePicture, TheTakenCardsAreSpreadAtTheRoundsEnd) {
    platform::TablePicture picture = tablePicture();
    auto view =
        HeartsTablePresentation::make(testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold),
                                      picture.gameRoot, {true, false, false, false});
    // Seat 0 took two tricks of clubs, seat 1 one with the queen of spades, seat 2 the hearts,
    // seat 3 the rest.
    std::vector<HeartsCodableCard> taken = HeartsMatchReferee(1).cards();
    std::vector<std::int64_t> sizes(4, 0);
    for (HeartsCodableCard& card : taken) {
        const int rank = static_cast<int>(card.rank);
        const std::int64_t seat = card.suit == cards::Suit::hearts                            ? 2
                                  : card.suit == cards::Suit::clubs && rank < 8               ? 0
                                  : card.suit == cards::Suit::spades && rank >= 1 && rank < 5 ? 1
                                                                                              : 3;
        card = {card.suit, card.rank, HeartsPile::score(seat), cards::Face::down,
                sizes[static_cast<std::size_t>(seat)]++};
    }
    view->showCards(taken);
    auto next = taken;
    gatherToStock(next);
    shuffleDeck(next, nextRoundSeed(next));
    const auto dealt = deal(next);
    platform::MetaAnimator animator;
    view->animateStep({HeartsTableStep::Kind::roundDealt, next, 0, dealt}, animator);
    double time = 0.0;
    while (time < 2.3) {
        time += 1.0 / 60;
        animator.update(time);
        view->tick(1.0 / 60, time);
    }
    const auto image = picture.take("hearts-round-end");
    if (!image) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    const Tally t = tally(*image);
    EXPECT_GT(t.white, 15000) << "the faces of the spread cards";
    EXPECT_GT(t.red, 250) << "the hearts and diamonds";
    EXPECT_LT(t.blue, 300) << "no backs";
}

TEST(HeartsTablePicture, MidMatchAndTheEnd) {
    PictureFixture f;
    f.start(HeartsMatchFixture::newGame(42));
    // The player passes and plays the first card it may each turn; the bots answer.
    for (int n = 0; n < 12 && f.game().isPlaying(); ++n) {
        for (const auto& card : f.game().referee().movableCards(0)) {
            if (f.game().acceptsCard(card)) {
                f.instance->game->cardPressed(card);
                break;
            }
        }
        f.play(3.5);
    }
    const auto middle = f.picture.take("hearts-middle");
    if (!middle) {
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
    }
    EXPECT_GT(f.game().referee().ledger().currentRound().tricks.size(), 3u);

    PictureFixture end;
    end.start(HeartsMatchFixture::running(testing::playedOut(3).state()));
    end.play(0.2);
    const auto finished = end.picture.take("hearts-end");
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(end.pages->wins, 1);
    EXPECT_GT(tally(*finished).blue, 600) << "the taken tricks lie face down by their takers";
}

} // namespace
} // namespace hearts
