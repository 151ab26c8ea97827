#include "games/hearts/visuals/HeartsTableInput.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/HeartsTableMatchFixture.hpp"

#include "platform/input/CardInputSessions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace hearts {
namespace {

using cards::CardGlow;
using cards::CardGlowColor;

struct LookFixture : testing::HeartsTableMatchFixture {
    // Plays until the local player may act with the table at rest.
    bool playUntilThePlayerMayAct(double limit) {
        for (double t = 0; t < limit; t += frameSeconds) {
            play(frameSeconds);
            if (game().isIdle() && playerMayAct()) {
                return true;
            }
        }
        return false;
    }
};

// While the seats pass, each seat's pass lands on its own queue: the bots' passes fly at the
// same time, not one seat after the other; the pass trays stand until the passes are
// exchanged.
TEST(HeartsCardLooks, TheSeatsPassAtTheSameTime) {
    LookFixture f;
    f.start(testing::HeartsMatchFixture::newGame(11));
    ASSERT_TRUE(f.playUntilThePlayerMayAct(10.0));
    EXPECT_TRUE(f.view->tray(HeartsPile::trade(0))->visible()) << "the pass trays stand while the seats pass";
    EXPECT_FALSE(f.view->tray(HeartsPile::trick(0))->visible());

    std::size_t mostSeatsInFlight = 0;
    for (double t = 0; t < 6.0; t += f.frameSeconds) {
        std::set<std::int64_t> inFlight;
        for (const HeartsCodableCard& card : f.game().referee().cards()) {
            if (card.pile.isTrade() && card.pile.seat() != 0 &&
                f.view->cardEntity({card.rank, card.suit}).isAnimating()) {
                inFlight.insert(card.pile.seat());
            }
        }
        mostSeatsInFlight = std::max(mostSeatsInFlight, inFlight.size());
        f.play(f.frameSeconds);
    }
    EXPECT_GE(mostSeatsInFlight, 2u) << "two bots' passes in the air together";

    // The player passes; the exchange follows and play begins.
    for (int n = 0; n < 3; ++n) {
        const auto movable = f.game().referee().movableCards(0);
        ASSERT_FALSE(movable.empty());
        f.instance->game->cardPressed(movable.front());
        f.play(0.2);
    }
    ASSERT_TRUE(f.playUntil(
        [&] {
            return f.game().isIdle() && HeartsRulesMarshall{}.isTradingComplete(f.game().referee().ledger());
        },
        20.0));
    f.play(1.0);
    EXPECT_FALSE(f.view->tray(HeartsPile::trade(0))->visible()) << "the pass trays go with the exchange";
    EXPECT_TRUE(f.view->tray(HeartsPile::trick(0))->visible());
}

// The faces this device may not see are blanked out on the cards themselves; the cards the
// player may play glow green along their edges, and the one under the pointer is highlighted
// and grows to 1.05 across the table.
TEST(HeartsCardLooks, PlayableCardsGlowAndHiddenFacesAreBlank) {
    LookFixture f;
    f.start(testing::HeartsMatchFixture::newGame(11));
    ASSERT_TRUE(f.playUntilThePlayerMayAct(10.0));
    const auto playable = f.game().referee().movableCards(0);
    for (const HeartsCodableCard& card : f.game().referee().cards()) {
        SCOPED_TRACE(std::string(cards::shortName(card.rank)) + std::string(cards::symbol(card.suit)));
        const auto& entity = f.view->cardEntity({card.rank, card.suit});
        EXPECT_EQ(entity.isBlank(), card.pile.seat() != 0) << "only the player's own hand shows its faces";
        const bool mayPlay = std::find(playable.begin(), playable.end(),
                                       cards::RankAndSuit{card.rank, card.suit}) != playable.end();
        EXPECT_EQ(entity.glow(), mayPlay ? CardGlow::border(CardGlowColor::green, 0.7f) : CardGlow::none());
    }

    const cards::RankAndSuit pointed = playable.front();
    const auto session = platform::CardHoverSessionImpl::make(
        {f.view->cardEntity(pointed).entity()}, nullptr, f.view->input(), nullptr, platform::InputSource{});
    f.view->input()->hoverStarted(session);
    EXPECT_TRUE(f.view->cardEntity(pointed).isHighlighted());
    EXPECT_EQ(f.view->cardEntity(pointed).glow(), CardGlow::border(CardGlowColor::orange, 1.0f));
    EXPECT_EQ(f.view->cardEntity(pointed).entity()->scale(), glm::vec3(1.05f, 1.0f, 1.05f));
    f.view->input()->hoverEnded(session);
    EXPECT_EQ(f.view->cardEntity(pointed).entity()->scale(), glm::vec3(1.0f));
    EXPECT_FALSE(f.view->cardEntity(pointed).isHighlighted());
    EXPECT_EQ(f.view->cardEntity(pointed).glow(), CardGlow::border(CardGlowColor::green, 0.7f));
}

// When the seat played here changes in the middle of a round, the hands turn for the new
// seating: the new seat's hand shows its faces and glows where it may act, the old one's is
// hidden and dark, and the controller takes the new seat's cards.
TEST(HeartsCardLooks, ANewSeatHereShowsItsHandAndHidesTheOldOne) {
    LookFixture f;
    f.start(testing::HeartsMatchFixture::newGame(11));
    ASSERT_TRUE(f.playUntilThePlayerMayAct(10.0));
    f.slots->setState(0, testing::botSeat(platform::AIColor::red));
    f.slots->setState(1, testing::localSeat());
    f.receiver->playerSlotsChanged(platform::GamePlayerSlots<Hearts>{f.slots});
    f.play(0.5);
    ASSERT_TRUE(f.playUntil([&] { return f.game().isIdle(); }, 10.0));
    const auto movable = f.game().referee().movableCards(1);
    for (const HeartsCodableCard& card : f.game().referee().cards()) {
        if (!card.pile.isHand()) {
            continue;
        }
        SCOPED_TRACE(std::string(cards::shortName(card.rank)) + std::string(cards::symbol(card.suit)));
        const cards::RankAndSuit value{card.rank, card.suit};
        const auto& entity = f.view->cardEntity(value);
        EXPECT_EQ(entity.isBlank(), card.pile.seat() != 1) << "only the new seat's hand shows its faces";
        const bool faceUp =
            glm::dot(entity.entity()->orientation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)) > 0;
        EXPECT_EQ(faceUp, card.pile.seat() == 1);
        if (card.pile.seat() == 0) {
            EXPECT_EQ(entity.glow(), CardGlow::none()) << "the old seat's cards no longer glow";
        }
        const bool mayPlay = std::find(movable.begin(), movable.end(), value) != movable.end();
        if (card.pile.seat() == 1) {
            EXPECT_EQ(entity.glow(),
                      mayPlay ? CardGlow::border(CardGlowColor::green, 0.7f) : CardGlow::none());
        }
    }
    if (!movable.empty()) {
        EXPECT_TRUE(f.game().acceptsCard(movable.front()));
    }
}

// A trick that takes points: its heart glows red while the trick rests and no longer once it
// lies with its taker; a trick without points glows nowhere.
TEST(HeartsCardLooks, ThePointCardsOfACollectedTrickGlowRed) {
    struct Case {
        const char* name;
        cards::Suit led;
        bool glows;
    };
    for (const Case& c : {Case{"a heart in the trick", cards::Suit::hearts, true},
                          Case{"clubs only", cards::Suit::clubs, false}}) {
        SCOPED_TRACE(c.name);
        auto root = host::Entity::make("game root");
        auto view = testing::thickBoldTable(root);
        // Seats 0 ... 3 each have one card of the suit on their trick; the rest lie in the hands.
        std::vector<HeartsCodableCard> before, after;
        std::map<std::int64_t, std::int64_t> handSizes;
        for (const cards::Suit suit : cards::allSuits) {
            for (const cards::Rank rank : cards::allRanks) {
                const bool inTrick = suit == c.led && static_cast<int>(rank) < numberOfSeats;
                const std::int64_t seat = inTrick ? static_cast<int>(rank) : static_cast<int>(suit);
                const HeartsPile pile = inTrick ? HeartsPile::trick(seat) : HeartsPile::hand(seat);
                const std::int64_t order = inTrick ? 0 : handSizes[seat]++;
                before.push_back({suit, rank, pile, cards::Face::up, order});
                after.push_back({suit, rank, inTrick ? HeartsPile::score(2) : pile,
                                 inTrick ? cards::Face::down : cards::Face::up,
                                 inTrick ? static_cast<std::int64_t>(rank) : order});
            }
        }
        view->showCards(before);
        platform::MetaAnimator animator;
        view->animateStep({HeartsTableStep::Kind::trickCollected, after, 2}, animator);
        const cards::RankAndSuit watched{cards::Rank::ace, c.led};
        float strongest = 0.0f;
        double time = 0.0;
        for (int frame = 0; frame < 180; ++frame) {
            time += 1.0 / 60.0;
            animator.update(time);
            view->tick(1.0 / 60.0, time);
            const CardGlow& glow = view->cardEntity(watched).glow();
            if (glow.kind == CardGlow::Kind::filled && glow.color == CardGlowColor::red) {
                strongest = std::max(strongest, glow.strength);
            }
        }
        EXPECT_TRUE(animator.isIdle());
        EXPECT_EQ(strongest > 0.9f, c.glows);
        EXPECT_EQ(view->cardEntity(watched).glow(), CardGlow::none());
    }
}

} // namespace
} // namespace hearts
