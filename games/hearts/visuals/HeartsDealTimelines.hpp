#pragma once

#include "games/cards/visuals/CardEntity.hpp"

#include "platform/animation/AnimationRig.hpp"

#include <cstddef>

namespace hearts::timelines {

// When each part of a round's deal plays, counted from the start of its step: the cards
// gathered onto the stock (only when some lie elsewhere) and the table resting, the shuffle and
// another rest, the deal one card after another round the table, and the hands fanned into
// their order once the last card has landed.
struct DealSchedule {
    bool gathers = true;
    std::size_t cards = 52;

    double shuffleStart() const;
    // When the card dealt n-th (from 0) leaves the stock.
    double dealtStart(std::size_t n) const;
    // Every card has landed and the hands start to fan; the card at `place` in its sorted hand
    // sets off a little after the one before it.
    double fanStart() const;
    double fannedStart(std::size_t place) const;
    // Everything has played.
    double end() const;
};

// One card's way through a deal.
struct DealtCardWay {
    // Its place in the stock as the cards are gathered onto it; without a gathering, where it
    // lies when the shuffle starts.
    cards::CardTransform gathered;
    // Its place in the shuffled stock, and the way it swings out as it gets there (+1 or -1).
    cards::CardTransform shuffled;
    float side = 1.0f;
    // Its place in the dealing order.
    std::size_t dealtAs = 0;
    // Where it lands in its hand, in the order the hand was dealt.
    cards::CardTransform landed;
    // Its place in the sorted hand, and its rest there.
    std::size_t handPlace = 0;
    cards::CardTransform rest;
};

// Every move of a card through a deal, for the card's own animator, one after the other.
platform::RigList dealtCardRigs(const DealSchedule& schedule, const DealtCardWay& way);

// The flight of a dealt card from `from` to where it lands, rising one card length on the
// way and settling, turning once under way; it takes 0.36 s (0.2 s at the deal's pace).
platform::RigList dealFlightRigs(glm::vec3 from, const cards::CardTransform& landed);

} // namespace hearts::timelines
