/*
 * Turns a pile and a card's placement in it into the position and orientation the card rests at.
 * placementsOf works out the placements from the table's cards, and restingTransform combines one
 * of them with the shared geometry, which itself rests on seatRotation and seatPoint.
 */
#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include "games/hearts/visuals/HeartsPlaceholderConfiguration.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/Face.hpp"
#include "games/cards/FrenchCardSize.hpp"

#include <cmath>

namespace hearts::placeholders {

namespace {
constexpr float cardWidth = cards::FrenchCardSize::dimensions.x;
} // namespace

glm::quat seatRotation(std::int64_t seat) {
    // Seat 1 turns by -90 degrees, which takes +z to -x.
    return glm::angleAxis(-static_cast<float>(seat) * static_cast<float>(M_PI / 2),
                          glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::vec3 seatPoint(std::int64_t seat, glm::vec3 point) {
    return seatRotation(seat) * point;
}

float passCardOffset(std::size_t index) {
    return (static_cast<float>(index) - 1.0f) * 1.2f * cardWidth;
}

// Built on the first call and shared from then on. All its seats are marked local, so whether a
// hand shows its faces has to come from the placement and not from this geometry.
const HeartsPlaceholderConfiguration& tableGeometry() {
    // Where piles and cards lie does not depend on which seats are played here.
    static const HeartsPlaceholderConfiguration geometry(std::vector<bool>(4, true));
    return geometry;
}

cards::CardTransform restingTransform(const HeartsPile& pile, const CardPlacement& placement,
                                      TradeDirection) {
    const HeartsPilePlaceholder& placeholder = tableGeometry().placeholder(pile);
    // The raise moves only a hand's cards; the other piles ignore it.
    glm::vec3 position = placeholder.cardPosition(placement.index, placement.count, placement.raise);
    if (pile.isHand() && placement.onTop) {
        // The card under the pointer lies over its neighbours.
        position.y += 0.003f;
    }
    if (pile.isHand()) {
        // A hand's cards lie face up; a hand this device may not see shows their backs.
        return {position, tableGeometry().hand(pile.seat()).cardOrientation(placement.showsFace)};
    }
    const cards::Face face = placement.showsFace ? cards::Face::up : cards::Face::down;
    // The face's turn stands on the left, so it is applied after the pile's own orientation.
    return {position, cards::orientation(face) * placeholder.cardOrientation()};
}

// The result runs parallel to the table: entry n belongs to card n. Cards are matched by suit and
// rank, which relies on each pair occurring once. A card found in no pile keeps the default
// placement.
std::vector<CardPlacement> placementsOf(const std::vector<HeartsCodableCard>& table,
                                        const std::vector<bool>& localSeats) {
    std::vector<CardPlacement> placements(table.size());
    for (const HeartsPile& pile : HeartsPile::allPiles()) {
        const auto inPile = cards::cardsInPile(table, pile);
        for (std::size_t index = 0; index < inPile.size(); ++index) {
            for (std::size_t n = 0; n < table.size(); ++n) {
                if (table[n].suit != inPile[index].suit || table[n].rank != inPile[index].rank) {
                    continue;
                }
                // The stock is ruled out first because it has no seat to ask for; a seat beyond
                // the list counts as played elsewhere.
                const bool ownSeat = !pile.isStock() &&
                                     static_cast<std::size_t>(pile.seat()) < localSeats.size() &&
                                     localSeats[static_cast<std::size_t>(pile.seat())];
                // A pass lies face down, but its player knows what it chose.
                const bool shows = pile.isHand()    ? ownSeat
                                   : pile.isTrade() ? ownSeat
                                                    : table[n].face == cards::Face::up;
                // No card stands out yet: the raise is 0 and onTop keeps its default of false.
                placements[n] = {index, inPile.size(), shows, 0.0f};
            }
        }
    }
    return placements;
}

} // namespace hearts::placeholders
