#pragma once

#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace klondike {

// One pile's place on the table: where the pile lies and where the card at an index of it goes,
// given every card of the table (index = the pile's size: the next free slot). The card's turn
// is `cardOrientation` relative to its face's turn.
class KlondikePilePlaceHolder {
public:
    virtual ~KlondikePilePlaceHolder() = default;

    virtual glm::vec3 position() const = 0;
    glm::quat orientation() const { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }
    virtual glm::vec3 cardTransform(std::size_t index,
                                    const std::vector<KlondikeCodableCard>& cards) const = 0;
    virtual glm::quat cardOrientation(std::size_t index) const = 0;
    // The French card's width, thickness and length in metres.
    glm::vec3 cardSize() const;
};

// The stock and each foundation: a straight stack, one card's thickness a card.
class KlondikeDeckPlaceholder final : public KlondikePilePlaceHolder {
public:
    explicit KlondikeDeckPlaceholder(glm::vec3 position) : position_(position) {}

    glm::vec3 position() const override { return position_; }
    // The list of cards is not consulted.
    glm::vec3 cardTransform(std::size_t index, const std::vector<KlondikeCodableCard>& cards) const override;
    glm::quat cardOrientation(std::size_t) const override { return orientation(); }

private:
    glm::vec3 position_;
};

// The waste: a stack in one-card draw; in three-card draw its top three cards fan towards -x,
// the top card on the pile's place, the pattern repeating every three cards down the pile.
class KlondikeWastePilePlaceholder final : public KlondikePilePlaceHolder {
public:
    KlondikeWastePilePlaceholder(glm::vec3 position, KlondikeGameMode gameMode)
        : gameMode(gameMode), position_(position) {}

    glm::vec3 position() const override { return position_; }
    glm::vec3 cardTransform(std::size_t index, const std::vector<KlondikeCodableCard>& cards) const override;
    glm::quat cardOrientation(std::size_t) const override { return orientation(); }

    const KlondikeGameMode gameMode;
    const KlondikePile pile = KlondikePile::waste;

private:
    glm::vec3 position_;
};

// A tableau pile: a fan towards the player, a hidden card taking less room than a shown one,
// compressed evenly when the fan with the next free slot would pass 4.2 card lengths; every
// card sits a little askew by its index, the same tables for every pile and every device.
class KlondikeTableauPilePlaceholder final : public KlondikePilePlaceHolder {
public:
    static constexpr float faceUpSpacing = 0.3f * 0.0889f;
    static constexpr float faceDownSpacing = 0.085f * 0.0889f;
    static constexpr float maximumFanLength = 4.2f * 0.0889f;

    KlondikeTableauPilePlaceholder(KlondikePile pile, glm::vec3 position);

    glm::vec3 position() const override { return position_; }
    // The positions of the pile's cards, bottom first, and of the next free slot.
    std::vector<glm::vec3> cardTransforms(const std::vector<KlondikeCodableCard>& cards) const;
    glm::vec3 cardTransform(std::size_t index, const std::vector<KlondikeCodableCard>& cards) const override;
    glm::quat cardOrientation(std::size_t index) const override;

    const KlondikePile pile;
    // A small displacement and a small turn about the vertical for each card index 0 ... 52.
    std::array<glm::vec3, 53> jitterOffsets{};
    std::array<glm::quat, 53> jitterOrientations{};
    const glm::vec3 placeholderOffset{0.0f, 0.0005f, 0.0f};

private:
    glm::vec3 position_;
};

} // namespace klondike
