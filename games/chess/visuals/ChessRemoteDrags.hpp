#pragma once

#include "games/chess/rules/ChessVocabulary.hpp"
#include "games/chess/visuals/ChessRelayedPiece.hpp"

#include "host/scene/Entity.hpp"
#include "platform/network/PickupSynchronizer.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace chess {

// The table's side of the pick-up synchroniser. Every piece in play is known to the other
// devices by its tag; the pieces of the followed colour still in play take another device's
// drags, and this device asks to own the piece its player carries while it is carried. Without
// a synchroniser nothing is relayed and nothing is owned.
class ChessRemoteDrags {
public:
    using Ids = ChessRelayListener::Ids;

    explicit ChessRemoteDrags(std::shared_ptr<platform::PickupSynchronizer> synchronizer)
        : synchronizer_(std::move(synchronizer)) {}

    // Hears of the pieces another device's player takes up and lets go (`cancelled`: dropped by
    // leaving). The listener is held here alone: the synchroniser holds it weakly.
    void listen(std::function<void(const Ids&)> taken,
                std::function<void(const Ids&, bool cancelled)> released);
    // Registers a piece in play; a promoted pawn's new model is followed from then on.
    void relay(int tag, const std::shared_ptr<host::Entity>& entity);
    void replaceEntity(int tag, const std::shared_ptr<host::Entity>& entity);
    // Which pieces take another device's drags: those of the followed colour still in play, as
    // `colorInPlay` answers for a tag (none once captured).
    void follow(std::optional<ChessPieceColor> color) { followedColor_ = color; }
    void refresh(const std::function<std::optional<ChessPieceColor>(int tag)>& colorInPlay);
    bool follows(int tag) const;

    // The pieces another device's player carries now.
    void carriedElsewhere(int tag) { remotelyCarried_.insert(tag); }
    // Whether the piece was carried elsewhere (and no longer is).
    bool releasedElsewhere(int tag) { return remotelyCarried_.erase(tag) > 0; }
    const std::set<int>& remotelyCarried() const { return remotelyCarried_; }

    // This device's player took a piece up: the other devices follow it.
    void takeOwnership(int tag);
    // The piece this device's player carried is let go: the other devices stop following it.
    void releaseOwnership();

    // Forgets every piece (a new board).
    void clear();
    // Stops hearing of the other devices' drags (at teardown, after `clear`).
    void stopListening();

private:
    std::shared_ptr<platform::PickupSynchronizer> synchronizer_;
    std::shared_ptr<ChessRelayListener> listener_;
    std::map<int, std::shared_ptr<ChessRelayedPiece>> relayed_;
    std::optional<ChessPieceColor> followedColor_;
    std::set<int> remotelyCarried_;
    // The piece this device asked to own while its player carries it.
    std::optional<int> ownedTag_;
};

} // namespace chess
