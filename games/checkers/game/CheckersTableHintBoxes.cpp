#include "games/checkers/game/CheckersTableHintBoxes.hpp"

#include "games/checkers/visuals/CheckersBoardGeometry.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/EarliestDue.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/camera/SeatView.hpp"

#include <glm/gtc/quaternion.hpp>

namespace checkers {

namespace {

constexpr float boxDistance = geometry::hintBoxDistance; // from the board's centre, beyond its edge
// The widget is made for a table seen from close by; the board's camera stands far enough back
// to take in the captured pieces at both sides, so the box is drawn larger to stay readable.
constexpr float boxScale = 1.5f;
// A badge stands right of its seat's box (as that seat sees it), drawn larger as the box is, just
// beyond the end of the box's message plate as it shows: the plate reaches at most 9.25 cm to
// each side of a box at the widget's own size, and a shown box is drawn fullScale as large again.
constexpr float badgeScale = 1.6f;
constexpr float shownPlateHalfWidth = 0.0925f * boxScale * platform::QFHintBox::fullScale;
constexpr float badgeHalfSize = 0.015f * badgeScale;
const glm::vec3 badgeForSeatZero{shownPlateHalfWidth + badgeHalfSize + 0.004f, 0.025f, boxDistance};

} // namespace

CheckersTableHintBoxes::CheckersTableHintBoxes(const platform::InGameWidgets& widgets,
                                               const std::shared_ptr<host::Entity>& gameRoot,
                                               const std::array<platform::PlayerSlotOccupant, 2>& occupants,
                                               std::size_t viewingSeat) {
    for (int seat = 0; seat < 2; ++seat) {
        auto box = widgets.makeHintBox(platform::QFString::empty(), loc::QFString::Turn::YourTurn());
        // "YOUR TURN" over the box reads from the seat only larger than the plate's own size.
        box->setHeaderGrowth(platform::QFHintBox::readableHeaderGrowth);
        // The box's own root grows and shrinks as it shows and hides; its place holds where it
        // stands, which way it faces and how large it is drawn.
        auto place = host::Entity::make("CheckersHintBox-" + std::to_string(seat));
        // White sits at +z; black across the board, the box turned half a turn to face it.
        place->setPosition({0.0f, 0.0f, seat == 0 ? boxDistance : -boxDistance});
        if (seat == 1)
            place->setOrientation(glm::quat(7.54979e-8f, 0.0f, 1.0f, 0.0f));
        place->setScale(glm::vec3(boxScale));
        place->addChild(box->entity());
        gameRoot->addChild(place);
        box->hide(true);
        boxes_[static_cast<std::size_t>(seat)] = std::move(box);
        places_[static_cast<std::size_t>(seat)] = std::move(place);

        const auto index = static_cast<std::size_t>(seat);
        badges_[index] = widgets.makeNameTagIcon(occupants[index]);
        auto badgePlace = host::Entity::make("CheckersBadge-" + std::to_string(seat));
        badgePlace->setPosition(runner::turnTowardsSeat(index, 2) * badgeForSeatZero);
        // Leaning towards the camera.
        badgePlace->setOrientation(runner::turnTowardsSeat(viewingSeat, 2) *
                                   glm::angleAxis(glm::radians(-60.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        badgePlace->setScale(glm::vec3(badgeScale));
        badgePlace->addChild(badges_[index]->entity());
        gameRoot->addChild(badgePlace);
        badgePlaces_[index] = std::move(badgePlace);
    }
}

CheckersTableHintBoxes::~CheckersTableHintBoxes() {
    for (auto& box : boxes_)
        box->cleanUp();
    for (auto& place : places_)
        place->removeFromParent();
    for (auto& place : badgePlaces_)
        place->removeFromParent();
}

void CheckersTableHintBoxes::setHint(int seat, const CheckersHint& hint) {
    if (seat < 0 || seat > 1)
        return;
    const auto index = static_cast<std::size_t>(seat);
    auto& box = boxes_[index];
    if (!hint.isShown()) {
        if (shown_[index])
            box->hide();
        shown_[index].reset();
        return;
    }
    if (shown_[index] == hint)
        return;
    if (hint.overrideMessage) {
        box->hideHeader();
        box->setMessage(*hint.overrideMessage);
    } else {
        box->setMessage(*hint.message);
        box->setHeaderText(*hint.header, platform::QFLabelStyle::plainLightMedium12());
        box->showHeader();
    }
    box->show();
    shown_[index] = hint;
}

void CheckersTableHintBoxes::tick(double deltaTime) {
    for (auto& box : boxes_)
        box->updateLayout(deltaTime);
}

host::FrameDue CheckersTableHintBoxes::secondsUntilDue() const {
    return platform::earliestDueOfAll(host::notDue, boxes_);
}

} // namespace checkers
