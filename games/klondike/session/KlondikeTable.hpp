#pragma once

#include "games/klondike/rules/KlondikeMatchReferee.hpp"

#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/GameTable.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace klondike {

// Told by the table what the local player does with the cards. The table asks before it lets a
// card be hovered, picked up or pressed; the controller decides and only ever sends requests.
class KlondikeCardListener {
public:
    virtual ~KlondikeCardListener() = default;
    // What touching the card lifts (bottom first), when the player may lift it now; empty
    // otherwise.
    virtual std::vector<cards::RankAndSuit> liftableGrab(const cards::RankAndSuit& card) const = 0;
    // The piles the grab may be dropped on now.
    virtual std::vector<KlondikePile> dropTargets(const std::vector<cards::RankAndSuit>& grab) const = 0;
    // A click on a card, a double click on a card, a click on a pile's empty place (the stock's
    // place draws, or turns the waste over).
    virtual void cardPressed(const cards::RankAndSuit& card) = 0;
    virtual void cardDoublePressed(const cards::RankAndSuit& card) = 0;
    virtual void pilePressed(KlondikePile pile) = 0;
    // A drag lifted the grab, and let it go over a pile (or over no pile).
    virtual void grabLifted(const std::vector<cards::RankAndSuit>& grab) = 0;
    virtual void grabReleased(const std::vector<cards::RankAndSuit>& grab,
                              std::optional<KlondikePile> pile) = 0;
};

// What the score plate shows.
struct KlondikeScoreValues {
    std::int64_t moves = 0;
    std::int64_t seconds = 0;
    // Nothing without scoring.
    std::optional<std::int64_t> points;
    friend bool operator==(const KlondikeScoreValues&, const KlondikeScoreValues&) = default;
};

// What the controller shows on the 3D table. The controller decides and the table shows: it
// keeps no rules of its own. Moves are queued on the controller's animator, so the controller
// can queue what follows after them.
class KlondikeTable : public platform::GameTable {
public:
    // Cards are reported to this listener, held weakly.
    virtual void setCardListener(std::weak_ptr<KlondikeCardListener> listener) = 0;

    // Puts every card where the table has it, at once, ending every card animation.
    virtual void showCards(const std::vector<KlondikeCodableCard>& cards) = 0;
    // Queues the moves that bring the cards to where this stage of an action has them.
    virtual void animateStep(const KlondikeTableStep& step, platform::MetaAnimator& animator) = 0;
    // Whether the local player may touch the cards (not while a deal or the completion plays).
    virtual void setInteractive(bool interactive) = 0;
    // The cards the player selected (raised and marked) and the piles they may go to; empty:
    // nothing selected.
    virtual void showSelection(const std::vector<cards::RankAndSuit>& grab,
                               const std::vector<KlondikePile>& targets) = 0;
    // A grab that may not go where it was asked to: the cards flare up red where they lie.
    virtual void showRefusal(const std::vector<cards::RankAndSuit>& grab,
                             platform::MetaAnimator& animator) = 0;
    // Another device's player lifted these cards (or put them back: cards that device's drag
    // moved here go back to their places, queued on the animator).
    virtual void showPickedUp(const std::vector<cards::RankAndSuit>& grab, bool pickedUp,
                              platform::MetaAnimator& animator) = 0;
    // The cards another device's player may drag now: they follow that player's drag here.
    virtual void followRemoteDrags(const std::vector<cards::RankAndSuit>& cards) = 0;
    virtual void setScore(const KlondikeScoreValues& score) = 0;
    // Whether the play time is drawn: only then does it need a frame as each second turns.
    virtual bool showsPlayTime() const = 0;

    // Removes every card and the game's camera framing.
    void tearDown() override = 0;
};

} // namespace klondike
