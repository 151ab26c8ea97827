#include "games/hearts/visuals/HeartsScoreSpread.hpp"

#include "games/cards/FrenchCardSize.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <algorithm>

namespace hearts::timelines {

namespace {

using platform::Easer;
using platform::EasingMode;
using platform::EasingType;

constexpr float cardWidth = cards::FrenchCardSize::dimensions.x;
constexpr float cardLength = cards::FrenchCardSize::dimensions.z;
// The spread is at most as wide as a full hand, so that the seats' spreads keep clear of each
// other in the table's corners; a small pile spreads like a hand.
constexpr float widestSpread = 12.0f * 0.4f * cardWidth;
constexpr float handStep = 0.4f * cardWidth;
// Each card lies a little above the one before it.
constexpr float layerHeight = 0.0002f;
// How far a point card stands out towards the centre, and above its neighbours.
constexpr glm::vec3 pointOut{0.0f, 0.002f, -0.4f * cardLength};
// How high a card is lifted off its pile before it slides, and how high it hops as it turns,
// clear of the table with its long edge.
constexpr float pileClearance = 0.01f;
constexpr float turnHop = 0.5f * cardWidth;

Easer sine() {
    return Easer{EasingMode::easeInOut(EasingType::sine{})};
}

cards::CardTransform spreadPlace(std::int64_t seat, std::size_t index, std::size_t count) {
    const float n = static_cast<float>(std::max<std::size_t>(count, 1));
    const float step = n > 1.0f ? std::min(handStep, widestSpread / (n - 1.0f)) : 0.0f;
    const float i = static_cast<float>(index);
    const glm::vec3 local{(i - (n - 1.0f) / 2.0f) * step, 0.0009f + i * layerHeight,
                          placeholders::handDistance};
    const glm::quat turn = placeholders::seatRotation(seat);
    return {turn * local, turn * cards::lyingOrientation(cards::Face::up, 0.0f)};
}

} // namespace

cards::CardTransform spreadTransform(std::int64_t seat, std::size_t index, std::size_t count,
                                     bool pointCard) {
    cards::CardTransform place = spreadPlace(seat, index, count);
    if (pointCard) {
        place.position += placeholders::seatRotation(seat) * pointOut;
    }
    return place;
}

platform::RigList spreadCardRigs(glm::vec3 from, std::int64_t seat, std::size_t index, std::size_t count,
                                 bool pointCard, double x) {
    const cards::CardTransform place = spreadPlace(seat, index, count);
    const glm::vec3 hop{0.0f, turnHop, 0.0f};
    platform::RigList rigs{
        std::make_shared<platform::LinearTranslation>(0.1 * x, from + glm::vec3{0.0f, pileClearance, 0.0f},
                                                      sine()),
        platform::inParallel({
            std::make_shared<platform::LinearTranslation>(0.2 * x, place.position, sine()),
            platform::inSequence({
                platform::delay(spreadTurnStart(x) - 0.1 * x),
                platform::inParallel({
                    std::make_shared<platform::LinearRotation>(spreadTurnSeconds(x), place.orientation,
                                                               sine()),
                    platform::inSequence({
                        platform::delay(0.025 * x),
                        std::make_shared<platform::LinearRelativeTranslation>(0.025 * x, hop, sine()),
                        std::make_shared<platform::LinearRelativeTranslation>(0.025 * x, -hop, sine()),
                        platform::delay(0.025 * x),
                    }),
                }),
            }),
        }),
    };
    if (pointCard) {
        rigs.push_back(platform::delay(0.2 * x));
        rigs.push_back(std::make_shared<platform::LinearRelativeTranslation>(
            0.15 * x, placeholders::seatRotation(seat) * pointOut,
            Easer{EasingMode::easeOut(EasingType::cubic{})}));
    }
    return rigs;
}

double spreadSeconds(bool pointCard, double x) {
    return (0.3 + (pointCard ? 0.35 : 0.0)) * x;
}

double spreadTurnStart(double x) {
    return 0.2 * x;
}

double spreadTurnSeconds(double x) {
    return 0.1 * x;
}

double spreadStagger(double x) {
    return 0.005 * x;
}

} // namespace hearts::timelines
