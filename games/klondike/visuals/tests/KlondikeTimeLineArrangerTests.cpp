// The cards' step trees, played on an orchestration queue and looked at at chosen moments.

#include "games/klondike/visuals/tests/KlondikeTimeLineStage.hpp"

#include "platform/animation/MetaRigs.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using namespace klondike::testing;

// A card let go on a pile keeps its side up and slides on in 0.05 t, sounding the lay-down; one
// that was face down and turns over shows its face, sounds the turn, and lifts by h on the way.
TEST(KlondikeTimeLineArranger, ADroppedCardSettlesOrLiftsAndTurnsOver) {
    const glm::vec3 lift{0.0f, 0.5f * L, 0.0f};
    const glm::vec3 from{0.0f, 0.01f, 0.0f}, to{0.2f, 0.01f, 0.0f};
    const struct {
        const char* name;
        glm::quat startTurn;
        bool turnsUp;
        double settledAt;
        glm::vec3 atTenthOfASecond;
    } cases[] = {
        {"keeps its side", faceUp, false, 0.1, to},
        {"turns over", faceDown, true, 0.22, from + (to - from) * (0.1f / 0.22f) + lift},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        auto& card = stage.card(from, c.startTurn);
        const KlondikeTimeLineArranger::Cards turned =
            c.turnsUp ? KlondikeTimeLineArranger::Cards{&card} : KlondikeTimeLineArranger::Cards{};
        stage.start(stage.arranger().dropCards({&card}, {to}, {faceUp}, turned, 2.0, lift));

        stage.at(0.1);
        EXPECT_TRUE(near(Stage::position(card), c.atTenthOfASecond, 0.001f))
            << Stage::position(card).x << " " << Stage::position(card).y;
        EXPECT_EQ(card.blankAmount(), c.turnsUp ? 0.0f : 1.0f);
        EXPECT_EQ(stage.place->count(Play::play), c.turnsUp ? 0 : 1);
        EXPECT_EQ(stage.flip->count(Play::play), c.turnsUp ? 1 : 0);
        stage.at(c.settledAt);
        EXPECT_TRUE(near(Stage::position(card), to));
        EXPECT_TRUE(sameTurn(card.entity()->orientation(), faceUp));
    }
}

// Two cards moved with the time scale 0.6: each arc lasts 0.12 s and rises to 0.015 above the
// piles at its middle; the second starts 0.012 s after the first and turns last. The pick-up
// sound starts with each card and holds nothing: the move is over with the second arc.
TEST(KlondikeTimeLineArranger, ArcedCardsRunAFiftiethOfTheScaleApart) {
    Stage stage;
    stage.pickup = std::make_shared<RecordingAudio>(0.5);
    auto& first = stage.card({0.0f, 0.0f, 0.0f}, faceDown);
    auto& second = stage.card({0.0f, 0.001f, 0.0f}, faceDown);
    const glm::vec3 end1{0.3f, 0.0f, 0.1f}, end2{0.3f, 0.001f, 0.13f};
    stage.start(stage.arranger().arcCards({&first, &second},
                                          {Stage::position(first), Stage::position(second)}, {end1, end2},
                                          {faceUp, faceUp}, 0.6));

    stage.at(0.06);
    EXPECT_NEAR(Stage::position(first).y, 0.015f, 0.0005f);
    EXPECT_EQ(stage.pickup->count(Play::play), 2);
    stage.at(0.095);
    EXPECT_TRUE(sameTurn(first.entity()->orientation(), faceUp)) << "turned 0.03 s in, for 0.06 s";
    EXPECT_FALSE(sameTurn(second.entity()->orientation(), faceUp)) << "still turning";
    stage.at(0.12);
    EXPECT_TRUE(near(Stage::position(first), end1));
    EXPECT_FALSE(near(Stage::position(second), end2));
    stage.at(0.132);
    EXPECT_TRUE(near(Stage::position(second), end2));
    EXPECT_TRUE(sameTurn(second.entity()->orientation(), faceUp));
    stage.at(0.14);
    EXPECT_TRUE(stage.queue.isIdle()) << "the half-second sound does not hold the queue";
}

// A drawn card flies a card length high above the stock, turns over sideways (never lying as it
// will at the end while it flies) and snaps onto its slot in 0.225 s, its face shown at once.
// A slot lower or higher than the stock: the card ends exactly there.
TEST(KlondikeTimeLineArranger, ADrawnCardTurnsOverSidewaysOntoItsSlot) {
    const struct {
        const char* name;
        float slotHeight;
    } cases[] = {{"lower slot", -0.004f}, {"higher slot", 0.006f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        auto& card = stage.card({0.0f, 0.002f, 0.0f}, faceDown);
        const cards::CardTransform slot{{0.09f, c.slotHeight, 0.0f}, faceUp};
        stage.start(stage.arranger().drawCard(card, Stage::position(card), slot));

        EXPECT_EQ(card.blankAmount(), 0.0f);
        EXPECT_EQ(stage.flip->count(Play::play), 1);
        stage.at(0.1125);
        EXPECT_GT(Stage::position(card).y, 0.02f) << "arcing over";
        EXPECT_FALSE(sameTurn(card.entity()->orientation(), faceDown));
        EXPECT_FALSE(sameTurn(card.entity()->orientation(), faceUp));
        stage.at(0.225);
        EXPECT_TRUE(near(Stage::position(card), slot.position));
        EXPECT_TRUE(sameTurn(card.entity()->orientation(), faceUp));
    }
}

// Cards drawn together leave the stock 0.07 s apart.
TEST(KlondikeTimeLineArranger, DrawnCardsLeaveSeventyMillisecondsApart) {
    Stage stage;
    auto& first = stage.card({0.0f, 0.002f, 0.0f}, faceDown);
    auto& second = stage.card({0.0f, 0.003f, 0.0f}, faceDown);
    const cards::CardTransform one{{0.09f, 0.001f, 0.0f}, faceUp}, two{{0.1f, 0.002f, 0.0f}, faceUp};
    stage.start(stage.arranger().drawCards({&first, &second},
                                           {Stage::position(first), Stage::position(second)}, {one, two}));

    stage.at(0.06);
    EXPECT_NE(Stage::position(first), glm::vec3(0.0f, 0.002f, 0.0f));
    EXPECT_TRUE(near(Stage::position(second), {0.0f, 0.003f, 0.0f}, 1e-6f));
    stage.at(0.225);
    EXPECT_TRUE(near(Stage::position(first), one.position));
    EXPECT_FALSE(near(Stage::position(second), two.position));
    stage.at(0.295);
    EXPECT_TRUE(near(Stage::position(second), two.position));
}

// A tableau card turned up slides half a card length towards the player and rises a card length
// at once, then comes back to where it lay, turned to the face whatever its slot's turn was.
TEST(KlondikeTimeLineArranger, AFlippedCardRisesAndSlidesAndEndsOnItsFace) {
    const struct {
        const char* name;
        glm::quat startTurn;
        cards::Face face;
    } cases[] = {
        {"face down to up", faceDown, cards::Face::up},
        {"a turned slot, up to down", glm::angleAxis(0.4f, glm::vec3(0.0f, 1.0f, 0.0f)), cards::Face::down},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        const glm::vec3 at{0.1f, 0.0f, 0.05f};
        auto& card = stage.card(at, c.startTurn);
        stage.start({stage.arranger().flipCard(card, c.face)});

        EXPECT_EQ(card.blankAmount(), 0.0f);
        stage.at(0.15);
        EXPECT_NEAR(Stage::position(card).z, at.z + 0.5f * L, 0.0005f) << "slid out";
        EXPECT_GT(Stage::position(card).y, 0.5f * L) << "rising at the same time";
        stage.at(0.1875);
        EXPECT_NEAR(Stage::position(card).y, L, 0.0005f);
        stage.at(0.3);
        EXPECT_TRUE(near(Stage::position(card), at));
        EXPECT_TRUE(sameTurn(card.entity()->orientation(), cards::lyingOrientation(c.face, 0.0f)));
    }
}

// Turn-ups collected together start a tenth of a second apart.
TEST(KlondikeTimeLineArranger, StaggeredFlipsStartATenthApart) {
    Stage stage;
    auto& first = stage.card({0.0f, 0.0f, 0.0f}, faceDown);
    auto& second = stage.card({0.1f, 0.0f, 0.0f}, faceDown);
    const auto arranger = stage.arranger();
    stage.start({KlondikeTimeLineArranger::staggered(
        {arranger.flipCard(first, cards::Face::up), arranger.flipCard(second, cards::Face::up)})});

    stage.at(0.0999);
    EXPECT_NE(Stage::position(first).z, 0.0f);
    EXPECT_EQ(Stage::position(second).z, 0.0f);
    stage.at(0.4);
    EXPECT_TRUE(sameTurn(first.entity()->orientation(), faceUp));
    EXPECT_TRUE(sameTurn(second.entity()->orientation(), faceUp));
}

// Undoing a turnover moves every card but the first back, 0.06 s apart, each in 0.1875 s; it
// sounds nothing. One card: nothing moves.
TEST(KlondikeTimeLineArranger, AnUndoneTurnoverMovesAllButTheFirstCardBack) {
    const struct { int cards; } cases[] = {{1}, {3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        Stage stage;
        KlondikeTimeLineArranger::Cards turned;
        KlondikeTimeLineArranger::Positions starts, ends;
        for (int i = 0; i < c.cards; ++i) {
            starts.push_back({0.09f, 0.001f * static_cast<float>(i), 0.0f});
            ends.push_back({0.0f, 0.001f * static_cast<float>(c.cards - i), 0.0f});
            turned.push_back(&stage.card(starts.back(), faceUp));
        }
        stage.start(stage.arranger().turnStockBack(
            turned, ends, starts, KlondikeTimeLineArranger::Orientations(turned.size(), faceDown), 0.08,
            0.75));

        stage.at(0.1875);
        EXPECT_TRUE(near(Stage::position(*turned.front()), starts.front(), 1e-6f));
        if (c.cards == 3) {
            EXPECT_TRUE(near(Stage::position(*turned[1]), ends[1]));
            EXPECT_FALSE(near(Stage::position(*turned[2]), ends[2]));
            stage.at(0.2475);
            EXPECT_TRUE(near(Stage::position(*turned[2]), ends[2]));
            stage.at(0.25);
            EXPECT_TRUE(sameTurn(turned[2]->entity()->orientation(), faceDown));
        }
        EXPECT_EQ(stage.flip->count(Play::play) + stage.riffleStart->count(Play::play), 0);
    }
}

// The last cards fly onto the foundations 0.02 s apart, each in 0.2 s, while a riffle plays;
// its stop sound starts (n - 1) × 0.02 s in.
TEST(KlondikeTimeLineArranger, CollectedCardsFlyUpUnderARiffle) {
    Stage stage;
    KlondikeTimeLineArranger::Cards collected;
    KlondikeTimeLineArranger::Positions starts, ends;
    for (int i = 0; i < 3; ++i) {
        starts.push_back({0.05f * static_cast<float>(i), 0.0f, 0.2f});
        ends.push_back({0.3f, 0.001f * static_cast<float>(i), 0.0f});
        collected.push_back(&stage.card(starts.back(), faceUp));
    }
    stage.start(stage.arranger().collectCards(collected, starts, ends,
                                              KlondikeTimeLineArranger::Orientations(3, faceUp)));

    EXPECT_EQ(stage.riffleStart->count(Play::play), 1);
    stage.at(0.035);
    EXPECT_EQ(stage.riffleStop->count(Play::play), 0);
    stage.at(0.045);
    EXPECT_EQ(stage.riffleStop->count(Play::play), 1);
    stage.at(0.1);
    EXPECT_NEAR(Stage::position(*collected[0]).y, 0.02f, 0.001f) << "0.04 above at the middle of its arc";
    stage.at(0.2);
    EXPECT_TRUE(near(Stage::position(*collected[0]), ends[0]));
    EXPECT_FALSE(near(Stage::position(*collected[2]), ends[2]));
    stage.at(0.24);
    EXPECT_TRUE(near(Stage::position(*collected[2]), ends[2]));
    EXPECT_EQ(stage.riffleStart->count(Play::stop), 1) << "cut at 0.06 s";
}

} // namespace
} // namespace klondike
