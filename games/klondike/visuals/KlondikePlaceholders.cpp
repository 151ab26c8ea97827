/*
 * Lays out the table on a grid of columns and answers where a pile or card rests and which pile a
 * card is over. The constructor builds the placeholders, and the position and orientation queries
 * go through placeholder() to the pile's own rule. Card positions are worked out from the table
 * passed in at each call, not stored. The two drop searches are static, use only their arguments
 * and share largestOverlap.
 */
#include "games/klondike/visuals/KlondikePlaceholders.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/FrenchCardSize.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <cmath>

namespace klondike {

namespace {

constexpr float W = cards::FrenchCardSize::dimensions.x;
constexpr float L = cards::FrenchCardSize::dimensions.z;
// The column pitch, the table's left edge and the row of the stock, waste and foundations.
constexpr float columnPitch = 1.2f * W;
// The grid is ten pitches wide and centred on x = 0, so this edge is at -6 W. Columns 2 to 8 run
// from -3.6 W to 3.6 W, with the stock in column 8 and the waste one pitch to its left, at 2.4 W.
constexpr float tableLeft = -columnPitch * 10.0f * 0.5f;
constexpr float upperRowZ = 0.1f - 1.2f * L;
constexpr glm::vec3 stockPlace{tableLeft + 8.0f * columnPitch, 0.001f, upperRowZ};

} // namespace

KlondikePlaceholders::KlondikePlaceholders(KlondikeGameMode gameMode)
    : stockPile_(stockPlace), wastePile_(stockPlace + glm::vec3(-columnPitch, 0.0f, 0.0f), gameMode) {
    // Filled in the order of KlondikePiles::foundationPiles, because placeholder() uses the index
    // found there to pick from this vector; the tableau piles below work the same way.
    for (std::size_t k = 0; k < KlondikePiles::foundationPiles.size(); ++k) {
        foundationPile_.emplace_back(
            glm::vec3(tableLeft + static_cast<float>(k + 2) * columnPitch, 0.001f, upperRowZ));
    }
    for (std::size_t k = 0; k < KlondikePiles::tableauPiles.size(); ++k) {
        tableauPiles_.emplace_back(
            KlondikePiles::tableauPiles[k],
            glm::vec3(tableLeft + static_cast<float>(k + 2) * columnPitch, 0.001f, 0.1f));
    }
}

const KlondikePilePlaceHolder& KlondikePlaceholders::placeholder(KlondikePile pile) const {
    if (pile == KlondikePile::stock) {
        return stockPile_;
    }
    if (pile == KlondikePile::waste) {
        return wastePile_;
    }
    for (std::size_t k = 0; k < KlondikePiles::foundationPiles.size(); ++k) {
        if (KlondikePiles::foundationPiles[k] == pile) {
            return foundationPile_[k];
        }
    }
    for (std::size_t k = 0; k < KlondikePiles::tableauPiles.size(); ++k) {
        if (KlondikePiles::tableauPiles[k] == pile) {
            return tableauPiles_[k];
        }
    }
    platform::fatalError("no placeholder for the pile " + description(pile));
}

glm::vec3 KlondikePlaceholders::position(KlondikePile pile) const {
    return placeholder(pile).position();
}

glm::vec3 KlondikePlaceholders::cardPosition(KlondikePile pile, std::size_t index,
                                             const std::vector<KlondikeCodableCard>& table) const {
    return placeholder(pile).cardTransform(index, table);
}

KlondikePlaceholders::Plate KlondikePlaceholders::undoPlate() const {
    // In the row of the score beyond the foundations, from the first foundation's outer edge to
    // short of the score: inside what the camera frames however narrow the window, with room for
    // the word in every language. (Between the foundations and the waste there is a card's width,
    // and three-card draw fans the waste into it.)
    const glm::vec3 first = position(KlondikePiles::foundationPiles.front());
    constexpr float width = 2.4f * W;
    // The plate reaches from 0.5 W left of the first foundation's centre to 1.9 W right of it, so
    // its own centre is 0.7 W to the right.
    return {
        {first.x - W / 2.0f + width / 2.0f, 0.0012f, first.z - scoreRowBeyondFoundations}, width, 0.4f * L};
}

glm::quat KlondikePlaceholders::cardOrientation(KlondikePile pile, std::size_t index) const {
    return placeholder(pile).cardOrientation(index);
}

cards::CardTransform
KlondikePlaceholders::restingTransform(const KlondikeCodableCard& card,
                                       const std::vector<KlondikeCodableCard>& table) const {
    const std::size_t index = cards::indexInPile(table, card);
    // The right factor acts first: the small turn is made in the card's own frame, before the
    // face's turn.
    return {cardPosition(card.pile, index, table),
            cards::lyingOrientation(card.face, 0.0f) * cardOrientation(card.pile, index)};
}

namespace {

// The larger of the areas wins; a stable walk keeps the earlier candidate on a tie.
template <typename Candidates, typename Area>
std::optional<KlondikePile> largestOverlap(const Candidates& candidates, Area area) {
    std::optional<KlondikePile> best;
    // Starting at zero with a strict comparison below leaves the result empty when there are no
    // candidates or none has a positive area.
    float bestArea = 0.0f;
    for (const auto& candidate : candidates) {
        const float candidateArea = area(candidate.second);
        if (candidateArea > bestArea) {
            bestArea = candidateArea;
            best = candidate.first;
        }
    }
    return best;
}

} // namespace

std::optional<KlondikePile>
KlondikePlaceholders::bestDropSpot(glm::vec3 point,
                                   const std::vector<std::pair<KlondikePile, glm::vec3>>& spots) {
    return largestOverlap(spots, [&](glm::vec3 spot) {
        // Two equal cards overlap by their size less the distance between centres: 0.25 W and 0.5
        // L apart share 0.75 x 0.5 of a card. Without the floor at zero, misses on both axes would
        // multiply into a positive area.
        const float overlapX = std::max(0.0f, W - std::abs(spot.x - point.x));
        const float overlapZ = std::max(0.0f, L - std::abs(spot.z - point.z));
        return overlapX * overlapZ;
    });
}

KlondikePlaceholders::Footprint
KlondikePlaceholders::pileFootprint(KlondikePile pile, const std::vector<KlondikeCodableCard>& table,
                                    const std::vector<glm::vec3>& cardsNotHeld) const {
    // Starting from the first slot gives an empty pile a card-sized footprint. For the waste in
    // three-card draw this slot moves with the card count: with one card it is at the pile's
    // place, with three it is 0.6 W to the left.
    const glm::vec3 slot = cardPosition(pile, 0, table);
    float left = slot.x - W / 2, right = slot.x + W / 2;
    float nearEdge = slot.z - L / 2, farEdge = slot.z + L / 2;
    for (const glm::vec3& card : cardsNotHeld) {
        left = std::min(left, card.x - W / 2);
        right = std::max(right, card.x + W / 2);
        nearEdge = std::min(nearEdge, card.z - L / 2);
        farEdge = std::max(farEdge, card.z + L / 2);
    }
    // A single card lying 0.3 L beyond the slot in z gives a depth of 1.3 L and moves the centre
    // by 0.15 L.
    return {(left + right) / 2, (nearEdge + farEdge) / 2, right - left, farEdge - nearEdge};
}

std::optional<KlondikePile>
KlondikePlaceholders::bestOverlapPile(glm::vec3 point,
                                      const std::vector<std::pair<KlondikePile, Footprint>>& piles) {
    return largestOverlap(piles, [&](const Footprint& pile) {
        const float overlapX = std::min(point.x + W, pile.x + pile.width) - std::max(point.x, pile.x);
        const float overlapZ = std::min(point.z + L, pile.z + pile.depth) - std::max(point.z, pile.z);
        // The signs are tested before multiplying, so that a card missing on both axes does not
        // score a positive area.
        return overlapX < 0.0f || overlapZ < 0.0f ? 0.0f : overlapX * overlapZ;
    });
}

} // namespace klondike
