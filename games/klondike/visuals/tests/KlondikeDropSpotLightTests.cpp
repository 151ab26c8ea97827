// Which drop spot shows its lit look: the one the carried cards lie over where they may go, the
// one under the pointer, and the pile of a card the pointer touches while a selection that may go
// there is open. A refused grab flares up red.
#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/visuals/KlondikeCardGlow.hpp"
#include "games/klondike/visuals/KlondikeTableInput.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelEntity.hpp"
#include "games/cards/visuals/tests/HeldCards.hpp"
#include "platform/input/PressableInputSessions.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using Grab = std::vector<cards::RankAndSuit>;

// A player who plays by the rules of one dealt table.
struct RulesPlayer final : KlondikeCardListener {
    const KlondikeMatchReferee& referee;
    explicit RulesPlayer(const KlondikeMatchReferee& r) : referee(r) {}
    Grab liftableGrab(const cards::RankAndSuit& card) const override { return referee.grabOf(card); }
    std::vector<KlondikePile> dropTargets(const Grab& grab) const override {
        return referee.legalDropPiles(grab);
    }
    void cardPressed(const cards::RankAndSuit&) override {}
    void cardDoublePressed(const cards::RankAndSuit&) override {}
    void pilePressed(KlondikePile) override {}
    void grabLifted(const Grab&) override {}
    void grabReleased(const Grab&, std::optional<KlondikePile>) override {}
};

using HeldCards = cards::testing::HeldCards;

struct PointedCards final : platform::CardHoverSession {
    host::UUID identity = host::UUID::random();
    platform::EntityList pointed;
    const host::UUID& id() const override { return identity; }
    const platform::EntityList& entities() const override { return pointed; }
    void end() override {}
};

// A dealt table with a face-up tableau card that may go onto another tableau pile, and a tableau
// pile it may not go onto.
struct LitTable {
    host::TestMainLoop loop;
    KlondikeMatchReferee referee{1, KlondikeGameMode::oneCardDraw};
    std::shared_ptr<RulesPlayer> player;
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<KlondikeTablePresentation> table;
    Grab mover;
    KlondikePile from = KlondikePile::stock, legal = KlondikePile::stock, illegal = KlondikePile::stock;

    LitTable() {
        for (std::int64_t seed = 1; mover.empty(); ++seed) {
            referee = KlondikeMatchReferee(seed, KlondikeGameMode::oneCardDraw);
            for (const KlondikePile pile : KlondikePiles::tableauPiles) {
                const auto top = cards::topCardInPile(referee.cards(), pile);
                for (const KlondikePile target : referee.legalDropPiles({cards::rankAndSuit(*top)})) {
                    if (mover.empty() && isTableau(target)) {
                        mover = {cards::rankAndSuit(*top)};
                        from = pile;
                        legal = target;
                    }
                }
            }
        }
        for (const KlondikePile pile : KlondikePiles::tableauPiles) {
            const auto targets = referee.legalDropPiles(mover);
            if (pile != from && std::find(targets.begin(), targets.end(), pile) == targets.end()) {
                illegal = pile;
            }
        }
        KlondikeAssetManifest manifest;
        cards::testing::addBareCards(manifest);
        table = KlondikeTablePresentation::make(manifest, root, KlondikeGameMode::oneCardDraw);
        player = std::make_shared<RulesPlayer>(referee);
        table->setCardListener(player);
        table->showCards(referee.cards());
        table->setInteractive(true);
    }

    std::vector<KlondikePile> litSpots() const {
        std::vector<KlondikePile> lit;
        for (const KlondikePile pile : KlondikePiles::allPiles) {
            if (table->litDropSpot(pile)) {
                lit.push_back(pile);
            }
        }
        return lit;
    }
    // Where a card would lie next on the pile, under the table root.
    glm::vec3 nextSlot(KlondikePile pile) const {
        return table->placeholders().cardPosition(pile, cards::cardsInPile(referee.cards(), pile).size(),
                                                  referee.cards());
    }
};

// The carried card lights the spot of a pile it may go to as it comes over it, and no spot over
// a pile that refuses it or over open table; letting it go puts every spot out.
TEST(KlondikeDropSpotLight, CarriedCardsLightOnlyTheLegalPileTheyLieOver) {
    LitTable f;
    auto input = std::make_shared<KlondikeTableInput>(f.table);
    auto held = std::make_shared<HeldCards>();
    held->held = {f.table->cardEntity(f.mover.front()).entity()};
    input->pickupStarted(held);
    ASSERT_TRUE(f.table->showsDropSpot(f.legal));
    EXPECT_TRUE(f.table->litPlace(f.legal));
    EXPECT_FALSE(f.table->litPlace(f.illegal));

    const struct {
        const char* where;
        glm::vec3 point;
        std::vector<KlondikePile> lit;
    } cases[] = {{"over the legal pile", f.nextSlot(f.legal), {f.legal}},
                 {"over a pile that refuses it", f.nextSlot(f.illegal), {}},
                 {"over open table", {0.0f, 0.0f, 2.0f}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        held->held.front()->setPosition(c.point);
        f.table->tick(1.0 / 60.0);
        EXPECT_EQ(f.litSpots(), c.lit);
    }
    held->held.front()->setPosition(f.nextSlot(f.legal));
    f.table->tick(1.0 / 60.0);
    input->pickupCancelled(held);
    f.table->tick(1.0 / 60.0);
    EXPECT_EQ(f.litSpots(), std::vector<KlondikePile>{});
    EXPECT_FALSE(f.table->litPlace(f.legal));
}

// With a card selected, the pointer on a card of a pile the selection may go to lights that
// pile's spot, on a pile that refuses it nothing; without a selection nothing. The pointer resting
// on a shown drop spot lights it until it leaves.
TEST(KlondikeDropSpotLight, ThePointerLightsASpotOrAPileTheSelectionMayGoTo) {
    const struct {
        const char* what;
        bool selected;
        bool onLegalPile;
        bool lit;
    } cases[] = {{"selection, legal pile", true, true, true},
                 {"selection, refusing pile", true, false, false},
                 {"no selection", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LitTable f;
        if (c.selected) {
            f.table->showSelection(f.mover, f.referee.legalDropPiles(f.mover));
        }
        const KlondikePile pile = c.onLegalPile ? f.legal : f.illegal;
        auto pointed = std::make_shared<PointedCards>();
        pointed->pointed = {
            f.table->cardEntity(cards::rankAndSuit(*cards::topCardInPile(f.referee.cards(), pile))).entity()};
        auto input = std::make_shared<KlondikeTableInput>(f.table);
        input->hoverStarted(pointed);
        f.table->tick(1.0 / 60.0);
        EXPECT_EQ(f.table->litDropSpot(f.legal), c.lit);
        input->hoverEnded(pointed);
        f.table->tick(1.0 / 60.0);
        EXPECT_EQ(f.litSpots(), std::vector<KlondikePile>{});
    }

    LitTable f;
    f.table->showSelection(f.mover, f.referee.legalDropPiles(f.mover));
    auto places = std::make_shared<KlondikePlaceInput>(f.table);
    const auto spot = f.root->findEntity("Klondike Drop Spot " + description(f.legal));
    ASSERT_NE(spot, nullptr);
    auto session = platform::PressableHoverSession::make({spot}, nullptr, places, nullptr);
    places->hoverStarted(session);
    f.table->tick(1.0 / 60.0);
    EXPECT_EQ(f.litSpots(), std::vector<KlondikePile>{f.legal});
    places->hoverEnded(session);
    f.table->tick(1.0 / 60.0);
    EXPECT_EQ(f.litSpots(), std::vector<KlondikePile>{});
}

// A refused grab glows red: up to full within 0.1 s, then out again by 0.45 s; a card without a
// lit material is left alone.
TEST(KlondikeDropSpotLight, ARefusedGrabFlaresUpRedAndFades) {
    host::TestMainLoop loop;
    auto card =
        host::ModelEntity::make("card", host::ModelComponent{nullptr, {host::PhysicallyBasedMaterial{}}});
    auto plain = host::ModelEntity::make("plain", host::ModelComponent{nullptr, {host::UnlitMaterial{}}});
    platform::MetaAnimator animator;
    animator.enqueue(platform::MetaRigList{refusalGlowPulse({card, plain})});
    const struct {
        double at;
        float low, high;
    } cases[] = {{0.05, 0.05f, 0.5f}, {0.12, 0.99f, 1.001f}, {0.3, 0.05f, 0.9f}, {0.5, 0.0f, 0.001f}};
    double time = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        while (time < c.at - 1e-9) {
            time += 1.0 / 120.0;
            animator.update(time);
        }
        EXPECT_GE(refusalGlowOf(*card), c.low);
        EXPECT_LE(refusalGlowOf(*card), c.high);
    }
    EXPECT_TRUE(animator.isIdle());
    EXPECT_EQ(std::get<host::UnlitMaterial>(plain->model()->materials.front()), host::UnlitMaterial{});
}

} // namespace
} // namespace klondike

namespace klondike {
namespace {

// A new table lays every pile's cancel spot (thirteen, one per pile) and a drop spot on every pile
// but the stock (twelve), all hidden, each on its pile's place 0.2 m beyond the game root.
TEST(KlondikeDropSpotLight, ANewTableHasHiddenSpotsOnItsPilesAndNoneToDropOnTheStock) {
    // The labels draw their text on the main loop.
    host::TestMainLoop loop;
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    auto root = host::Entity::make("game root");
    auto table = KlondikeTablePresentation::make(manifest, root, KlondikeGameMode::oneCardDraw);
    EXPECT_EQ(table->tableRoot()->position(), glm::vec3(0.0f, 0.0f, -0.2f));
    for (const KlondikePile pile : KlondikePiles::allPiles) {
        SCOPED_TRACE(description(pile));
        const cards::PileCancelSpot& cancel = table->cancelSpot(pile);
        EXPECT_FALSE(cancel.visible());
        EXPECT_FALSE(cancel.entity()->isEnabled());
        EXPECT_EQ(cancel.entity()->parent(), table->tableRoot().get());
        EXPECT_EQ(cancel.entity()->position(), table->placeholders().position(pile));
        EXPECT_FALSE(table->showsDropSpot(pile));
    }
    std::size_t dropSpots = 0;
    for (const auto& child : table->tableRoot()->children()) {
        dropSpots += child->name().rfind("Klondike Drop Spot ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(dropSpots, 12u);
    EXPECT_FALSE(root->findEntity("Klondike Drop Spot " + description(KlondikePile::stock)));
}

} // namespace
} // namespace klondike
