#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"

#include <glm/gtc/quaternion.hpp>

namespace seabattle {

SeaBattleTableWidgetSet::SeaBattleTableWidgetSet(const platform::InGameWidgets& widgets,
                                                 const std::shared_ptr<host::Entity>& gameRoot,
                                                 std::function<void()> confirm, std::function<void()> shuffle) {
    hint_ = widgets.makeHintBox(platform::QFString(), platform::QFString());
    hint_->entity()->setPosition({-0.3f, 0.0f, 0.06f});
    gameRoot->addChild(hint_->entity());
    // Standing before the docks, leaning back towards the player.
    const glm::quat lean = glm::angleAxis(glm::radians(-35.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    confirm_ = widgets.makeIconButton(platform::QFIconButtonStyle::play, {}, true, std::move(confirm));
    shuffle_ = widgets.makeIconButton(platform::QFIconButtonStyle::shuffle, {}, true, std::move(shuffle));
    confirm_->entity()->setPosition({0.31f, 0.03f, 0.31f});
    shuffle_->entity()->setPosition({0.25f, 0.03f, 0.31f});
    for (const auto& button : {confirm_, shuffle_}) {
        button->entity()->setOrientation(lean);
        button->entity()->setEnabled(false);
        gameRoot->addChild(button->entity());
    }
}

SeaBattleTableWidgetSet::~SeaBattleTableWidgetSet() {
    confirm_->remove();
    shuffle_->remove();
    hint_->cleanUp();
}

void SeaBattleTableWidgetSet::setPlacementControls(bool visible, bool canConfirm, bool canShuffle) {
    confirm_->entity()->setEnabled(visible);
    shuffle_->entity()->setEnabled(visible);
    confirm_->setEnabled(visible && canConfirm);
    shuffle_->setEnabled(visible && canShuffle);
}

void SeaBattleTableWidgetSet::setHintMessage(const platform::QFString& message) {
    hint_->setMessage(message);
}

void SeaBattleTableWidgetSet::showHint() { hint_->show(); }

void SeaBattleTableWidgetSet::hideHint() { hint_->hide(); }

void SeaBattleTableWidgetSet::tick(double deltaTime) { hint_->updateLayout(deltaTime); }

} // namespace seabattle
