/*
 * Turns a card's index within its pile into a position and a small turn on the table, by a rule
 * for each kind of pile. A straight stack needs only the index, the waste in three-card draw also
 * counts its pile's cards, and a tableau rebuilds its whole fan from the faces of its cards. The
 * tableau's jitter tables are filled in its constructor and looked up by index afterwards.
 */
#include "games/klondike/visuals/KlondikePilePlaceholders.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/FrenchCardSize.hpp"

#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>

namespace klondike {

namespace {

constexpr float placeCardWidth = cards::FrenchCardSize::dimensions.x;
constexpr float placeCardThickness = cards::FrenchCardSize::dimensions.y;
// Every card rests this much over its place's marking; stock and foundation cards this much more.
constexpr glm::vec3 placeRestingLift{0.0f, 0.0005f, 0.0f};
constexpr glm::vec3 placeStackLift{0.0f, 0.0009f, 0.0f};

// A uniform float over the closed range from one 64-bit draw.
float uniformJitter(platform::KlondikeSeededRandomNumberGenerator& generator, float low, float high) {
    // As a double the divisor is 2^64, and the largest draw rounds to the same value, so unit can
    // reach exactly 1.
    const double unit = static_cast<double>(generator.next()) / 18446744073709551615.0;
    return static_cast<float>(low + (high - low) * unit);
}

} // namespace

glm::vec3 KlondikePilePlaceHolder::cardSize() const {
    return cards::FrenchCardSize::dimensions;
}

glm::vec3 KlondikeDeckPlaceholder::cardTransform(std::size_t index,
                                                 const std::vector<KlondikeCodableCard>&) const {
    return position_ + glm::vec3(0.0f, placeCardThickness * static_cast<float>(index), 0.0f) +
           placeRestingLift + placeStackLift;
}

glm::vec3 KlondikeWastePilePlaceholder::cardTransform(std::size_t index,
                                                      const std::vector<KlondikeCodableCard>& cards) const {
    float dx = 0.0f;
    if (gameMode == KlondikeGameMode::threeCardDraw) {
        const auto n = static_cast<std::int64_t>(cards::cardsInPile(cards, pile).size());
        // With five cards, indices 4, 3, 2 and 1 shift by 0, 0.3, 0.6 and 0 card widths. The free
        // slot, index 5, gives -1 here, which adding 3 before the second remainder turns into 2.
        const std::int64_t fromTop = n - 1 - static_cast<std::int64_t>(index);
        dx = -0.3f * placeCardWidth * static_cast<float>(((fromTop % 3) + 3) % 3);
    }
    return position_ + glm::vec3(dx, placeCardThickness * static_cast<float>(index), 0.0f) + placeRestingLift;
}

KlondikeTableauPilePlaceholder::KlondikeTableauPilePlaceholder(KlondikePile pile, glm::vec3 position)
    : pile(pile), position_(position) {
    // The same seed for every pile: all seven get the same tables.
    platform::KlondikeSeededRandomNumberGenerator generator(1234);
    // One sequence feeds both tables, so changing the order or number of these draws also changes
    // the turns below.
    for (auto& offset : jitterOffsets) {
        const float x = uniformJitter(generator, -0.0005f, 0.0005f);
        const float z = uniformJitter(generator, -0.0005f, 0.0005f);
        offset = {x, 0.0f, z};
    }
    for (auto& turn : jitterOrientations) {
        turn = glm::angleAxis(uniformJitter(generator, -0.034906585f, 0.034906585f),
                              glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

std::vector<glm::vec3>
KlondikeTableauPilePlaceholder::cardTransforms(const std::vector<KlondikeCodableCard>& cards) const {
    const auto inPile = cards::cardsInPile(cards, pile);
    std::vector<float> gaps;
    for (const auto& card : inPile) {
        gaps.push_back(card.face == cards::Face::down ? faceDownSpacing : faceUpSpacing);
    }
    // The free slot's own gap keeps total above zero for an empty pile. It also counts towards the
    // limit: six hidden and thirteen shown cards need 6 x 0.085 + 14 x 0.3 = 4.71 card lengths, so
    // scale becomes 4.2 / 4.71, about 0.89.
    gaps.push_back(faceUpSpacing);
    float total = 0.0f;
    for (float gap : gaps) {
        total += gap;
    }
    const float scale = std::min(maximumFanLength / total, 1.0f);
    std::vector<glm::vec3> fan;
    float along = 0.0f;
    for (std::size_t k = 0; k < gaps.size(); ++k) {
        const glm::vec3 jitter = jitterOffsets[std::min(k, jitterOffsets.size() - 1)];
        fan.push_back(
            position_ + placeholderOffset +
            glm::vec3(jitter.x, jitter.y + placeCardThickness * static_cast<float>(k), jitter.z + along));
        // Added after the card is placed, since a card's own face sets the distance to the next
        // one.
        along += scale * gaps[k];
    }
    return fan;
}

glm::vec3 KlondikeTableauPilePlaceholder::cardTransform(std::size_t index,
                                                        const std::vector<KlondikeCodableCard>& cards) const {
    const auto fan = cardTransforms(cards);
    // An index past the free slot gets the free slot; fan holds at least that one, so the
    // subtraction cannot wrap.
    return fan[std::min(index, fan.size() - 1)];
}

glm::quat KlondikeTableauPilePlaceholder::cardOrientation(std::size_t index) const {
    return jitterOrientations[std::min(index, jitterOrientations.size() - 1)];
}

} // namespace klondike
