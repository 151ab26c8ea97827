#pragma once

#include "games/chesswright/Types.hpp"

#include "host/scene/Entity.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace chess {

// The board's 64 selectable tiles and the plates on the squares. Every square has a tile in the
// piece root at its centre, and under it its marker, whose collider is what the pointer hovers
// and presses for the tile. While a piece is held or selected, the markers of the squares it may
// go to are lit; its own square carries a grey cancel plate (a drop there puts it back) and the
// square it would go to now a bright plate over its lit marker. The squares of the pieces that
// give check carry a red warning, which clicks as it appears.
class ChessSquareMarkers {
public:
    static constexpr int tileCount = 64;

    // The tiles and plates under `root`, unlit; a missing target model leaves empty stand-ins.
    ChessSquareMarkers(const std::shared_ptr<host::Entity>& targetModel, host::Entity& root);

    // Lights the markers of the squares a piece may go to.
    void light(std::vector<chesswright::BoardLocation> squares);
    // Puts every lit marker out and forgets the hovered one.
    void clear();
    const std::vector<chesswright::BoardLocation>& litSquares() const { return litSquares_; }
    bool isLit(chesswright::BoardLocation square) const;
    // The square of a tile or of its marker.
    std::optional<chesswright::BoardLocation> squareOf(const host::Entity& tileOrMarker) const;
    // The square of a tile or marker, if it is lit.
    std::optional<chesswright::BoardLocation> litSquareOf(const host::Entity& tileOrMarker) const;

    // The pointer came over (or left) a marker.
    void markerHovered(const host::Entity& marker, bool hovered);
    // The lit square the pointer is over.
    const std::optional<chesswright::BoardLocation>& hoveredSquare() const { return hoveredSquare_; }

    // The held piece's own square and where it would go now; none hides both plates.
    void showHeld(std::optional<chesswright::BoardLocation> origin,
                  std::optional<chesswright::BoardLocation> target);
    // The warnings over the pieces that give check (two at most: a double check).
    void showCheck(const std::vector<chesswright::BoardLocation>& checkingSquares,
                   const std::shared_ptr<platform::QFAudioGroup>& clickSound);
    const std::vector<chesswright::BoardLocation>& checkingSquares() const { return checkingSquares_; }

    // The tiles in board index order, and each one's marker (the collider it is hit by).
    const std::vector<std::shared_ptr<host::Entity>>& tiles() const { return tiles_; }
    const std::vector<std::shared_ptr<host::Entity>>& tileMarkers() const { return markers_; }
    // The markers lit now, in the order of litSquares().
    std::vector<std::shared_ptr<host::Entity>> litMarkers() const;
    const std::array<std::shared_ptr<host::Entity>, 2>& checkMarkers() const { return checkMarkers_; }
    const std::shared_ptr<host::Entity>& cancelMarker() const { return cancelMarker_; }
    const std::shared_ptr<host::Entity>& hoverMarker() const { return hoverMarker_; }

private:
    std::vector<std::shared_ptr<host::Entity>> tiles_, markers_, looks_;
    std::vector<chesswright::BoardLocation> litSquares_;
    std::optional<chesswright::BoardLocation> hoveredSquare_;
    std::array<std::shared_ptr<host::Entity>, 2> checkMarkers_;
    std::vector<chesswright::BoardLocation> checkingSquares_;
    std::shared_ptr<host::Entity> cancelMarker_;
    std::shared_ptr<host::Entity> hoverMarker_;
};

} // namespace chess
