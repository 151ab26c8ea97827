#include "games/klondike/visuals/KlondikePlaceholders.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/FrenchCardSize.hpp"

#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <cmath>

namespace klondike {

namespace {

constexpr float W = cards::FrenchCardSize::dimensions.x;
constexpr float T = cards::FrenchCardSize::dimensions.y;
constexpr float L = cards::FrenchCardSize::dimensions.z;
constexpr glm::vec3 tableauLift{0.0f, 0.0005f, 0.0f};
// Stock and foundation cards rest clear of their place's marking.
constexpr glm::vec3 stackLift{0.0f, 0.0005f + 0.0009f, 0.0f};

// A uniform float over the closed range from one 64-bit draw.
float uniform(platform::KlondikeSeededRandomNumberGenerator& generator, float low, float high) {
    const double unit = static_cast<double>(generator.next()) / 18446744073709551615.0;
    return static_cast<float>(low + (high - low) * unit);
}

} // namespace

KlondikePlaceholders::KlondikePlaceholders(KlondikeGameMode gameMode) : gameMode_(gameMode) {
    const float pitch = 1.2f * W;
    const float left = -pitch * 10.0f * 0.5f;
    const float upperRow = 0.1f - 1.2f * L;
    positions_[caseIndex(KlondikePile::stock)] = {left + 8.0f * pitch, 0.001f, upperRow};
    positions_[caseIndex(KlondikePile::waste)] = {left + 7.0f * pitch, 0.001f, upperRow};
    for (std::size_t k = 0; k < KlondikePiles::foundationPiles.size(); ++k) {
        positions_[caseIndex(KlondikePiles::foundationPiles[k])] = {left + static_cast<float>(k + 2) * pitch,
                                                                    0.001f, upperRow};
    }
    for (std::size_t k = 0; k < KlondikePiles::tableauPiles.size(); ++k) {
        positions_[caseIndex(KlondikePiles::tableauPiles[k])] = {left + static_cast<float>(k + 2) * pitch,
                                                                 0.001f, 0.1f};
    }
    platform::KlondikeSeededRandomNumberGenerator generator(1234);
    for (auto& offset : jitterOffsets_) {
        const float x = uniform(generator, -0.0005f, 0.0005f);
        const float z = uniform(generator, -0.0005f, 0.0005f);
        offset = {x, 0.0f, z};
    }
    for (auto& turn : jitterOrientations_) {
        turn = glm::angleAxis(uniform(generator, -0.034906585f, 0.034906585f), glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

glm::vec3 KlondikePlaceholders::position(KlondikePile pile) const {
    return positions_[static_cast<std::size_t>(caseIndex(pile))];
}

std::vector<glm::vec3> KlondikePlaceholders::tableauFan(KlondikePile pile,
                                                        const std::vector<KlondikeCodableCard>& table) const {
    const auto inPile = cards::cardsInPile(table, pile);
    std::vector<float> gaps;
    for (const auto& card : inPile) {
        gaps.push_back(card.face == cards::Face::down ? faceDownSpacing : faceUpSpacing);
    }
    gaps.push_back(faceUpSpacing);
    float total = 0.0f;
    for (float gap : gaps) {
        total += gap;
    }
    const float scale = std::min(maximumFanLength / total, 1.0f);
    std::vector<glm::vec3> fan;
    float along = 0.0f;
    for (std::size_t k = 0; k < gaps.size(); ++k) {
        const glm::vec3 jitter = jitterOffsets_[std::min(k, jitterOffsets_.size() - 1)];
        fan.push_back(position(pile) + tableauLift +
                      glm::vec3(jitter.x, jitter.y + T * static_cast<float>(k), jitter.z + along));
        along += scale * gaps[k];
    }
    return fan;
}

glm::vec3 KlondikePlaceholders::cardPosition(KlondikePile pile, std::size_t index,
                                             const std::vector<KlondikeCodableCard>& table) const {
    const float i = static_cast<float>(index);
    if (isTableau(pile)) {
        const auto fan = tableauFan(pile, table);
        return fan[std::min(index, fan.size() - 1)];
    }
    if (pile == KlondikePile::waste) {
        float dx = 0.0f;
        if (gameMode_ == KlondikeGameMode::threeCardDraw) {
            const auto n = static_cast<std::int64_t>(cards::cardsInPile(table, KlondikePile::waste).size());
            const std::int64_t fromTop = n - 1 - static_cast<std::int64_t>(index);
            dx = -0.3f * W * static_cast<float>(((fromTop % 3) + 3) % 3);
        }
        return position(pile) + glm::vec3(dx, T * i, 0.0f) + tableauLift;
    }
    return position(pile) + glm::vec3(0.0f, T * i, 0.0f) + stackLift;
}

KlondikePlaceholders::Plate KlondikePlaceholders::undoPlate() const {
    // In the row of the score beyond the foundations, from the first foundation's outer edge to
    // short of the score: inside what the camera frames however narrow the window, with room for
    // the word in every language. (Between the foundations and the waste there is a card's width,
    // and three-card draw fans the waste into it.)
    const glm::vec3 first = position(KlondikePiles::foundationPiles.front());
    constexpr float width = 2.4f * W;
    return {
        {first.x - W / 2.0f + width / 2.0f, 0.0012f, first.z - scoreRowBeyondFoundations}, width, 0.4f * L};
}

glm::quat KlondikePlaceholders::cardOrientation(KlondikePile pile, std::size_t index) const {
    if (!isTableau(pile)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return jitterOrientations_[std::min(index, jitterOrientations_.size() - 1)];
}

cards::CardTransform
KlondikePlaceholders::restingTransform(const KlondikeCodableCard& card,
                                       const std::vector<KlondikeCodableCard>& table) const {
    const std::size_t index = cards::indexInPile(table, card);
    return {cardPosition(card.pile, index, table),
            cards::lyingOrientation(card.face, 0.0f) * cardOrientation(card.pile, index)};
}

namespace {

// The larger of the areas wins; a stable walk keeps the earlier candidate on a tie.
template <typename Candidates, typename Area>
std::optional<KlondikePile> largestOverlap(const Candidates& candidates, Area area) {
    std::optional<KlondikePile> best;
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
        const float overlapX = std::max(0.0f, W - std::abs(spot.x - point.x));
        const float overlapZ = std::max(0.0f, L - std::abs(spot.z - point.z));
        return overlapX * overlapZ;
    });
}

KlondikePlaceholders::Footprint
KlondikePlaceholders::pileFootprint(KlondikePile pile, const std::vector<KlondikeCodableCard>& table,
                                    const std::vector<glm::vec3>& cardsNotHeld) const {
    const glm::vec3 slot = cardPosition(pile, 0, table);
    float left = slot.x - W / 2, right = slot.x + W / 2;
    float nearEdge = slot.z - L / 2, farEdge = slot.z + L / 2;
    for (const glm::vec3& card : cardsNotHeld) {
        left = std::min(left, card.x - W / 2);
        right = std::max(right, card.x + W / 2);
        nearEdge = std::min(nearEdge, card.z - L / 2);
        farEdge = std::max(farEdge, card.z + L / 2);
    }
    return {(left + right) / 2, (nearEdge + farEdge) / 2, right - left, farEdge - nearEdge};
}

std::optional<KlondikePile>
KlondikePlaceholders::bestOverlapPile(glm::vec3 point,
                                      const std::vector<std::pair<KlondikePile, Footprint>>& piles) {
    return largestOverlap(piles, [&](const Footprint& pile) {
        const float overlapX = std::min(point.x + W, pile.x + pile.width) - std::max(point.x, pile.x);
        const float overlapZ = std::min(point.z + L, pile.z + pile.depth) - std::max(point.z, pile.z);
        return overlapX < 0.0f || overlapZ < 0.0f ? 0.0f : overlapX * overlapZ;
    });
}

} // namespace klondike
