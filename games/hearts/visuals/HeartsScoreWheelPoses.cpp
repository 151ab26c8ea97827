#include "games/hearts/visuals/HeartsScoreWheelPoses.hpp"

#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include "platform/foundation/QFLocale.hpp"

namespace hearts {

namespace {

namespace place = placeholders;

// Beside the pass pile, along the viewer's reading direction.
constexpr float besidePassPile = 0.1511f;
// The place in the viewer's space between the far seat's pass and the right-hand seat's, the one
// free of cards and of the player's hints that a narrow window still shows, and the wheel's size
// there. (Right of the player's hand, where it stood before, a window framed to the table's
// passes cuts it off; beside the pass pile the player's hints, grown to read, lie under it.)
constexpr glm::vec3 narrowPlace{0.155f, 0.0f, -0.155f};
constexpr float narrowGrowth = 0.9f;
// A window less than this many times as wide as tall shows the wheel in that free place, where
// no hint of the player's, grown to read in a window of its shape, lies under it.
constexpr float narrowBelowAspect = 1.365f;

} // namespace

platform::NarrowWindowPose scoreWheelPoses(std::int64_t viewingSeat) {
    const glm::quat towardsCentre = place::seatRotation(viewingSeat);
    const glm::vec3 passPile = place::seatPoint(viewingSeat, {0.0f, 0.0f, place::tradeDistance});
    platform::NarrowWindowPose poses;
    poses.wide.rotation = towardsCentre;
    poses.wide.translation =
        passPile +
        towardsCentre * glm::vec3{besidePassPile * platform::QFLocale::directionSign(), 0.0f, 0.0f};
    poses.narrow.rotation = towardsCentre;
    poses.narrow.translation = place::seatPoint(viewingSeat, narrowPlace);
    poses.narrow.scale = glm::vec3(narrowGrowth);
    poses.narrowBelowAspect = narrowBelowAspect;
    return poses;
}

void placeScoreWheel(platform::AnyScoreCard& wheel, std::int64_t viewingSeat) {
    const platform::NarrowWindowPose poses = scoreWheelPoses(viewingSeat);
    wheel.entity()->setTransform(poses.wide);
    wheel.entity()->set(poses);
    wheel.setSlotOffset(viewingSeat);
}

} // namespace hearts
