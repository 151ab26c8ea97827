#include "games/cards/FrenchCardSize.hpp"
#include "games/hearts/rules/HeartsTable.hpp"
#include "games/hearts/visuals/HeartsCardTimelines.hpp"
#include "games/hearts/visuals/HeartsDealTimelines.hpp"
#include "games/hearts/visuals/HeartsScoreSpread.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/HeartsTableMatchFixture.hpp"
#include "games/hearts/visuals/tests/CatalogueManifest.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/entities/tests/RecordingAudio.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace hearts {
namespace {

namespace place = placeholders;

float flatRadius(glm::vec3 p) {
    return std::hypot(p.x, p.z);
}
float flatBearing(glm::vec3 p) {
    return std::atan2(p.x, p.z);
}
// The difference of two bearings, folded into -pi ... pi.
float bearingGap(float a, float b) {
    return std::remainder(a - b, 6.2831853f);
}

// A table and the controller's clock driving it, stepped to exact moments.
struct TimelineTable {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<HeartsTablePresentation> view = testing::thickBoldTable(root);
    platform::MetaAnimator animator;
    double time = 0.0;

    void advanceTo(double moment) {
        while (time < moment - 1e-9) {
            const double step = std::min(1.0 / 60.0, moment - time);
            time += step;
            animator.update(time);
            view->tick(step, time);
        }
    }
    glm::vec3 position(const cards::RankAndSuit& card) const {
        return view->cardEntity(card).entity()->position();
    }
};

// Each seat has played a club onto its trick (seat s the club of rank s); the rest lie in the
// hands. `taker`: the seat the trick goes to, or none for the table before it.
std::vector<HeartsCodableCard> clubTrick(std::optional<std::int64_t> taker) {
    std::vector<HeartsCodableCard> table;
    std::map<std::int64_t, std::int64_t> handSizes;
    for (const cards::Suit suit : cards::allSuits) {
        for (const cards::Rank rank : cards::allRanks) {
            const bool inTrick = suit == cards::Suit::clubs && static_cast<int>(rank) < numberOfSeats;
            if (inTrick) {
                const std::int64_t seat = static_cast<int>(rank);
                table.push_back({suit, rank, taker ? HeartsPile::score(*taker) : HeartsPile::trick(seat),
                                 taker ? cards::Face::down : cards::Face::up, taker ? seat : 0});
            } else {
                const std::int64_t seat = static_cast<int>(suit);
                table.push_back({suit, rank, HeartsPile::hand(seat), cards::Face::up, handSizes[seat]++});
            }
        }
    }
    return table;
}

// A collected trick rests a moment where it was played, then every card swings round the
// table's centre (keeping its distance from it) to the taker's side, all turning the same way,
// and they land together on the taker's score pile.
TEST(HeartsCardTimelines, ACollectedTrickSwingsRoundTheCentreToItsTaker) {
    const double rest = 0.8;
    const double swingEnd = rest + 0.2 + 0.25;
    for (std::int64_t taker = 0; taker < numberOfSeats; ++taker) {
        SCOPED_TRACE("taker " + std::to_string(taker));
        TimelineTable table;
        table.view->setRoundFullyTraded(true);
        table.view->showCards(clubTrick(std::nullopt));
        std::map<std::int64_t, glm::vec3> played;
        for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
            played[seat] = table.position({static_cast<cards::Rank>(seat), cards::Suit::clubs});
        }
        table.view->animateStep({HeartsTableStep::Kind::trickCollected, clubTrick(taker), taker},
                                table.animator);
        const float takersBearing = flatBearing(place::seatPoint(taker, {0.0f, 0.0f, place::trickDistance}));

        table.advanceTo(rest - 0.05);
        for (const auto& [seat, at] : played) {
            EXPECT_LT(glm::distance(table.position({static_cast<cards::Rank>(seat), cards::Suit::clubs}), at),
                      1e-5f)
                << "seat " << seat << "'s card still rests on its trick";
        }

        table.advanceTo(rest + 0.2 + 0.125);
        for (const auto& [seat, at] : played) {
            const glm::vec3 now = table.position({static_cast<cards::Rank>(seat), cards::Suit::clubs});
            EXPECT_NEAR(flatRadius(now), flatRadius(at), 1e-3f)
                << "seat " << seat << "'s card orbits the centre";
            EXPECT_GT(now.y, at.y + 0.009f) << "seat " << seat << "'s card is lifted";
            if (seat != taker) {
                // Half-way round it has left its side, turning anticlockwise seen from above.
                const float turned = bearingGap(flatBearing(now), flatBearing(at));
                EXPECT_GT(turned, 0.0f) << "seat " << seat;
            }
        }

        table.advanceTo(swingEnd + 0.01);
        for (const auto& [seat, at] : played) {
            const glm::vec3 now = table.position({static_cast<cards::Rank>(seat), cards::Suit::clubs});
            EXPECT_NEAR(bearingGap(flatBearing(now), takersBearing), 0.0f, 0.02f)
                << "seat " << seat << "'s card has come round to the taker's side";
        }

        table.advanceTo(swingEnd + 0.25 + 0.3 + 0.05);
        EXPECT_TRUE(table.animator.isIdle());
        for (const auto& [seat, at] : played) {
            const cards::RankAndSuit card{static_cast<cards::Rank>(seat), cards::Suit::clubs};
            const auto& entity = table.view->cardEntity(card);
            EXPECT_LT(glm::distance(entity.entity()->position(), entity.destination().position), 1e-4f)
                << "seat " << seat << "'s card lies on the score pile";
        }
    }
}

// Seat s holds the thirteen cards of suit s; with `played`, seat 0's card at `played` lies on
// its trick and the hand has closed up.
std::vector<HeartsCodableCard> handsOfOneSuit(std::optional<std::int64_t> played) {
    std::vector<HeartsCodableCard> table;
    for (const cards::Suit suit : cards::allSuits) {
        for (const cards::Rank rank : cards::allRanks) {
            const std::int64_t seat = static_cast<int>(suit);
            std::int64_t place = static_cast<int>(rank);
            if (seat == 0 && played && place == *played) {
                table.push_back({suit, rank, HeartsPile::trick(0), cards::Face::up, 0});
                continue;
            }
            if (seat == 0 && played && place > *played) {
                --place;
            }
            table.push_back({suit, rank, HeartsPile::hand(seat), cards::Face::up, place});
        }
    }
    return table;
}

// A card laid on a trick glides there with a hop over the cards in the way and lands after
// 0.22 s; its hand closes up behind it only then, in 0.1 s.
TEST(HeartsCardTimelines, ACardLaidOnATrickHopsThereAndItsHandClosesUpBehindIt) {
    TimelineTable table;
    table.view->showCards(handsOfOneSuit(std::nullopt));
    const auto suit = static_cast<cards::Suit>(0);
    const cards::RankAndSuit played{static_cast<cards::Rank>(5), suit};
    const cards::RankAndSuit neighbour{static_cast<cards::Rank>(6), suit};
    const glm::vec3 from = table.position(played);
    const glm::vec3 neighbourFrom = table.position(neighbour);
    table.view->animateStep({HeartsTableStep::Kind::placed, handsOfOneSuit(5), 0}, table.animator);
    const glm::vec3 onTrick = table.view->cardEntity(played).destination().position;
    const glm::vec3 closedUp = table.view->cardEntity(neighbour).destination().position;
    EXPECT_EQ(onTrick, place::restingTransform(HeartsPile::trick(0), {0, 1, true, 0.0f}).position);
    EXPECT_GT(glm::distance(closedUp, neighbourFrom), 0.01f);

    table.advanceTo(0.1);
    EXPECT_GT(table.position(played).y, std::max(from.y, onTrick.y) + 0.025f) << "the card hops";
    table.advanceTo(0.2);
    EXPECT_LT(glm::distance(table.position(neighbour), neighbourFrom), 1e-5f)
        << "the hand waits for the landing";
    table.advanceTo(0.22 + 0.1 + 0.05);
    EXPECT_LT(glm::distance(table.position(played), onTrick), 1e-5f);
    EXPECT_LT(glm::distance(table.position(neighbour), closedUp), 1e-5f);
}

// The swing's angle from a card's side to the taker's: always the same way round, nothing
// for a card already on the taker's side, and almost a full turn for one just past it.
TEST(HeartsCardTimelines, TheSwingTurnsOneWayRound) {
    struct Case {
        const char* name;
        glm::vec3 from, to;
        float angle;
    };
    const float quarter = 1.5707964f;
    for (const Case& c :
         {Case{"same side", {0, 0, 0.08f}, {0, 0, 0.2f}, 0.0f},
          Case{"a quarter turn", {0, 0, 0.08f}, {0.08f, 0, 0}, quarter},
          Case{"three quarters, not back a quarter", {0, 0, 0.08f}, {-0.08f, 0, 0}, 3 * quarter},
          Case{"across", {0, 0, 0.08f}, {0, 0, -0.08f}, 2 * quarter},
          Case{"just past", {0.001f, 0, 0.08f}, {0, 0, 0.08f}, 4 * quarter - 0.0125f}}) {
        SCOPED_TRACE(c.name);
        const timelines::TrickSwing swing = timelines::trickSwing(c.from, c.to);
        EXPECT_NEAR(swing.angle, c.angle, 1e-3f);
        // The further round, the higher the card is lifted.
        EXPECT_NEAR(swing.lift, 0.01f + 0.008f * c.angle / (4 * quarter), 1e-4f);
    }
}

// The deck before its first shuffle: every card face down in the stock, in the list's order.
std::vector<HeartsCodableCard> unshuffledDeck() {
    std::vector<HeartsCodableCard> table = HeartsMatchReferee(1).cards();
    for (std::size_t n = 0; n < table.size(); ++n) {
        table[n] = {table[n].suit, table[n].rank, HeartsPile::stock(), cards::Face::down,
                    static_cast<std::int64_t>(n)};
    }
    return table;
}

glm::vec3 handPlace(std::int64_t seat, std::size_t index, bool shows) {
    return place::restingTransform(HeartsPile::hand(seat), {index, 13, shows, 0.0f}).position;
}

// The first round: the deck lying in the stock swings out to alternate sides as it is
// shuffled, every face hidden; the cards are dealt off the top one at a time, seat 0 first,
// each rising on its way and landing in its hand in the order it came (only the player's
// faces show); then the hands fan into their sorted order, each card bulging towards the
// centre on its short way.
TEST(HeartsCardTimelines, TheFirstRoundIsShuffledDealtCardByCardAndFanned) {
    TimelineTable table;
    table.view->showCards(unshuffledDeck());
    const HeartsMatchReferee dealtTable(20261215);
    const auto& order = dealtTable.openingDeal();
    ASSERT_EQ(order.size(), 52u);
    table.view->animateStep({HeartsTableStep::Kind::roundDealt, dealtTable.cards(), 0, order},
                            table.animator);
    const timelines::DealSchedule schedule{false, 52};
    const auto card = [&](const cards::RankAndSuit& value) {
        return *cards::firstCardForRankAndSuit(dealtTable.cards(), value);
    };

    // Half-way through the shuffle each card is a card width out to its side of the stock.
    table.advanceTo(0.2);
    const auto deck = unshuffledDeck();
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        EXPECT_GT(side * table.position({deck[i].rank, deck[i].suit}).x, 0.04f)
            << "card " << i << " swings to its side";
        EXPECT_TRUE(table.view->cardEntity({deck[i].rank, deck[i].suit}).isBlank()) << "card " << i;
    }

    // The cards leave 0.027 s apart and have risen one card length 0.27 s into their flight.
    EXPECT_NEAR(schedule.dealtStart(0), 0.9, 1e-9);
    table.advanceTo(schedule.dealtStart(0) + 0.27);
    const glm::vec3 first = table.position(order[0]);
    EXPECT_GT(first.y, handPlace(0, 0, true).y + 0.08f) << "the first card has risen";
    EXPECT_GT(first.z, 0.1f) << "the first card goes to seat 0";
    const glm::vec3 stock = place::restingTransform(HeartsPile::stock(), {}).position;
    for (const std::size_t n : {std::size_t{11}, std::size_t{30}, std::size_t{51}}) {
        const glm::vec3 at = table.position(order[n]);
        EXPECT_LT(glm::length(glm::vec2{at.x - stock.x, at.z - stock.z}), 0.002f) << "card " << n << " waits";
        // The first card dealt lay on top of the shuffled stock.
        EXPECT_NEAR(at.y, place::restingTransform(HeartsPile::stock(), {51 - n, 52, false, 0.0f}).position.y,
                    1e-5f)
            << "card " << n << " lies at its place in the shuffled stock";
    }

    // Dealt, before the fan: seat n % 4's card number n / 4, in the order dealt.
    table.advanceTo(schedule.fanStart() - 0.01);
    for (std::size_t n = 0; n < order.size(); ++n) {
        const auto seat = static_cast<std::int64_t>(n % 4);
        EXPECT_EQ(card(order[n]).pile, HeartsPile::hand(seat));
        EXPECT_LT(glm::distance(table.position(order[n]), handPlace(seat, n / 4, seat == 0)), 1e-4f)
            << "card " << n << " landed where it was dealt";
        EXPECT_EQ(table.view->cardEntity(order[n]).isBlank(), seat != 0)
            << "card " << n << ": only seat 0's faces show";
    }

    // Half-way through its fan, a card of the player's that changes place bulges towards the centre.
    std::size_t fanned = 0;
    for (std::size_t n = 0; n < order.size(); n += 4) {
        const auto place = static_cast<std::size_t>(card(order[n]).sortOrder);
        if (place != n / 4) {
            fanned = n;
            break;
        }
    }
    const auto fannedPlace = static_cast<std::size_t>(card(order[fanned]).sortOrder);
    ASSERT_NE(fannedPlace, fanned / 4) << "the deal left seat 0's hand unsorted";
    // (The queue starts its steps on the frame after they are queued.)
    float nearest = place::handDistance;
    for (double t = schedule.fannedStart(fannedPlace); t < schedule.fannedStart(fannedPlace) + 0.15;
         t += 1.0 / 60) {
        table.advanceTo(t);
        nearest = std::min(nearest, table.position(order[fanned]).z);
    }
    EXPECT_LT(nearest, place::handDistance - 0.007f);

    table.advanceTo(schedule.end() + 0.1);
    EXPECT_TRUE(table.animator.isIdle());
    for (const HeartsCodableCard& dealt : dealtTable.cards()) {
        const auto& entity = table.view->cardEntity({dealt.rank, dealt.suit});
        const auto seat = dealt.pile.seat();
        EXPECT_LT(glm::distance(entity.entity()->position(),
                                handPlace(seat, static_cast<std::size_t>(dealt.sortOrder), seat == 0)),
                  1e-4f)
            << "in its sorted place";
    }

    // Once the player's cards may be played, they stand out of the hand, gliding there.
    const auto playable = dealtTable.movableCards(0);
    ASSERT_FALSE(playable.empty());
    const float resting = table.position(playable.front()).z;
    table.view->setPlayableCards(playable);
    table.advanceTo(table.time + 0.06);
    const float gliding = table.position(playable.front()).z;
    EXPECT_LT(gliding, resting - 0.0003f);
    EXPECT_GT(gliding, resting - place::playableRaise + 0.0003f);
    table.advanceTo(table.time + 0.1);
    EXPECT_NEAR(table.position(playable.front()).z, resting - place::playableRaise, 1e-5f);
}

// The end of a round, every card in a score pile: seat s took suit s (seat 0 the hearts,
// seat 1 the queen of spades).
std::vector<HeartsCodableCard> takenByAll() {
    std::vector<HeartsCodableCard> table;
    for (const cards::Suit suit : cards::allSuits) {
        for (const cards::Rank rank : cards::allRanks) {
            table.push_back({suit, rank, HeartsPile::score(static_cast<int>(suit)), cards::Face::down,
                             static_cast<int>(rank)});
        }
    }
    return table;
}

// The step that ends the round of `before`: every card gathered onto the stock, shuffled with
// the next round's seed and dealt.
HeartsTableStep nextRoundDealt(const std::vector<HeartsCodableCard>& before) {
    auto after = before;
    gatherToStock(after);
    shuffleDeck(after, nextRoundSeed(after));
    const auto order = deal(after);
    return {HeartsTableStep::Kind::roundDealt, after, 0, order};
}

// At a round's end each seat's taken cards spread out face up where its hand lay, the point
// cards standing out towards the centre, and the points are counted off them one after
// another; then the cards are gathered onto the stock, shuffled to their new places and dealt.
TEST(HeartsCardTimelines, ARoundsEndSpreadsTheTakenCardsCountsThemAndGathersThem) {
    TimelineTable table;
    const auto before = takenByAll();
    table.view->showCards(before);
    const HeartsTableStep dealt = nextRoundDealt(before);
    const auto& after = dealt.cards;
    const auto& order = dealt.dealt;
    table.view->animateStep(dealt, table.animator);

    // The top card sets off first, the bottom one twelve staggers later; a point card stands
    // out after its slide. Seat 0's hearts are all point cards.
    const double spreadEnd = 12 * timelines::spreadStagger(3.0) + timelines::spreadSeconds(true, 3.0);
    table.advanceTo(spreadEnd + 0.02);
    for (const HeartsCodableCard& card : before) {
        const std::int64_t seat = card.pile.seat();
        const bool points = isPointCard(card);
        const auto& entity = table.view->cardEntity({card.rank, card.suit});
        const auto index = static_cast<std::size_t>(card.sortOrder);
        EXPECT_LT(glm::distance(entity.entity()->position(),
                                timelines::spreadTransform(seat, index, 13, points).position),
                  1e-4f)
            << "seat " << seat << "'s card " << index << " lies in the spread";
        EXPECT_FALSE(entity.isBlank()) << "its face shows";
        // In front of its seat, as wide as a hand.
        const glm::vec3 local = glm::inverse(place::seatRotation(seat)) * entity.entity()->position();
        EXPECT_NEAR(local.z, points ? place::handDistance - 0.4f * 0.0889f : place::handDistance, 1e-3f);
        EXPECT_NEAR(local.x, (static_cast<float>(index) - 6.0f) * 0.4f * 0.0571f, 1e-3f);
    }

    // The points are counted: seat 0's top heart glows first.
    const cards::RankAndSuit firstCounted{cards::Rank::two, cards::Suit::hearts};
    float strongest = 0.0f;
    for (double t = table.time; t < spreadEnd + 0.3; t += 1.0 / 60) {
        table.advanceTo(t);
        const auto& glow = table.view->cardEntity(firstCounted).glow();
        if (glow.kind == cards::CardGlow::Kind::filled && glow.color == cards::CardGlowColor::red) {
            strongest = std::max(strongest, glow.strength);
        }
    }
    EXPECT_GT(strongest, 0.9f);

    // Fourteen point cards, 0.15 s each; the gathering starts when a card leaves the spread.
    double gather = 0.0;
    for (double t = table.time; t < 10.0 && gather == 0.0; t += 1.0 / 120) {
        table.advanceTo(t);
        for (const HeartsCodableCard& card : before) {
            const glm::vec3 spread =
                timelines::spreadTransform(card.pile.seat(), static_cast<std::size_t>(card.sortOrder), 13,
                                           isPointCard(card))
                    .position;
            if (glm::distance(table.position({card.rank, card.suit}), spread) > 1e-4f) {
                gather = t;
            }
        }
    }
    EXPECT_NEAR(gather, spreadEnd + 14 * 0.15, 0.1);
    const glm::vec3 stock = place::restingTransform(HeartsPile::stock(), {}).position;
    table.advanceTo(gather + 0.3 + 0.5);
    for (const HeartsCodableCard& card : before) {
        const glm::vec3 at = table.position({card.rank, card.suit});
        EXPECT_LT(glm::length(glm::vec2{at.x - stock.x, at.z - stock.z}), 0.002f)
            << "gathered onto the stock";
    }
    // Seat 0's pile lies at the bottom of the gathered stock, seat 3's on top.
    EXPECT_LT(table.position({cards::Rank::ace, cards::Suit::hearts}).y,
              table.position({cards::Rank::two, cards::Suit::clubs}).y);

    // The shuffle sends each card from its gathered place to its place in the shuffled stock.
    table.advanceTo(gather + 1.3 + 0.4 + 0.05);
    for (std::size_t n = 0; n < order.size(); ++n) {
        EXPECT_NEAR(table.position(order[n]).y,
                    place::restingTransform(HeartsPile::stock(), {51 - n, 52, false, 0.0f}).position.y, 1e-5f)
            << "card " << n << " lies where the shuffle put it";
    }

    table.advanceTo(gather + 1.8 + timelines::DealSchedule{false, 52}.end() + 0.1);
    EXPECT_TRUE(table.animator.isIdle());
    for (const HeartsCodableCard& card : after) {
        const auto& entity = table.view->cardEntity({card.rank, card.suit});
        EXPECT_LT(glm::distance(entity.entity()->position(), entity.destination().position), 1e-4f);
        EXPECT_EQ(entity.isBlank(), card.pile.seat() != 0);
    }
}

// While the taken cards are spread and counted the camera takes in every pile from above a
// corner; then it frames the table from the player's side again, before the deal.
TEST(HeartsCardTimelines, ARoundsEndFramesEveryPileThenTheTableAgain) {
    auto registry = std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
    HeartsTableServices services;
    services.pointOfInterest =
        std::make_shared<runner::GamePointOfInterestController>(registry, platform::SessionType::hearts);
    TimelineTable table;
    table.view = testing::thickBoldTable(table.root, services);
    const auto framing = [&] {
        return registry->activePointOfInterest();
    };
    ASSERT_TRUE(framing());
    const runner::PointOfInterest tableFraming = *framing();
    EXPECT_FALSE(std::holds_alternative<runner::PointOfInterest::Focus::Average>(tableFraming.focus.value));

    const auto before = takenByAll();
    table.view->showCards(before);
    table.view->animateStep(nextRoundDealt(before), table.animator);
    table.advanceTo(1.0);
    ASSERT_TRUE(framing());
    EXPECT_TRUE(std::holds_alternative<runner::PointOfInterest::Focus::Average>(framing()->focus.value));
    EXPECT_EQ(framing()->points.size(), HeartsPile::allPiles().size());
    EXPECT_NEAR(glm::dot(framing()->preferredDirection, glm::normalize(glm::vec3{1.0f, 1.0f, 1.0f})), 1.0f,
                1e-5f);

    // Spread (about 2.1 s) and fourteen points counted (2.1 s): the deal's gathering follows.
    table.advanceTo(5.0);
    ASSERT_TRUE(framing());
    EXPECT_EQ(framing()->points, tableFraming.points);
    EXPECT_EQ(framing()->focus, tableFraming.focus);
}

// The runner turns the table so that the device's own seat is in front: every device frames
// the table from the front, whichever seat it plays, and the camera is not turned twice.
TEST(HeartsCardTimelines, ASecondPersonsTableIsFramedFromTheFrontLikeTheFirsts) {
    auto framingFor = [](std::vector<bool> localSeats) {
        auto registry = std::make_shared<runner::PointOfInterestController>(host::Entity::make("ui root"));
        HeartsTableServices services;
        services.pointOfInterest =
            std::make_shared<runner::GamePointOfInterestController>(registry, platform::SessionType::hearts);
        TimelineTable table;
        table.view = HeartsTablePresentation::make(
            testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold), table.root,
            std::move(localSeats), services);
        return registry->activePointOfInterest();
    };
    const auto first = framingFor({true, false, false, false});
    ASSERT_TRUE(first);
    for (const std::vector<bool>& seats : {std::vector<bool>{false, true, false, false},
                                           {false, false, true, false},
                                           {false, false, false, true}}) {
        const auto other = framingFor(seats);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->points, first->points);
        EXPECT_EQ(other->focus, first->focus);
        EXPECT_NEAR(glm::dot(other->preferredDirection, first->preferredDirection), 1.0f, 1e-6f);
        EXPECT_GT(other->preferredDirection.z, 0.0f) << "from the front";
    }
}

// Seat s holds the thirteen cards of suit s: its ace, king and queen on its pass pile before
// the exchange, and in seat s + 1's hand after it, at the hand's end or at its front (where the
// cards seat s + 1 kept move up three places).
enum class Received { atTheEnd, atTheFront };
std::vector<HeartsCodableCard> passedOn(bool exchanged, Received where = Received::atTheEnd) {
    const bool front = exchanged && where == Received::atTheFront;
    std::vector<HeartsCodableCard> table;
    for (const cards::Suit suit : cards::allSuits) {
        for (const cards::Rank rank : cards::allRanks) {
            const std::int64_t seat = static_cast<int>(suit);
            const auto r = static_cast<std::int64_t>(rank);
            if (r >= 3) {
                table.push_back({suit, rank, HeartsPile::hand(seat), cards::Face::up, front ? r : r - 3});
            } else if (exchanged) {
                table.push_back(
                    {suit, rank, HeartsPile::hand((seat + 1) % 4), cards::Face::up, front ? r : 10 + r});
            } else {
                table.push_back({suit, rank, HeartsPile::trade(seat), cards::Face::down, r});
            }
        }
    }
    return table;
}

// Once the passes are exchanged, each seat's received cards arc in front of its hand, one seat
// after the other, and linger just in front of their places before they slide in.
TEST(HeartsCardTimelines, ReceivedCardsLingerInFrontOfTheirNewHand) {
    TimelineTable table;
    table.view->showCards(passedOn(false));
    table.view->animateStep({HeartsTableStep::Kind::traded, passedOn(true), 0}, table.animator);
    const double pause = 0.4;
    const double cardLength = cards::FrenchCardSize::dimensions.z;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        SCOPED_TRACE("receiving seat " + std::to_string(seat));
        const auto suit = static_cast<cards::Suit>((seat + 3) % 4);
        // The last of the seat's three cards sets off 0.06 s after its first.
        table.advanceTo(pause + 0.4 * static_cast<double>(seat) + 0.06 + timelines::receivedLingerStart() +
                        0.3);
        for (const cards::Rank rank : {cards::Rank::ace, cards::Rank::king, cards::Rank::queen}) {
            const auto& card = table.view->cardEntity({rank, suit});
            const glm::vec3 rest = card.destination().position;
            const glm::vec3 inFront =
                rest +
                place::seatRotation(seat) * glm::vec3{0.0f, 0.0f, -0.1f * static_cast<float>(cardLength)};
            EXPECT_LT(glm::distance(card.entity()->position(), inFront), 1e-4f)
                << "lingers just in front of its place";
            EXPECT_LT(flatRadius(card.entity()->position()), flatRadius(rest))
                << "on the table's side of the hand";
        }
        if (seat + 1 < numberOfSeats) {
            const auto& next = table.view->cardEntity({cards::Rank::ace, static_cast<cards::Suit>(seat)});
            const glm::vec3 inFront =
                next.destination().position +
                place::seatRotation(seat + 1) * glm::vec3{0.0f, 0.0f, -0.1f * static_cast<float>(cardLength)};
            EXPECT_GT(glm::distance(next.entity()->position(), inFront), 0.005f)
                << "the next seat's cards are still coming";
        }
    }
    table.advanceTo(pause + 1.2 + 0.06 + timelines::receivedLingerStart() +
                    timelines::receivedLingerSeconds() + 0.2);
    // The heart and the trick trays come after the exchange.
    table.advanceTo(table.time + 2.0);
    EXPECT_TRUE(table.animator.isIdle());
    for (const HeartsCodableCard& card : passedOn(true)) {
        const auto& entity = table.view->cardEntity({card.rank, card.suit});
        EXPECT_LT(glm::distance(entity.entity()->position(), entity.destination().position), 1e-4f);
    }
}

// The cards a seat kept close up in its hand just after its received cards set off (0.06 s),
// in 0.1 s; each seat's 0.4 s after the one before.
TEST(HeartsCardTimelines, KeptCardsCloseUpJustAfterTheReceivedOnesSetOff) {
    TimelineTable table;
    table.view->showCards(passedOn(false));
    std::map<std::int64_t, glm::vec3> from;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        from[seat] = table.position({cards::Rank::two, static_cast<cards::Suit>(seat)});
    }
    table.view->animateStep({HeartsTableStep::Kind::traded, passedOn(true, Received::atTheFront), 0},
                            table.animator);
    const double pause = 0.4;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const cards::RankAndSuit kept{cards::Rank::two, static_cast<cards::Suit>(seat)};
        const double start = pause + 0.4 * static_cast<double>(seat) + 0.06;
        table.advanceTo(start - 0.01);
        EXPECT_LT(glm::distance(table.position(kept), from[seat]), 1e-5f) << "still in its old place";
        table.advanceTo(start + 0.1 + 0.04);
        const auto& entity = table.view->cardEntity(kept);
        EXPECT_LT(glm::distance(entity.entity()->position(), entity.destination().position), 1e-5f)
            << "closed up";
        EXPECT_GT(glm::distance(entity.destination().position, from[seat]), 0.02f);
    }
}

struct MatchOnTheTable : testing::HeartsTableMatchFixture {
    bool everyCardAtRest() const {
        for (const HeartsCodableCard& card : game().referee().cards()) {
            const auto& entity = view->cardEntity({card.rank, card.suit});
            if (glm::distance(entity.entity()->position(), entity.destination().position) > 1e-4f) {
                return false;
            }
        }
        return true;
    }
};

// A new match is dealt on the table from the deck lying on the stock, and the player may take
// no card until the deal has played; a resumed match is laid out dealt, ready at once.
TEST(HeartsCardTimelines, ANewMatchIsDealtOnTheTableAndAResumedOneIsLaidOut) {
    MatchOnTheTable f;
    f.start(testing::HeartsMatchFixture::newGame(42));
    const glm::vec3 stock = place::restingTransform(HeartsPile::stock(), {}).position;
    for (const HeartsCodableCard& card : f.game().referee().cards()) {
        const glm::vec3 at = f.view->cardEntity({card.rank, card.suit}).entity()->position();
        EXPECT_LT(glm::length(glm::vec2{at.x - stock.x, at.z - stock.z}), 0.002f)
            << "the deck lies on the stock";
    }
    EXPECT_FALSE(f.playerMayAct());
    f.play(2.5);
    EXPECT_FALSE(f.playerMayAct()) << "still dealing";
    ASSERT_TRUE(f.playUntil([&] { return f.playerMayAct(); }, 5.0));
    // The playable cards glide out of the hand.
    f.play(0.2);
    EXPECT_TRUE(f.everyCardAtRest());

    MatchOnTheTable resumed;
    resumed.start(testing::HeartsMatchFixture::running(f.game().referee().state()));
    EXPECT_TRUE(resumed.playerMayAct());
    resumed.play(0.2);
    EXPECT_TRUE(resumed.everyCardAtRest());
}

} // namespace
} // namespace hearts

namespace hearts {
namespace {

using platform::testing::FakeAudioGroup;
using platform::testing::RecordingAudio;

// A sound group of one recorded sound of this length.
struct HeardSound {
    explicit HeardSound(double seconds) : sound(std::make_shared<RecordingAudio>(seconds)) {}
    std::shared_ptr<RecordingAudio> sound;
    std::shared_ptr<FakeAudioGroup> group = std::make_shared<FakeAudioGroup>(std::vector{sound});
    int plays() const { return sound->count(RecordingAudio::Event::Kind::play); }
};

// A trick is gathered with one sound as its cards lift, and each of its four cards sounds its
// score as it starts to land: a card waits after its swing by the share of a turn it did not
// swing (of 0.25 s), so the one swung three quarters round the table sounds first and the one
// already on the taker's side last, a quarter second after the swing.
TEST(HeartsCardTimelines, EachCollectedCardSoundsItsScoreAsItLands) {
    host::TestMainLoop loop;
    HeardSound collect(0.2), score(0.2);
    HeartsAssetManifest manifest = testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold);
    manifest.collectSound = collect.group;
    manifest.scoreAfterCollectSound = score.group;
    TimelineTable table;
    table.view = HeartsTablePresentation::make(manifest, table.root, {true, false, false, false}, {});
    table.view->showCards(clubTrick(std::nullopt));
    table.view->animateStep({HeartsTableStep::Kind::trickCollected, clubTrick(0), 0}, table.animator);
    // Resting 0.8 s, lifted for 0.2 s and swung for 0.25 s, then waiting what is left of a
    // quarter turn's share of 0.25 s.
    const double swung = 0.8 + 0.2 + 0.25;
    table.advanceTo(swung - 0.02);
    loop.runUntilIdle();
    EXPECT_EQ(collect.plays(), 1);
    EXPECT_EQ(score.plays(), 0) << "no card has landed yet";
    table.advanceTo(swung + 0.25 / 4 + 0.02);
    loop.runUntilIdle();
    EXPECT_EQ(score.plays(), 1) << "the card swung three quarters round lands first";
    table.advanceTo(swung + 0.25 - 0.02);
    loop.runUntilIdle();
    EXPECT_EQ(score.plays(), 3);
    table.advanceTo(swung + 0.25 + 0.03);
    loop.runUntilIdle();
    EXPECT_EQ(score.plays(), 4) << "the taker's own card lands last";
    EXPECT_EQ(collect.plays(), 1);
}

} // namespace
} // namespace hearts
