#pragma once

#include "games/yacht/assets/YachtAssetManifest.hpp"
#include "games/yacht/session/YachtGame.hpp"
#include "games/yacht/session/YachtTableServices.hpp"
#include "games/yacht/session/YachtTableView.hpp"
#include "games/yacht/visuals/DiceThrowHandler.hpp"
#include "games/yacht/visuals/YachtPointOfInterestController.hpp"
#include "games/yacht/visuals/YachtScorePad.hpp"
#include "games/yacht/visuals/YachtScorePadPose.hpp"
#include "games/yacht/visuals/YachtScoresheetViewModel.hpp"

#include "host/reactive/Cancellable.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "platform/input/HoverChangePressableListener.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace yacht {

// One yacht match on the 3D table: the five dice and their throw handler (which plays the dice's
// queue of actions), the score pad on a pivot that turns to the seat on turn, and a throw button
// for the mouse. It shows the match of its controller (YachtGame) and passes the throw
// handler's signals on to it (a throw starts, its result shows, a mark is confirmed, the queue
// drains); the turn changing hands turns the pivot. Main loop only.
class YachtTablePresentation final : public YachtTableView,
                                     public platform::HoverChangePressableListener,
                                     public std::enable_shared_from_this<YachtTablePresentation> {
public:
    struct Setup {
        std::shared_ptr<const YachtAssetManifest> assets;
        YachtGameConfiguration configuration;
        YachtNetworkSender networkSender;
        std::shared_ptr<host::Entity> rootEntity;
        // The table's interface root, on which the notable rolls' sounds play; none: the game root.
        std::shared_ptr<host::Entity> uiRoot;
        std::shared_ptr<YachtSeats> seats;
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

    // The game instance's maker of the yacht table: the match's controller (YachtGame) and this
    // table showing it, `setup` with the instance's links filled in; the controller starts the
    // match of the creation data. `made`, when given, is told of each table made (the session
    // factory keeps it to hang its boxes on).
    static YachtTableMaker
    maker(Setup setup, std::function<void(const std::shared_ptr<YachtTablePresentation>&)> made = {});
    // Builds the table for the controller, which then starts the match.
    static std::shared_ptr<YachtTablePresentation> make(Setup setup, const std::shared_ptr<YachtGame>& game);

    // YachtTableView
    void tick(double deltaTime) override;
    // Due while the dice, the pad or the table's turn move, and when the shadows are.
    host::FrameDue secondsUntilDue() const override;
    void tearDown() override;
    DicePhase currentDicePhase() const override { return diceThrowHandler_->currentDicePhase(); }
    void setDicePhase(DicePhase phase, bool announce) override {
        diceThrowHandler_->setDicePhase(phase, announce);
    }
    void setDicePhaseDirectly(DicePhase phase) override { diceThrowHandler_->setDicePhaseDirectly(phase); }
    void queueDiceAction(DiceActionType action) override {
        diceThrowHandler_->queueDiceAction(std::move(action));
    }
    bool hasQueuedDiceActions() const override { return !diceThrowHandler_->queuedDiceActions().empty(); }
    bool isBusy() const override { return diceThrowHandler_->isBusy(); }
    void resetActions() override { diceThrowHandler_->resetActions(); }
    void unlockAllDice() override { diceThrowHandler_->unlockAllDice(); }
    void queueThrow(const std::string& identity, const std::vector<DiceGameStateData::DiceThrowData>& dice,
                    bool asBot, TablePosition towards) override {
        diceThrowHandler_->queueThrow(identity, dice, asBot, towards);
    }
    void restoreDiceState(const std::vector<DiceGameStateData::DiceStateData>& states,
                          const std::string& phase, bool diceAreAligned,
                          TablePosition alignTowards) override {
        diceThrowHandler_->restoreDiceState(states, phase, diceAreAligned, alignTowards);
    }
    bool canLocalPlayerScore() const override { return diceThrowHandler_->canLocalPlayerScore(); }
    bool throwFromTable() override { return diceThrowHandler_->throwFromTable(); }
    void releaseDice() override { diceThrowHandler_->releaseDice(); }
    void dropPickupSessions() override { diceThrowHandler_->dropPickupSessions(); }
    TablePosition seatPosition(std::int64_t seat) const override;
    TablePosition diceAlignmentPosition() const override;
    void setShowsPossibleScores(bool show) override { showingPossibleScores_ = show; }
    void refreshPad() override { refreshPad(showingPossibleScores_); }
    void refreshSeatIcons() override;
    bool isPadPickedUp() const override { return pointOfInterestController_->isPadPickedUp(); }
    // The score pad put down (after a short pause if asked): back to the table.
    void putDownPad(bool pauseBeforeReturning = false) override;
    void focusTable() override;
    void playNotableRoll(YachtCategory category) override;

    // The throw button and the keyboard: throws the free dice from where they lie.
    bool throwDice() { return throwFromTable(); }
    YachtEngine& engine() { return *engine_; }

    // The throw button.
    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressedUpPressable(const platform::EntityList& entities) override;
    void hoverChanged(const platform::EntityList& entities, bool hovered) override;

    const std::shared_ptr<DiceThrowHandler>& diceThrowHandler() const { return diceThrowHandler_; }
    const std::shared_ptr<YachtScorePad>& scorePad() const { return scorePad_; }
    const std::shared_ptr<YachtPointOfInterestController>& pointOfInterestController() const {
        return pointOfInterestController_;
    }
    // The score pad picked up: the camera turns to it (or it flies up before the viewer).
    void pickUpPad();
    const YachtScorePadPose& padPose() const { return *padPose_; }
    // The pad's resting place on the table.
    const std::shared_ptr<host::Entity>& padIdleEntity() const { return padIdle_; }
    const std::shared_ptr<host::Entity>& pivot() const { return pivotRootEntity_; }
    // Where the box naming a notable roll hangs: before the dice, its front turned to the seat
    // that threw last (a person's seat; a bot's throw leaves it as it was).
    const std::shared_ptr<host::Entity>& resultBoxHolder() const { return resultBoxRoot_; }
    // The throw button's root; null when the table has no button.
    const std::shared_ptr<host::Entity>& throwButton() const { return throwButtonRoot_; }
    // Turns the result box's front towards a seat's place, whatever the pivot's turn.
    void pointResultBox(host::Vec3 towards);

    // A seat's place at the table, in the root entity's space.
    host::Vec3 seatPlace(std::int64_t seat) const;

private:
    explicit YachtTablePresentation(Setup setup) : setup_(std::move(setup)) {}

    void build();
    void buildDiceThrowHandler();
    void buildScorePad();
    void buildThrowButton();
    void setUpTable();
    void spawnDice();
    void subscribe();
    void handleAttach(const DiceThrowHandler::AttachReport& report);
    void updatePivotRotation();
    void refreshPad(bool showPossibleScores);
    void refreshThrowButton();
    bool isAiSlot(std::int64_t seat) const { return setup_.seats->isAiSlot(seat); }
    bool isLocalPlayerSlot(std::int64_t seat) const { return setup_.seats->isLocalPlayerSlot(seat); }

    Setup setup_;
    // The match's controller, which owns this table.
    std::weak_ptr<YachtGame> game_;
    std::shared_ptr<host::Entity> pivotRootEntity_;
    std::shared_ptr<host::Entity> diceAlignEntity_;
    std::shared_ptr<host::Entity> tableCollider_;
    std::shared_ptr<host::Entity> throwButtonRoot_;
    std::shared_ptr<host::Entity> resultBoxRoot_;
    std::shared_ptr<YachtEngine> engine_;
    std::shared_ptr<DiceThrowHandler> diceThrowHandler_;
    std::shared_ptr<YachtScorePad> scorePad_;
    std::shared_ptr<YachtScoresheetViewModel> scoresheetViewModel_;
    std::shared_ptr<YachtPointOfInterestController> pointOfInterestController_;
    std::shared_ptr<host::Entity> padIdle_;
    std::unique_ptr<YachtScorePadPose> padPose_;
    std::vector<std::shared_ptr<platform::Dice>> dice_;
    std::vector<host::AnyCancellable> subscriptions_;
    std::optional<host::Quat> pivotStart_, pivotTarget_;
    double pivotStartTime_ = -1e9;
    bool showingPossibleScores_ = false;
    bool throwButtonHovered_ = false;
};

} // namespace yacht
