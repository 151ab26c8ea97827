#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/FrenchCardSize.hpp"

#include <cmath>

namespace hearts::placeholders {

namespace {
constexpr float cardWidth = cards::FrenchCardSize::dimensions.x;
constexpr float cardThickness = cards::FrenchCardSize::dimensions.y;
// Cards of a pass or a trick lie this far above their pile's place, clear of the trays; the
// stock and the taken cards, which have no tray, stack from half a millimetre up.
constexpr float pileLift = 0.0009f;
constexpr float deckLift = 0.0005f;
} // namespace

glm::quat seatRotation(std::int64_t seat) {
    return glm::angleAxis(-static_cast<float>(seat) * static_cast<float>(M_PI / 2),
                          glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::vec3 seatPoint(std::int64_t seat, glm::vec3 point) {
    return seatRotation(seat) * point;
}

float passCardOffset(std::size_t index) {
    return (static_cast<float>(index) - 1.0f) * 1.2f * cardWidth;
}

cards::CardTransform restingTransform(const HeartsPile& pile, const CardPlacement& placement,
                                      TradeDirection) {
    const auto i = static_cast<float>(placement.index);
    const cards::Face face = placement.showsFace ? cards::Face::up : cards::Face::down;
    if (pile.isStock()) {
        return {{0.0f, deckLift + i * cardThickness, 0.0f}, cards::lyingOrientation(face, 0.0f)};
    }
    const std::int64_t seat = pile.seat();
    const glm::quat turn = seatRotation(seat);
    const glm::quat orientation = turn * cards::lyingOrientation(face, 0.0f);
    glm::vec3 local{0.0f};
    switch (pile.kind) {
    case HeartsPile::Kind::hand: {
        const float n = static_cast<float>(placement.count);
        const float over = placement.onTop ? 0.003f : 0.0f;
        local = {(i + 0.5f - n / 2.0f) * 0.4f * cardWidth, i * 0.0001f + over,
                 handDistance - placement.raise};
        break;
    }
    case HeartsPile::Kind::trade:
        local = {passCardOffset(placement.index), pileLift, tradeDistance};
        break;
    case HeartsPile::Kind::trick:
        local = {0.0f, pileLift + i * cardThickness, trickDistance};
        break;
    default: // score: a stack to the seat's left
        local = {-0.2f, deckLift + i * cardThickness, 0.265f};
        break;
    }
    return {turn * local, orientation};
}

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
                const bool ownSeat = !pile.isStock() &&
                                     static_cast<std::size_t>(pile.seat()) < localSeats.size() &&
                                     localSeats[static_cast<std::size_t>(pile.seat())];
                // A pass lies face down, but its player knows what it chose.
                const bool shows = pile.isHand()    ? ownSeat
                                   : pile.isTrade() ? ownSeat
                                                    : table[n].face == cards::Face::up;
                placements[n] = {index, inPile.size(), shows, 0.0f};
            }
        }
    }
    return placements;
}

} // namespace hearts::placeholders
