#pragma once

#include "host/scene/Entity.hpp"
#include "platform/animation/AnimationRig.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace backgammon {

// How a piece of a shown move flies: the timings of one flight and of what frames it.
struct BackgammonMoveTiming {
    // One flight along its arc; it turns to how it lies at its place sooner, and is heard
    // landing a little before it does.
    static constexpr double arcSeconds = 0.3;
    static constexpr double turnSeconds = 0.2;
    static constexpr double soundAfter = 0.2;
    // A hit piece sets off for the bar this long after the piece that hits it.
    static constexpr double hitFollows = 0.1;
    // The arc rises half the way it goes across the board, never more than this (metres).
    static constexpr float highestLift = 0.04f;
    // Before the flights every place's glow fades out; after them every piece slides onto its
    // exact place.
    static constexpr double glowFadeSeconds = 0.1;
    static constexpr double settleSeconds = 0.2;
};

// A piece's flight to `end`, arriving turned to `orientation`, as one step on its entity. The
// arc is shaped from `arcStart` (how high it rises and where its top lies), but the piece sets
// off from wherever it stands when the flight begins. `sound` (none: silent) plays on the piece
// just before it lands.
platform::MetaRigPtr moveArc(const std::shared_ptr<host::Entity>& piece, glm::vec3 arcStart, glm::vec3 end,
                             glm::quat orientation, const std::shared_ptr<platform::QFAudioGroup>& sound);

} // namespace backgammon
