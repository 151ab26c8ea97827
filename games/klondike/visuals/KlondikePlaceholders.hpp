#pragma once

#include "games/cards/visuals/CardEntity.hpp"
#include "games/klondike/visuals/KlondikePilePlaceholders.hpp"
#include "games/klondike/rules/KlondikeCodableCard.hpp"
#include "games/klondike/rules/KlondikeSettings.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <utility>
#include <optional>
#include <vector>

namespace klondike {

// Where every pile of the Klondike table lies and where each of its cards goes, in the table
// root's space: metres, y up, x across the table, z towards the player. The foundations share
// the columns of tableau piles 1 to 4, the waste that of tableau 6 and the stock that of tableau
// 7, one and a fifth card lengths further away than the tableau row. A tableau fans towards the
// player, a hidden card taking less room than a shown one, compressed evenly when the fan would
// pass 4.2 card lengths; every tableau card sits a little askew, the same way on every device.
class KlondikePlaceholders {
public:
    explicit KlondikePlaceholders(KlondikeGameMode gameMode);

    // The pile's placeholder: the same object on every call.
    const KlondikePilePlaceHolder& placeholder(KlondikePile pile) const;

    // The pile's base.
    glm::vec3 position(KlondikePile pile) const;
    // Where the card at `index` of the pile lies (index = the pile's size: the next free slot),
    // given the whole table; its turn about the vertical is in `cardOrientation`.
    glm::vec3 cardPosition(KlondikePile pile, std::size_t index,
                           const std::vector<KlondikeCodableCard>& table) const;
    glm::quat cardOrientation(KlondikePile pile, std::size_t index) const;
    // Position and orientation of a card at rest showing its face or its back: the face's turn
    // times the slot's own small turn, the face's turn the left factor.
    cards::CardTransform restingTransform(const KlondikeCodableCard& card,
                                          const std::vector<KlondikeCodableCard>& table) const;

    // A place on the table seen from above: a centre and an extent across (x) and along (z).
    struct Footprint {
        float x = 0;
        float z = 0;
        float width = 0;
        float depth = 0;
    };
    // The drop spot under a held card at `point`: of `spots` (each a pile and its spot's
    // position), the one whose card-sized footprint overlaps the card's footprint at the point
    // most, the earlier on a tie; nothing when none overlaps by more than an edge.
    static std::optional<KlondikePile>
    bestDropSpot(glm::vec3 point, const std::vector<std::pair<KlondikePile, glm::vec3>>& spots);
    // The pile's first card slot, widened over where its cards (those not held) lie now.
    Footprint pileFootprint(KlondikePile pile, const std::vector<KlondikeCodableCard>& table,
                            const std::vector<glm::vec3>& cardsNotHeld) const;
    // The pile under a released card at `point`: its corner is the card's position, a pile's
    // corner the centre of its footprint, each with its extent; the largest overlap wins, the
    // earlier of `piles` on a tie, nothing when none overlaps.
    static std::optional<KlondikePile>
    bestOverlapPile(glm::vec3 point, const std::vector<std::pair<KlondikePile, Footprint>>& piles);

    // The undo plate: beyond the first foundations, left of the score.
    struct Plate {
        glm::vec3 centre;
        float width = 0;
        float depth = 0;
    };
    Plate undoPlate() const;

    // How far beyond the foundations the score lies, and the undo plate beside it.
    static constexpr float scoreRowBeyondFoundations = 0.1f;

    static constexpr float faceUpSpacing = KlondikeTableauPilePlaceholder::faceUpSpacing;
    static constexpr float faceDownSpacing = KlondikeTableauPilePlaceholder::faceDownSpacing;
    static constexpr float maximumFanLength = KlondikeTableauPilePlaceholder::maximumFanLength;

private:
    KlondikeDeckPlaceholder stockPile_;
    KlondikeWastePilePlaceholder wastePile_;
    // tableau1 ... tableau7.
    std::vector<KlondikeTableauPilePlaceholder> tableauPiles_;
    // Clubs, hearts, spades, diamonds.
    std::vector<KlondikeDeckPlaceholder> foundationPile_;
};

} // namespace klondike
