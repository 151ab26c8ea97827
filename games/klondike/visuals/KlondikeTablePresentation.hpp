#pragma once

#include "games/cards/visuals/CardEntity.hpp"
#include "games/cards/visuals/CardPickupRelay.hpp"
#include "games/cards/visuals/DealtCards.hpp"
#include "games/cards/visuals/CardTableLabel.hpp"
#include "games/cards/visuals/PileCancelSpot.hpp"
#include "games/cards/visuals/PileDropSpot.hpp"
#include "games/klondike/assets/KlondikeAssetManifest.hpp"
#include "games/klondike/session/KlondikeTable.hpp"
#include "games/klondike/visuals/KlondikePlaceholders.hpp"
#include "games/klondike/visuals/KlondikeScorePlate.hpp"
#include "games/klondike/visuals/KlondikeTimeLineArranger.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include "host/scene/Entity.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"
#include "runner/tableservices/TableServices.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace klondike {

class KlondikeTableInput;
class KlondikePlaceInput;

// What the table needs of the session around it, all optional. Cards, empty places, drop spots
// and the undo plate are offered to the input coordinator; the camera frames the card area; the
// cards the seat holder drags follow on every other device's table.
struct KlondikeTableServices : runner::TableServices {
    // A click on the undo plate.
    std::function<void()> undo;
    // The in-game interface's widget kit, for the score plate's labels (none: labels without the
    // session's shared assets).
    std::optional<platform::InGameWidgets> widgets;
};

// The sounds of the cards as they move; an absent group plays nothing.
struct KlondikeTableSounds {
    std::shared_ptr<platform::QFAudioGroup> place;
    std::shared_ptr<platform::QFAudioGroup> flip;
    std::shared_ptr<platform::QFAudioGroup> deal;
    // As the player lifts cards off the table.
    std::shared_ptr<platform::QFAudioGroup> pickup;
    // Many cards riffled together, and the riffle's end.
    std::shared_ptr<platform::QFAudioGroup> shuffleStart;
    std::shared_ptr<platform::QFAudioGroup> shuffleStop;
    // A drop spot the pointer comes onto.
    std::shared_ptr<platform::QFAudioGroup> canDrop;
    // The interface's click, as a card is selected.
    std::shared_ptr<platform::QFAudioGroup> select;
};

// Klondike on the 3D table: the 52 cards under a table root 0.2 m beyond the game root, each at
// rest in its pile, the marked places of the stock and the foundations, the drop spots that show
// where a selected or carried grab may go, the score plate and the undo plate. The mouse hovers
// what may be lifted (it grows a little), clicks, double-clicks and drags it; a drag let go over
// a pile that takes it asks the controller to drop it there, anywhere else the cards fly back.
// On another device's table the dragged cards follow the drag while the controller lets them,
// and lie where they were let go until the drop or its cancel moves them (or go home at once
// when the player leaves).
class KlondikeTablePresentation final : public KlondikeTable,
                                        public cards::DealtCards,
                                        public std::enable_shared_from_this<KlondikeTablePresentation> {
public:
    static std::shared_ptr<KlondikeTablePresentation> make(const KlondikeAssetManifest& assets,
                                                           std::shared_ptr<host::Entity> gameRoot,
                                                           KlondikeGameMode gameMode,
                                                           KlondikeTableServices services = {});

    void setCardListener(std::weak_ptr<KlondikeCardListener> listener) override {
        listener_ = std::move(listener);
    }
    void showCards(const std::vector<KlondikeCodableCard>& cards) override;
    void animateStep(const KlondikeTableStep& step, platform::MetaAnimator& animator) override;
    void setInteractive(bool interactive) override;
    void showSelection(const std::vector<cards::RankAndSuit>& grab,
                       const std::vector<KlondikePile>& targets) override;
    void showRefusal(const std::vector<cards::RankAndSuit>& grab, platform::MetaAnimator& animator) override;
    void showPickedUp(const std::vector<cards::RankAndSuit>& grab, bool pickedUp,
                      platform::MetaAnimator& animator) override;
    void followRemoteDrags(const std::vector<cards::RankAndSuit>& cards) override;
    void setScore(const KlondikeScoreValues& score) override;
    bool showsPlayTime() const override { return scorePlate_->showsTime(); }
    void tick(double deltaTime) override;
    // The drop spots light up after the pointer and the drag, which step the table themselves.
    host::FrameDue secondsUntilDue() const override { return host::notDue; }
    void tearDown() override;

    // The table is won: a plate left of the foundations says so, with the match's counters.
    void showResult(const KlondikeStatistics& statistics, std::optional<std::int64_t> points);

    const KlondikePlaceholders& placeholders() const { return placeholders_; }
    const std::shared_ptr<host::Entity>& tableRoot() const { return tableRoot_; }
    // The drop spot shown on a pile, if any.
    bool showsDropSpot(KlondikePile pile) const;
    // Whether the pile's drop spot shows its lit look: the carried cards lie over it and may go
    // there, the pointer rests on it, or the pointer touches a card of its pile while a selection
    // that may go there is open.
    bool litDropSpot(KlondikePile pile) const;
    // Whether the pile's marked place shows that the selected or carried cards may go there.
    bool litPlace(KlondikePile pile) const;
    const std::vector<KlondikeCodableCard>& shownCards() const { return shown_; }
    const KlondikeScorePlate& scorePlate() const { return *scorePlate_; }
    // The plate a press on which takes back the last action (left of the foundations).
    const cards::CardTableLabel& undoPlate() const { return *undoPlate_; }
    // The cards at the input coordinator.
    const std::shared_ptr<KlondikeTableInput>& input() const { return input_; }
    // Whether another device's player holds the card now.
    bool isHeldElsewhere(const cards::RankAndSuit& card) const {
        return relay_ && relay_->isHeldElsewhere(card);
    }
    // The pile's cancel spot: while this device's player carries cards from the pile, it marks
    // the slot they came from (letting them go there puts them back). One per pile, hidden
    // otherwise.
    const cards::PileCancelSpot& cancelSpot(KlondikePile pile) const;

private:
    friend class KlondikeTableInput;
    friend class KlondikePlaceInput;

    KlondikeTablePresentation(std::shared_ptr<host::Entity> gameRoot, KlondikeGameMode gameMode,
                              KlondikeTableServices services);
    void build(const KlondikeAssetManifest& assets);
    std::vector<std::shared_ptr<host::Entity>> entitiesOf(const std::vector<cards::RankAndSuit>& grab) const;
    std::vector<cards::RankAndSuit> cardsOf(const std::vector<std::shared_ptr<host::Entity>>& entities) const;
    void showDropSpots(const std::vector<KlondikePile>& piles);
    // Where held cards would go by where their first card lies now: the drop spot it overlaps
    // most (shown or not), and the pile whose cards it overlaps most.
    std::optional<KlondikePile> dropSpotUnder(const std::vector<cards::RankAndSuit>& held) const;
    std::optional<KlondikePile> pileUnder(const std::vector<cards::RankAndSuit>& held) const;
    // Lights the drop spots as the drag, the pointer and the selection ask, now; the tick calls
    // it every frame, as the carried cards move.
    void updateDropSpotHighlights();
    // The pointer came onto (or left) a place or drop spot, or a card.
    void pointAtPlaces(const std::vector<std::shared_ptr<host::Entity>>& entities, bool pointed);
    void pointAtCards(const std::vector<std::shared_ptr<host::Entity>>& entities, bool pointed);
    void updatePointOfInterest();
    // The groups that show a stage of an action (in KlondikeTableSteps.cpp), the table before it
    // and after it given. Every card whose rest the stage changed is taken to rest there from
    // now on, so that what is queued after this starts from there.
    platform::MetaRigList stepGroups(KlondikeTableStep::Kind kind,
                                     const std::vector<KlondikeCodableCard>& before,
                                     const std::vector<KlondikeCodableCard>& after);
    // A deal: the deck gathers face down in front of the tableau, the piles are dealt from it one
    // after the other, and the rest of it goes onto the stock's place.
    void queueDeal(const std::vector<KlondikeCodableCard>& dealt, platform::MetaAnimator& animator);
    // The won table's celebration on its four foundations.
    void queueCelebration(const std::vector<KlondikeCodableCard>& table, platform::MetaAnimator& animator);
    // Cards another device's drag left away from their rest go back there.
    void returnStrayed(const std::vector<cards::RankAndSuit>& cards, platform::MetaAnimator& animator);
    platform::MetaRigPtr framing();
    void listen(bool on);
    // This device's player lifted a grab, or let it go.
    void carry(const std::vector<cards::RankAndSuit>& grab, bool carried);
    // Another device's player took cards or let them go; their holder left.
    void heldElsewhere(const std::vector<cards::RankAndSuit>& cards, bool held);
    void sentHome(const std::vector<cards::RankAndSuit>& cards);
    // A card moved by another device's drag, back to rest at once.
    void putBack(const cards::RankAndSuit& card);

    std::shared_ptr<host::Entity> gameRoot_;
    std::shared_ptr<host::Entity> tableRoot_;
    KlondikePlaceholders placeholders_;
    KlondikeTableServices services_;
    std::weak_ptr<KlondikeCardListener> listener_;
    std::shared_ptr<KlondikeTableInput> input_;
    std::map<KlondikePile, std::shared_ptr<host::Entity>> places_;
    std::map<KlondikePile, std::unique_ptr<cards::PileDropSpot>> dropSpots_;
    // The piles whose places show that the selection or the carried cards may go there.
    std::vector<KlondikePile> targets_;
    // What the pointer rests on now: places and drop spots, and cards (each entry once per
    // hover that holds it).
    std::vector<std::shared_ptr<host::Entity>> pointedPlaces_;
    std::vector<std::shared_ptr<host::Entity>> pointedCards_;
    // In the order of KlondikePiles::allPiles.
    std::vector<cards::PileCancelSpot> cancelSpots_;
    cards::PileCancelSpot& cancelSpotOf(KlondikePile pile);
    std::unique_ptr<KlondikeScorePlate> scorePlate_;
    // The won table's line (without an in-game interface to show the win page), hidden until then.
    std::unique_ptr<cards::CardTableLabel> resultPlate_;
    std::unique_ptr<cards::CardTableLabel> undoPlate_;
    std::vector<KlondikeCodableCard> shown_;
    KlondikeTableSounds sounds_;
    std::optional<KlondikeTimeLineArranger> arranger_;
    std::vector<cards::RankAndSuit> selection_;
    std::shared_ptr<cards::CardPickupRelay> relay_;
    // The cards this device's player carries, and those another device's drag moved away from
    // their rest, which the next move of them, or the cancel of the pick-up, brings back.
    std::vector<cards::RankAndSuit> carried_;
    std::vector<cards::RankAndSuit> strayed_;
    // The cards this device's player let go over a pile, until the next stage moves them.
    std::vector<cards::RankAndSuit> letGo_;
    // While a hover opened during a drag is being ended.
    bool hoverRefused_ = false;
    bool interactive_ = false;
    bool listening_ = false;
};

} // namespace klondike
