/*
 * Owns the hint box and the two name plates and forwards the board's calls to them. Seat 0 is
 * black and seat 1 is white, and that order is also the index into the name tag array.
 */
#include "games/reversi/game/ReversiTableWidgetSet.hpp"

namespace reversi {

ReversiTableWidgetSet::ReversiTableWidgetSet(const platform::InGameWidgets& widgets,
                                             const platform::PlayerSlotOccupant& black,
                                             const platform::PlayerSlotOccupant& white) {
    // The box starts with empty texts; its message arrives later through setHintMessage.
    hint_ = widgets.makeHintBox(platform::QFString(), platform::QFString());
    hint_->hideHeader();
    nameTags_ = {widgets.makeNameTagIcon(black), widgets.makeNameTagIcon(white)};
}

// The plates are hung under entities of the board, so they are detached here rather than left in
// the scene after this set is gone.
ReversiTableWidgetSet::~ReversiTableWidgetSet() {
    hint_->cleanUp();
    for (const auto& tag : nameTags_)
        tag->entity()->removeFromParent();
}

std::shared_ptr<host::Entity> ReversiTableWidgetSet::nameTagEntity(int seat) const {
    // The range check comes before the cast, since a seat of -1 would otherwise turn into a huge
    // index.
    if (seat < 0 || seat > 1)
        return nullptr;
    return nameTags_[static_cast<std::size_t>(seat)]->entity();
}

void ReversiTableWidgetSet::setOccupants(const platform::PlayerSlotOccupant& black,
                                         const platform::PlayerSlotOccupant& white) {
    nameTags_[0]->update(black);
    nameTags_[1]->update(white);
}

void ReversiTableWidgetSet::setHintMessage(const platform::QFString& message) {
    hint_->setMessage(message);
}

void ReversiTableWidgetSet::showHint() {
    hint_->show();
}

void ReversiTableWidgetSet::hideHint() {
    hint_->hide();
}

void ReversiTableWidgetSet::tick(double deltaTime) {
    hint_->updateLayout(deltaTime);
}

} // namespace reversi
