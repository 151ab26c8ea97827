#pragma once

#include "games/yacht/rules/DiceActionType.hpp"
#include "games/yacht/rules/YachtEngine.hpp"
#include "games/yacht/visuals/DicePlacement.hpp"
#include "games/yacht/visuals/DiceThrowParameters.hpp"

#include "host/reactive/PassthroughSubject.hpp"
#include "host/scene/FrameDue.hpp"
#include "platform/input/Dice.hpp"
#include "platform/input/DiceAssetManifest.hpp"
#include "platform/input/GenericDiceMover.hpp"
#include "platform/input/InputListeners.hpp"
#include "platform/network/PickupSynchronizer.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace yacht {

// The five dice on the table and every move they make. Two halves: a queue of timed dice actions
// (throws, locks, alignments, turn changes) played one at a time from `update`, so that they run
// in the same order on every device; and the local player's hover, pick-up, hold and throw, which
// only ever send updates (nothing changes here until the arbitrator's execution comes back,
// except that the thrower sees its own flight at once). Thrown dice follow scripted flights onto
// the results and places the thrower decided. Main loop only; "now" is the main loop's clock.
class DiceThrowHandler final : public platform::DiceInputListener,
                               public platform::PickupSynchronizerListener,
                               public std::enable_shared_from_this<DiceThrowHandler> {
public:
    struct Setup {
        YachtNetworkSender networkSender;
        std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer; // may be null
        std::shared_ptr<host::Entity> rootEntity;
        std::shared_ptr<host::Entity> diceAlignEntity;
        std::shared_ptr<YachtEngine> engine;
        std::shared_ptr<const platform::DiceAssetManifest> diceAssets;
        // Where the viewer is, for the padlocks to face; may be empty.
        std::function<std::optional<host::Vec3>()> viewerPosition;
        platform::DicePickUpMode pickUpMode = platform::DicePickUpMode::floatAboveTable;
        float diceAlignSpacing = 0.05f;
        float tableRadius = 0.395f;
        // Where thrown dice must not come to rest (the score pad), asked at each throw.
        std::function<std::optional<DiceKeepOut>()> keepOut;
        std::uint64_t seed = std::random_device{}();
    };

    struct ResultReport {
        DiceGameStateData::DiceResultData result;
        TablePosition alignTowardsPosition{};
    };
    struct AttachReport {
        bool attach = false;
        std::int64_t nextPlayer = 0;
    };

    // A die's centre rests this far above the surface it lies on.
    static constexpr float halfEdge = 0.01848f;
    // A quicker let-go than this after a pick-up is a tap.
    static constexpr double pickUpDuration = 0.06;
    static constexpr double putDownDuration = 0.3;
    static constexpr double throwDuration = 1.0;

    static std::shared_ptr<DiceThrowHandler> make(Setup setup);

    // The action queue.
    void queueDiceAction(DiceActionType action);
    void update(double deltaTime);
    // Due while a dice action runs or waits, a die animates its lock, or dice are in a hand.
    host::FrameDue secondsUntilDue() const {
        return host::dueWhile(isBusy() || !diceAnimating_.empty() || phase_ != DicePhase::idle);
    }
    const std::deque<DiceActionType>& queuedDiceActions() const { return queued_; }
    bool isBusy() const { return current_.has_value() || !queued_.empty(); }

    // Installs the dice (each die's index its network id) and queues their first alignment.
    void setDice(std::vector<std::shared_ptr<platform::Dice>> dice, bool spawn, double waitDuration);
    // Lines the dice up towards the seat, each listed die turned to its result and every other
    // one straightened to the face it shows (a respawn drops them into place).
    void alignDice(const std::vector<DiceGameStateData::DiceStateData>& states, bool isRespawn,
                   TablePosition towards);
    const std::vector<std::shared_ptr<platform::Dice>>& dice() const { return dice_; }
    void restoreDiceState(const std::vector<DiceGameStateData::DiceStateData>& states,
                          const std::string& phase, bool diceAreAligned, TablePosition alignTowards);
    // Replays an executed throw: a bot's shake first, the flight unless this device already
    // plays it, then the alignment; the real dice take the results.
    void queueThrow(const std::string& id, const std::vector<DiceGameStateData::DiceThrowData>& throwData,
                    bool asBot, TablePosition towards);
    void unlockAllDice();
    // Forgets every action and the running flight (a restart).
    void resetActions();
    bool canStartLocalInteraction() const;
    bool canLocalPlayerScore() const;
    void tearDown();

    // The local player.
    DicePhase currentDicePhase() const { return phase_; }
    void setDicePhase(DicePhase phase, bool broadcast);
    void setDicePhaseDirectly(DicePhase phase) { phase_ = phase; }
    void releaseDice();
    void dropPickupSessions();
    // Throws the free dice from where they lie, as a quick fling would: the throw button's and
    // the keyboard's way. False when the local player may not throw now.
    bool throwFromTable();
    host::Vec3 seatLocalPositionForDiceAlignment{0.0f};

    // The five signals.
    host::PassthroughSubject<host::Void> diceActionsCompleteSender;
    host::PassthroughSubject<host::Void> diceThrowStartSender;
    host::PassthroughSubject<ResultReport> diceResultSender;
    host::PassthroughSubject<std::int64_t> diceConfirmSender;
    host::PassthroughSubject<AttachReport> diceAttachWhileChangingTurnSender;

    // Input.
    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputDicePickupResult dicePickupResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pickupStarted(const std::shared_ptr<platform::DicePickupSession>& session) override;
    void pickupDropped(const std::shared_ptr<platform::DicePickupSession>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::DicePickupSession>& session) override;
    void hoverStarted(const std::shared_ptr<platform::DiceHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::DiceHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::DiceHoverSession>& session) override;

    // Another device's hold.
    void startedSynchronization(const std::vector<std::int64_t>& objects) override;
    void stoppedSynchronization(const std::vector<std::int64_t>& objects) override;
    void cancelledSynchronization(const std::vector<std::int64_t>& objects) override;
    void updatedSynchronization(const std::vector<std::int64_t>&) override {}

    // The resting places and results of a local throw of these dice (exposed for tests).
    // With a target, every die flies towards it (spread a little) instead of as the hand moved it.
    std::vector<DiceGameStateData::DiceThrowData>
    planThrow(const std::shared_ptr<platform::Dice>& leader,
              const std::vector<std::shared_ptr<platform::Dice>>& dice,
              std::optional<host::Vec3> fling = std::nullopt);

private:
    explicit DiceThrowHandler(Setup setup);

    double now() const;
    std::shared_ptr<platform::Dice> dieWithEntity(const platform::EntityPtr& entity) const;
    std::shared_ptr<platform::Dice> dieWithId(std::int64_t id) const;
    std::vector<std::shared_ptr<platform::Dice>> unlockedDice() const;
    bool isMoving(const std::shared_ptr<platform::Dice>& die) const;
    bool mayStartLocalInteraction() const;
    host::Vec3 rootPosition(const platform::Dice& die) const;

    void startAction(const DiceActionType& action);
    bool progressAction(const DiceActionType& action, double elapsed, double deltaTime);
    void finishAction(const DiceActionType& action);
    void applyLockStates(const std::vector<DiceGameStateData::DiceStateData>& states);
    // Locks or unlocks the die, with the lock's material and sound when that changes anything.
    void showLock(platform::Dice& die, bool locked);
    void stepAlignment(double progress);
    void startThrowAnimation(const std::vector<DiceGameStateData::DiceThrowData>& throwData);
    bool advanceThrowAnimation(double elapsed, double duration, double deltaTime);
    void finishThrowAnimation();
    void stepBotShake(const DiceActionType::botShakeDice& shake, double elapsed, double duration,
                      double deltaTime);
    void stepPhase(double deltaTime);
    void advancePutDown();
    void throwLocally(const std::shared_ptr<platform::Dice>& leader,
                      const std::vector<std::shared_ptr<platform::Dice>>& dice,
                      std::optional<host::Vec3> fling = std::nullopt);
    host::Vec3 spread(host::Vec3 fling);
    void requestLockChange(const std::shared_ptr<platform::Dice>& die, bool locked);
    bool hasQueuedThrow(const std::string& id) const;
    void play(const std::shared_ptr<platform::QFAudioGroup>& audio, const platform::Dice& die) const;

    Setup setup_;
    std::vector<std::shared_ptr<platform::Dice>> dice_;
    std::shared_ptr<platform::Dice> diceLeader_;
    std::set<std::int64_t> diceAnimating_;
    std::set<std::int64_t> diceMovingAfterThrow_;
    std::map<std::int64_t, std::pair<host::Transform, host::Transform>> diceAlignedTransforms_;
    std::map<std::int64_t, DiceThrowParameters> activeDiceThrowParameters_;
    platform::GenericDiceMover diceMover_;
    double timeWhenDicePickedUp_ = -1e9, timeWhenDicePutDown_ = -1e9, timeWhenDiceHoldStarted_ = -1e9;
    DicePhase phase_ = DicePhase::idle;
    std::vector<std::shared_ptr<platform::DiceHoverSession>> hoverSessions_;
    std::vector<std::shared_ptr<platform::DicePickupSession>> pickupSessions_;
    std::deque<DiceActionType> queued_;
    std::optional<DiceActionType> current_;
    double timeWhenCurrentDiceActionStarted_ = -1e9;
    std::string latestDiceThrowId_;
    bool diceInteractionsPaused_ = false;
    std::mt19937_64 random_;
};

// "Throw Dice (ID "...")" and the like, for the dice log.
std::string logDescription(const DiceActionType& action);

} // namespace yacht
