#include "games/cards/FrenchCardSize.hpp"
#include "games/hearts/visuals/HeartsCardTimelines.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/CatalogueManifest.hpp"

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
    std::shared_ptr<HeartsTablePresentation> view =
        HeartsTablePresentation::make(testing::catalogueManifest(cards::CardAssetDatabase::Theme::thickBold),
                                      root, {true, false, false, false});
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
TEST(HeartsCardTimelines, aCollectedTrickSwingsRoundTheCentreToItsTaker) {
    const double rest = 0.8;
    const double swingEnd = rest + 0.2 + 0.25;
    for (std::int64_t taker = 0; taker < numberOfSeats; ++taker) {
        SCOPED_TRACE("taker " + std::to_string(taker));
        TimelineTable table;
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

// The swing's angle from a card's side to the taker's: always the same way round, nothing
// for a card already on the taker's side, and almost a full turn for one just past it.
TEST(HeartsCardTimelines, theSwingTurnsOneWayRound) {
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

// The end of a round, every card in a score pile (seat s took suit s), and the next round as
// dealt: the deck's k-th card in seat k % 4's hand, sort order k / 4.
std::vector<HeartsCodableCard> takenByAll(bool dealt) {
    std::vector<HeartsCodableCard> table;
    std::int64_t k = 0;
    for (const cards::Suit suit : cards::allSuits) {
        for (const cards::Rank rank : cards::allRanks) {
            const std::int64_t seat = static_cast<int>(suit);
            table.push_back(
                dealt ? HeartsCodableCard{suit, rank, HeartsPile::hand(k % 4), cards::Face::up, k / 4}
                      : HeartsCodableCard{suit, rank, HeartsPile::score(seat), cards::Face::down,
                                          static_cast<int>(rank)});
            ++k;
        }
    }
    return table;
}

// Between rounds the cards are gathered onto the stock and rest there, the shuffle swings
// them out to alternate sides, and the deal sends them round the table one at a time, each
// rising on its way; the player's own cards show their faces, the others stay blank.
TEST(HeartsCardTimelines, aNewRoundIsGatheredShuffledAndDealtCardByCard) {
    TimelineTable table;
    const auto before = takenByAll(false);
    const auto dealt = takenByAll(true);
    table.view->showCards(before);
    // In dealing order: one card to each seat in turn, from each hand's first card on.
    std::vector<cards::RankAndSuit> order(52);
    for (const HeartsCodableCard& card : dealt) {
        order[static_cast<std::size_t>(card.sortOrder * 4 + card.pile.seat())] = {card.rank, card.suit};
    }
    std::map<std::size_t, glm::vec3> taken;
    for (std::size_t n = 0; n < order.size(); ++n) {
        taken[n] = table.position(order[n]);
    }
    table.view->animateStep({HeartsTableStep::Kind::roundDealt, dealt, 0}, table.animator);

    // The round's points are counted first; the gathering starts when a card first moves.
    double gather = 0.0;
    for (double t = 1.0 / 120; t < 20.0 && gather == 0.0; t += 1.0 / 120) {
        table.advanceTo(t);
        for (const auto& [n, at] : taken) {
            if (glm::distance(table.position(order[n]), at) > 1e-4f) {
                gather = t;
            }
        }
    }
    ASSERT_GT(gather, 0.0) << "the cards were gathered";
    const glm::vec3 stock = place::restingTransform(HeartsPile::stock(), {}).position;
    const auto fromStock = [&](std::size_t n) {
        const glm::vec3 p = table.position(order[n]);
        return glm::vec2{p.x - stock.x, p.z - stock.z};
    };

    table.advanceTo(gather + 0.3 + 0.5);
    for (std::size_t n = 0; n < order.size(); ++n) {
        EXPECT_LT(glm::length(fromStock(n)), 0.002f) << "card " << n << " rests on the stock";
    }

    table.advanceTo(gather + 1.3 + 0.2);
    for (std::size_t n = 0; n < order.size(); ++n) {
        EXPECT_GT((n % 2 == 0 ? 1.0f : -1.0f) * fromStock(n).x, 0.03f)
            << "card " << n << " swings to its side";
        EXPECT_TRUE(table.view->cardEntity(order[n]).isBlank()) << "card " << n << " shuffled face hidden";
    }

    // The deal starts 0.5 s after the shuffle; the cards leave 0.027 s apart and rise one card
    // length by 0.27 s into their flight of 0.36 s.
    const double deal = gather + 1.7 + 0.5;
    table.advanceTo(deal + 0.27);
    const auto& first = table.view->cardEntity(order[0]);
    EXPECT_GT(first.entity()->position().y, first.destination().position.y + 0.08f)
        << "the first card has risen";
    EXPECT_LT(glm::length(fromStock(51)), 0.002f) << "the last card waits on the stock";
    EXPECT_LT(glm::length(fromStock(20)), 0.002f) << "the twenty-first card waits on the stock";

    table.advanceTo(deal + 51 * 0.027 + 0.36 + 0.1);
    EXPECT_TRUE(table.animator.isIdle());
    for (std::size_t n = 0; n < order.size(); ++n) {
        const auto& card = table.view->cardEntity(order[n]);
        EXPECT_LT(glm::distance(card.entity()->position(), card.destination().position), 1e-4f)
            << "card " << n;
        EXPECT_EQ(card.isBlank(), n % 4 != 0) << "card " << n << ": only seat 0's faces show";
    }
}

// Seat s holds the thirteen cards of suit s: its ace, king and queen on its pass pile before
// the exchange, and in seat s + 1's hand after it, at the hand's end.
std::vector<HeartsCodableCard> passedOn(bool exchanged) {
    std::vector<HeartsCodableCard> table;
    for (const cards::Suit suit : cards::allSuits) {
        for (const cards::Rank rank : cards::allRanks) {
            const std::int64_t seat = static_cast<int>(suit);
            const auto r = static_cast<std::int64_t>(rank);
            if (r >= 3) {
                table.push_back({suit, rank, HeartsPile::hand(seat), cards::Face::up, r - 3});
            } else if (exchanged) {
                table.push_back({suit, rank, HeartsPile::hand((seat + 1) % 4), cards::Face::up, 10 + r});
            } else {
                table.push_back({suit, rank, HeartsPile::trade(seat), cards::Face::down, r});
            }
        }
    }
    return table;
}

// Once the passes are exchanged, each seat's received cards arc in front of its hand, one seat
// after the other, and linger just in front of their places before they slide in.
TEST(HeartsCardTimelines, receivedCardsLingerInFrontOfTheirNewHand) {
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

} // namespace
} // namespace hearts
