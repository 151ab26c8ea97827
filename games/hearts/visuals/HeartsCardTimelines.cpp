/*
 * Builds the lists of moves that carry single cards to a trick, a score pile or a hand. Each
 * builder takes positions and timing and returns rigs without touching a card, so the caller
 * decides which animator plays them. The functions that return seconds describe the same moves for
 * callers that time sounds or later steps, and several repeat durations written inside the
 * builders. A change to a builder's timing therefore has to be made in its matching function too.
 */
#include "games/hearts/visuals/HeartsCardTimelines.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <glm/geometric.hpp>

#include <cmath>

namespace hearts::timelines {

namespace {

using platform::Easer;
using platform::EasingMode;
using platform::EasingType;

constexpr float fullTurn = 6.283185f;
constexpr glm::vec3 up{0.0f, 1.0f, 0.0f};

// The direction of a point from the table's centre, flat on the table.
glm::vec3 flatDirection(glm::vec3 point) {
    point.y = 0.0f;
    const float length = glm::length(point);
    // A point at the centre has no direction; zero is returned in place of a division by zero, and
    // trickSwing() then gets an angle of 0.
    return length > 0.0f ? point / length : glm::vec3{0.0f};
}

// Collection: lift, swing, the longest wait (a card already on the taker's side), landing.
constexpr double liftSeconds = 0.2;
constexpr double swingSeconds = 0.25;
constexpr double trickLandingSeconds = 0.3;

// A received card's arc in front of its new hand, and how long it lingers there.
constexpr double arriveSeconds = 0.3;
constexpr double lingerSeconds = 0.8;

} // namespace

TrickSwing trickSwing(glm::vec3 from, glm::vec3 takersTrick) {
    const glm::vec3 u = flatDirection(from);
    const glm::vec3 w = flatDirection(takersTrick);
    float angle = std::atan2(glm::dot(up, glm::cross(u, w)), glm::dot(u, w));
    // Every card turns the same way round, so the trick sweeps round the table together.
    if (angle < -1.1920929e-7f) {
        angle = fullTurn - std::abs(angle);
    }
    const float share = angle / fullTurn;
    return {angle, share, 0.008f * share + 0.01f};
}

platform::RigList collectedCardRigs(glm::vec3 from, glm::vec3 takersTrick, const cards::CardTransform& rest,
                                    double x, std::shared_ptr<platform::QFAudioGroup> landingSound,
                                    std::shared_ptr<host::Entity> soundAt) {
    const TrickSwing swing = trickSwing(from, takersTrick);
    // The hop goes up for one half of the landing and down for the other, by the same 0.04, so it
    // adds nothing to where the card ends.
    const double hop = trickLandingSeconds / 2;
    // The swing's pivot is the table's centre at the lifted height, relative to the card.
    const glm::vec3 pivot = -from;
    const platform::RigPtr landing = platform::inParallel({
        std::make_shared<platform::LinearTranslation>(trickLandingSeconds * x, rest.position,
                                                      Easer{EasingMode::easeInOut(EasingType::circle{})}),
        platform::inSequence({
            std::make_shared<platform::LinearRelativeTranslation>(
                hop * x, glm::vec3{0.0f, 0.04f, 0.0f}, Easer{EasingMode::easeOut(EasingType::sine{})}),
            std::make_shared<platform::LinearRelativeTranslation>(
                hop * x, glm::vec3{0.0f, -0.04f, 0.0f}, Easer{EasingMode::easeIn(EasingType::sine{})}),
        }),
        platform::inSequence({
            platform::delay(0.05 * x),
            std::make_shared<platform::LinearRotation>(0.15 * x, rest.orientation,
                                                       Easer{EasingMode::easeInOut(EasingType::linear{})}),
        }),
    });
    // With x = 1, a card that swings a quarter turn waits 0.75 * 0.25 = 0.1875 s and starts
    // landing at 0.6375 s; one that swings three quarters waits 0.0625 s and starts at 0.5125 s.
    platform::RigList rigs{
        std::make_shared<platform::LinearRelativeTranslation>(
            liftSeconds * x, glm::vec3{0.0f, swing.lift, 0.0f},
            Easer{EasingMode::easeInOut(EasingType::circle{})}),
        std::make_shared<platform::OrbitTranslation>(swingSeconds * x, swing.angle, up, pivot,
                                                     Easer{EasingMode::easeInOut(EasingType::quadratic{})}),
        platform::delay((1.0 - swing.share) * swingSeconds * x),
    };
    // Both branches end in the same landing rig; with a sound it is wrapped so that the two start
    // together.
    if (!landingSound) {
        rigs.push_back(landing);
        return rigs;
    }
    // Scored as it lands.
    rigs.push_back(std::make_shared<platform::PlayAudioWhile>(
        std::move(landingSound), 0.0, platform::Fade::noFade(), platform::Fade::noFade(), std::move(soundAt),
        std::nullopt, [landing] { return platform::RigList{landing}; }));
    return rigs;
}

double collectSeconds(double x) {
    return collectLandingStart(x) + trickLandingSeconds * x;
}

// This is the latest start, that of a card with share 0, which waits a whole swingSeconds: 0.2 +
// 0.25 + 0.25 = 0.7 s at x = 1. Cards that swing start landing earlier.
double collectLandingStart(double x) {
    return (liftSeconds + swingSeconds + swingSeconds) * x;
}

platform::RigList receivedCardRigs(glm::vec3 from, const cards::CardTransform& rest, glm::quat facing,
                                   double wait) {
    const Easer linear{EasingMode::easeInOut(EasingType::linear{})};
    const float length = cards::FrenchCardSize::dimensions.z;
    // Towards the table's centre is -z on each seat's side.
    const glm::vec3 near = rest.position + facing * glm::vec3{0.0f, 0.0f, -0.1f * length};
    const glm::vec3 far = rest.position + facing * glm::vec3{0.0f, 0.0f, -length};
    const glm::vec3 over = (from + far) * 0.5f + glm::vec3{0.0f, 0.8f * length, 0.0f};
    // After the wait come 0.3 s of arc, 0.1 s of slide, 0.8 s of lingering and 0.1 s into the
    // hand, 1.3 s in all. The turn ends at 0.25 s, before the arc does.
    return {
        platform::delay(wait),
        platform::inParallel({
            std::make_shared<platform::QuadraticTranslation>(
                arriveSeconds, from, over, far, Easer{EasingMode::easeInOut(EasingType::quadratic{})}),
            platform::inSequence({
                platform::delay(0.05),
                std::make_shared<platform::LinearRotation>(0.2, rest.orientation, linear),
            }),
        }),
        std::make_shared<platform::LinearTranslation>(0.1, near, linear),
        platform::delay(lingerSeconds),
        std::make_shared<platform::LinearTranslation>(0.1, rest.position, linear),
    };
}

double receivedLingerStart() {
    // Counted from the end of the wait; the 0.1 is the slide to `near` in receivedCardRigs() and
    // must stay equal to it.
    return arriveSeconds + 0.1;
}

double receivedLingerSeconds() {
    return lingerSeconds;
}

platform::RigList landedCardRigs(const cards::CardTransform& rest, double x) {
    const glm::vec3 hop{0.0f, 0.5f * cards::FrenchCardSize::dimensions.z, 0.0f};
    return {platform::inParallel({
        std::make_shared<platform::LinearTranslation>(landingSeconds(x), rest.position,
                                                      Easer{EasingMode::easeInOut(EasingType::linear{})}),
        platform::inSequence({
            std::make_shared<platform::LinearRelativeTranslation>(
                0.05 * x, hop, Easer{EasingMode::easeOut(EasingType::sine{})}),
            std::make_shared<platform::LinearRelativeTranslation>(
                0.05 * x, -hop, Easer{EasingMode::easeIn(EasingType::sine{})}),
        }),
        std::make_shared<platform::LinearRotation>(0.08 * x, rest.orientation,
                                                   Easer{EasingMode::easeInOut(EasingType::sine{})}),
    })};
}

double landingSeconds(double x) {
    // The glide is the longest of the three parallel moves, against 0.1 for the hop and 0.08 for
    // the turn, so its length is that of the whole landing.
    return 0.11 * x;
}

double touchDown(double x) {
    // The hop's end, 0.05 up and 0.05 down; the glide runs on for another 0.01. At x = 2 the card
    // touches down at 0.2 s of 0.22 s.
    return 0.1 * x;
}

platform::RigList settledCardRigs(const cards::CardTransform& rest, double wait) {
    const Easer linear{EasingMode::easeInOut(EasingType::linear{})};
    return {
        platform::delay(wait),
        platform::inParallel({
            std::make_shared<platform::LinearTranslation>(settleSeconds(), rest.position, linear),
            std::make_shared<platform::LinearRotation>(settleSeconds(), rest.orientation, linear),
        }),
    };
}

double settleSeconds() {
    return 0.1;
}

} // namespace hearts::timelines
