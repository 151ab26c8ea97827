#pragma once

#include "games/cards/visuals/CardEntity.hpp"
#include "games/cards/visuals/CardPressInput.hpp"
#include "games/hearts/assets/HeartsAssetManifest.hpp"
#include "games/hearts/session/HeartsTableView.hpp"
#include "games/cards/visuals/CardTableLabel.hpp"
#include "games/hearts/visuals/HeartsTableEffects.hpp"

#include "host/scene/Entity.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hearts {

// What the table needs of the session around it, all optional.
struct HeartsTableServices {
    // Cards the local player may press are offered to it.
    std::shared_ptr<platform::AnyInputCoordinator> inputCoordinator;
    // The camera frames the table from the local player's side; the point goes at teardown.
    std::shared_ptr<runner::GamePointOfInterestController> pointOfInterest;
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
class HeartsTablePresentation final : public HeartsTableView,
                                      public std::enable_shared_from_this<HeartsTablePresentation> {
public:
    // Builds the cards in the stock and the trays. `localSeats[s]`: seat s is played here.
    static std::shared_ptr<HeartsTablePresentation> make(const HeartsAssetManifest& assets,
                                                         std::shared_ptr<host::Entity> gameRoot,
                                                         std::vector<bool> localSeats, HeartsTableServices services = {});

    void setCardListener(std::weak_ptr<HeartsCardListener> listener) override { listener_ = std::move(listener); }
    void showCards(const std::vector<HeartsCodableCard>& cards) override;
    void animateStep(const HeartsTableStep& step, platform::MetaAnimator& animator) override;
    void setPlayableCards(const std::vector<cards::RankAndSuit>& cards) override;
    void showPickedUp(const std::vector<cards::RankAndSuit>& cards, bool pickedUp) override;
    void setScores(const std::vector<std::int64_t>& totals, const std::vector<std::int64_t>& roundPoints) override;
    void setOccupants(const std::vector<platform::PlayerSlotOccupant>& seats) override;
    void setActiveSeats(const std::vector<bool>& seats) override;
    void setHintMessage(const platform::QFString& message) override;
    void tick(double deltaTime) override;
    void tearDown() override;

    // The match is over: each seat's label shows its total, the winners' with a star.
    void showResult(const ScoreLedgerRoundup& roundup);

    // The card entity of a card, and the card of an entity (input).
    const cards::CardEntity& cardEntity(const cards::RankAndSuit& card) const;
    std::optional<cards::RankAndSuit> cardOf(const host::Entity& entity) const;
    // The broken-hearts heart and the shoot-the-moon trophy in the table's middle.
    const std::shared_ptr<HeartsBrokenHeart>& brokenHeart() const { return heart_; }
    const std::shared_ptr<HeartsMoonTrophy>& moonTrophy() const { return trophy_; }
    // The seat whose side faces the camera: the first local seat, else seat 0.
    std::int64_t viewingSeat() const { return viewingSeat_; }

private:
    HeartsTablePresentation(std::shared_ptr<host::Entity> gameRoot, std::vector<bool> localSeats,
                            HeartsTableServices services);
    void build(const HeartsAssetManifest& assets);
    std::vector<cards::CardTransform> restingTransforms(const std::vector<HeartsCodableCard>& table) const;
    std::size_t indexOf(const cards::RankAndSuit& card) const;
    void hover(const host::Entity& entity, bool hovered);
    // Puts the local hands' cards where playable and hovered cards stand, at once.
    void raiseLocalHands();
    void refreshLabels();
    void buildWidgets();
    void showHintBox(const platform::QFString& message);
    // Queues the heart's and the trophy's part of a stage: the trophy and the heart going at a
    // round's end, the heart growing when play begins and breaking at the round's first heart.
    void queueRoundEnd(const std::vector<HeartsCodableCard>& before, platform::MetaAnimator& animator);
    void queuePlayEffects(const HeartsTableStep& step, bool wereBroken, platform::MetaAnimator& animator);
    // The trick trays fading in (0.5 s) or out, with the tray sound; shown or hidden at once.
    platform::MetaRigPtr fadeTrickTrays(bool show);
    void showTrickTrays(bool show);
    // A round's points counted off the taken cards, one point card after another, each with
    // the point sound.
    platform::MetaRigPtr countPoints(const std::vector<HeartsCodableCard>& before);
    void playAt(const std::shared_ptr<platform::QFAudioGroup>& sound, const cards::RankAndSuit& card);
    // Whether the card a stage lays on a trick lay face down on this device before.
    bool laysHiddenCardDown(const std::vector<HeartsCodableCard>& before,
                            const std::vector<HeartsCodableCard>& after) const;

    std::shared_ptr<host::Entity> gameRoot_;
    std::vector<bool> localSeats_;
    std::int64_t viewingSeat_ = 0;
    HeartsTableServices services_;
    std::weak_ptr<HeartsCardListener> listener_;
    std::shared_ptr<cards::CardPressInput> input_;
    std::vector<cards::CardEntity> cards_;
    std::vector<std::shared_ptr<host::Entity>> trays_;
    std::vector<HeartsCodableCard> shown_;
    std::vector<cards::RankAndSuit> playable_;
    std::optional<cards::RankAndSuit> hovered_;
    std::vector<std::unique_ptr<cards::CardTableLabel>> seatLabels_;
    std::unique_ptr<cards::CardTableLabel> hintLabel_;
    std::shared_ptr<platform::AnyHintBox> hintBox_;
    std::shared_ptr<platform::AnyScoreCard> scoreCard_;
    std::shared_ptr<HeartsBrokenHeart> heart_;
    std::shared_ptr<HeartsMoonTrophy> trophy_;
    // Whether the heart stands once the queued steps have played.
    bool heartUp_ = false;
    std::vector<platform::PlayerSlotOccupant> occupants_;
    std::vector<std::int64_t> totals_, roundPoints_;
    // Seats with the turn: the score card dims the others.
    std::vector<bool> activeSeats_;
    std::vector<std::int64_t> winners_;
    // The manifest's sounds (any may be missing: a silent loader) and the table's own clock for
    // the sounds of presses and hovers, which no move of the controller carries.
    HeartsAssetManifest sounds_;
    platform::MetaAnimator soundAnimator_;
    double elapsed_ = 0.0;
};

} // namespace hearts
