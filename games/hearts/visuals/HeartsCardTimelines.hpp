#pragma once

#include "games/cards/visuals/CardEntity.hpp"

#include "platform/animation/AnimationRig.hpp"
#include "platform/entities/QFAudioGroup.hpp"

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
// rest in the taker's score pile: lifted, swung round the centre, waiting by the share of a turn
// it did not swing (the farther it swung, the sooner it lands), then dropped onto the pile with
// a small hop. `x` scales every duration. The moves take at most collectSeconds(x).
// `landingSound` (at `soundAt`) plays while the card lands, from the end of its wait.
platform::RigList collectedCardRigs(glm::vec3 from, glm::vec3 takersTrick, const cards::CardTransform& rest,
                                    double x, std::shared_ptr<platform::QFAudioGroup> landingSound = nullptr,
                                    std::shared_ptr<host::Entity> soundAt = nullptr);
double collectSeconds(double x);
// When the landing starts, after the lift, swing and wait.
double collectLandingStart(double x);

// The moves of one card received in the pass: after `wait`, an arc from `from` to a card length
// in front of its rest, a slide to just in front of it, where it lingers so the player sees
// what came, then into the hand. `facing`: the turn of the receiving seat's side.
platform::RigList receivedCardRigs(glm::vec3 from, const cards::CardTransform& rest, glm::quat facing,
                                   double wait);
// When a received card comes to linger, and how long it stays, after its wait.
double receivedLingerStart();
double receivedLingerSeconds();

// The moves of a card laid on a trick or a pass pile, from where it is to its rest there: a
// glide with a hop over the cards in the way, turning to its rest. `x` scales every duration.
platform::RigList landedCardRigs(const cards::CardTransform& rest, double x);
double landingSeconds(double x);
// When the sound of the card touching down plays within those moves.
double touchDown(double x);

// The moves of a card of a hand closing up behind a card laid down: after `wait`, a short
// glide to its new rest.
platform::RigList settledCardRigs(const cards::CardTransform& rest, double wait);
double settleSeconds();

} // namespace hearts::timelines
