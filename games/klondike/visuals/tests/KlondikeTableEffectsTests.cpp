// What the table plays for many cards at once: the riffle of a waste turned over, and the
// foundations' celebration once the last card has gone up.
#include "games/klondike/rules/KlondikeRulesMarshall.hpp"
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
        for (const cards::Rank rank : cards::allRanks) {
            for (const cards::Suit suit : cards::allSuits) {
                manifest.cards[rank][suit].entity = host::Entity::make("card");
            }
        }
        manifest.flipSound = std::make_shared<FakeAudioGroup>(std::vector{flip});
        manifest.shuffleStartSound = std::make_shared<FakeAudioGroup>(std::vector{riffleStart});
        manifest.shuffleStopSound = std::make_shared<FakeAudioGroup>(std::vector{riffleStop});
        table = KlondikeTablePresentation::make(manifest, host::Entity::make("game root"), KlondikeGameMode::oneCardDraw);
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

TEST(KlondikeTableEffects, aTurnedOverWasteTurnsOneCardOrRifflesMany) {
    const struct {
        int cards;
        int flips, riffles;
    } cases[] = {{1, 1, 0}, {3, 0, 1}, {12, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        EffectsTable f;
        f.table->showCards(pileOf(KlondikePile::waste, c.cards, cards::Face::up));
        f.table->animateStep({KlondikeTableStep::Kind::wasteTurnedOver, pileOf(KlondikePile::stock, c.cards, cards::Face::down)},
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
    std::vector<KlondikeCodableCard> table;
    for (const KlondikePile foundation : KlondikePiles::foundationPiles) {
        const cards::Suit suit = *KlondikeRulesMarshall::droppableSuit(foundation);
        for (int pip = 1; pip <= 13; ++pip) {
            const cards::Rank rank = pip == 1 ? cards::Rank::ace : static_cast<cards::Rank>(14 - pip);
            const bool king = suit == cards::Suit::hearts && pip == 13;
            table.push_back({suit, rank, king ? kingOfHearts : foundation, cards::Face::up, king && kingOfHearts == KlondikePile::waste ? 0 : pip});
        }
    }
    return table;
}

// The last card up: each foundation throws its cards up in turn (every card leaves its slot
// by about 0.15 m) and lets them fall back, with one riffle per pile; a table already won
// shows no second celebration.
TEST(KlondikeTableEffects, theLastCardUpMakesEveryFoundationThrowItsCardsAndCatchThem) {
    EffectsTable f;
    f.table->showCards(nearlyWon(KlondikePile::waste));
    const auto won = nearlyWon(KlondikePile::foundationHearts);
    f.table->animateStep({KlondikeTableStep::Kind::moved, won}, f.animator);
    std::map<const host::Entity*, float> highest;
    for (double t = 0.0; t < 3.0; t += 1.0 / 60.0) {
        f.play(1.0 / 60.0);
        for (const auto& card : won) {
            const auto& entity = f.table->cardEntity(cards::rankAndSuit(card)).entity();
            const float above = entity->position().y - f.table->cardEntity(cards::rankAndSuit(card)).destination().position.y;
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

} // namespace
} // namespace klondike
