#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"

#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include "host/scene/MeshResource.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/widgets3d/QFHintBox.hpp"
#include "host/scene/ModelEntity.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace seabattle {

SeaBattleTableWidgetSet::SeaBattleTableWidgetSet(const platform::InGameWidgets& widgets,
                                                 const std::shared_ptr<host::Entity>& gameRoot,
                                                 std::function<void()> confirm,
                                                 std::function<void()> shuffle) {
    hint_ = widgets.makeHintBox(loc::QFString::Turn::YourTurn(), platform::QFString());
    // Only the call to fire stands under "your turn"; the other hints are messages alone. The
    // header is grown to read over the box beside the pool.
    hint_->hideHeader();
    hint_->setHeaderGrowth(platform::QFHintBox::readableHeaderGrowth);
    // A long message (the German placement line) wraps into a taller plate, which the table's
    // legibility pass keeps inside a narrow window, rather than shrinking to one line.
    hint_->setWrapsLongMessages(true);
    hint_->entity()->setName("SeaBattleMessageBox");
    // The box lies in its holder over the player's pool, towards the far side.
    hintStand_ = host::Entity::make("SeaBattle Hint Holder");
    hintStand_->setPosition(geometry::messageBoxPosition());
    hintStand_->setScale(glm::vec3(geometry::messageBoxScale));
    hintStand_->addChild(hint_->entity());
    gameRoot->addChild(hintStand_);
    // Standing before the docks, leaning back towards the player.
    const glm::quat lean = glm::angleAxis(glm::radians(-35.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    confirm_ = widgets.makeIconButton(platform::QFIconButtonStyle::play, {}, true, std::move(confirm));
    shuffle_ = widgets.makeIconButton(platform::QFIconButtonStyle::shuffle, {}, true, std::move(shuffle));
    confirm_->entity()->setName("Confirm Placement button");
    shuffle_->entity()->setName("Randomize Placement Button");
    confirm_->entity()->setPosition(geometry::confirmButtonPosition());
    shuffle_->entity()->setPosition(geometry::shuffleButtonPosition());
    for (const auto& button : {confirm_, shuffle_}) {
        button->entity()->setOrientation(lean);
        button->entity()->setEnabled(false);
        gameRoot->addChild(button->entity());
    }
    // Both beside the radar's left edge, where the fight's camera has them in every window: the
    // player's low by its foot, the other seat's higher up.
    nearTag_ = makeNameTag(widgets, gameRoot, {-0.28f, 0.05f, -0.08f});
    farTag_ = makeNameTag(widgets, gameRoot, {-0.25f, 0.22f, -0.12f});
}

namespace {

// The name's line in millimetres, the widest a name is drawn (a longer one shrinks to it, clear
// of the pools' frames), the dark plate's margin round its plane and its thickness.
constexpr float nameRowMm = 40.0f;
constexpr float nameMaxWidth = 0.15f;
constexpr float namePlateMargin = 0.004f;
constexpr float namePlateThickness = 0.0008f;

platform::QFLabelStyle nameStyle() {
    return platform::QFLabelStyle::make(
        {SeaBattleTableWidgetSet::nameColour()}, platform::QFLabelCasing::notAltered,
        platform::QFFontType::Role::sfProRounded_Semibold_NormalSize, nameRowMm, 0.0f, std::nullopt,
        std::nullopt, std::nullopt, platform::QFLabelMaterial{platform::QFLabelMaterial::unlit{}});
}

} // namespace

void SeaBattleTableWidgetSet::fitPlate(const NameTag& tag) {
    const host::Vec2 size = tag.name->size();
    tag.namePlate->setScale({std::max(size.x, 0.001f) + 2 * namePlateMargin,
                             std::max(size.y, 0.001f) + 2 * namePlateMargin, 1.0f});
}

SeaBattleTableWidgetSet::NameTag
SeaBattleTableWidgetSet::makeNameTag(const platform::InGameWidgets& widgets,
                                     const std::shared_ptr<host::Entity>& gameRoot,
                                     const glm::vec3& position) const {
    NameTag tag;
    tag.root = host::Entity::make("SeaBattle Name Tag");
    tag.root->setPosition(position);
    // Both tags face the player's seat as the fight's camera sees the table, from above the
    // player's shoulder: never edge on or from behind.
    tag.root->setOrientation(glm::angleAxis(glm::radians(nameTagLeanDegrees), glm::vec3(1.0f, 0.0f, 0.0f)));
    tag.plate = widgets.makeNameTagIcon(platform::PlayerSlotOccupant::none());
    platform::QFLabel::Options options;
    options.maxWidth = nameMaxWidth;
    tag.name = widgets.makeLabel(platform::QFString::verbatim(" "), nameStyle(), options);
    tag.name->horizontalAlignment = platform::UiHorizontalAlignment::center;
    tag.plate->entity()->setScale(glm::vec3(0.6f));
    tag.plate->entity()->setPosition({0.0f, 0.04f, 0.0f});
    // Light text on a dark plate, whatever lies behind the tag.
    host::UnlitMaterial material;
    material.color.tint = namePlateTint;
    tag.namePlate = host::ModelEntity::make(
        "SeaBattle Name Plate",
        host::ModelComponent{host::MeshResource::generateBox({1.0f, 1.0f, namePlateThickness}), {material}});
    tag.namePlate->setPosition({0.0f, 0.0f, -namePlateThickness});
    tag.root->addChild(tag.plate->entity());
    tag.root->addChild(tag.namePlate);
    tag.root->addChild(tag.name->entity());
    fitPlate(tag);
    tag.root->setEnabled(false);
    gameRoot->addChild(tag.root);
    return tag;
}

void SeaBattleTableWidgetSet::setOccupants(const platform::PlayerSlotOccupant& near,
                                           const platform::PlayerSlotOccupant& far) {
    for (auto [tag, occupant] : {std::pair{&nearTag_, &near}, std::pair{&farTag_, &far}}) {
        tag->plate->update(*occupant);
        tag->name->setText(occupant->displayName());
        fitPlate(*tag);
        tag->root->setEnabled(true);
    }
}

SeaBattleTableWidgetSet::~SeaBattleTableWidgetSet() {
    for (const auto* tag : {&nearTag_, &farTag_})
        tag->root->removeFromParent();
    confirm_->remove();
    shuffle_->remove();
    hint_->cleanUp();
    hintStand_->removeFromParent();
}

void SeaBattleTableWidgetSet::setPlacementControls(bool visible, bool canConfirm, bool canShuffle) {
    buttonsShown_ = visible;
    if (visible) {
        confirm_->entity()->setEnabled(true);
        shuffle_->entity()->setEnabled(true);
    }
    confirm_->setEnabled(visible && canConfirm);
    shuffle_->setEnabled(visible && canShuffle);
}

void SeaBattleTableWidgetSet::setHintMessage(const platform::QFString& message, bool withHeader) {
    // In a narrow window the box grows until its message reads at the table's least; a long
    // message wraps to stay inside the window.
    (void)withHeader;
    hint_->entity()->set(platform::HintBoxLeastHeaderPoints{hintLeastPoints});
    hint_->setMessage(message);
    if (withHeader)
        hint_->showHeader();
    else
        hint_->hideHeader();
}

void SeaBattleTableWidgetSet::placeHintHolder() {
    // Grown and wrapped in a narrow window, the box keeps its far edge where a one-line box of the
    // usual size has it: it grows towards the player, clear of the radar standing beyond the pool.
    // With its header shown (the call to fire), the header's far edge also stays this much short of
    // the radar's foot, where a grown header would run under the radar's lower frame.
    const auto* box = dynamic_cast<const platform::QFHintBox*>(hint_.get());
    if (!box || box->messageLabel()->styledStrings().empty())
        return;
    const float row = box->messageLabel()->styledStrings().front().style.rowHeightInMm / 1000.0f;
    const float shown = box->messageLabel()->size().y * box->entity()->scale().z;
    const float usual = row * platform::QFHintBox::fullScale;
    const float wrapped = std::max(0.0f, shown - usual) / 2.0f * geometry::messageBoxScale;
    const glm::vec3 base = geometry::messageBoxPosition();
    float clearOfRadar = 0.0f;
    if (box->headerBox()->isEnabled() && hintStand_->parent()) {
        // The far edge as if the holder stood at its usual place.
        const float far = box->entity()->visualBounds(true, hintStand_->parent(), true).min.z -
                          hintStand_->position().z + base.z;
        clearOfRadar = std::max(0.0f, geometry::radarFootZ + hintClearOfRadar - far);
    }
    hintStand_->setPosition(base + glm::vec3(0.0f, 0.0f, std::max(wrapped, clearOfRadar)));
}

void SeaBattleTableWidgetSet::showHint() {
    hint_->show();
}

void SeaBattleTableWidgetSet::hideHint() {
    hint_->hide();
}

void SeaBattleTableWidgetSet::tick(double deltaTime) {
    hint_->updateLayout(deltaTime);
    placeHintHolder();
    const double step = std::clamp(deltaTime, 0.0, 1.0) / buttonGrowSeconds;
    buttonsGrown_ = std::clamp(buttonsGrown_ + (buttonsShown_ ? step : -step), 0.0, 1.0);
    const double k = buttonsGrown_ * buttonsGrown_ * (3.0 - 2.0 * buttonsGrown_);
    // 0.001 rather than 0 keeps the transforms invertible.
    const glm::vec3 scale(std::max(0.001f, static_cast<float>(k)));
    for (const auto& button : {confirm_, shuffle_}) {
        button->entity()->setScale(scale);
        if (!buttonsShown_ && buttonsGrown_ <= 0.0)
            button->entity()->setEnabled(false);
    }
}

host::FrameDue SeaBattleTableWidgetSet::secondsUntilDue() const {
    const bool buttonsMove =
        buttonsShown_ ? buttonsGrown_ < 1.0 : buttonsGrown_ > 0.0 || confirm_->entity()->isEnabled();
    return host::earliestDue(host::dueWhile(buttonsMove), hint_->secondsUntilDue());
}

} // namespace seabattle
