// What the table plays for a stage of an action: the riffle of a waste turned over, the
// foundations' celebration once the last card has gone up, a clicked move's arc, an undone
// turnover and the cards of a cancelled pick-up going home.
#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include <gtest/gtest.h>

#include <map>

namespace klondike {
namespace {

using platform::testing::FakeAudioGroup;
using platform::testing::RecordingAudio;
using Play = RecordingAudio::Event::Kind;

struct EffectsTable {
    host::TestMainLoop loop;
    std::shared_ptr<RecordingAudio> flip = std::make_shared<RecordingAudio>(0.2);
    std::shared_ptr<RecordingAudio> riffleStart = std::make_shared<RecordingAudio>(0.5);
    std::shared_ptr<RecordingAudio> riffleStop = std::make_shared<RecordingAudio>(0.3);
    std::shared_ptr<KlondikeTablePresentation> table;
    platform::MetaAnimator animator;
    double time = 0.0;

    EffectsTable() {
        KlondikeAssetManifest manifest;
        cards::testing::addBareCards(manifest);
        manifest.flipSound = std::make_shared<FakeAudioGroup>(std::vector{flip});
        manifest.shuffleStartSound = std::make_shared<FakeAudioGroup>(std::vector{riffleStart});
        manifest.shuffleStopSound = std::make_shared<FakeAudioGroup>(std::vector{riffleStop});
        table = KlondikeTablePresentation::make(manifest, host::Entity::make("game root"),
                                                KlondikeGameMode::oneCardDraw);
    }

    // Starts what is queued now, and plays on to `moment` seconds after that start, in
    // 1/240 s frames.
    double started = 0.0;
    void startNow() {
        started = time;
        animator.update(time);
        loop.runUntilIdle();
    }
    void playUntil(double moment) {
        while (time + 1.0 / 240.0 < started + moment) {
            time += 1.0 / 240.0;
            animator.update(time);
            loop.runUntilIdle();
        }
        time = started + moment;
        animator.update(time);
        loop.runUntilIdle();
    }
    glm::vec3 at(const KlondikeCodableCard& card) const {
        return table->cardEntity(cards::rankAndSuit(card)).entity()->position();
    }
    glm::vec3 restOf(const KlondikeCodableCard& card, const std::vector<KlondikeCodableCard>& on) const {
        return table->placeholders().restingTransform(card, on).position;
    }
    void play(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            time += 1.0 / 60.0;
            animator.update(time);
            loop.runUntilIdle();
        }
    }
};

// `count` clubs in one pile, in order.
std::vector<KlondikeCodableCard> pileOf(KlondikePile pile, int count, cards::Face face) {
    std::vector<KlondikeCodableCard> cards;
    for (int n = 0; n < count; ++n) {
        cards.push_back({cards::Suit::clubs, static_cast<cards::Rank>(n), pile, face, n});
    }
    return cards;
}

TEST(KlondikeTableEffects, ATurnedOverWasteTurnsOneCardOrRifflesMany) {
    const struct {
        int cards;
        int flips, riffles;
    } cases[] = {{1, 1, 0}, {3, 0, 1}, {12, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        EffectsTable f;
        f.table->showCards(pileOf(KlondikePile::waste, c.cards, cards::Face::up));
        f.table->animateStep({KlondikeTableStep::Kind::wasteTurnedOver,
                              pileOf(KlondikePile::stock, c.cards, cards::Face::down)},
                             f.animator);
        f.play(3.0);
        EXPECT_TRUE(f.animator.isIdle());
        EXPECT_EQ(f.flip->count(Play::play), c.flips);
        EXPECT_EQ(f.riffleStart->count(Play::play), c.riffles);
        EXPECT_EQ(f.riffleStop->count(Play::play), c.riffles);
    }
}

// The 52 cards on their foundations, the king of hearts still `kingOfHearts`.
std::vector<KlondikeCodableCard> nearlyWon(KlondikePile kingOfHearts) {
    std::vector<KlondikeCodableCard> table = foundationsUpTo(13);
    for (KlondikeCodableCard& card : table) {
        if (card.suit == cards::Suit::hearts && card.rank == cards::Rank::king) {
            card.pile = kingOfHearts;
            if (kingOfHearts == KlondikePile::waste)
                card.sortOrder = 0;
        }
    }
    return table;
}

// The last card up: each foundation throws its cards up in turn (every card leaves its slot
// by about 0.15 m) and lets them fall back, with one riffle per pile; a table already won
// shows no second celebration.
TEST(KlondikeTableEffects, TheLastCardUpMakesEveryFoundationThrowItsCardsAndCatchThem) {
    EffectsTable f;
    f.table->showCards(nearlyWon(KlondikePile::waste));
    const auto won = nearlyWon(KlondikePile::foundationHearts);
    f.table->animateStep({KlondikeTableStep::Kind::moved, won}, f.animator);
    std::map<const host::Entity*, float> highest;
    for (double t = 0.0; t < 3.0; t += 1.0 / 60.0) {
        f.play(1.0 / 60.0);
        for (const auto& card : won) {
            const auto& entity = f.table->cardEntity(cards::rankAndSuit(card)).entity();
            const float above =
                entity->position().y - f.table->cardEntity(cards::rankAndSuit(card)).destination().position.y;
            highest[entity.get()] = std::max(highest[entity.get()], above);
        }
    }
    EXPECT_TRUE(f.animator.isIdle());
    EXPECT_EQ(highest.size(), 52u);
    for (const auto& [entity, height] : highest) {
        EXPECT_NEAR(height, 0.15f, 0.01f);
    }
    for (const auto& card : won) {
        const auto& entity = f.table->cardEntity(cards::rankAndSuit(card));
        EXPECT_NEAR(glm::length(entity.entity()->position() - entity.destination().position), 0.0f, 1e-5f);
    }
    EXPECT_EQ(f.riffleStart->count(Play::play), 4);
    EXPECT_EQ(f.riffleStop->count(Play::play), 4);

    f.table->animateStep({KlondikeTableStep::Kind::moved, won}, f.animator);
    f.play(3.0);
    EXPECT_EQ(f.riffleStart->count(Play::play), 4);
}

// A clicked move arcs its card onto the new pile with the move's scale 0.6: 0.12 s, above both
// piles half way.
TEST(KlondikeTableEffects, AClickedMoveArcsItsCardInAnEighthOfASecond) {
    EffectsTable f;
    const KlondikeCodableCard ace{cards::Suit::clubs, cards::Rank::ace, KlondikePile::waste, cards::Face::up,
                                  0};
    const KlondikeCodableCard up{cards::Suit::clubs, cards::Rank::ace, KlondikePile::foundationClubs,
                                 cards::Face::up, 1};
    const KlondikeCodableCard king{cards::Suit::spades, cards::Rank::king, KlondikePile::tableau1,
                                   cards::Face::up, 0};
    f.table->showCards({ace, king});
    const glm::vec3 from = f.at(ace), to = f.restOf(up, {up, king});
    f.table->animateStep({KlondikeTableStep::Kind::moved, {up, king}}, f.animator);
    f.startNow();

    f.playUntil(0.06);
    EXPECT_GT(f.at(ace).y, std::max(from.y, to.y) + 0.01f) << "arcing over";
    f.playUntil(0.125);
    EXPECT_NEAR(glm::distance(f.at(ace), to), 0.0f, 1e-4f);
}

// An undone turnover lays the waste out again from the stock: the undone draw's card stays on
// the waste's first slot, the others arc over 0.06 s apart, each in 0.1875 s.
TEST(KlondikeTableEffects, AnUndoneTurnoverGoesBackFromTheStock) {
    EffectsTable f;
    using cards::Face;
    const std::vector<KlondikeCodableCard> before = {
        {cards::Suit::clubs, cards::Rank::two, KlondikePile::waste, Face::up, 0},
        {cards::Suit::clubs, cards::Rank::four, KlondikePile::stock, Face::down, 0},
        {cards::Suit::clubs, cards::Rank::three, KlondikePile::stock, Face::down, 1},
    };
    const std::vector<KlondikeCodableCard> after = {
        {cards::Suit::clubs, cards::Rank::two, KlondikePile::waste, Face::up, 0},
        {cards::Suit::clubs, cards::Rank::three, KlondikePile::waste, Face::up, 1},
        {cards::Suit::clubs, cards::Rank::four, KlondikePile::waste, Face::up, 2},
    };
    f.table->showCards(before);
    const glm::vec3 first = f.at(before[0]);
    f.table->animateStep({KlondikeTableStep::Kind::undone, after}, f.animator);
    f.startNow();

    f.playUntil(0.1);
    EXPECT_GT(f.at(after[1]).y, 0.03f) << "arcing over from the stock";
    f.playUntil(0.19);
    EXPECT_NEAR(glm::distance(f.at(after[1]), f.restOf(after[1], after)), 0.0f, 1e-4f);
    EXPECT_GT(glm::distance(f.at(after[2]), f.restOf(after[2], after)), 0.001f) << "0.06 s behind";
    f.playUntil(0.25);
    EXPECT_NEAR(glm::distance(f.at(after[2]), f.restOf(after[2], after)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(f.at(after[0]), first), 0.0f, 1e-6f);
    f.play(0.5);
    EXPECT_TRUE(f.animator.isIdle());
}

// Cards another device's player lifted (standing up where they lie without the synchroniser) go
// back to their places in 0.1 s when the pick-up is cancelled.
TEST(KlondikeTableEffects, CancelledPickedUpCardsGoBackInATenth) {
    EffectsTable f;
    const KlondikeCodableCard king{cards::Suit::spades, cards::Rank::king, KlondikePile::tableau3,
                                   cards::Face::up, 0};
    f.table->showCards({king});
    const glm::vec3 rest = f.at(king);
    f.table->showPickedUp({cards::rankAndSuit(king)}, true, f.animator);
    EXPECT_NEAR(f.at(king).y, rest.y + 0.02f, 1e-5f);
    f.table->showPickedUp({cards::rankAndSuit(king)}, false, f.animator);
    f.startNow();

    f.playUntil(0.05);
    EXPECT_NEAR(f.at(king).y, rest.y + 0.01f, 0.002f) << "half way down";
    f.playUntil(0.1);
    EXPECT_NEAR(glm::distance(f.at(king), rest), 0.0f, 1e-5f);
}

// A hand-made table: every card slides and turns onto its new place in half a second.
TEST(KlondikeTableEffects, ARiggedTableSettlesInHalfASecond) {
    EffectsTable f;
    const KlondikeCodableCard hidden{cards::Suit::spades, cards::Rank::king, KlondikePile::stock,
                                     cards::Face::down, 0};
    const KlondikeCodableCard shown{cards::Suit::spades, cards::Rank::king, KlondikePile::tableau5,
                                    cards::Face::up, 0};
    const KlondikeCodableCard other{cards::Suit::hearts, cards::Rank::two, KlondikePile::tableau1,
                                    cards::Face::up, 0};
    f.table->showCards({hidden, other});
    const glm::vec3 from = f.at(hidden), to = f.restOf(shown, {shown, other});
    f.table->animateStep({KlondikeTableStep::Kind::rigged, {shown, other}}, f.animator);
    f.startNow();

    f.playUntil(0.25);
    EXPECT_NEAR(glm::distance(f.at(shown), (from + to) * 0.5f), 0.0f, 0.002f);
    f.playUntil(0.5);
    EXPECT_NEAR(glm::distance(f.at(shown), to), 0.0f, 1e-5f);
    const glm::quat turned = f.table->cardEntity(cards::rankAndSuit(shown)).entity()->orientation();
    EXPECT_GT(std::abs(glm::dot(turned,
                                f.table->placeholders().restingTransform(shown, {shown, other}).orientation)),
              0.9999f);
}

// An undone drop that had uncovered a tableau card: the card turns face down again first (a
// flip of 0.3 s), then the dropped card arcs back onto it with the move's scale.
TEST(KlondikeTableEffects, AnUndoneDropHidesTheUncoveredCardBeforeTheCardComesBack) {
    EffectsTable f;
    using cards::Face;
    const KlondikeCodableCard shownCard{cards::Suit::hearts, cards::Rank::nine, KlondikePile::tableau2,
                                        Face::up, 0};
    const KlondikeCodableCard hiddenCard{cards::Suit::hearts, cards::Rank::nine, KlondikePile::tableau2,
                                         Face::down, 0};
    const KlondikeCodableCard dropped{cards::Suit::clubs, cards::Rank::eight, KlondikePile::tableau3,
                                      Face::up, 1};
    const KlondikeCodableCard back{cards::Suit::clubs, cards::Rank::eight, KlondikePile::tableau2, Face::up,
                                   1};
    const KlondikeCodableCard under{cards::Suit::diamonds, cards::Rank::nine, KlondikePile::tableau3,
                                    Face::up, 0};
    f.table->showCards({shownCard, dropped, under});
    const glm::vec3 onTableau3 = f.at(dropped);
    const std::vector<KlondikeCodableCard> after{hiddenCard, back, under};
    f.table->animateStep({KlondikeTableStep::Kind::undone, after}, f.animator);
    f.startNow();

    f.playUntil(0.2);
    EXPECT_GT(f.at(hiddenCard).y, 0.02f) << "the uncovered card rises as it turns";
    EXPECT_NEAR(glm::distance(f.at(dropped), onTableau3), 0.0f, 1e-6f) << "the dropped card waits";
    f.playUntil(0.3 + 0.06);
    EXPECT_GT(f.at(back).y, f.restOf(back, after).y + 0.005f) << "arcing back";
    f.playUntil(0.3 + 0.125);
    EXPECT_NEAR(glm::distance(f.at(back), f.restOf(back, after)), 0.0f, 1e-4f);
    const glm::quat turned = f.table->cardEntity(cards::rankAndSuit(hiddenCard)).entity()->orientation();
    EXPECT_LT((turned * glm::vec3(0.0f, 1.0f, 0.0f)).y, -0.99f) << "face down";
}

} // namespace
} // namespace klondike
