#pragma once

#include "games/seabattle/session/states/SeaBattleGameStateRunner.hpp"

#include <optional>

namespace seabattle {

// Every seat places its fleet and confirms it; the state ends when every board is locked. The
// local player's hands (drops, turns, the two buttons) only send requests: the boards change
// when the executed updates come back.
class SeaBattleGameStatePlacingShips final
    : public SeaBattleGameStateRunner,
      public std::enable_shared_from_this<SeaBattleGameStatePlacingShips> {
public:
    explicit SeaBattleGameStatePlacingShips(std::shared_ptr<SeaBattleStateServices> services)
        : SeaBattleGameStateRunner(std::move(services)) {}

    SeaBattleGameState state() const override { return SeaBattleGameState::placingShips; }
    void resetNetworkedData() override;
    void enter(SeaBattleStateEntry entry) override;
    void exit() override { lockRequested_ = false; }
    SeaBattleGameState update(double deltaTime) override;
    // Due once every fleet is placed: the fight's intro follows.
    host::FrameDue secondsUntilDue() const override;
    void playerSlotsChanged() override { refreshPlacementControls(); }
    // Places the seat's remaining ships at random, then confirms the fleet (only while its
    // board is open).
    void actAutomatically(std::int64_t seat) override;
    bool botHasAMove(std::int64_t seat) const override;

    // The placement buttons show while the local player places (in every state: elsewhere they
    // are hidden), and a device that only watches follows the near seat's drags.
    void refreshPlacementControls();
    // The lock of the local player's fleet was executed: the buttons answer again.
    void lockAnswered() { lockRequested_ = false; }

    // The local player's hands.
    bool mayMoveShips() const;
    bool fitsOwnBoard(SeaBattleShipType type, const SeaBattlePose& pose) const;
    void shipDropped(SeaBattleShipType type, std::optional<SeaBattlePose> pose);
    void shipTurned(SeaBattleShipType type);
    void randomPlacementPressed();
    void confirmPlacementPressed();

protected:
    std::optional<SeaBattleHint> hint() const override;

private:
    bool isPlacingLocally() const;
    // Places the seat's missing ships at random, one every `placementStepSeconds`, around
    // the ships it holds already; each step reads the board as it stands then. With `lock`,
    // the fleet is confirmed a step after the last ship.
    void placeRemainingShips(std::int64_t seat, bool lock);
    void placeNextShip(std::int64_t seat, bool lock);
    bool mayPlaceFor(std::int64_t seat) const;

    // The local player asked to confirm the fleet: the ships stay put until it is answered.
    bool lockRequested_ = false;
};

} // namespace seabattle
