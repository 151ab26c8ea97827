#include "games/chess/game/ChessTableWidgetSet.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "localizations/QFStringKeys.hpp"
#include "runner/camera/SeatView.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {
// The hint box's plate is cream: its messages are dark brown like every hint box's, not the
// light grey meant for text on a dark plate.
platform::QFLabelStyle messageStyle() {
    return platform::QFLabelStyle::semiboldDarkBrown18();
}
// An alert ("Checkmate!", "White gave up") in a deep red, dark enough to read on the cream plate
// as the brown messages do; salmon on it could hardly be seen, and a lighter red came out at
// only 4.2 to 1 on screen once the table's light had lightened it.
platform::QFLabelStyle alertStyle() {
    auto style = messageStyle();
    style.colors = {host::Rgba::hex(0x701209)};
    return style;
}
} // namespace

namespace chess {

namespace {

bool isLocal(const platform::PlayerSlotOccupant& occupant) {
    return std::holds_alternative<platform::PlayerSlotOccupant::LocalPlayer>(occupant.value);
}

const glm::vec3 hintPosition{0.0f, 0.0f, geometry::hintBoxDistance};

// Each turned to the player who sees the table here, leaning towards the camera.
void turnBadge(host::Entity& place, std::size_t viewingSeat) {
    place.setOrientation(runner::turnTowardsSeat(viewingSeat, 2) *
                         glm::angleAxis(glm::radians(-60.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
}

// The name under a badge, in the badge's own size: its line in millimetres, the plate's margin
// round the text's plane and its thickness. Light capitals straight on the lit wood read at about
// 2.5:1; the near-black plate behind them holds them above 4.5:1.
constexpr float nameRowMm = 25.0f;
constexpr float namePlateMargin = 0.003f;
constexpr float namePlateThickness = 0.0008f;
constexpr host::Color namePlateTint{0.02f, 0.016f, 0.012f, 1.0f};

// Light capitals, as the lobby's badges write names, unlit so that the table's light does not
// wash them out.
platform::QFLabelStyle nameStyle() {
    return platform::QFLabelStyle::make(
        {platform::QFTextColors::offWhite()}, platform::QFLabelCasing::uppercased,
        platform::QFFontType::Role::sfProRounded_Semibold_NormalSize, nameRowMm, 0.0f, std::nullopt,
        std::nullopt, std::nullopt, platform::QFLabelMaterial{platform::QFLabelMaterial::unlit{}});
}

std::shared_ptr<host::ModelEntity> makeNamePlate() {
    host::UnlitMaterial material;
    material.color.tint = namePlateTint;
    auto plate = host::ModelEntity::make(
        "ChessBadgeNamePlate",
        host::ModelComponent{host::MeshResource::generateBox({1.0f, 1.0f, namePlateThickness}), {material}});
    plate->setPosition({0.0f, 0.0f, -namePlateThickness});
    return plate;
}

// The plate takes the size of the name's text plane with a margin round it.
void fitPlate(host::Entity& plate, const platform::QFLabel& label) {
    const host::Vec2 size = label.size();
    plate.setScale({std::max(size.x, 0.001f) + 2 * namePlateMargin,
                    std::max(size.y, 0.001f) + 2 * namePlateMargin, 1.0f});
}

} // namespace

ChessTableWidgetSet::ChessTableWidgetSet(const platform::InGameWidgets& widgets,
                                         const std::shared_ptr<host::Entity>& gameRoot) {
    hint_ = widgets.makeHintBox(loc::QFString::Turn::YourTurn(), platform::QFString::empty());
    // The box's own root grows and shrinks as it shows and hides; its place holds where it
    // stands (just beyond the near edge of the board, kept in view by the board's camera
    // framing) and how large it is drawn.
    hintPlace_ = host::Entity::make("ChessHintBox");
    runner::placeBeforeSeat(*hintPlace_, hintPosition, 0, 2);
    hintPlace_->setScale(host::Vec3(geometry::hintBoxScale));
    hintPlace_->addChild(hint_->entity());
    gameRoot->addChild(hintPlace_);
    hint_->hide(true);
    for (int seat = 0; seat < 2; ++seat) {
        const auto index = static_cast<std::size_t>(seat);
        badges_[index] = widgets.makeNameTagIcon(platform::PlayerSlotOccupant::none());
        auto place = host::Entity::make(seat == 0 ? "ChessBadge-white" : "ChessBadge-black");
        place->setPosition(geometry::badgePlace(seat == 0));
        place->setScale(host::Vec3(geometry::badgeScale));
        turnBadge(*place, 0);
        place->addChild(badges_[index]->entity());
        platform::QFLabel::Options options;
        options.maxWidth = geometry::badgeNameMaxWidth;
        auto& name = names_[index];
        name.root = host::Entity::make("ChessBadgeName");
        name.root->setPosition({0.0f, -geometry::badgeNameBelow, 0.0f});
        name.label = widgets.makeLabel(platform::QFString::verbatim(" "), nameStyle(), options);
        name.plate = makeNamePlate();
        fitPlate(*name.plate, *name.label);
        name.root->addChild(name.plate);
        name.root->addChild(name.label->entity());
        name.root->setEnabled(false);
        place->addChild(name.root);
        gameRoot->addChild(place);
        badgePlaces_[index] = std::move(place);
    }
}

std::shared_ptr<platform::QFLabel> ChessTableWidgetSet::nameLabel(int seat) const {
    if (seat < 0 || seat > 1)
        return nullptr;
    return names_[static_cast<std::size_t>(seat)].label;
}

std::shared_ptr<host::Entity> ChessTableWidgetSet::namePlate(int seat) const {
    if (seat < 0 || seat > 1)
        return nullptr;
    return names_[static_cast<std::size_t>(seat)].plate;
}

void ChessTableWidgetSet::showName(int seat, const platform::PlayerSlotOccupant& occupant) {
    auto& name = names_[static_cast<std::size_t>(seat)];
    const bool seated = !std::holds_alternative<platform::PlayerSlotOccupant::None>(occupant.value);
    name.root->setEnabled(seated);
    if (!seated)
        return;
    name.label->setText(occupant.displayName());
    fitPlate(*name.plate, *name.label);
}

std::shared_ptr<host::Entity> ChessTableWidgetSet::badgeEntity(int seat) const {
    if (seat < 0 || seat > 1)
        return nullptr;
    return badgePlaces_[static_cast<std::size_t>(seat)];
}

ChessTableWidgetSet::~ChessTableWidgetSet() {
    hint_->cleanUp();
    hintPlace_->removeFromParent();
    for (const auto& place : badgePlaces_)
        place->removeFromParent();
}

void ChessTableWidgetSet::setOccupants(const platform::PlayerSlotOccupant& white,
                                       const platform::PlayerSlotOccupant& black) {
    hasLocalSeat_ = isLocal(white) || isLocal(black);
    // The box lies on the side of the seat the table is turned to: black's when black alone
    // plays here.
    const std::size_t viewingSeat = isLocal(black) && !isLocal(white) ? 1 : 0;
    runner::placeBeforeSeat(*hintPlace_, hintPosition, viewingSeat, 2);
    badges_[0]->update(white);
    badges_[1]->update(black);
    showName(0, white);
    showName(1, black);
    for (const auto& place : badgePlaces_)
        turnBadge(*place, viewingSeat);
    if (!hasLocalSeat_)
        hint_->hide();
}

void ChessTableWidgetSet::setHintMessage(const platform::QFString& header,
                                         const platform::QFString& message) {
    hint_->setHeaderText(header, platform::QFLabelStyle::plainLightMedium16());
    hint_->showHeader();
    hint_->setStyledMessage(message, messageStyle());
}

void ChessTableWidgetSet::setHintNote(const platform::QFString& message, bool alert) {
    hint_->hideHeader();
    if (alert)
        hint_->setStyledMessage(message, alertStyle());
    else
        hint_->setStyledMessage(message, messageStyle());
}

void ChessTableWidgetSet::showHint() {
    if (hasLocalSeat_)
        hint_->show();
}

void ChessTableWidgetSet::hideHint() {
    hint_->hide();
}

void ChessTableWidgetSet::tick(double deltaTime) {
    hint_->updateLayout(deltaTime);
}

} // namespace chess
