#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"
#include "games/seabattle/rules/SeaBattlePose.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"
#include "games/seabattle/session/SeaBattleBotVisuals.hpp"

#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/GameTable.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace seabattle {

class SeaBattleGameDataLocal;

// Where a missile came down.
enum class SeaBattleShotOutcome { miss, hit, sunk };

// Told by the table when the local player moves a ship, presses a placement button or picks
// a cell to fire at. The instance answers and decides; the table only shows.
class SeaBattleTableListener {
public:
    virtual ~SeaBattleTableListener() = default;
    // Whether the local player's ships may be picked up now.
    virtual bool mayMoveShips() const = 0;
    // Whether the ship fits there on the local player's board (its own cells never block it).
    virtual bool fitsOwnBoard(SeaBattleShipType type, const SeaBattlePose& pose) const = 0;
    // A ship let go over the board in the pose, or off the board (nothing): back to its dock.
    virtual void shipDropped(SeaBattleShipType type, std::optional<SeaBattlePose> pose) = 0;
    // A click on a ship on the board turns it.
    virtual void shipTurned(SeaBattleShipType type) = 0;
    virtual void randomPlacementPressed() = 0;
    virtual void confirmPlacementPressed() = 0;
    // Whether the cell of the attacked grid may be fired at now, and the press on it.
    virtual bool mayAttack(const GridPosition& cell) const = 0;
    virtual void attackPressed(const GridPosition& cell) = 0;
};

// What the game instance shows on the 3D table. The instance decides and the table shows: it
// keeps no rules and no turn of its own. Animations that the instance waits for (the missile)
// are queued on the instance's animator. The table presentation implements it; headless
// matches use a silent one. Its tick moves ship movers, bobbing and the hint box's layout.
class SeaBattleTable : public platform::GameTable {
public:
    virtual void setListener(std::weak_ptr<SeaBattleTableListener> listener) = 0;
    // The seat whose fleet lies before the player (the local player's) and the seat whose grid
    // the player fires at.
    virtual void setSeats(std::int64_t nearSeat, std::int64_t farSeat) = 0;

    // Records the seats' scene objects and local boards (their ships and markers) in the match's
    // local data, as the table shows them now; called after every `setSeats`.
    virtual void recordSeats(SeaBattleGameDataLocal& local) { (void)local; }

    // Whether this device only watches (it holds no seat): then the far fleet shows as well.
    virtual void setSpectating(bool spectating) { (void)spectating; }
    // Points the camera at what the state is about (see the table presentation); called as each
    // state begins, also when a match resumes in it.
    virtual void frameCamera(SeaBattleGameState state) { (void)state; }

    // The opening: the pools and grids grow in over `seconds` from `elapsed`.
    virtual void showIntro(double elapsed, double seconds) = 0;
    // Everything of the match at rest at once: the near fleet on its poses or in its docks,
    // sunk ships of the far fleet, and the markers of every attack on both boards.
    virtual void showMatch(const SeaBattleGameSerialized& match) = 0;
    // A ship of the seat moves to the pose, or to its dock; `refused` adds the game's feedback
    // (a drop that cannot stand).
    virtual void moveShip(std::int64_t seat, SeaBattleShipType type, std::optional<SeaBattlePose> pose,
                          bool refused) = 0;

    // The fight is about to begin: the fleets, whole as they were placed, settle from their
    // placing height into the water over `seconds` and rock there from then on.
    virtual void lowerFleets(double seconds) { (void)seconds; }
    // The fight begins: the fleets show their fighting look (each ship in its parts, in its
    // ripples).
    virtual void showFleetsFighting() {}
    // The turn of the fight: the attacker's silo opens and every other one closes; nothing
    // closes them all.
    virtual void setAttackingSeat(std::optional<std::int64_t> seat) { (void)seat; }

    virtual void setPlacementControls(bool visible, bool canConfirm, bool canShuffle) = 0;
    // Whether the near fleet follows another device's drags: while its seat, held on another
    // device, places its ships and this device only watches.
    virtual void setFollowsRemoteDrags(bool follows) { (void)follows; }
    // The attacked grid takes presses (each cell as the listener allows).
    virtual void setAttackEnabled(bool enabled) = 0;
    // The cell's key on the attacked grid shows that it was pressed, as a press by hand leaves it.
    virtual void showAttackPressed(const GridPosition& cell) { (void)cell; }
    // A missile from the attacker's silo to the cell of the target's board, and its impact;
    // queued on the animator, so the instance can queue the landing after it.
    virtual void launchMissile(std::int64_t attacker, std::int64_t target, const GridPosition& cell,
                               SeaBattleShotOutcome outcome, const SeaBattleGameSerialized& match,
                               platform::MetaAnimator& animator) = 0;

    virtual void setOccupants(const platform::PlayerSlotOccupant& near,
                              const platform::PlayerSlotOccupant& far) = 0;
    // The hint's message; `withHeader` puts "your turn" over it.
    virtual void setHintMessage(const platform::QFString& message, bool withHeader) = 0;
    virtual void showHint() = 0;
    virtual void hideHint() = 0;

    // Removes the game's camera framing and its listeners.
    void tearDown() override = 0;
    // How a seat's avatar shows on this table; null (the default): it is not seen.
    virtual std::shared_ptr<AnySeaBattleBotPresentation> botPresentation(std::int64_t /*seat*/) {
        return nullptr;
    }
};

} // namespace seabattle
