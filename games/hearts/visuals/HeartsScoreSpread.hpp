#pragma once

#include "games/cards/visuals/CardEntity.hpp"

#include "platform/animation/AnimationRig.hpp"

#include <cstddef>
#include <cstdint>

namespace hearts::timelines {

// At a round's end each seat's score pile is spread face up in front of the seat, where its
// hand lay, so that the points it took can be counted; the point cards stand out of the
// spread towards the table's centre.

// Where the card at `index` (from the bottom) of a seat's score pile of `count` cards lies in
// the spread, a point card standing out of it.
cards::CardTransform spreadTransform(std::int64_t seat, std::size_t index, std::size_t count, bool pointCard);

// The moves of a score card into the spread, from `from` (where it lies on the pile): lifted
// off the pile, slid to its place turning face up half-way, and, for a point card, moved out
// of the spread towards the centre. `x` scales every duration.
platform::RigList spreadCardRigs(glm::vec3 from, std::int64_t seat, std::size_t index, std::size_t count,
                                 bool pointCard, double x);
// How long those moves take; when the card shows its face within them.
double spreadSeconds(bool pointCard, double x);
double spreadTurnStart(double x);
double spreadTurnSeconds(double x);
// The cards of a pile set off this far apart, the top one first.
double spreadStagger(double x);

} // namespace hearts::timelines
