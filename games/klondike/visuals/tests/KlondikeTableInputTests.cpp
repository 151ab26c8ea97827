/*
 * Checks what a dealt table answers when cards are lifted, hovered or selected: the sounds played,
 * the calls to the card listener, and whether a place takes a hover or a press. A test fills a
 * manifest with bare cards and whatever recordings or entities it needs, makes a table from it and
 * shows a fixed deal. It then calls the input objects, or the table itself, directly instead of
 * simulating a pointer. Where sounds are counted, the main loop runs until idle first. Play counts
 * add up over a test, so tests that loop over cases expect running totals and depend on the order
 * of their cases.
 */
#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/visuals/KlondikeTableInput.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "games/cards/visuals/tests/HeldCards.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"
#include "platform/input/PressableInputSessions.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using Grab = std::vector<cards::RankAndSuit>;
using platform::testing::RecordingAudio;

// A player who may lift any single card and records what was lifted.
struct LiftingPlayer final : KlondikeCardListener {
    // One entry per lift, in order, so a test that compares the whole list also catches a second
    // lift or a grab with extra cards.
    std::vector<Grab> lifted;
    Grab liftableGrab(const cards::RankAndSuit& card) const override { return {card}; }
    std::vector<KlondikePile> dropTargets(const Grab&) const override { return {}; }
    void cardPressed(const cards::RankAndSuit&) override {}
    void cardDoublePressed(const cards::RankAndSuit&) override {}
    void pilePressed(KlondikePile) override {}
    void grabLifted(const Grab& grab) override { lifted.push_back(grab); }
    void grabReleased(const Grab&, std::optional<KlondikePile>) override {}
};

using HeldCards = cards::testing::HeldCards;

// A one-card table of seed 6466, dealt, listening to a player who may lift any card.
struct DealtTable {
    std::shared_ptr<KlondikeTablePresentation> table;
    std::shared_ptr<LiftingPlayer> player = std::make_shared<LiftingPlayer>();
    // The fixed seed gives the same top cards on each run. The list is kept so that top() reads
    // the same deal the table was shown.
    std::vector<KlondikeCodableCard> dealt = KlondikeDeal::dealtTable(6466, KlondikeGameMode::oneCardDraw);

    // The members are all initialised before this body runs, so the player and the deal exist by
    // the time they are handed to the table.
    explicit DealtTable(const KlondikeAssetManifest& manifest)
        : table(KlondikeTablePresentation::make(manifest, host::Entity::make("game root"),
                                                KlondikeGameMode::oneCardDraw)) {
        table->setCardListener(player);
        table->showCards(dealt);
        table->setInteractive(true);
    }
    // The pile must hold a card, because the lookup's result is dereferenced directly.
    cards::RankAndSuit top(KlondikePile pile) const {
        return cards::rankAndSuit(*cards::topCardInPile(dealt, pile));
    }
};

// A card lifted off the table by a drag sounds the pick-up as the drag starts, once.
TEST(KlondikeTableInput, LiftingCardsPlaysThePickUpSound) {
    // Declared first and so destroyed last, after the table, input and sounds that may have work
    // on it.
    host::TestMainLoop loop;
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    auto pickup = std::make_shared<RecordingAudio>(0.2);
    // The group holds a single recording, so a play from this group can only be counted there.
    manifest.pickupSound = std::make_shared<platform::testing::FakeAudioGroup>(std::vector{pickup});
    DealtTable dealt(manifest);
    const auto& table = dealt.table;
    const auto& player = dealt.player;
    const cards::RankAndSuit wasteTop = dealt.top(KlondikePile::waste);
    auto input = std::make_shared<KlondikeTableInput>(table);
    auto held = std::make_shared<HeldCards>();
    // The session carries the scene entity, not the rank and suit, so the expected grab below also
    // shows that the input finds the card belonging to an entity.
    held->held = {table->cardEntity(wasteTop).entity()};
    input->pickupStarted(held);
    loop.runUntilIdle();

    // The outer braces are the list of lifts and the inner ones a single grab: one lift of one
    // card.
    EXPECT_EQ(player->lifted, std::vector<Grab>{{wasteTop}});
    EXPECT_EQ(pickup->count(RecordingAudio::Event::Kind::play), 1);
}

// The pointer coming onto a drop spot shown for a selection plays the can-drop sound once; onto
// the stock's place (no drop spot) it plays nothing.
TEST(KlondikeTableInput, ADropSpotUnderThePointerSaysTheCardsMayGoThere) {
    host::TestMainLoop loop;
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    manifest.dropSpot.entity = host::Entity::make("spot");
    // The names given here are not the ones searched for below: the entities are found under the
    // root as "Klondike Place ..." and "Klondike Drop Spot ...".
    manifest.stockPilePlaceholder.entity = host::Entity::make("stock place");
    auto canDrop = std::make_shared<RecordingAudio>(0.2);
    manifest.hoverSound = std::make_shared<platform::testing::FakeAudioGroup>(std::vector{canDrop});
    auto root = host::Entity::make("game root");
    auto table = KlondikeTablePresentation::make(manifest, root, KlondikeGameMode::oneCardDraw);
    const auto dealt = KlondikeDeal::dealtTable(6466, KlondikeGameMode::oneCardDraw);
    table->showCards(dealt);
    table->setInteractive(true);
    table->showSelection({cards::rankAndSuit(*cards::topCardInPile(dealt, KlondikePile::waste))},
                         {KlondikePile::tableau2});
    // Stops the test here if the spot is not shown, since the one sound expected below depends on
    // it.
    ASSERT_TRUE(table->showsDropSpot(KlondikePile::tableau2));

    auto places = std::make_shared<KlondikePlaceInput>(table);
    // The counts are totals so far on one shared recording. The silent stock place comes first,
    // expecting 0; after the drop spot it would have to expect 1.
    const struct {
        std::string entity;
        int sounds;
    } cases[] = {{"Klondike Place " + description(KlondikePile::stock), 0},
                 {"Klondike Drop Spot " + description(KlondikePile::tableau2), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entity);
        const auto entity = root->findEntity(c.entity);
        ASSERT_NE(entity, nullptr);
        places->hoverStarted(platform::PressableHoverSession::make({entity}, nullptr, places, nullptr));
        loop.runUntilIdle();
        EXPECT_EQ(canDrop->count(RecordingAudio::Event::Kind::play), c.sounds);
    }
}

// A hover the pointer opens while cards are carried is ended at once and grows no card.
TEST(KlondikeTableInput, NothingHoversWhileCardsAreCarried) {
    host::TestMainLoop loop;
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    DealtTable dealt(manifest);
    const auto& table = dealt.table;
    auto input = std::make_shared<KlondikeTableInput>(table);
    auto held = std::make_shared<HeldCards>();
    held->held = {table->cardEntity(dealt.top(KlondikePile::waste)).entity()};
    // The pick-up is never ended in this test, so the cards still count as carried when the hover
    // arrives.
    input->pickupStarted(held);

    struct Hover final : platform::CardHoverSession {
        host::UUID identity = host::UUID::random();
        platform::EntityList pointed;
        // A count and not a flag, so that ending the session twice would fail too.
        int ended = 0;
        const host::UUID& id() const override { return identity; }
        const platform::EntityList& entities() const override { return pointed; }
        void end() override { ++ended; }
    };
    auto hover = std::make_shared<Hover>();
    const auto& other = table->cardEntity(dealt.top(KlondikePile::tableau3));
    hover->pointed = {other.entity()};
    input->hoverStarted(hover);
    EXPECT_EQ(hover->ended, 1);
    EXPECT_EQ(other.entity()->scale(), glm::vec3(1.0f));
}

// What the places answer: a shown drop spot hovers and any drop spot takes a press; the stock's
// place hovers and takes a press only while the stock is empty, a foundation's place never
// hovers and takes a press only while its pile is empty.
TEST(KlondikeTableInput, APlaceAnswersOnlyWhereItsPileIsEmptyAndASpotWhereItShows) {
    // The labels draw their text on the main loop.
    host::TestMainLoop loop;
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    manifest.dropSpot.entity = host::Entity::make("spot");
    manifest.stockPilePlaceholder.entity = host::Entity::make("stock place");
    manifest.foundationPileIdleClubs.entity = host::Entity::make("clubs place");
    auto root = host::Entity::make("game root");
    auto table = KlondikeTablePresentation::make(manifest, root, KlondikeGameMode::oneCardDraw);
    auto dealt = KlondikeDeal::dealtTable(6466, KlondikeGameMode::oneCardDraw);
    table->showCards(dealt);
    table->setInteractive(true);
    table->showSelection({cards::rankAndSuit(*cards::topCardInPile(dealt, KlondikePile::waste))},
                         {KlondikePile::tableau2});
    auto places = std::make_shared<KlondikePlaceInput>(table);
    // Gives a pair, hover first and press second, each true when the answer is anything but pass.
    // The null check is an EXPECT because gtest's ASSERT macros return without a value and cannot
    // be used in a lambda that returns one.
    const auto answers = [&](const std::string& name) {
        const auto entity = root->findEntity(name);
        EXPECT_NE(entity, nullptr) << name;
        return std::pair(places->hoverResult(entity).kind != platform::InputHoverResult::Kind::pass,
                         places->pressUpResult(entity).kind != platform::InputPressUpResult::Kind::pass);
    };
    const std::string stock = "Klondike Place " + description(KlondikePile::stock);
    const std::string clubs = "Klondike Place " + description(KlondikePile::foundationClubs);
    EXPECT_EQ(answers("Klondike Drop Spot " + description(KlondikePile::tableau2)), std::pair(true, true));
    // Tableau 3 was not among the targets of the selection, so its spot exists but is not shown:
    // it ignores the hover yet takes the press.
    EXPECT_EQ(answers("Klondike Drop Spot " + description(KlondikePile::tableau3)), std::pair(false, true));
    EXPECT_EQ(answers(stock), std::pair(false, false)) << "the stock holds cards";
    EXPECT_EQ(answers(clubs), std::pair(false, true));
    // Moves the whole stock onto the clubs, whatever the suits. This empties one pile and fills
    // the other in a single step, so both places should change their answers.
    for (auto& card : dealt) {
        if (card.pile == KlondikePile::stock) {
            card.pile = KlondikePile::foundationClubs;
        }
    }
    // The same input object is asked again after this, so its answers must follow the cards now
    // shown and not those present when it was made.
    table->showCards(dealt);
    EXPECT_EQ(answers(stock), std::pair(true, true)) << "the stock is empty";
    EXPECT_EQ(answers(clubs), std::pair(false, false));
}

// Cards that become selected click, each once; a selection that keeps them says nothing more,
// and one cleared says nothing.
TEST(KlondikeTableInput, CardsThatBecomeSelectedClick) {
    host::TestMainLoop loop;
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    auto click = std::make_shared<RecordingAudio>(0.1);
    manifest.selectSound = std::make_shared<platform::testing::FakeAudioGroup>(std::vector{click});
    auto table = KlondikeTablePresentation::make(manifest, host::Entity::make("game root"),
                                                 KlondikeGameMode::oneCardDraw);
    const auto dealt = KlondikeDeal::dealtTable(6466, KlondikeGameMode::oneCardDraw);
    table->showCards(dealt);
    const auto wasteTop = cards::rankAndSuit(*cards::topCardInPile(dealt, KlondikePile::waste));
    const auto tableauTop = cards::rankAndSuit(*cards::topCardInPile(dealt, KlondikePile::tableau7));
    // Traced: the waste card is new, 1; it stays, 1; the tableau card joins and only it clicks, 2;
    // clearing adds nothing, 2; the tableau card is selected again after the clearing and counts
    // as new, 3.
    const struct {
        Grab selection;
        int clicks; // so far
    } steps[] = {{{wasteTop}, 1}, {{wasteTop}, 1}, {{wasteTop, tableauTop}, 2}, {{}, 2}, {{tableauTop}, 3}};
    for (const auto& step : steps) {
        table->showSelection(step.selection, {});
        loop.runUntilIdle();
        EXPECT_EQ(click->count(RecordingAudio::Event::Kind::play), step.clicks) << step.selection.size();
    }
}

} // namespace
} // namespace klondike
