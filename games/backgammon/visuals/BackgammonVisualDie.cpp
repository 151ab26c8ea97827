#include "games/backgammon/visuals/BackgammonVisualDie.hpp"

namespace backgammon {

BackgammonVisualDie::BackgammonVisualDie(BackgammonDiceId id, std::shared_ptr<host::Entity> root,
                                         Models models)
    : id_(id), root_(std::move(root)), models_(std::move(models)),
      relayed_(std::make_shared<BackgammonRelayedPiece>(root_)) {
    for (const auto& model : {models_.normal, models_.consumed, models_.blocked}) {
        root_->addChild(model);
    }
    applyModels();
}

void BackgammonVisualDie::setConsumed(bool consumed) {
    consumed_ = consumed;
    applyModels();
}

void BackgammonVisualDie::setBlocked(bool blocked) {
    blocked_ = blocked;
    applyModels();
}

void BackgammonVisualDie::applyModels() {
    models_.normal->setEnabled(!consumed_);
    models_.consumed->setEnabled(consumed_);
    models_.blocked->setEnabled(!consumed_ && blocked_);
}

} // namespace backgammon
