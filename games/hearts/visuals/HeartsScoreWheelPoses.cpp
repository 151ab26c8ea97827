#include "games/hearts/visuals/HeartsScoreWheelPoses.hpp"

#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include "platform/foundation/QFLocale.hpp"

namespace hearts {

namespace {

namespace place = placeholders;

// Beside the pass pile, along the viewer's reading direction.
constexpr float besidePassPile = 0.1511f;
// The corner's place in the viewer's space, right of the player's hand and below the right-hand
// seat's, and how much larger the wheel lies there.
constexpr glm::vec3 narrowPlace{0.218f, 0.0f, 0.31f};
constexpr float narrowGrowth = 1.0f;
// A window less than this many times as wide as tall frames the table by its width: from
// there on the wheel beside the pass pile shows smaller than in a wide window.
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
