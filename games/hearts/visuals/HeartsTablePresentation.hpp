#pragma once

#include "games/cards/visuals/CardEntity.hpp"
#include "games/cards/visuals/CardPickupRelay.hpp"
#include "games/cards/visuals/DealtCards.hpp"
#include "games/cards/visuals/PileCancelSpot.hpp"
#include "games/cards/visuals/PileDropSpot.hpp"
#include "games/cards/visuals/PilePlaceholderEntity.hpp"
#include "games/hearts/assets/HeartsAssetManifest.hpp"
#include "games/hearts/session/HeartsTableView.hpp"
#include "games/cards/visuals/CardTableLabel.hpp"
#include "games/hearts/visuals/HeartsCardSelection.hpp"
#include "games/hearts/visuals/HeartsMessageBox.hpp"
#include "games/hearts/visuals/HeartsPlaceholderConfiguration.hpp"
#include "games/hearts/visuals/HeartsTableEffects.hpp"

#include "host/scene/Entity.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hearts {

class HeartsTableInput;

// What the table needs of the session around it, all optional. Cards the local player may press
// are offered to the input coordinator; a card this device's player drags follows on the other
// tables, and theirs on this one.
struct HeartsTableServices : runner::TableServices {
    // The session's 3D widgets: with them the hints show in a hint box and the scores on the
    // round score card beside the player's pass pile; without them, on flat labels.
    std::shared_ptr<const platform::InGameWidgets> widgets;
};

// Hearts on the 3D table: the 52 cards under the game root, each at rest in its pile as this
// device may see it (other seats' hands and every pass face down), trays under the trick
// piles, the seats' names and points (a round score card, or a label per seat), and the hint for
// the local player (a hint box, or a label). Every
// stage of a drop moves the cards that change place along an arc, one stage after the other;
// a completed trick is shown a moment before it goes to its taker.
//
// Each card plays its moves on its own animator, so a card handed moves by two queues (a
// seat's pass and the table's) plays them one after the other. A face this device may not see
// is blanked out on the card itself, and changes as the card moves; the cards the player may
// play glow green along their edge, the one under the pointer orange; the point cards of a
// collected trick and of a round's count glow red. The trays of the trick and pass piles fade
// in and out with the phases of a round, and light up while a carried card is over their pile.
//
// A card the player may play is clicked (it goes where it belongs now) or dragged: while it is
// carried a drop spot shows where it may go, and let go there (or over its pile) it is asked to
// go there; let go anywhere else it goes back into the hand. Another device's player's card
// follows that player's drag here while the controller waits for that player, hidden if it was.
class HeartsTablePresentation final : public HeartsTableView,
                                      public cards::DealtCards,
                                      public std::enable_shared_from_this<HeartsTablePresentation> {
public:
    // Builds the cards in the stock and the trays. `localSeats[s]`: seat s is played here.
    static std::shared_ptr<HeartsTablePresentation> make(const HeartsAssetManifest& assets,
                                                         std::shared_ptr<host::Entity> gameRoot,
                                                         std::vector<bool> localSeats,
                                                         HeartsTableServices services = {});

    void setCardListener(std::weak_ptr<HeartsCardListener> listener) override {
        listener_ = std::move(listener);
    }
    void showCards(const std::vector<HeartsCodableCard>& cards) override;
    void animateStep(const HeartsTableStep& step, platform::MetaAnimator& animator) override;
    void setPassDirection(TradeDirection direction) override { passDirection_ = direction; }
    void setRoundFullyTraded(bool fullyTraded) override { fullyTraded_ = fullyTraded; }
    void setPlayableCards(const std::vector<cards::RankAndSuit>& cards) override;
    void showPickedUp(const std::vector<cards::RankAndSuit>& cards, bool pickedUp) override;
    void followRemoteDrags(const std::vector<cards::RankAndSuit>& cards) override;
    void returnCards(const std::vector<cards::RankAndSuit>& cards) override;
    void setScores(const HeartsScorePlateFigures& figures) override;
    void setOccupants(const std::vector<platform::PlayerSlotOccupant>& seats) override;
    void setLocalSeats(const std::vector<bool>& seats) override;
    void setActiveSeats(const std::vector<bool>& seats) override;
    void setHints(const std::vector<platform::QFString>& bySeat) override;
    void tick(double deltaTime, double time) override;
    // Due while a card or a sound is animated or the pass trays fade, and when a hint box is.
    host::FrameDue secondsUntilDue() const override;
    void setListening(bool listening) override;
    bool isListening() const { return listening_; }
    void tearDown() override;

    // The match is over: each seat's label shows its total, the winners' with a star.
    void showResult(const ScoreLedgerRoundup& roundup);

    // The points each seat's score shows now: its total, the round's score and what the
    // timeline adds (the points as taken after a trick, where a moon's count stands).
    std::vector<std::int64_t> shownPoints() const;

    // The broken-hearts heart and the shoot-the-moon trophy in the table's middle.
    const std::shared_ptr<BrokenHearts>& brokenHeart() const { return heart_; }
    const std::shared_ptr<ShootTheMoon>& moonTrophy() const { return trophy_; }
    // The seats the score plate tints as owing points (a moon's count); none by default.
    const std::vector<bool>& owedOnScorePlate() const { return plateNegatives_; }
    // The cards at the input coordinator.
    const std::shared_ptr<HeartsTableInput>& input() const { return input_; }
    // The drop spot of a trick or pass pile (null for other piles).
    const cards::PileDropSpot* dropSpot(const HeartsPile& pile) const;
    // The cancel spot of a hand (null for other piles): it marks the place a carried card came
    // from, and letting the card go over it calls the carry off.
    const cards::PileCancelSpot* cancelSpot(const HeartsPile& pile) const;
    // A seat's hint box (null without the session's widgets).
    const HeartsMessageBox* messageBox(std::int64_t seat) const;
    // The tray of a trick or pass pile (null for other piles).
    const cards::PilePlaceholderEntity* tray(const HeartsPile& pile) const;
    // Whether another device's player holds the card now.
    bool isHeldElsewhere(const cards::RankAndSuit& card) const {
        return relay_ && relay_->isHeldElsewhere(card);
    }
    // The cards the player has chosen with clicks, in the order chosen.
    std::vector<cards::RankAndSuit> selectedCards() const { return selection_.cards(); }

private:
    friend class HeartsTableInput;
    HeartsTablePresentation(std::shared_ptr<host::Entity> gameRoot, std::vector<bool> localSeats,
                            HeartsTableServices services);
    void build(const HeartsAssetManifest& assets);
    // Every card's rest on the table; `raised`: playable and hovered cards stand out of the hand.
    std::vector<cards::CardTransform> restingTransforms(const std::vector<HeartsCodableCard>& table,
                                                        bool raised = true) const;
    // Input: whether the controller accepts the card of the entity now; whether a card is
    // carried; the height a carried card rests on.
    bool accepts(const host::Entity& entity) const;
    bool isCarrying() const { return !carried_.empty(); }
    float groundHeight() const;
    void hover(const host::Entity& entity, bool hovered);
    // The card goes where it belongs now.
    void pressed(const host::Entity& entity);
    // Clicks: whether a click chooses the card (while the seats pass) rather than playing it; a
    // click lets a chosen card go again, or plays it; a chosen card's session began or ended.
    bool clickSelects(const cards::RankAndSuit& card) const;
    bool isSelected(const cards::RankAndSuit& card) const { return selection_.contains(card); }
    void clicked(const host::Entity& entity);
    void selected(const std::shared_ptr<platform::CardSelectionSession>& session);
    void deselected(const platform::CardSelectionSession& session);
    // Ends the sessions of the chosen cards that match (all: every one), as dropped or cancelled.
    void endSelections(const std::function<bool(const cards::RankAndSuit&)>& matches, bool dropped);
    // The piles the chosen cards may go to now; the chosen cards raised and lit, and those
    // piles' drop spots and trays shown.
    std::vector<HeartsPile> selectionTargets() const;
    void showSelection();
    // The seat whose whole pass the chosen cards (with any already on its pass pile) make up.
    std::optional<std::int64_t> seatWithPassChosen() const;
    // Each seat's box shows what the controller gave it, except that a seat whose pass is
    // chosen is told to send it.
    void showHints();
    // Trays and drop spots: the pile of one that the chosen cards may go to now; the pointer
    // resting on one; a press on one, which sends the chosen cards there.
    std::optional<HeartsPile> openPlace(const host::Entity& entity) const;
    void pointAtPlace(const host::Entity& entity, bool pointed);
    void pressedPlace(const host::Entity& entity);
    void pickedUp(const host::Entity& entity);
    // The carried card was let go over the table (or the drag was cancelled).
    void letGo(const host::Entity& entity, bool overTable);
    // The pile the carried card is over: its drop spot's, else the pile whose cards it covers most.
    std::optional<HeartsPile> pileUnder(const cards::RankAndSuit& card) const;
    std::optional<std::size_t> dropSpotUnder(const cards::RankAndSuit& card) const;
    // Whether the carried card lies more over the cancel spot than over any drop spot.
    bool isOverCancelSpot(const cards::RankAndSuit& card) const;
    // Marks the place the carried card was lifted from; none: no mark.
    void showCancelSpot(const std::optional<cards::RankAndSuit>& carried);
    void showDropSpots(const std::vector<HeartsPile>& piles);
    // Another device's player took cards or let them go; their holder left.
    void heldElsewhere(const std::vector<cards::RankAndSuit>& cards, bool held);
    void sentHome(const std::vector<cards::RankAndSuit>& cards);
    cards::CardTransform restOf(const cards::RankAndSuit& card) const;
    // Puts the local hands' cards where playable and hovered cards stand: at once, or gliding
    // there in `seconds`.
    void raiseLocalHands(double seconds = 0.0);
    void refreshLabels();
    // The 26 points of a moon passing from the shooter to the other seats on the scores; the
    // count with `kept` points still the shooter's.
    void hideMoonAndBoxes();
    void addSpreadSounds(const std::vector<HeartsCodableCard>& before, platform::MetaRigList& spread) const;
    platform::MetaRigPtr countMoon(std::int64_t shooter, const HeartsScorePlateFigures& figures);
    // The score plate's steps, each from the ledger copy it is given. Collect: a seat that took
    // all 26 points shows 26 more and every other seat 26 less, so the points show as taken
    // before the moon's exchange. Reset: no extra. Update: `amount` more for the seat and as
    // much less, tinted as owed, for each other seat.
    void collectScorePlate(const HeartsScorePlateFigures& figures);
    void resetScorePlate(const HeartsScorePlateFigures& figures);
    void updateScorePlate(const HeartsScorePlateFigures& figures, std::int64_t seat, std::int64_t amount);
    // Shows the figures with the extras, tinting the flagged seats, and turns the plate's wedges
    // to the seat it stands for again.
    void showScorePlate(const HeartsScorePlateFigures& figures, std::vector<std::int64_t> extras,
                        std::vector<bool> negatives);
    // The camera frames the table from the viewer's side; at a round's end, every pile from
    // above a corner.
    void frameTable();
    void frameAllPiles();
    void buildWidgets();
    // Names the seat that shot the moon in the boxes of this device's seats; empty: they go.
    void announceShooter(const platform::QFString& message);
    // Queues the heart's and the trophy's part of a stage: the trophy and the heart going at a
    // round's end, the heart growing when play begins and breaking at the round's first heart.
    void queueRoundEnd(const std::vector<HeartsCodableCard>& before, platform::MetaAnimator& animator);
    void queuePlayEffects(const HeartsTableStep& step, bool wereBroken, platform::MetaAnimator& animator);
    // Trays fading in (0.5 s) or out, with the tray sound; shown or hidden at once.
    using Trays = std::vector<std::pair<HeartsPile, std::shared_ptr<cards::PilePlaceholderEntity>>>;
    platform::MetaRigPtr fadeTrays(const Trays& trays, bool show);
    static void showTrays(const Trays& trays, bool show);
    // The pass trays stand while the seats pass: cards lie on a pass pile, or the player's
    // next card goes to one. They fade frame by frame towards that, with the tray sound when
    // it changes.
    bool isPassing() const;
    void updatePassTrays();
    void fadePassTrays(double deltaTime);
    // The glow of the local hands: the cards the player may play green, the one under the
    // pointer highlighted; every other card of those hands plain.
    void refreshCardLooks();
    // Tells every card of the table the pile it lies in now, for its text.
    void namePiles(const std::vector<HeartsCodableCard>& table);
    // The moves of every card a step moves from the table `before` it, added to `moves`; the
    // entity of the first card that moves (the step's sounds come from it), or null.
    std::shared_ptr<host::Entity> addCardMoves(const HeartsTableStep& step,
                                               const std::vector<HeartsCodableCard>& before,
                                               const std::vector<cards::CardTransform>& rests, double seconds,
                                               float lift, platform::MetaRigList& moves);
    // A face this device may now see shows as its card sets off, one it may no longer see
    // blanks out.
    void addFaceChanges(const HeartsTableStep& step, platform::MetaRigList& moves);
    void turnEffectsToTheViewer();
    // The point cards of a collected trick light up red while the trick rests (returned), and
    // fade as they fly to their taker (added to `moves`).
    platform::MetaRigList addPointGlows(const HeartsTableStep& step,
                                        const std::vector<HeartsCodableCard>& before,
                                        platform::MetaRigList& moves);
    // The step's sound, starting with its moves, from the first card that moves.
    void addStepSound(const HeartsTableStep& step, bool turnsFaceUp,
                      const std::shared_ptr<host::Entity>& firstMoved, platform::MetaRigList& moves);
    // The moves of a new round's deal from the table `before` it: the cards gathered onto the
    // stock, shuffled, dealt and fanned into their hands.
    void dealRound(const HeartsTableStep& step, const std::vector<HeartsCodableCard>& before,
                   const std::vector<cards::CardTransform>& rests, platform::MetaRigList& moves);
    // Every seat's score pile spread out face up at a round's end; nothing when none holds a card.
    platform::MetaRigPtr spreadScorePiles(const std::vector<HeartsCodableCard>& before);
    // A card received in the pass arcing in front of its new hand and lingering there; nothing
    // for any other card or stage. `receivedBySeat` counts the cards each seat has received so far.
    platform::MetaRigPtr received(const HeartsTableStep& step, const std::vector<HeartsCodableCard>& before,
                                  std::size_t card, const cards::CardTransform& rest,
                                  std::vector<std::size_t>& receivedBySeat);
    // A card laid on a trick or a pass, and the cards of its hand closing up behind it; nothing
    // for any other card or stage.
    platform::MetaRigPtr laidDown(const HeartsTableStep& step, const std::vector<HeartsCodableCard>& before,
                                  std::size_t card, const cards::CardTransform& rest);
    // A card a seat kept in the pass, closing up in its hand; nothing for any other card or stage.
    platform::MetaRigPtr keptInHand(const HeartsTableStep& step, const std::vector<HeartsCodableCard>& before,
                                    std::size_t card, const cards::CardTransform& rest);
    // A card of a collected trick swinging round the table's centre to its taker's score pile;
    // nothing for any other card or stage.
    platform::MetaRigPtr trickCollected(const HeartsTableStep& step,
                                        const std::vector<HeartsCodableCard>& before, std::size_t card,
                                        const cards::CardTransform& rest);
    // Steps setting a card's red point glow from one strength to another, and its blank
    // amount, on the orchestration's clock.
    platform::MetaRigPtr pointGlow(std::size_t card, float from, float to, double seconds);
    platform::MetaRigPtr blankChange(std::size_t card, float to, double seconds);
    // A round's points counted off the taken cards, one point card after another, each with
    // the point sound.
    platform::MetaRigPtr countPoints(const std::vector<HeartsCodableCard>& before,
                                     const HeartsScorePlateFigures& figures);
    void playAt(const std::shared_ptr<platform::QFAudioGroup>& sound, const cards::RankAndSuit& card);
    // Whether the card a stage lays on a trick lay face down on this device before.
    bool laysHiddenCardDown(const std::vector<HeartsCodableCard>& before,
                            const std::vector<HeartsCodableCard>& after) const;

    std::shared_ptr<host::Entity> gameRoot_;
    std::vector<bool> localSeats_;
    // The piles' placeholders; the local hands' placeholders hold the cards that may be played.
    HeartsPlaceholderConfiguration placeholderConfiguration_;
    std::int64_t viewingSeat_ = 0;
    HeartsTableServices services_;
    std::weak_ptr<HeartsCardListener> listener_;
    std::shared_ptr<HeartsTableInput> input_;
    // The trick and pass piles' drop spots, seat by seat.
    std::vector<std::pair<HeartsPile, std::unique_ptr<cards::PileDropSpot>>> dropSpots_;
    // The hands' cancel spots, seat by seat.
    std::vector<std::pair<HeartsPile, std::unique_ptr<cards::PileCancelSpot>>> cancelSpots_;
    std::shared_ptr<cards::CardPickupRelay> relay_;
    // The card this device's player carries, if any.
    std::vector<cards::RankAndSuit> carried_;
    // The cards the player chose with clicks, and the tray or drop spot under the pointer.
    HeartsCardSelection selection_;
    std::optional<HeartsPile> pointedPlace_;
    // Cards the player let go that wait for the controller's answer where they lie.
    std::vector<cards::RankAndSuit> letGo_;
    Trays trickTrays_, tradeTrays_;
    // Whether the cards, trays and drop spots are at the input coordinator.
    bool listening_ = false;
    bool passTraysUp_ = false;
    TradeDirection passDirection_ = TradeDirection::left;
    bool fullyTraded_ = false;
    // Whether the trick trays stand for the round's phase (a table laid out before the heart
    // shows may stand them alone).
    bool trickTraysUp_ = false;
    float passTraysShown_ = 0.0f;
    std::vector<HeartsCodableCard> shown_;
    std::vector<cards::RankAndSuit> playable_;
    std::optional<cards::RankAndSuit> hovered_;
    std::vector<std::unique_ptr<cards::CardTableLabel>> seatLabels_;
    std::unique_ptr<cards::CardTableLabel> hintLabel_;
    // A hint box per seat (with the session's widgets), and what the controller last gave each.
    std::vector<std::unique_ptr<HeartsMessageBox>> messageBoxes_;
    std::vector<platform::QFString> hints_;
    std::shared_ptr<platform::AnyScoreCard> scoreCard_;
    std::shared_ptr<BrokenHearts> heart_;
    std::shared_ptr<ShootTheMoon> trophy_;
    // Whether the heart stands once the queued steps have played.
    bool heartUp_ = false;
    std::vector<platform::PlayerSlotOccupant> occupants_;
    // What the score plate shows: the ledger copy of its last step, the extras it adds to each
    // seat and which of them it tints as owed.
    HeartsScorePlateFigures plate_ = HeartsScorePlateFigures::of(HeartsScoreLedger());
    std::vector<std::int64_t> plateExtras_;
    std::vector<bool> plateNegatives_;
    // The ledger copy of the last trick collected: the round end's count reads it.
    HeartsScorePlateFigures collected_ = plate_;
    // Seats with the turn: the score card dims the others.
    std::vector<bool> activeSeats_;
    std::vector<std::int64_t> winners_;
    // The manifest's sounds (any may be missing: a silent loader) and the table's own queue for
    // the sounds of presses and hovers and the moves no step of the controller carries, on the
    // controller's clock.
    HeartsAssetManifest sounds_;
    platform::MetaAnimator soundAnimator_;
    double elapsed_ = 0.0;
};

} // namespace hearts
