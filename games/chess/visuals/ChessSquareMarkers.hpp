#pragma once

#include "games/chess/visuals/ChessSelectableTile.hpp"
#include "games/chesswright/Types.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/Scene.hpp"
#include "platform/widgets3d/QFFeedback.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace chess {

// The board's 64 selectable tiles and the feedback markers on the squares. Every square has a
// tile in the piece root at its centre, and under it the marker the in-game interface's feedback
// service made for it, with the square's board index as its id; the marker's looks are what the
// pointer hovers and presses for the tile. While a piece is held or selected, the markers of the
// squares it may go to show as available and its own square's as cancel (a drop there puts it
// back); the square it would go to now (else its own) is hovered. The markers on the squares of
// the pieces that give check show the warning.
//
// The service finds its markers through the scene, so the looks change only while the board is
// in one; what is lit, held and checking is kept here all the same.
class ChessSquareMarkers {
public:
    static constexpr int tileCount = 64;

    // The tiles and markers under `root`, all hidden. Without a service (a table drawn without
    // the in-game interface) the markers are made by one over the kit's empty stand-ins.
    ChessSquareMarkers(std::shared_ptr<platform::AnyFeedbackService> feedback, host::Entity& root);

    // The squares a piece may go to show as available.
    void light(std::vector<chesswright::BoardLocation> squares);
    // Hides every available and cancel marker and forgets the hovered one.
    void clear();
    const std::vector<chesswright::BoardLocation>& litSquares() const { return litSquares_; }
    bool isLit(chesswright::BoardLocation square) const;
    // The square of a tile, of its marker or of one of the marker's looks.
    std::optional<chesswright::BoardLocation> squareOf(const host::Entity& tileOrMarker) const;
    // The square of a tile or marker, if it is lit.
    std::optional<chesswright::BoardLocation> litSquareOf(const host::Entity& tileOrMarker) const;

    // The pointer came over (or left) a marker.
    void markerHovered(const host::Entity& marker, bool hovered);
    // The lit square the pointer is over.
    const std::optional<chesswright::BoardLocation>& hoveredSquare() const { return hoveredSquare_; }

    // The held piece's own square (its marker shows cancel) and where it would go now (the
    // hovered marker: the target when lit, else the origin); none hides both.
    void showHeld(std::optional<chesswright::BoardLocation> origin,
                  std::optional<chesswright::BoardLocation> target);
    const std::optional<chesswright::BoardLocation>& heldOrigin() const { return origin_; }
    const std::optional<chesswright::BoardLocation>& hoveredMarker() const { return focus_; }
    // The warnings on the squares of the pieces that give check (two at most: a double check).
    void showCheck(const std::vector<chesswright::BoardLocation>& checkingSquares);
    const std::vector<chesswright::BoardLocation>& checkingSquares() const { return checkingSquares_; }

    // The tiles in board index order, and each one's marker and the looks it is hit through.
    const std::vector<std::shared_ptr<ChessSelectableTile>>& tiles() const { return tiles_; }
    const std::vector<std::shared_ptr<host::Entity>>& tileMarkers() const { return markers_; }
    const std::vector<std::vector<std::shared_ptr<host::Entity>>>& tileColliders() const {
        return colliders_;
    }
    // The markers lit now, in the order of litSquares().
    std::vector<std::shared_ptr<host::Entity>> litMarkers() const;

private:
    // Hands what is lit, held and hovered to the service, in the board's scene.
    void showMoveFeedback();
    void showWarnings();

    std::shared_ptr<platform::AnyFeedbackService> feedback_;
    host::Entity* root_;
    std::vector<std::shared_ptr<ChessSelectableTile>> tiles_;
    std::vector<std::shared_ptr<host::Entity>> markers_;
    std::vector<std::vector<std::shared_ptr<host::Entity>>> colliders_;
    std::vector<chesswright::BoardLocation> litSquares_;
    std::optional<chesswright::BoardLocation> hoveredSquare_, origin_, focus_, lastFocus_;
    // What the markers of which scene show now.
    struct Shown {
        std::vector<chesswright::BoardLocation> lit;
        std::optional<chesswright::BoardLocation> origin, focus;
        const host::Scene* scene = nullptr;
        bool operator==(const Shown&) const = default;
    };
    Shown shown_;
    std::vector<chesswright::BoardLocation> warned_;
    const host::Scene* warnedIn_ = nullptr;
    std::vector<chesswright::BoardLocation> checkingSquares_;
};

} // namespace chess
