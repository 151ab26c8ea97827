#pragma once

#include "games/cards/Face.hpp"
#include "games/cards/visuals/CardEntity.hpp"
#include "games/klondike/assets/KlondikeAssetManifest.hpp"

#include "platform/animation/AnimationRig.hpp"
#include "platform/animation/Fade.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace klondike {

// The step trees that move Klondike's cards: a drop settling on its pile, cards arcing from pile
// to pile, cards gliding or going back to their slots, a draw turning over sideways onto the
// waste, a tableau card turning face up, the deal, the waste turned over onto the stock and that
// undone, the last cards collected onto the foundations and the foundations' celebration. It decides
// nothing: the controller changes the game first, then queues what these build as one group on
// its card queue.
//
// A card moves from where it stands when its step starts. Steps marked "when it starts" read the
// cards' poses only then, so they follow whatever the groups queued before them left. A time scale
// t stretches every duration (t = 2 plays twice as slowly). The table owns the cards it hands in
// for as long as their steps may play.
class KlondikeTimeLineArranger {
public:
    using Cards = std::vector<cards::CardEntity*>;
    using Positions = std::vector<glm::vec3>;
    using Orientations = std::vector<glm::quat>;

    explicit KlondikeTimeLineArranger(const KlondikeAssetManifest& assets);

    // Cards let go on a pile settle onto their slots (when it starts). A card that keeps its side
    // up slides and turns in 0.05 t; one that turns over lifts by `lift` and comes down as it
    // turns, in 0.11 t. Cards in `turnedUp` were face down before and show their face from the
    // start, with the turn's sound; the others sound the lay-down.
    platform::MetaRigList dropCards(const Cards& moved, const Positions& targets,
                                    const Orientations& orientations, const Cards& turnedUp, double t,
                                    glm::vec3 lift) const;
    // Cards from pile to pile, 0.02 t apart: each arcs 0.03 above its end in 0.2 t, sounding the
    // pick-up as it leaves, and turns to its orientation after 0.05 t.
    platform::MetaRigList arcCards(const Cards& moved, const Positions& starts, const Positions& ends,
                                   const Orientations& orientations, double t) const;
    // Cards whose pick-up was cancelled go back to their slots (when it starts): each sounds the
    // lay-down and slides and turns there in 0.1 t.
    platform::MetaRigList returnCardsToPlaces(const Cards& returned,
                                              const std::vector<cards::CardTransform>& slots, double t) const;
    // Cards whose slots shifted (a tableau fan re-spread) glide there in 0.05 s (when it starts);
    // a card already there does not move.
    platform::MetaRigList glideCards(const Cards& shifted, const Positions& positions) const;
    // Cards laid out anew (a hand-made table) slide and turn onto their slots in 0.5 s (when it
    // starts).
    platform::MetaRigList settleCards(const Cards& laidOut,
                                      const std::vector<cards::CardTransform>& slots) const;
    // The waste's top cards (three, or fewer) slide onto the fan's slots in 0.2 s (when it starts).
    platform::MetaRigList relayWasteFan(const Cards& fan, const Positions& positions) const;
    // Cards drawn from the stock onto the waste, 0.07 s apart: each arcs a card length high,
    // turns over sideways and snaps onto its slot, its height eased to the slot's while it flies.
    // The cards start from `starts` (where the stock has them once what is queued before has
    // played).
    platform::MetaRigList drawCards(const Cards& drawn, const Positions& starts,
                                    const std::vector<cards::CardTransform>& targets) const;
    platform::MetaRigList drawCard(cards::CardEntity& drawn, glm::vec3 start,
                                   const cards::CardTransform& target) const;
    // A card turned to the face: it rises half a card length and slides a card length out and
    // back while it turns, showing its face from the start.
    platform::MetaRigPtr flipCard(cards::CardEntity& card, cards::Face face) const;
    // Steps started 0.1 s apart.
    static platform::MetaRigPtr staggered(platform::MetaRigList steps);

    // A new deal, three steps one after the other, each built when it starts: every card is
    // shifted by `gatherShift` face down (the stock gathers in front of the tableau), the dealt
    // cards leave 0.05 s apart on low arcs to their slots (those whose slot shows the face show
    // it), and the cards left in the stock settle onto their slots.
    platform::MetaRigList deal(const Cards& everyCard, glm::vec3 gatherShift, const Cards& dealt,
                               const std::vector<cards::CardTransform>& dealtSlots, const Cards& stock,
                               const std::vector<cards::CardTransform>& stockSlots) const;
    // The waste turned over onto the stock (when it starts): the cards s seconds apart, the last
    // of the list first, each arcing in 0.25 t and turning about its length; one card sounds the
    // turn, more a riffle.
    platform::MetaRigList turnWasteOver(const Cards& turned, const Positions& targets,
                                        const Orientations& orientations, double t, double s) const;
    // An undone turnover (when it starts): every card but the first arcs back onto the stock,
    // a × b apart, turning over sideways and snapping onto its slot. No sound.
    platform::MetaRigList turnStockBack(const Cards& turned, const Positions& ends, const Positions& starts,
                                        const Orientations& orientations, double a, double b) const;
    // The last cards going up by themselves (when it starts): a riffle while they fly, 0.02 s
    // apart, arcing 0.04 above their foundation slots.
    platform::MetaRigList collectCards(const Cards& collected, const Positions& starts, const Positions& ends,
                                       const Orientations& orientations) const;

    // The won table's celebration: the four foundations (each bottom card first, with its cards'
    // slots) 0.1 s apart each throw their cards 0.15 up from the top card down, 0.01 s apart,
    // under a riffle, and let them fall back from the bottom up; then `completion` runs once.
    platform::MetaRigList celebrateFoundations(const std::vector<Cards>& foundations,
                                               const std::vector<Positions>& slots,
                                               std::function<void()> completion) const;

private:
    // A sound on the card; nothing when the assets have none.
    platform::RigPtr sound(const std::shared_ptr<platform::QFAudioGroup>& group,
                           const cards::CardEntity& card, platform::Fade fadeOut = platform::Fade::noFade(),
                           std::optional<double> maxDuration = std::nullopt) const;
    // The same as a step of the orchestration.
    platform::MetaRigPtr metaSound(const std::shared_ptr<platform::QFAudioGroup>& group,
                                   const cards::CardEntity& card) const;
    // A riffle on the card: cut at `length` with a `fade` fade-out, and its stop sound `stopAfter`
    // seconds after it starts.
    platform::MetaRigPtr riffle(const cards::CardEntity& first, double stopAfter, double length,
                                double fade = 0.2) const;

    std::shared_ptr<platform::QFAudioGroup> pickup_, place_, flip_, deal_, shuffleStart_, shuffleStop_;
};

} // namespace klondike
