/*
 * Works out where the cards of each kind of pile rest, in metres from the table's centre. The
 * constructor lays out seat 0's piles and turns them to the other seats, filling each list in seat
 * order so that a seat number is also its index. A caller picks a pile's placeholder by its pile
 * and then asks it for card positions and an orientation. Only a hand looks at the table's cards
 * and at its own playable set to place a card; the other piles go by the index alone.
 */
#include "games/hearts/visuals/HeartsPlaceholderConfiguration.hpp"

#include "games/cards/CardList.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"

namespace hearts {

namespace {

namespace place = placeholders;

constexpr float cardWidth = cards::FrenchCardSize::dimensions.x;
constexpr float cardThickness = cards::FrenchCardSize::dimensions.y;
constexpr float cardLength = cards::FrenchCardSize::dimensions.z;
// The stock and the stacks stand from half a millimetre up; a pass and a trick lie a further
// 0.4 mm up, clear of their trays.
constexpr float deckLift = 0.0005f;
constexpr float trayClearance = 0.0004f;
// A hand's cards lie 0.4 card widths apart.
constexpr float fanStep = 0.4f * cardWidth;

} // namespace

// Only the height changes with the index, so the offset needs no turning to the seat. The count
// and the raise play no part in a stack.
glm::vec3 HeartsDeckPlaceholder::cardPosition(std::size_t index, std::size_t, float) const {
    return {position_.x, position_.y + deckLift + static_cast<float>(index) * cardThickness, position_.z};
}

glm::vec3 HeartsDeckPlaceholder::cardTransform(std::size_t index,
                                               const std::vector<HeartsCodableCard>&) const {
    return cardPosition(index, 0, 0.0f);
}

// The half step keeps the row centred for odd and even counts: of 13 cards the first lies 6 steps
// left, card 6 in the middle and the last 6 steps right; of 2 cards they lie half a step to either
// side. The raise goes along -z, which the seat's turn points at the table's centre.
glm::vec3 HeartsHandPilePlaceholder::cardPosition(std::size_t index, std::size_t count, float raise) const {
    const auto i = static_cast<float>(index);
    const glm::vec3 local{(i + 0.5f - static_cast<float>(count) / 2.0f) * fanStep, i * 0.0001f, -raise};
    return position_ + orientationOnGround_ * local;
}

glm::vec3 HeartsHandPilePlaceholder::cardTransform(std::size_t index,
                                                   const std::vector<HeartsCodableCard>& cards) const {
    const auto hand = cards::cardsInPile(cards, pile_);
    // An index past the end of the hand counts as not playable; the size check has to come first,
    // as it guards the lookups after it.
    const bool playable = index < hand.size() && playableCards.contains({hand[index].rank, hand[index].suit});
    return cardPosition(index, hand.size(), playable ? place::playableRaise : 0.0f);
}

glm::quat HeartsHandPilePlaceholder::cardOrientation() const {
    return cardOrientation(isLocalSeat_);
}

glm::quat HeartsHandPilePlaceholder::cardOrientation(bool local) const {
    // Checks that the placeholder is a seat's (a stock hand is a broken invariant).
    (void)pile_.seat();
    if (local) {
        return orientationOnGround_;
    }
    // The numbers are w, x, y, z: w near 0 and x of 1 make a half turn about x. Multiplied on the
    // right, it turns the card about its own axis before the seat's turn is applied.
    return orientationOnGround_ * glm::quat(7.54979e-08f, 1.0f, 0.0f, 0.0f);
}

glm::vec3 HeartsSeatPilePlaceholder::cardTransform(std::size_t index,
                                                   const std::vector<HeartsCodableCard>&) const {
    return cardPosition(index, 0, 0.0f);
}

// Cards 0, 1 and 2 lie at -1.2, 0 and +1.2 card widths along the seat's right. passCardOffset
// repeats this spacing, so the two have to change together.
glm::vec3 HeartsTradePilePlaceholder::cardPosition(std::size_t index, std::size_t, float) const {
    const glm::vec3 local{(static_cast<float>(index) - 1.0f) * 1.2f * cardWidth, deckLift + trayClearance,
                          0.0f};
    return position() + orientation() * local;
}

glm::vec3 HeartsTrickPilePlaceholder::cardPosition(std::size_t index, std::size_t, float) const {
    const glm::vec3 local{0.0f, deckLift + static_cast<float>(index) * cardThickness + trayClearance, 0.0f};
    return position() + orientation() * local;
}

HeartsPlaceholderConfiguration::HeartsPlaceholderConfiguration(const std::vector<bool>& localSeats)
    : stockPlacholder({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    // Seat 0 gives the pattern: its score pile lies at x -0.2 and z 0.265, and seat 1's turn takes
    // that point to x -0.265 and z -0.2.
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        const glm::quat turn = place::seatRotation(seat);
        // Every seat's piles point from the seat towards the centre: its own -z turned to its side.
        const glm::vec3 towardsCentre = -place::seatPoint(seat, {0.0f, 0.0f, 1.0f});
        scorePlaceHolders.emplace_back(place::seatPoint(seat, {-0.2f, 0.0f, 0.265f}), towardsCentre, turn);
        tradePlaceholders.emplace_back(place::seatPoint(seat, {0.0f, 0.0f, 1.7f * cardLength}), turn,
                                       HeartsPile::trade(seat));
        trickPlaceholders.emplace_back(place::seatPoint(seat, {0.0f, 0.0f, 0.9f * cardLength}), turn,
                                       HeartsPile::trick(seat));
    }
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        // The turned unit vector gives the seat's direction, scaled here to the hand's distance
        // and negated to point back at the centre.
        handPlaceHolders.emplace_back(place::handDistance * place::seatPoint(seat, {0.0f, 0.0f, 1.0f}),
                                      -place::seatPoint(seat, {0.0f, 0.0f, 1.0f}), place::seatRotation(seat),
                                      HeartsPile::hand(seat), s < localSeats.size() && localSeats[s]);
    }
}

// Changes only which way up cardOrientation() lays a hand; positions and playable cards stay.
// Seats beyond the end of the list become not local.
void HeartsPlaceholderConfiguration::setLocalSeats(const std::vector<bool>& localSeats) {
    for (std::size_t s = 0; s < handPlaceHolders.size(); ++s) {
        handPlaceHolders[s].setLocalSeat(s < localSeats.size() && localSeats[s]);
    }
}

// The stock is answered before the pile is asked for its seat, since it belongs to none. Any kind
// not named in the switch ends at the score pile, so a new kind needs its own case. The reference
// points into this object's lists and lasts no longer than they do.
const HeartsPilePlaceholder& HeartsPlaceholderConfiguration::placeholder(const HeartsPile& pile) const {
    if (pile.isStock()) {
        return stockPlacholder;
    }
    const auto seat = static_cast<std::size_t>(pile.seat());
    switch (pile.kind) {
    case HeartsPile::Kind::hand:
        return handPlaceHolders[seat];
    case HeartsPile::Kind::trade:
        return tradePlaceholders[seat];
    case HeartsPile::Kind::trick:
        return trickPlaceholders[seat];
    default:
        return scorePlaceHolders[seat];
    }
}

} // namespace hearts
