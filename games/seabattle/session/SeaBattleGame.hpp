#pragma once

#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"
#include "games/seabattle/rules/SeaBattleNetworkSender.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattleBotVisuals.hpp"
#include "games/seabattle/session/SeaBattlePages.hpp"
#include "games/seabattle/session/SeaBattleTable.hpp"

#include "platform/analytics/Analytics.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace seabattle {

// How long the states that only play something last, in seconds of the main-loop clock. The
// opening starts at the intro's first frame and runs its steps for 7.8 s after it.
inline constexpr double introSeconds = 7.8;
// The fleets go under slowly before the fight: about 3.5 s, as long as the deepest hull needs.
inline constexpr double fightIntroSeconds = 3.5;
// A snapshot's game-over time is held below this (a huge one would only ever grow).
inline constexpr double maximumGameOverSeconds = 24.0 * 3600.0;
// Seconds from the end of the fight to the win page.
inline constexpr double winPageDelaySeconds = 3.0;

// The background music of a match: the main theme (the opening, the end) and the fight's.
enum class SeaBattleMusic { main, duringMatch };

// The analytics result of a finished match for the player of this device: win when the seat
// that destroyed the other fleet is held here, lose otherwise (also between two remote players).
platform::Analytics::Result matchResultForLocalPlayer(const SeaBattleGameDataNetworked& data,
                                                      const platform::GamePlayerSlots<SeaBattle>& slots);

// The sea battle's game instance: one match on one device. Every device runs one, applies the
// same executed updates in the same order, and so holds the same boards. The states step on by
// themselves (the intro and the fight intro by time, placing when every board is locked, the
// fight when a missile lands); a local drag, a button or a bot only sends a request, and nothing
// on the boards changes until the arbitrator's execution comes back through the receiver.
// Main loop only.
class SeaBattleGame final : public platform::Tickable,
                            public SeaBattleTableListener,
                            public std::enable_shared_from_this<SeaBattleGame> {
public:
    using Game = SeaBattle;
    using Slots = platform::GamePlayerSlots<SeaBattle>;

    struct Dependencies {
        SeaBattleConfiguration configuration;
        Slots playerSlots;
        SeaBattleNetworkSender<SeaBattle> networkSender;
        std::shared_ptr<SeaBattleTable> table;
        std::shared_ptr<SeaBattlePages> pages;
        std::shared_ptr<platform::GameSaveService<SeaBattle>> gameSaveService;
        // Optional: the analytics report of a finished match.
        std::function<void(platform::Analytics::Result)> trackMatchEnd;
        // Optional: how each seat's avatar shows (none: as the table shows it), and the music.
        std::map<std::int64_t, std::shared_ptr<AnySeaBattleBotPresentation>> botPresentations = {};
        std::function<void(SeaBattleMusic)> playMusic = {};
    };

    // Builds the instance, hands it to the save service and starts the match of the creation
    // data. A snapshot that is no match of ours is refused (logged) and a new match begins.
    static std::shared_ptr<SeaBattleGame> create(Dependencies dependencies,
                                                 const SeaBattleCreateSessionMessageData& creationData);

    // The contract.
    void tick(double deltaTime) override;
    void handleInGameUIEvent(SeaBattleInGameEvent event);
    void tearDown();
    bool isPlaying() const { return state() != SeaBattleGameState::gameOver; }

    // The snapshot, and a restore from one (a joiner, a resumed save, a restart). A snapshot
    // that does not fit a match (another seat count included) is logged and refused; the
    // running match goes on. A restored finished match is shown, never reported again.
    const SeaBattleGameSerialized& serializedState() const { return match_; }
    void applySerializedState(const SeaBattleGameSerialized& snapshot);
    void playerSlotsChanged(const Slots& slots);

    // Executed updates, checked by the receiver against the boards.
    void didReceivePlaceShip(std::int64_t seat, SeaBattleShipType type, SeaBattleOrientation orientation,
                             GridPosition position);
    void didReceiveRemoveShip(std::int64_t seat, SeaBattleShipType type);
    void didReceiveShipsLockState(std::int64_t seat, bool locked);
    void didReceiveAttackPosition(std::int64_t attacker, std::int64_t target, GridPosition position);

    // The table's listener: the local player's hands.
    bool mayMoveShips() const override;
    bool fitsOwnBoard(SeaBattleShipType type, const SeaBattlePose& pose) const override;
    void shipDropped(SeaBattleShipType type, std::optional<SeaBattlePose> pose) override;
    void shipTurned(SeaBattleShipType type) override;
    void randomPlacementPressed() override;
    void confirmPlacementPressed() override;
    bool mayAttack(const GridPosition& cell) const override;
    void attackPressed(const GridPosition& cell) override;

    SeaBattleGameState state() const { return match_.stateSerialized.state(); }
    // The seat this device plays, if any.
    std::optional<std::int64_t> localSeat() const;
    SeaBattleGameStatistics statistics() const;
    // Whether a missile is in the air (its landing is queued).
    bool isMissileFlying() const { return missileFlying_; }
    // Seconds since the match ended here (held below a day).
    double timeSinceEnd() const { return gameOverElapsed_; }
    // The seat's avatar (its brain paces the seat's bot).
    const SeaBattleBotVisuals& avatar(std::int64_t seat) const { return avatars_.at(seat); }

private:
    explicit SeaBattleGame(Dependencies dependencies);

    // Enters the state of match_: `restored` when it comes from a snapshot rather than from
    // the state before it.
    void enterState(bool restored);
    void switchTo(SeaBattleGameStateSerialized next);
    void missileLanded();
    void finishMatch(bool restored);
    void showWinPageWhenDue();

    void makeAvatars();
    void tickAvatars(double deltaTime);
    void beginAvatarsTurn();
    struct Shot;
    void reactToLanding(const Shot& shot);
    bool botHasAMove(std::int64_t seat) const;
    void playMusic(SeaBattleMusic music);
    void refreshPlacementControls();
    void refreshTurn();
    void refreshHint();
    void applyAndShowShip(const SeaBattleStateUpdateMessageData& update, std::int64_t seat, SeaBattleShipType type);
    std::optional<SeaBattlePose> shipPose(std::int64_t seat, SeaBattleShipType type) const;
    const SeaBattleGameBoardNetworked* localBoard() const;
    bool isPlacingLocally() const;
    void save();

    Dependencies deps_;
    SeaBattleGameSerialized match_;
    platform::MetaAnimator animator_;
    double animationTime_ = 0.0;
    // The opening's start on the intro's own clock (its first frame), once it has begun.
    std::optional<double> introStartedAt_;
    double fightIntroElapsed_ = 0.0;
    double gameOverElapsed_ = 0.0;
    bool winPageDue_ = false; // the match is over here and its win page not shown yet
    bool missileFlying_ = false;
    // Counts the changes of the match (executions applied, state switches). A bot is asked once
    // per change: a second ask of the same position would only repeat the first one's move.
    std::uint64_t changes_ = 0;
    std::map<std::int64_t, std::uint64_t> botAskedAt_;
    // Every seat's avatar, by seat.
    std::map<std::int64_t, SeaBattleBotVisuals> avatars_;
    // The shot in the air, for the avatars' reactions when it lands.
    struct Shot {
        std::int64_t attacker, target;
        SeaBattleShotOutcome outcome;
    };
    std::optional<Shot> shotInFlight_;
    std::optional<SeaBattleMusic> pendingMusic_;
    // The local player has asked to fire this turn: further presses wait for the next turn.
    bool attackRequested_ = false;
    // The same for the confirmation of the fleet: the ships stay put until it is answered.
    bool lockRequested_ = false;
};

} // namespace seabattle
