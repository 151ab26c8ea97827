#pragma once

#include "games/hearts/rules/HeartsGameConfiguration.hpp"
#include "games/hearts/rules/HeartsMatchReferee.hpp"
#include "games/hearts/rules/HeartsScorePlateFigures.hpp"

#include "host/scene/FrameDue.hpp"
#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace hearts {

// Told by the table when the local player points at, presses or drags a card.
class HeartsCardListener {
public:
    virtual ~HeartsCardListener() = default;
    // Whether the card may be hovered, pressed and picked up now.
    virtual bool acceptsCard(const cards::RankAndSuit& card) const = 0;
    virtual void cardPressed(const cards::RankAndSuit& card) = 0;
    // Chosen cards pressed onto a pile together (a selection laid on the pass).
    virtual void cardsMoved(const std::vector<cards::RankAndSuit>& cards, const HeartsPile& pile) = 0;
    // The piles the card may be let go on now; none when it may not be picked up.
    virtual std::vector<HeartsPile> dropTargets(const cards::RankAndSuit& card) const = 0;
    // A drag lifted the card, and let it go over a pile, or over none.
    virtual void cardLifted(const cards::RankAndSuit& card) = 0;
    virtual void cardReleased(const cards::RankAndSuit& card, std::optional<HeartsPile> pile) = 0;
    // What a single press on a card does: choose it (`select`) or send it where it belongs
    // (`autoMove`, with no double press).
    virtual HeartsSingleClickMode singleClickMode() const { return HeartsSingleClickMode::select; }
};

// What the controller shows on the 3D table. The controller decides and the table shows: it
// keeps no rules and no turn of its own, and it alone decides which faces this device may see
// (the other seats' hands and every pass stay hidden). Moves are queued on the controller's
// animator, so the controller can queue what follows after them.
class HeartsTableView {
public:
    virtual ~HeartsTableView() = default;

    // Cards are reported to this listener, held weakly.
    virtual void setCardListener(std::weak_ptr<HeartsCardListener> listener) = 0;

    // Puts every card where the table has it, at once (a resumed match, a restart).
    virtual void showCards(const std::vector<HeartsCodableCard>& cards) = 0;
    // Queues the moves that bring the cards to where this stage of a drop has them.
    virtual void animateStep(const HeartsTableStep& step, platform::MetaAnimator& animator) = 0;
    // The way the current round passes, which decides from which end a pass is laid out. Told
    // before the cards of a round are shown or moved.
    virtual void setPassDirection(TradeDirection direction) { (void)direction; }
    // Whether every seat has passed its three cards in the current round (never in a round that
    // passes nothing). Told before the cards are shown at once: a table laid out mid-round shows
    // the heart only once the round is fully traded, and the pass trays while a passing round is
    // not.
    virtual void setRoundFullyTraded(bool fullyTraded) { (void)fullyTraded; }

    // The cards the local player may press now, raised in the hand; empty: none.
    virtual void setPlayableCards(const std::vector<cards::RankAndSuit>& cards) = 0;
    // Another device's player lifted these cards (or put them back).
    virtual void showPickedUp(const std::vector<cards::RankAndSuit>& cards, bool pickedUp) = 0;
    // The cards another device's player may drag now: they follow that player's drag here.
    virtual void followRemoteDrags(const std::vector<cards::RankAndSuit>& cards) = 0;
    // Cards this device's player let go where they may not go: back to rest.
    virtual void returnCards(const std::vector<cards::RankAndSuit>& cards) = 0;

    // The score plate's figures of the ledger as it is now; the plate shows the points as
    // taken, as after a trick's collection.
    virtual void setScores(const HeartsScorePlateFigures& figures) = 0;
    virtual void setOccupants(const std::vector<platform::PlayerSlotOccupant>& seats) = 0;
    // The seats played on this device changed (`seats[s]`: seat s is played here): their hands
    // and passes show their faces, every other seat's do not.
    virtual void setLocalSeats(const std::vector<bool>& seats) { (void)seats; }
    // Seats 0 ... 3: whether the seat has the turn (every seat still passing, or the seat to play).
    virtual void setActiveSeats(const std::vector<bool>& seats) = 0;
    // Seats 0 ... 3: what each seat's hint box says (only seats played on this device have
    // any); an empty text: that seat's box goes.
    virtual void setHints(const std::vector<platform::QFString>& bySeat) = 0;

    // Advances what moves by itself by one frame; `time` is the clock of the controller's
    // animator (the sum of every frame's time), which the cards' own animations share.
    virtual void tick(double deltaTime, double time) = 0;
    // When tick is next needed though nothing happens (see host::FrameDue); unknown unless
    // the table says.
    virtual host::FrameDue secondsUntilDue() const { return std::nullopt; }
    // Offers the cards, the trays and the drop spots to the input coordinator (true), or takes
    // them back (false): the table listens from the end of a deal, or from a resumed table.
    virtual void setListening(bool listening) { (void)listening; }
    // Removes every card and the game's camera framing.
    virtual void tearDown() = 0;
};

} // namespace hearts
