#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"
#include "games/seabattle/session/SeaBattleNetworkSender.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattleBotVisuals.hpp"
#include "games/seabattle/session/SeaBattleGameDataHolder.hpp"
#include "games/seabattle/session/SeaBattlePages.hpp"
#include "games/seabattle/session/SeaBattleTable.hpp"
#include "games/seabattle/session/states/SeaBattleGameStateFightIntro.hpp"
#include "games/seabattle/session/states/SeaBattleGameStateFighting.hpp"
#include "games/seabattle/session/states/SeaBattleGameStateGameOver.hpp"
#include "games/seabattle/session/states/SeaBattleGameStateIntro.hpp"
#include "games/seabattle/session/states/SeaBattleGameStateLoading.hpp"
#include "games/seabattle/session/states/SeaBattleGameStatePlacingShips.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/contract/InstanceDependencies.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace seabattle {

// The sea battle's game instance: one match on one device. Every device runs one, applies the
// same executed updates in the same order, and so holds the same boards. The match runs as six
// states, one runner each (loading, intro, placing ships, fight intro, fighting, game over);
// every frame the current runner answers which state runs next, and the instance switches.
// A local drag, a button or a bot only sends a request, and nothing on the boards changes until
// the arbitrator's execution comes back through the receiver. Main loop only.
class SeaBattleGameInstance final : public platform::Tickable,
                                    public SeaBattleTableListener,
                                    public std::enable_shared_from_this<SeaBattleGameInstance> {
public:
    using Game = SeaBattle;
    using Slots = platform::GamePlayerSlots<SeaBattle>;

    // The parts every instance gets, then its own.
    struct Dependencies : platform::InstanceDependencies<SeaBattle, SeaBattleNetworkSender<SeaBattle>,
                                                         SeaBattleTable, SeaBattlePages> {
        // Optional: the analytics report of a finished match.
        std::function<void(platform::Analytics::Result)> trackMatchEnd;
        // Optional: how each seat's avatar shows (none: as the table shows it), and the music.
        std::map<std::int64_t, std::shared_ptr<AnySeaBattleBotPresentation>> botPresentations = {};
        std::function<void(SeaBattleMusic)> playMusic = {};
    };

    // Builds the instance, hands it to the save service and starts the match of the creation
    // data. A snapshot that is no match of ours is refused (logged) and a new match begins.
    static std::shared_ptr<SeaBattleGameInstance>
    create(Dependencies dependencies, const SeaBattleCreateSessionMessageData& creationData);

    // A developer's switch, for the whole process: set it (from a debugger, say) and the next
    // frame of every running match writes its whole snapshot to the debug log, then clears it.
    // Nothing in the program sets it.
    static inline std::atomic<bool> dumpStateRequested{false};

    // The contract.
    void tick(double deltaTime) override;
    // Due while something plays, when the running state's or an avatar's time is up, and when
    // the table is.
    host::FrameDue secondsUntilDue() const override;
    void handleInGameUIEvent(SeaBattleInGameEvent event);
    void tearDown();
    bool isPlaying() const { return state() != SeaBattleGameState::gameOver; }
    // Makes the seat's move in the running state without a touch.
    void actAutomatically(std::int64_t seat) { current_->actAutomatically(seat); }

    // The snapshot, and a restore from one (a joiner, a resumed save, a restart). A snapshot
    // that does not fit a match (another seat count included) is logged and refused; the
    // running match goes on. A restored finished match is shown, never reported again.
    const SeaBattleGameSerialized& serializedState() const { return data_->match; }
    void applySerializedState(const SeaBattleGameSerialized& snapshot);
    void playerSlotsChanged(const Slots& slots);

    // Executed updates, checked by the receiver against the boards.
    void didReceivePlaceShip(std::int64_t seat, SeaBattleShipType type, SeaBattleOrientation orientation,
                             GridPosition position);
    void didReceiveRemoveShip(std::int64_t seat, SeaBattleShipType type);
    void didReceiveShipsLockState(std::int64_t seat, bool locked);
    void didReceiveAttackPosition(std::int64_t attacker, std::int64_t target, GridPosition position);

    // The table's listener: the local player's hands, handed to the placing and fighting runners.
    bool mayMoveShips() const override { return placingShips_->mayMoveShips(); }
    bool fitsOwnBoard(SeaBattleShipType type, const SeaBattlePose& pose) const override {
        return placingShips_->fitsOwnBoard(type, pose);
    }
    void shipDropped(SeaBattleShipType type, std::optional<SeaBattlePose> pose) override {
        placingShips_->shipDropped(type, pose);
    }
    void shipTurned(SeaBattleShipType type) override { placingShips_->shipTurned(type); }
    void randomPlacementPressed() override { placingShips_->randomPlacementPressed(); }
    void confirmPlacementPressed() override { placingShips_->confirmPlacementPressed(); }
    bool mayAttack(const GridPosition& cell) const override { return fighting_->mayAttack(cell); }
    void attackPressed(const GridPosition& cell) override { fighting_->attackPressed(cell); }

    SeaBattleGameState state() const { return data_->state(); }
    // The runner of a state, and the current one.
    SeaBattleGameStateRunner& runner(SeaBattleGameState state) const;
    const SeaBattleGameStateRunner& currentRunner() const { return *current_; }
    // The seat this device plays, if any.
    std::optional<std::int64_t> localSeat() const { return data_->localSeat(); }
    SeaBattleGameStatistics statistics() const { return data_->statistics(); }
    // Whether a missile is in the air (its landing is queued).
    bool isMissileFlying() const { return fighting_->isMissileFlying(); }
    // Seconds since the match ended here (held below a day).
    double timeSinceEnd() const { return gameOver_->timeSinceEnd(); }
    // The seat's avatar (its brain paces the seat's bot).
    const SeaBattleBotVisuals& avatar(std::int64_t seat) const {
        return data_->local.botVisualsForSeat(seat);
    }

private:
    explicit SeaBattleGameInstance(Dependencies dependencies);

    // The state machine moves on: the old runner exits, the new one starts fresh.
    void switchTo(SeaBattleGameState next);
    // Enters the current runner: `restored` when it comes from a snapshot.
    void enterCurrent(SeaBattleStateEntry entry);

    // Writes the snapshot to the debug log as "Serialized state: " and its JSON.
    static void debugPrintSerialisedState(const SeaBattleGameSerialized& state);

    void makeAvatars();
    void tickAvatars(double deltaTime);
    void playMusic(SeaBattleMusic music);
    void applyAndShowShip(const SeaBattleStateUpdateMessageData& update, std::int64_t seat,
                          SeaBattleShipType type);

    Dependencies deps_;
    // The match and this device's data, shared with the state runners.
    std::shared_ptr<SeaBattleGameDataHolder> data_;
    std::shared_ptr<SeaBattleStateServices> services_;
    // The runners the instance calls itself, and every state's runner in the states' order.
    std::shared_ptr<SeaBattleGameStatePlacingShips> placingShips_;
    std::shared_ptr<SeaBattleGameStateFighting> fighting_;
    std::shared_ptr<SeaBattleGameStateGameOver> gameOver_;
    std::array<std::shared_ptr<SeaBattleGameStateRunner>, 6> runners_;
    SeaBattleGameStateRunner* current_ = nullptr;
    double animationTime_ = 0.0;
    std::optional<SeaBattleMusic> pendingMusic_;
};

} // namespace seabattle
