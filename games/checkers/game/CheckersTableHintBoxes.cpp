#include "games/checkers/game/CheckersTableHintBoxes.hpp"

#include "games/checkers/visuals/CheckersBoardGeometry.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/EarliestDue.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "runner/camera/SeatView.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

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
const glm::vec3 badgeForSeatZero{shownPlateHalfWidth + badgeHalfSize + 0.004f, 0.06f, boxDistance};

// The name under a badge, in the badge's own size: its line in millimetres, the widest it is
// drawn (a longer name shrinks to it), the plate's margin round the text's plane and its
// thickness. Light text alone measured 2.5:1 on the lit wood; the near-black plate behind it
// holds it above 4.5:1.
constexpr float nameRowMm = 17.0f;
constexpr float nameMaxWidth = 0.06f;
constexpr float nameBelowBadge = 0.042f;
constexpr float namePlateMargin = 0.003f;
constexpr float namePlateThickness = 0.0008f;
constexpr host::Color namePlateTint{0.02f, 0.016f, 0.012f, 1.0f};

platform::QFLabelStyle nameStyle() {
    return platform::QFLabelStyle::make(
        {platform::QFTextColors::offWhite()}, platform::QFLabelCasing::uppercased,
        platform::QFFontType::Role::sfProRounded_Semibold_NormalSize, nameRowMm, 0.0f, std::nullopt,
        std::nullopt, std::nullopt, platform::QFLabelMaterial{platform::QFLabelMaterial::unlit{}});
}

bool isSeated(const platform::PlayerSlotOccupant& occupant) {
    return !std::holds_alternative<platform::PlayerSlotOccupant::None>(occupant.value);
}

} // namespace

CheckersTableHintBoxes::BadgeName
CheckersTableHintBoxes::makeBadgeName(const platform::InGameWidgets& widgets,
                                      const platform::PlayerSlotOccupant& occupant) {
    BadgeName name;
    name.root = host::Entity::make("CheckersBadgeName");
    name.root->setPosition({0.0f, -nameBelowBadge, 0.0f});
    platform::QFLabel::Options options;
    options.maxWidth = nameMaxWidth;
    name.label =
        widgets.makeLabel(isSeated(occupant) ? occupant.displayName() : platform::QFString::verbatim(" "),
                          nameStyle(), options);
    host::UnlitMaterial material;
    material.color.tint = namePlateTint;
    name.plate = host::ModelEntity::make(
        "CheckersBadgeNamePlate",
        host::ModelComponent{host::MeshResource::generateBox({1.0f, 1.0f, namePlateThickness}), {material}});
    name.plate->setPosition({0.0f, 0.0f, -namePlateThickness});
    const host::Vec2 size = name.label->size();
    name.plate->setScale({std::max(size.x, 0.001f) + 2 * namePlateMargin,
                          std::max(size.y, 0.001f) + 2 * namePlateMargin, 1.0f});
    name.root->addChild(name.plate);
    name.root->addChild(name.label->entity());
    name.root->setEnabled(isSeated(occupant));
    return name;
}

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
        // Both boxes start hidden, by the animated hide: the widget was made showing its message.
        box->hide(false);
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
        names_[index] = makeBadgeName(widgets, occupants[index]);
        badgePlace->addChild(names_[index].root);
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
