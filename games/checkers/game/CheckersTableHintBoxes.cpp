#include "games/checkers/game/CheckersTableHintBoxes.hpp"

namespace checkers {

namespace {

constexpr float boxDistance = 0.28f; // from the board's centre, beyond its edge

} // namespace

CheckersTableHintBoxes::CheckersTableHintBoxes(const platform::InGameWidgets& widgets,
                                               const std::shared_ptr<host::Entity>& gameRoot) {
    for (int seat = 0; seat < 2; ++seat) {
        auto box = widgets.makeHintBox(platform::QFString::empty(), platform::QFString::localized("Turn.YourTurn"));
        auto entity = box->entity();
        entity->setName("CheckersHintBox-" + std::to_string(seat));
        // White sits at +z; black across the board, the box turned half a turn to face it.
        entity->setPosition({0.0f, 0.0f, seat == 0 ? boxDistance : -boxDistance});
        if (seat == 1)
            entity->setOrientation(glm::quat(7.54979e-8f, 0.0f, 1.0f, 0.0f));
        gameRoot->addChild(entity);
        box->hide(true);
        boxes_[static_cast<std::size_t>(seat)] = std::move(box);
    }
}

CheckersTableHintBoxes::~CheckersTableHintBoxes() {
    for (auto& box : boxes_) {
        box->cleanUp();
        box->entity()->removeFromParent();
    }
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

} // namespace checkers
