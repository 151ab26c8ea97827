/*
 * Clones four models under one parent and keeps exactly one enabled, with state_ and shown_
 * changing together in show.
 */
#include "platform/widgets3d/QFButtonLooks.hpp"

#include "platform/widgets3d/WidgetParts.hpp"

namespace platform {

QFButtonLooks::QFButtonLooks(const std::array<const QFModel*, 4>& models, host::Entity& parent) {
    for (std::size_t i = 0; i < models_.size(); ++i) {
        models_[i] = widgetparts::cloneModel(*models[i]);
        parent.addChild(models_[i].entity);
        models_[i].entity->setEnabled(false);
    }
    // Index 0 is the normal look, matching the initial state_, so show(normal) can return early on
    // a new object.
    shown_ = models_[0].entity;
    shown_->setEnabled(true);
}

void QFButtonLooks::show(QFButtonState state) {
    if (state == state_)
        return;
    const auto& next = model(state).entity;
    if (next != shown_) {
        shown_->setEnabled(false);
        next->setEnabled(true);
    }
    state_ = state;
    shown_ = next;
}

} // namespace platform
