#pragma once

#include "games/cards/visuals/CardEntity.hpp"

#include "platform/animation/AnimationRig.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hearts::timelines {

// How a card of a collected trick swings round the table's centre to its taker: the angle
// about the vertical from the card's side to the taker's, always turning the same way (0 up
// to a full turn), the share of a full turn that is, and how high the card is lifted first.
struct TrickSwing {
    float angle = 0.0f;
    float share = 0.0f;
    float lift = 0.0f;
};
TrickSwing trickSwing(glm::vec3 from, glm::vec3 takersTrick);

// The moves of one card of a collected trick, from `from` (where it lies on its trick) to its
// rest in the taker's score pile: lifted, swung round the centre, waiting so that the four
// cards of the trick land together, then dropped onto the pile with a small hop. `x` scales
// every duration. The moves take collectSeconds(x).
platform::RigList collectedCardRigs(glm::vec3 from, glm::vec3 takersTrick, const cards::CardTransform& rest,
                                    double x);
double collectSeconds(double x);
// When the landing starts, after the lift, swing and wait.
double collectLandingStart(double x);

// The moves of one card between two rounds: gathered onto the stock at `stocked`, a rest, then
// swung out to one side and back as the deck is shuffled (`side` +1 or -1, cards alternating),
// another rest. They take betweenRoundsSeconds().
platform::RigList gatheredCardRigs(const cards::CardTransform& stocked, float side);
double betweenRoundsSeconds();
// When the shuffle starts within them.
double shuffleStart();

// The moves of one card received in the pass: after `wait`, an arc from `from` to a card length
// in front of its rest, a slide to just in front of it, where it lingers so the player sees
// what came, then into the hand. `facing`: the turn of the receiving seat's side.
platform::RigList receivedCardRigs(glm::vec3 from, const cards::CardTransform& rest, glm::quat facing,
                                   double wait);
// When a received card comes to linger, and how long it stays, after its wait.
double receivedLingerStart();
double receivedLingerSeconds();

// The moves of one dealt card: an arc from `from` to its rest, rising one card length on the way
// and settling, turning to its rest once it is under way. `x` scales every duration.
platform::RigList dealtCardRigs(glm::vec3 from, const cards::CardTransform& rest, double x);
double dealSeconds(double x);
// How far apart the dealt cards set off.
double dealStagger(double x);

} // namespace hearts::timelines
