#pragma once

#include "games/reversi/rules/BoardModel.hpp"

#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/GameTable.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"

#include <memory>
#include <vector>

namespace reversi {

// Told by the table when the local player points at or presses a tile.
class ReversiTileListener {
public:
    virtual ~ReversiTileListener() = default;
    // Whether the tile of this square may be hovered and pressed now.
    virtual bool acceptsTile(int tileIndex) const = 0;
    virtual void tilePressed(int tileIndex) = 0;
};

// What the game instance shows on the 3D table. The instance decides and the table shows:
// it keeps no rules and no turn of its own. Live placements and flips are queued on the
// instance's animator, so the instance can queue the end of the move after them. The board
// presentation implements it; headless matches use a silent one.
// Its tick moves shadows and the hint box's layout.
class ReversiTable : public platform::GameTable {
public:
    // Tiles are reported to this listener, held weakly.
    virtual void setTileListener(std::weak_ptr<ReversiTileListener> listener) = 0;

    // Builds the 64 tiles, opponent tiles and discs of a match, all disabled.
    virtual void setUpTiles() = 0;
    // Removes what setUpTiles built; the board, plates, hint box and marker stay.
    virtual void resetBoard() = 0;

    // Shows every disc of the position at rest at once (the opening, a replayed record).
    virtual void showPosition(const BoardModel& board) = 0;
    // A disc of `seat` lands on `tileIndex`: queues its drop and its sound.
    virtual void dropDisk(int seat, int tileIndex, platform::MetaAnimator& animator) = 0;
    // Queues the flips of these discs to the colour of `seat`, one after the other.
    virtual void flipDisks(int seat, const std::vector<int>& tiles, platform::MetaAnimator& animator) = 0;
    // Puts every disc at rest with the face of its square at once (an interrupted move).
    virtual void snapDisksToRest(const BoardModel& board) = 0;

    // Enables the tiles of these squares: the local player's own, or the opponent's twins.
    virtual void enableTiles(const std::vector<int>& tiles, bool forLocalPlayer) = 0;
    virtual void disableAllTiles() = 0;

    // The marker rests out of sight, or floats over the last placed disc.
    virtual void restMarker() = 0;
    virtual void markLastPlaced(int tileIndex) = 0;

    virtual void setScores(int black, int white) = 0;
    virtual void setOccupants(const platform::PlayerSlotOccupant& black,
                              const platform::PlayerSlotOccupant& white) = 0;

    virtual void setHintMessage(const platform::QFString& message) = 0;
    virtual void showHint() = 0;
    virtual void hideHint() = 0;

    // Removes the game's camera framing; the instance resets the board after.
    void tearDown() override = 0;
};

} // namespace reversi
