// The step trees that return, glide and re-spread cards, and those that move much of the table at
// once (the deal, the waste turned over, the celebration), looked at at chosen moments.

#include "games/klondike/visuals/tests/KlondikeTimeLineStage.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using namespace klondike::testing;

// Cards whose pick-up was cancelled slide and turn back onto their slots in 0.1 t, each sounding
// the lay-down as it sets off.
TEST(KlondikeTableTimeLines, CancelledCardsGoBackToTheirSlots) {
    const struct { double t; } cases[] = {{1.0}, {2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        Stage stage;
        const glm::vec3 from{0.1f, 0.03f, 0.2f};
        auto& first = stage.card(from, faceUp);
        auto& second = stage.card(from + glm::vec3(0.0f, 0.0f, 0.02f), faceUp);
        const cards::CardTransform one{{0.0f, 0.001f, 0.0f}, faceUp}, two{{0.0f, 0.002f, 0.03f}, faceUp};
        stage.start(stage.arranger().returnCardsToPlaces({&first, &second}, {one, two}, c.t));

        EXPECT_EQ(stage.place->count(Play::play), 2);
        stage.at(0.05 * c.t);
        EXPECT_TRUE(near(Stage::position(first), (from + one.position) * 0.5f, 0.001f))
            << "half way at half time";
        stage.at(0.1 * c.t);
        EXPECT_TRUE(near(Stage::position(first), one.position));
        EXPECT_TRUE(near(Stage::position(second), two.position));
        EXPECT_TRUE(stage.queue.isIdle());
    }
}

// Cards of a re-spread fan glide to their slots in 0.05 s; a card already on its slot is left
// alone, and with nothing to move the group ends at once.
TEST(KlondikeTableTimeLines, ShiftedCardsGlideAndCardsInPlaceStay) {
    Stage stage;
    auto& shifted = stage.card({0.0f, 0.0f, 0.1f}, faceUp);
    auto& resting = stage.card({0.0f, 0.001f, 0.13f}, faceUp);
    stage.start(
        stage.arranger().glideCards({&shifted, &resting}, {{0.0f, 0.0f, 0.08f}, Stage::position(resting)}));

    stage.at(0.025);
    EXPECT_NEAR(Stage::position(shifted).z, 0.09f, 0.001f);
    stage.at(0.05);
    EXPECT_TRUE(near(Stage::position(shifted), {0.0f, 0.0f, 0.08f}));
    EXPECT_TRUE(near(Stage::position(resting), {0.0f, 0.001f, 0.13f}, 1e-7f));
    EXPECT_TRUE(stage.queue.isIdle());

    Stage empty;
    auto& alone = empty.card({0.0f, 0.0f, 0.0f}, faceUp);
    empty.start(empty.arranger().glideCards({&alone}, {Stage::position(alone)}));
    EXPECT_TRUE(empty.queue.isIdle());
}

// The waste's top cards slide onto the fan in 0.2 s, eased in and out: half way at 0.1 s.
TEST(KlondikeTableTimeLines, TheWasteFanSpreadsAgainInAFifthOfASecond) {
    Stage stage;
    KlondikeTimeLineArranger::Cards fan;
    KlondikeTimeLineArranger::Positions slots;
    for (int i = 0; i < 2; ++i) {
        fan.push_back(&stage.card({0.0f, 0.001f * static_cast<float>(i), 0.0f}, faceUp));
        slots.push_back({0.02f * static_cast<float>(i + 1), 0.001f * static_cast<float>(i), 0.0f});
    }
    stage.start(stage.arranger().relayWasteFan(fan, slots));

    stage.at(0.1);
    EXPECT_NEAR(Stage::position(*fan[1]).x, 0.02f, 0.0005f);
    stage.at(0.2);
    EXPECT_TRUE(near(Stage::position(*fan[0]), slots[0]));
    EXPECT_TRUE(near(Stage::position(*fan[1]), slots[1]));
}

// A deal gathers every card face down by one shift in 0.2 s, deals its cards 0.05 s apart on low
// arcs (0.075 above their path half way), showing the faces of the cards that lie face up, and
// then settles the stock in 0.2 s. It sounds the pick-up at the gathering and the settling and
// the deal once; with nothing dealt it sounds nothing but still gathers and settles.
TEST(KlondikeTableTimeLines, ADealGathersDealsAndSettlesTheStock) {
    const glm::vec3 shift{0.0f, 0.0f, 0.3f};
    const struct {
        const char* name;
        bool dealsTwo;
    } cases[] = {{"two cards dealt", true}, {"nothing dealt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        auto& up = stage.card({0.0f, 0.001f, 0.0f}, faceDown);
        auto& down = stage.card({0.0f, 0.002f, 0.0f}, faceDown);
        auto& kept = stage.card({0.0f, 0.003f, 0.0f}, faceDown);
        const cards::CardTransform upSlot{{0.1f, 0.0f, 0.1f}, faceUp}, downSlot{{0.2f, 0.0f, 0.1f}, faceDown};
        const cards::CardTransform stockSlot{{0.0f, 0.001f, 0.0f}, faceDown};
        KlondikeTimeLineArranger::Cards dealt, stock{&kept};
        std::vector<cards::CardTransform> dealtSlots, stockSlots{stockSlot};
        if (c.dealsTwo) {
            dealt = {&up, &down};
            dealtSlots = {upSlot, downSlot};
        } else {
            stock = {&up, &down, &kept};
            stockSlots = {{{0.0f, 0.0f, 0.0f}, faceDown}, {{0.0f, 0.0005f, 0.0f}, faceDown}, stockSlot};
        }
        stage.start(stage.arranger().deal({&up, &down, &kept}, shift, dealt, dealtSlots, stock, stockSlots));

        stage.at(0.2);
        EXPECT_TRUE(near(Stage::position(kept), glm::vec3(0.0f, 0.003f, 0.0f) + shift));
        EXPECT_TRUE(sameTurn(up.entity()->orientation(), faceDown));
        if (c.dealsTwo) {
            stage.at(0.3);
            const glm::vec3 middle = (glm::vec3(0.0f, 0.001f, 0.3f) + upSlot.position) * 0.5f;
            EXPECT_TRUE(near(Stage::position(up), middle + glm::vec3(0.0f, 0.075f, 0.0f), 0.001f));
            EXPECT_EQ(up.blankAmount(), 0.0f) << "a face-up slot shows the face";
            EXPECT_EQ(down.blankAmount(), 1.0f);
            stage.at(0.4);
            EXPECT_TRUE(near(Stage::position(up), upSlot.position));
            EXPECT_TRUE(sameTurn(up.entity()->orientation(), faceUp));
            EXPECT_FALSE(near(Stage::position(down), downSlot.position)) << "0.05 s behind";
            stage.at(0.45);
            EXPECT_TRUE(near(Stage::position(down), downSlot.position));
        }
        const double settled = c.dealsTwo ? 0.65 : 0.4;
        stage.at(settled - 0.1);
        EXPECT_FALSE(near(Stage::position(kept), stockSlot.position));
        stage.at(settled);
        EXPECT_TRUE(near(Stage::position(kept), stockSlot.position));
        EXPECT_EQ(stage.pickup->count(Play::play), c.dealsTwo ? 2 : 0);
        EXPECT_EQ(stage.dealing->count(Play::play), c.dealsTwo ? 1 : 0);
    }
}

// The waste turned over onto the stock: its last card first, the first 0.16 s later, each
// arcing in 0.1875 s and turning about its length before it snaps onto its slot. One card turns
// with the turn's sound; several riffle, the stop sound 0.06 s per further card after the start.
TEST(KlondikeTableTimeLines, TheWasteTurnsOverLastCardFirst) {
    const struct {
        int cards;
        int flips, riffles;
    } cases[] = {{1, 1, 0}, {3, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        Stage stage;
        KlondikeTimeLineArranger::Cards turned;
        KlondikeTimeLineArranger::Positions slots;
        for (int i = 0; i < c.cards; ++i) {
            turned.push_back(&stage.card({0.1f, 0.001f * static_cast<float>(c.cards - i), 0.0f}, faceUp));
            slots.push_back({0.0f, 0.001f * static_cast<float>(i), 0.0f});
        }
        stage.start(stage.arranger().turnWasteOver(
            turned, slots, KlondikeTimeLineArranger::Orientations(turned.size(), faceDown), 0.75, 0.08));

        EXPECT_EQ(stage.flip->count(Play::play), c.flips);
        EXPECT_EQ(stage.riffleStart->count(Play::play), c.riffles);
        stage.at(0.1);
        const auto& last = *turned.back();
        EXPECT_GT(Stage::position(last).y, 0.03f) << "arcing over";
        EXPECT_FALSE(sameTurn(last.entity()->orientation(), faceUp));
        EXPECT_FALSE(sameTurn(last.entity()->orientation(), faceDown));
        if (c.cards == 3) {
            EXPECT_TRUE(near(Stage::position(*turned.front()), {0.1f, 0.003f, 0.0f}, 1e-6f)) << "not yet";
            EXPECT_EQ(stage.riffleStop->count(Play::play), 0);
            stage.at(0.125);
            EXPECT_EQ(stage.riffleStop->count(Play::play), 1);
        }
        stage.at(0.1875);
        EXPECT_TRUE(near(Stage::position(last), slots.back()));
        EXPECT_TRUE(sameTurn(last.entity()->orientation(), faceDown));
        stage.at(0.16 + 0.1875);
        EXPECT_TRUE(near(Stage::position(*turned.front()), slots.front()));
        EXPECT_TRUE(sameTurn(turned.front()->entity()->orientation(), faceDown));
    }
}

// Each foundation in turn, 0.1 s apart, throws its cards 0.15 up from the top card down, 0.01 s
// apart, and lets them fall back from the bottom up; an empty foundation sounds nothing and
// moves nothing but keeps its turn. The completion runs once, after the last cards are back.
TEST(KlondikeTableTimeLines, TheFoundationsCelebrateOneAfterAnother) {
    Stage stage;
    auto& clubsBottom = stage.card({0.0f, 0.0f, 0.0f}, faceUp);
    auto& clubsTop = stage.card({0.0f, 0.001f, 0.0f}, faceUp);
    auto& spade = stage.card({0.2f, 0.0f, 0.0f}, faceUp);
    const glm::vec3 up{0.0f, 0.15f, 0.0f};
    int completions = 0;
    stage.start(stage.arranger().celebrateFoundations(
        {{&clubsBottom, &clubsTop}, {}, {&spade}, {}},
        {{Stage::position(clubsBottom), Stage::position(clubsTop)}, {}, {Stage::position(spade)}, {}},
        [&completions] { ++completions; }));

    EXPECT_EQ(stage.riffleStart->count(Play::play), 1);
    stage.at(0.2);
    EXPECT_TRUE(near(Stage::position(clubsTop), glm::vec3(0.0f, 0.001f, 0.0f) + up)) << "the top card first";
    EXPECT_LT(Stage::position(clubsBottom).y, 0.15f);
    EXPECT_TRUE(near(Stage::position(spade), {0.2f, 0.0f, 0.0f}, 1e-6f)) << "its turn comes 0.2 s in";
    EXPECT_EQ(stage.riffleStart->count(Play::play), 2) << "the empty hearts sound nothing";
    stage.at(0.4);
    EXPECT_TRUE(near(Stage::position(spade), glm::vec3(0.2f, 0.0f, 0.0f) + up));
    stage.at(0.41);
    EXPECT_TRUE(near(Stage::position(clubsBottom), {0.0f, 0.0f, 0.0f})) << "the bottom card falls first";
    stage.at(0.59);
    EXPECT_EQ(completions, 0);
    stage.at(1.5);
    EXPECT_TRUE(near(Stage::position(spade), {0.2f, 0.0f, 0.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(stage.queue.isIdle());
}

} // namespace
} // namespace klondike
