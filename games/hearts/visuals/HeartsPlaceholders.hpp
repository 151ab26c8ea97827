#pragma once

#include "games/cards/visuals/CardEntity.hpp"
#include "games/hearts/rules/HeartsCodableCard.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace hearts {

class HeartsPlaceholderConfiguration;

// Where every pile of a hearts table lies and where each of its cards rests. Table coordinates
// are metres under the game root, y up; seat 0 sits towards +z, seat 1 towards -x, seat 2
// towards -z, seat 3 towards +x. Each seat's piles face that seat: its hand in a fanned row at
// the table's edge, its pass of three cards side by side, its trick card nearer the centre, its
// score pile to its left; the stock lies in the centre.
namespace placeholders {

inline constexpr float handDistance = 0.255f;
inline constexpr float tradeDistance = 0.15113f;
inline constexpr float trickDistance = 0.08001f;
// How far a card the local player may play stands out of the hand towards the centre, and a
// card under the pointer further still.
inline constexpr float playableRaise = 0.005f;
inline constexpr float hoverRaise = 0.014f;
// A card chosen with a click stands out a little further than one under the pointer, still
// clear of the pass's first place.
inline constexpr float selectedRaise = 0.015f;

// The turn about the vertical of a seat's piles: -seat quarter turns.
glm::quat seatRotation(std::int64_t seat);
// A point of seat 0's side turned to the seat's side.
glm::vec3 seatPoint(std::int64_t seat, glm::vec3 point);

// How a card lies at rest.
struct CardPlacement {
    // The card's position in its pile, counted in sort order from the bottom, and the pile's size.
    std::size_t index = 0;
    std::size_t count = 1;
    // Whether this device may see the card's face (the pile and the face allowing).
    bool showsFace = false;
    // How far the card stands out of a hand towards the centre, and whether it lies over its
    // neighbours there (the card under the pointer), else under those to its right.
    float raise = 0.0f;
    bool onTop = false;
};

// How far along its seat's right the card with this index of a pass lies from the pass pile's
// place: three cards side by side, 1.2 card widths apart, the second in the middle.
float passCardOffset(std::size_t index);

// The placeholders of every pile, as every table lays them out.
const HeartsPlaceholderConfiguration& tableGeometry();

// A pass lies in the same order whichever way it goes, its first card at its seat's left end;
// `direction` is kept for the callers and does not move the cards.
cards::CardTransform restingTransform(const HeartsPile& pile, const CardPlacement& placement,
                                      TradeDirection direction = TradeDirection::left);

// Every card's placement on a table as this device shows it: faces of other seats' hands and of
// every pass stay hidden.
std::vector<CardPlacement> placementsOf(const std::vector<HeartsCodableCard>& table,
                                        const std::vector<bool>& localSeats);

} // namespace placeholders

} // namespace hearts
