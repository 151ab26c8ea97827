#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include "games/cards/FrenchCardSize.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include <glm/geometric.hpp>

#include <vector>

namespace hearts {

namespace place = placeholders;

// The framing is in the viewer's space: the runner turns the whole table so that this device's
// seat is the one in front (seat 0's side), so the camera always looks from the front. Framing
// from the viewing seat's side as well would turn the view a second time.
void HeartsTablePresentation::frameTable() {
    if (!services_.pointOfInterest) {
        return;
    }
    // The player's hand and the three other passes, each pushed out by the card's own extent
    // across the view: a card's width sideways, half its length far away.
    const float width = cards::FrenchCardSize::dimensions.x;
    const float halfLength = cards::FrenchCardSize::dimensions.z / 2;
    std::vector<host::Vec3> points = {
        place::seatPoint(0, {0.0f, 0.0f, place::handDistance}),
        place::seatPoint(1, {0.0f, 0.0f, place::tradeDistance}) + glm::vec3{-width, 0.0f, 0.0f},
        place::seatPoint(2, {0.0f, 0.0f, place::tradeDistance}) + glm::vec3{0.0f, 0.0f, -halfLength},
        place::seatPoint(3, {0.0f, 0.0f, place::tradeDistance}) + glm::vec3{width, 0.0f, 0.0f}};
    services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
        std::move(points), runner::PointOfInterest::Priority::game,
        glm::normalize(glm::vec3{0.0f, 1.0f, 0.1f}), 0.6f, runner::PointOfInterest::Perspective::normal,
        runner::PointOfInterest::Focus::point({0.0f, 0.0f, 0.09f})));
}

void HeartsTablePresentation::frameAllPiles() {
    if (!services_.pointOfInterest) {
        return;
    }
    // Every pile, as the turned table shows it to this device.
    const glm::quat toViewer = glm::inverse(place::seatRotation(viewingSeat_));
    std::vector<host::Vec3> piles;
    for (const HeartsPile& pile : HeartsPile::allPiles()) {
        piles.push_back(toViewer * place::restingTransform(pile, {}).position);
    }
    // From above the corner on the viewer's right.
    services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
        std::move(piles), runner::PointOfInterest::Priority::game,
        glm::normalize(glm::vec3{1.0f, 1.0f, 1.0f}), 0.0f, runner::PointOfInterest::Perspective::normal,
        runner::PointOfInterest::Focus::average()));
}

} // namespace hearts
