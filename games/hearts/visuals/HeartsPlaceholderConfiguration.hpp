#pragma once

#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/RankAndSuit.hpp"
#include "games/hearts/rules/HeartsCodableCard.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace hearts {

// Where one pile lies and where its card number i rests (counted from the bottom in sort
// order): the card layer asks every pile the same questions.
class HeartsPilePlaceholder {
public:
    virtual ~HeartsPilePlaceholder() = default;
    virtual glm::vec3 position() const = 0;
    virtual glm::quat orientation() const = 0;
    // The resting position of the pile's card with that index, `cards` being the whole table.
    virtual glm::vec3 cardTransform(std::size_t index, const std::vector<HeartsCodableCard>& cards) const = 0;
    // The same for a pile of `count` cards whose card `index` stands `raise` metres out of a
    // hand towards the centre (a hand's playable card stands out by playableRaise).
    virtual glm::vec3 cardPosition(std::size_t index, std::size_t count, float raise) const = 0;
    virtual glm::quat cardOrientation() const = 0;
    glm::vec3 cardSize() const { return cards::FrenchCardSize::dimensions; }
};

// The stock and the score piles: a straight stack, one card's thickness a card.
class HeartsDeckPlaceholder final : public HeartsPilePlaceholder {
public:
    HeartsDeckPlaceholder(glm::vec3 position, glm::vec3 pointDirection, glm::quat orientation)
        : position_(position), orientation_(orientation), pointDirection_(pointDirection) {}
    glm::vec3 position() const override { return position_; }
    glm::quat orientation() const override { return orientation_; }
    const glm::vec3& pointDirection() const { return pointDirection_; }
    glm::vec3 cardTransform(std::size_t index, const std::vector<HeartsCodableCard>& cards) const override;
    glm::vec3 cardPosition(std::size_t index, std::size_t count, float raise) const override;
    glm::quat cardOrientation() const override { return orientation_; }

private:
    glm::vec3 position_;
    glm::quat orientation_;
    glm::vec3 pointDirection_;
};

// A seat's hand: a flat fan centred on the placeholder, each later card a tenth of a millimetre
// higher, the cards the local player may play now standing out towards the centre. Other seats'
// hands lie turned over.
class HeartsHandPilePlaceholder final : public HeartsPilePlaceholder {
public:
    HeartsHandPilePlaceholder(glm::vec3 position, glm::vec3 pointDirection, glm::quat orientationOnGround,
                              HeartsPile pile, bool isLocalSeat)
        : position_(position), orientationOnGround_(orientationOnGround), pointDirection_(pointDirection),
          pile_(pile), isLocalSeat_(isLocalSeat) {}
    glm::vec3 position() const override { return position_; }
    glm::quat orientation() const override { return orientationOnGround_; }
    const glm::quat& orientationOnGround() const { return orientationOnGround_; }
    const glm::vec3& pointDirection() const { return pointDirection_; }
    const HeartsPile& pile() const { return pile_; }
    glm::vec3 cardTransform(std::size_t index, const std::vector<HeartsCodableCard>& cards) const override;
    glm::vec3 cardPosition(std::size_t index, std::size_t count, float raise) const override;
    glm::quat cardOrientation() const override;
    // The same for a seat played here (`local`) or elsewhere: a hand played elsewhere shows its
    // cards' backs by a half turn about their own x axis.
    glm::quat cardOrientation(bool local) const;

    // Whether the seat is played on this device (the player slots' answer, told by the table).
    bool isLocalSeat() const { return isLocalSeat_; }
    void setLocalSeat(bool local) { isLocalSeat_ = local; }
    // The cards the local player may play now from this hand; empty when built.
    std::set<cards::RankAndSuit> playableCards;

private:
    glm::vec3 position_;
    glm::quat orientationOnGround_;
    glm::vec3 pointDirection_;
    HeartsPile pile_;
    bool isLocalSeat_;
};

// A seat's pile of the middle, lying flat under the seat's orientation; each kind places its
// cards its own way.
class HeartsSeatPilePlaceholder : public HeartsPilePlaceholder {
public:
    HeartsSeatPilePlaceholder(glm::vec3 position, glm::quat orientation, HeartsPile pile)
        : position_(position), orientation_(orientation), pile_(pile) {}
    glm::vec3 position() const override { return position_; }
    glm::quat orientation() const override { return orientation_; }
    const HeartsPile& pile() const { return pile_; }
    // The card with that index rests where the pile's own layout puts it, whatever the table.
    glm::vec3 cardTransform(std::size_t index, const std::vector<HeartsCodableCard>& cards) const override;
    glm::quat cardOrientation() const override { return orientation_; }

private:
    glm::vec3 position_;
    glm::quat orientation_;
    HeartsPile pile_;
};

// A seat's pass: three cards side by side, 1.2 card widths apart, the second over the place.
class HeartsTradePilePlaceholder final : public HeartsSeatPilePlaceholder {
public:
    using HeartsSeatPilePlaceholder::HeartsSeatPilePlaceholder;
    glm::vec3 cardPosition(std::size_t index, std::size_t count, float raise) const override;
};

// A seat's card in the trick: a stack over the place.
class HeartsTrickPilePlaceholder final : public HeartsSeatPilePlaceholder {
public:
    using HeartsSeatPilePlaceholder::HeartsSeatPilePlaceholder;
    glm::vec3 cardPosition(std::size_t index, std::size_t count, float raise) const override;
};

// Which placeholder belongs to each pile of the table: the stock in the middle, and for each
// seat (0 towards +z, 1 towards -x, 2 towards -z, 3 towards +x) its hand, pass, trick and score
// pile, each facing the table's centre.
class HeartsPlaceholderConfiguration {
public:
    // `localSeats[s]`: seat s is played on this device (missing seats are not).
    explicit HeartsPlaceholderConfiguration(const std::vector<bool>& localSeats);

    // The placeholder of the pile; the seat indexes the four-seat lists directly.
    const HeartsPilePlaceholder& placeholder(const HeartsPile& pile) const;
    HeartsHandPilePlaceholder& hand(std::int64_t seat) {
        return handPlaceHolders[static_cast<std::size_t>(seat)];
    }
    const HeartsHandPilePlaceholder& hand(std::int64_t seat) const {
        return handPlaceHolders[static_cast<std::size_t>(seat)];
    }
    void setLocalSeats(const std::vector<bool>& localSeats);

    HeartsDeckPlaceholder stockPlacholder;
    std::vector<HeartsHandPilePlaceholder> handPlaceHolders;
    std::vector<HeartsDeckPlaceholder> scorePlaceHolders;
    std::vector<HeartsTradePilePlaceholder> tradePlaceholders;
    std::vector<HeartsTrickPilePlaceholder> trickPlaceholders;
};

} // namespace hearts
