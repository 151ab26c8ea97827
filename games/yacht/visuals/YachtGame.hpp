#pragma once

#include "games/yacht/assets/YachtAssetManifest.hpp"
#include "games/yacht/session/YachtTable.hpp"
#include "games/yacht/visuals/DiceThrowHandler.hpp"
#include "games/yacht/visuals/YachtHints.hpp"
#include "games/yacht/visuals/YachtPadCamera.hpp"
#include "games/yacht/visuals/YachtScorePad.hpp"
#include "games/yacht/visuals/YachtScorePadPose.hpp"
#include "games/yacht/visuals/YachtScoresheetViewModel.hpp"
#include "games/yacht/session/YachtTableServices.hpp"

#include "host/reactive/Cancellable.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace yacht {

// One yacht match on the 3D table: the engine, the five dice and their throw handler, the score
// pad on a pivot that turns to the seat on turn, and a throw button for the mouse. It reacts to
// the throw handler's signals (a throw starts, its result shows, a mark is confirmed, the queue
// drains, the turn changes hands) and is what the network receiver drives. Main loop only.
class YachtGame final : public YachtTable,
                        public YachtEngineDelegate,
                        public platform::PressableInputListener,
                        public std::enable_shared_from_this<YachtGame> {
public:
    struct Setup {
        std::shared_ptr<const YachtAssetManifest> assets;
        YachtGameConfiguration configuration;
        YachtNetworkSender networkSender;
        std::shared_ptr<host::Entity> rootEntity;
        std::shared_ptr<YachtSeats> seats;
        std::shared_ptr<YachtTableEvents> events;                                // may be null
        std::shared_ptr<platform::AnyInputCoordinator> inputCoordinator;         // may be null (headless)
        std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer;        // may be null
        std::shared_ptr<runner::GamePointOfInterestController> pointsOfInterest; // may be null
        // The soft shadows under the dice on the table (one decal each, no extra pass); may be null.
        std::shared_ptr<runner::SimpleAmbientOcclusionHandler> shadows;
        // The throw button's looks (default, hovered, disabled); none: no button.
        std::shared_ptr<host::Entity> throwButton, throwButtonHovered, throwButtonDisabled;
        YachtScorePad::Drawer padDrawer = drawScoreSheet;
        // The page's other channels; none: they keep the paper's (headless devices).
        YachtScorePad::ChannelDrawer padChannels = drawScoreSheetChannels;
        // The pad's confirm button; none: a selection is confirmed through the pad itself.
        YachtScorePad::ConfirmButtonMaker confirmButton;
        // The pad's close button, shown while it is picked up; none: no button.
        YachtScorePad::CloseButtonMaker closeButton;
        // Makes the pad's possible-score labels; none: plain labels.
        YachtScorePad::LabelMaker possibleScoreLabel;
        // How the pad behaves on this device; none: the desktop's.
        std::shared_ptr<YachtScoresheetConfiguration> scoresheetConfiguration;
        // The viewer's pose, which a pad picked up toward the viewer follows; may be null.
        std::shared_ptr<const platform::DevicePoseProvider> devicePoseProvider;
        std::uint64_t seed = std::random_device{}();
    };

    static constexpr float tableRadius = 0.395f;
    static constexpr float diceAlignZ = 0.22f;

    // Builds the table and starts the match of the creation data (a running one that cannot
    // describe a match of this seat count is refused with a log line; a new match starts).
    static std::shared_ptr<YachtGame> make(Setup setup, const YachtCreateSessionMessageData& creation);
    // The game instance's maker of this table: `setup` with the instance's links filled in.
    // `made`, when given, is told of each table made (the session factory keeps it to hang
    // its boxes on).
    static YachtTableMaker maker(Setup setup,
                                 std::function<void(const std::shared_ptr<YachtGame>&)> made = {});

    void tick(double deltaTime) override;
    // Due while the dice, the pad or the table's turn move, and when the shadows are.
    host::FrameDue secondsUntilDue() const override;
    void tearDown() override;
    bool throwDice() override { return diceThrowHandler_->throwFromTable(); }

    // YachtTable
    YachtEngine& engine() override { return *engine_; }
    const host::UUID& matchID() const override { return matchID_; }
    void setMatchID(const host::UUID& id) override { matchID_ = id; }
    std::int64_t configuredSeatCount() const override { return setup_.configuration.seats; }
    YachtGameStateData gameStateData() const override;
    void applyGameState(const YachtGameStateData& data) override;
    void startNewGame(const host::UUID& id) override;
    void refreshScoresheetSeats() override;
    bool isAiSlot(std::int64_t seat) const override { return setup_.seats->isAiSlot(seat); }
    bool isLocalPlayerSlot(std::int64_t seat) const override { return setup_.seats->isLocalPlayerSlot(seat); }
    // A bot is handed the match once the table has shown everything before it, so that its
    // moves follow one another on the table at the pace a person would see them.
    void executeBotTurn(std::int64_t seat, const YachtCreateSessionMessageData& data) override;
    DicePhase currentDicePhase() const override { return diceThrowHandler_->currentDicePhase(); }
    void setDicePhase(DicePhase phase, bool announce) override {
        diceThrowHandler_->setDicePhase(phase, announce);
    }
    void setDicePhaseDirectly(DicePhase phase) override { diceThrowHandler_->setDicePhaseDirectly(phase); }
    void queueDiceAction(DiceActionType action) override {
        diceThrowHandler_->queueDiceAction(std::move(action));
    }
    void unlockAllDice() override { diceThrowHandler_->unlockAllDice(); }
    void throwDice(const std::string& identity, const std::vector<DiceGameStateData::DiceThrowData>& dice,
                   bool asBot, TablePosition position) override;
    void releaseLocalDice() override { diceThrowHandler_->releaseDice(); }
    void dropDicePickupSessions() override { diceThrowHandler_->dropPickupSessions(); }

    // YachtEngineDelegate
    bool isLocalPlayerSeat(std::int64_t seat) const override { return isLocalPlayerSlot(seat); }
    void setSeatTurn(std::int64_t seat, bool activeTurn) override;
    void turnStarted(bool isLocalPlayer) override;
    void setRollsLeft(std::int64_t rollsLeft) override;
    void showNotableRoll(YachtCategory category) override;
    void showWinScreen(const std::map<std::int64_t, YachtScoreSheet>& scores) override;
    void saveProgress() override;
    void matchEnded() override;
    void trackMatchEnd(bool localPlayerWon) override;

    // The throw button.
    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void pressedUpPressable(const platform::EntityList& entities) override;

    const std::shared_ptr<DiceThrowHandler>& diceThrowHandler() const { return diceThrowHandler_; }
    const std::shared_ptr<YachtScorePad>& scorePad() const { return scorePad_; }
    const std::shared_ptr<YachtPadCamera>& padCamera() const { return padCamera_; }
    // The score pad picked up: the camera turns to it (or it flies up before the viewer). Put
    // down (after a short pause if asked): back to the table.
    void pickUpPad();
    void putDownPad(bool pauseBeforeReturning = false);
    const YachtScorePadPose& padPose() const { return *padPose_; }
    // The pad's resting place on the table.
    const std::shared_ptr<host::Entity>& padIdleEntity() const { return padIdle_; }
    const std::shared_ptr<host::Entity>& pivot() const { return pivotRootEntity_; }
    // Where the box naming a notable roll hangs: before the dice, its front turned to the seat
    // that threw last (a person's seat; a bot's throw leaves it as it was).
    const std::shared_ptr<host::Entity>& resultBoxHolder() const { return resultBoxRoot_; }
    // Turns the result box's front towards a seat's place, whatever the pivot's turn.
    void pointResultBox(host::Vec3 towards);
    bool isMatchOver() const override { return matchOver_; }

    // A seat's place at the table, in the root entity's space.
    host::Vec3 seatPosition(std::int64_t seat) const;

private:
    explicit YachtGame(Setup setup);

    void build(const YachtCreateSessionMessageData& creation);
    void buildDiceThrowHandler();
    void buildScorePad();
    void buildThrowButton();
    void setUpTable();
    void spawnDice();
    void subscribe();
    void shareStateWithBots();
    void handleDiceResult(const DiceThrowHandler::ResultReport& report);
    void handleAttach(const DiceThrowHandler::AttachReport& report);
    void updatePivotRotation();
    void refreshPad(bool showPossibleScores);
    void refreshThrowButton();
    void focusTable();
    // Shows the hint for the seat on turn when it plays here; hides it otherwise.
    void showHint();

    Setup setup_;
    host::UUID matchID_;
    std::shared_ptr<host::Entity> pivotRootEntity_;
    std::shared_ptr<host::Entity> diceAlignEntity_;
    std::shared_ptr<host::Entity> tableCollider_;
    std::shared_ptr<host::Entity> throwButtonRoot_;
    std::shared_ptr<host::Entity> resultBoxRoot_;
    std::shared_ptr<YachtEngine> engine_;
    std::shared_ptr<DiceThrowHandler> diceThrowHandler_;
    std::shared_ptr<YachtScorePad> scorePad_;
    std::shared_ptr<YachtScoresheetViewModel> scoresheetViewModel_;
    std::shared_ptr<YachtPadCamera> padCamera_;
    std::shared_ptr<host::Entity> padIdle_;
    std::unique_ptr<YachtScorePadPose> padPose_;
    std::vector<std::shared_ptr<platform::Dice>> dice_;
    std::vector<host::AnyCancellable> subscriptions_;
    std::optional<host::Quat> pivotStart_, pivotTarget_;
    double pivotStartTime_ = -1e9;
    bool showingPossibleScores_ = false;
    bool throwButtonHovered_ = false;
    bool matchOver_ = false;
    YachtHints hints_;
    std::set<std::int64_t> botsWaiting_;
};

} // namespace yacht
