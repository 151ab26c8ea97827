/*
 * Keeps one ChessRelayedPiece per tag and passes the table's requests to the pick-up synchroniser.
 * A followed colour takes effect only at the next refresh, which opens or shuts each piece to
 * incoming drags.
 */
#include "games/chess/visuals/ChessRemoteDrags.hpp"

namespace chess {

void ChessRemoteDrags::listen(std::function<void(const Ids&)> taken,
                              std::function<void(const Ids&, bool cancelled)> released) {
    if (!synchronizer_)
        return;
    listener_ = std::make_shared<ChessRelayListener>(std::move(taken), std::move(released));
    synchronizer_->setListener(listener_);
}

void ChessRemoteDrags::relay(int tag, const std::shared_ptr<host::Entity>& entity) {
    if (!synchronizer_)
        return;
    auto relayed = std::make_shared<ChessRelayedPiece>(entity);
    relayed_[tag] = relayed;
    synchronizer_->enableSynchronization(tag, relayed);
}

void ChessRemoteDrags::replaceEntity(int tag, const std::shared_ptr<host::Entity>& entity) {
    if (auto relayed = relayed_.find(tag); relayed != relayed_.end())
        relayed->second->setEntity(entity);
}

// An empty answer from colorInPlay never equals a colour, so a captured piece stops relaying. With
// no followed colour every piece is shut without asking.
void ChessRemoteDrags::refresh(const std::function<std::optional<ChessPieceColor>(int tag)>& colorInPlay) {
    for (const auto& [tag, relayed] : relayed_)
        relayed->setRelays(followedColor_ && colorInPlay(tag) == *followedColor_);
}

bool ChessRemoteDrags::follows(int tag) const {
    auto it = relayed_.find(tag);
    return it != relayed_.end() && it->second->relays();
}

void ChessRemoteDrags::takeOwnership(int tag) {
    if (!synchronizer_)
        return;
    synchronizer_->requestStartOwnership({tag});
    ownedTag_ = tag;
}

// Harmless when nothing is owned, as the tag is forgotten after the first release.
void ChessRemoteDrags::releaseOwnership() {
    if (!ownedTag_ || !synchronizer_)
        return;
    synchronizer_->requestStopOwnership({*ownedTag_});
    ownedTag_.reset();
}

// Ownership is given up while the piece is still registered. The loop needs no null check, since
// relay adds pieces only when there is a synchroniser. The followed colour and the listener stay.
void ChessRemoteDrags::clear() {
    releaseOwnership();
    for (const auto& [tag, relayed] : relayed_)
        synchronizer_->disableSynchronization(tag);
    relayed_.clear();
    remotelyCarried_.clear();
}

void ChessRemoteDrags::stopListening() {
    if (synchronizer_)
        synchronizer_->removeListener();
}

} // namespace chess
