#pragma once

#include "platform/input/DiceAssetManifest.hpp"
#include "platform/input/DiceTrackedPosition.hpp"
#include "platform/input/InputResults.hpp"

#include <memory>
#include <vector>

namespace platform {

// One frame of motion for a handful of held dice: the leader follows the input, the others
// swarm after it (drawn to the leader, pushed apart), all are kept at the pick-up mode's height
// and tipped in the direction the hand moves; a sharp change of direction rattles them.
// Positions are relative to each die's parent. Main loop only.
class GenericDiceMover {
public:
    // A step never covers more than this, so a stalled frame cannot fling the dice.
    static constexpr float maximumStep = 0.05f;

    // A leader velocity the owner received; applied only when asked for.
    host::Vec3 diceLeaderLastReceivedVelocity{0.0f};
    // Time left before the shake sound may play again.
    double diceShakeAudioCooldown = 0;
    // The leader's velocity estimated on the previous frame.
    host::Vec3 diceLeaderLastShakeVelocity{0.0f};

    // `entities[i]` and `dicePositions[i]` are the same die; `leaderIndex` must lie in both.
    void move(const EntityList& entities,
              const std::vector<std::shared_ptr<DiceTrackedPosition>>& dicePositions,
              std::int64_t leaderIndex, bool applyReceivedVelocity, const DiceAssetManifest* assets,
              DicePickUpMode pickUpMode, double deltaTime, double timeSinceStart);
};

} // namespace platform
