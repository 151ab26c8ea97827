/*
 * Builds the animated steps for the cards of a klondike table, from drops, draws and flips to
 * dealing and the closing celebration. The methods return rigs for a caller to play: small helpers
 * make single moves, animate ties them to a card, and parallel or staggered groups join the cards.
 * Many methods defer their work through whenItStarts, so that positions and orientations are read
 * after earlier steps have moved the cards; others compute from their arguments at once. Entry i
 * of each position, orientation or slot list belongs to card i, so those lists must be at least as
 * long as the card list. Card pointers are raw and must stay valid until the steps have run.
 */
#include "games/klondike/visuals/KlondikeTimeLineArranger.hpp"

#include "games/cards/FrenchCardSize.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/entities/EntityAudio.hpp"

namespace klondike {

namespace {

using platform::EasingMode;
using platform::EasingType;
using platform::Easer;

// The card's z extent also serves as a height, so the draw arc and the flip grow with the card.
constexpr float cardLength = cards::FrenchCardSize::dimensions.z;
// Half a turn about y: a card turned over sideways.
const glm::quat sidewaysTurn{0.0f, 0.0f, 1.0f, 0.0f}; // (w, x, y, z)
// Half a turn about z: a card turned over across its width.
const glm::quat crosswiseTurn{0.0f, 0.0f, 0.0f, -1.0f};
const glm::vec3 up{0.0f, 1.0f, 0.0f};

// Rotates the up vector by the orientation and checks whether it still points upwards.
// sidewaysTurn leaves up unchanged, giving 1 and true; crosswiseTurn reverses it, giving -1 and
// false. A card standing exactly on its edge gives 0 and counts as not showing its face.
bool showsItsFace(const glm::quat& orientation) {
    return glm::dot(orientation * up, up) > 0.0f;
}

Easer inOut(EasingType type) {
    return Easer{EasingMode::easeInOut(type)};
}
Easer in(EasingType type) {
    return Easer{EasingMode::easeIn(type)};
}
Easer out(EasingType type) {
    return Easer{EasingMode::easeOut(type)};
}

platform::RigPtr translate(double seconds, glm::vec3 to, Easer easing) {
    return std::make_shared<platform::LinearTranslation>(seconds, to, easing);
}
// Moves by an offset rather than to a place. A pair with opposite offsets adds up to nothing,
// which lets dropCards and drawCards lay a hop over an absolute move without changing where the
// card lands.
platform::RigPtr translateBy(double seconds, glm::vec3 by, Easer easing) {
    return std::make_shared<platform::LinearRelativeTranslation>(seconds, by, easing);
}
// A duration of 0.0 is used to set an orientation at once after a timed turn. shortest stays true
// everywhere except in the closing turn of turnWasteOver.
platform::RigPtr turn(double seconds, glm::quat to, Easer easing, bool shortest = true) {
    return std::make_shared<platform::LinearRotation>(seconds, to, easing, shortest);
}
platform::RigPtr arc(double seconds, glm::vec3 from, glm::vec3 through, glm::vec3 to, Easer easing) {
    return std::make_shared<platform::QuadraticTranslation>(seconds, from, through, to, easing);
}
// The blank amount changes when the rig runs, not when it is built. The lambda holds the bare
// pointer, so the card has to outlive the animation.
platform::RigPtr showFace(cards::CardEntity* card) {
    return platform::call([card] { card->setBlankAmount(0.0f); });
}

// One step per card, `apart` seconds from each other.
platform::MetaRigList apart(platform::MetaRigList steps, double seconds) {
    return {std::make_shared<platform::MetaInStaggeredSequence>(std::move(steps), seconds)};
}

// A step whose content is built only when it starts.
platform::MetaRigList whenItStarts(std::function<platform::MetaRigList()> build) {
    // The builder runs after the calling method has returned, so the lambdas passed in must own
    // what they use; that is why they capture copies, including a copy of the arranger. The result
    // holds exactly one step, however many the builder makes, and deal and celebrateFoundations
    // rely on this when they take front().
    return {std::make_shared<platform::MetaInParallel>(platform::MetaRigBuilder(std::move(build)))};
}

} // namespace

// Each sound group may be null. The methods test a group before playing it, so a missing sound
// leaves the movement of the cards unchanged.
KlondikeTimeLineArranger::KlondikeTimeLineArranger(const KlondikeAssetManifest& assets)
    : pickup_(assets.pickupSound), place_(assets.placeSound), flip_(assets.flipSound),
      deal_(assets.dealSound), shuffleStart_(assets.shuffleStartSound),
      shuffleStop_(assets.shuffleStopSound) {}

// Returns a rig in every case: without a group it is a delay of zero length, so callers can put
// the result straight into a parallel list without a null check.
platform::RigPtr KlondikeTimeLineArranger::sound(const std::shared_ptr<platform::QFAudioGroup>& group,
                                                 const cards::CardEntity& card, platform::Fade fadeOut,
                                                 std::optional<double> maxDuration) const {
    if (!group) {
        return platform::delay(0.0);
    }
    return std::make_shared<platform::PlayAudio>(group, 0.0, platform::Fade::noFade(), std::move(fadeOut),
                                                 card.entity(), maxDuration);
}

// Does the same as sound for places that need a step of the timeline rather than a rig inside one
// card's animation. It offers no fade and no maximum duration.
platform::MetaRigPtr KlondikeTimeLineArranger::metaSound(const std::shared_ptr<platform::QFAudioGroup>& group,
                                                         const cards::CardEntity& card) const {
    if (!group) {
        return platform::metaDelay(0.0);
    }
    return std::make_shared<platform::PlayAudio>(group, 0.0, platform::Fade::noFade(),
                                                 platform::Fade::noFade(), card.entity());
}

// All times scale with t. The cards move together, since the steps go into one parallel group with
// no stagger. Cards listed in turnedUp get the flip sound and have their face shown; the others
// get the place sound.
platform::MetaRigList KlondikeTimeLineArranger::dropCards(const Cards& moved, const Positions& targets,
                                                          const Orientations& orientations,
                                                          const Cards& turnedUp, double t,
                                                          glm::vec3 lift) const {
    return whenItStarts([self = *this, moved, targets, orientations, turnedUp, t, lift] {
        platform::MetaRigList steps;
        for (std::size_t i = 0; i < moved.size(); ++i) {
            cards::CardEntity* card = moved[i];
            // Inside the loop this name hides the free function showsItsFace. It records
            // membership in turnedUp and says nothing about the card's orientation.
            const bool showsItsFace = std::find(turnedUp.begin(), turnedUp.end(), card) != turnedUp.end();
            // The sound is limited to 0.11 t and fades over 0.05 t, so with t = 2 it lasts at most
            // 0.22 seconds with a fade of 0.1.
            const auto fadeOut = platform::Fade::withDuration(0.05 * t, EasingType::linear{});
            platform::RigList together{
                self.sound(showsItsFace ? self.flip_ : self.place_, *card, fadeOut, 0.11 * t)};
            if (showsItsFace) {
                together.push_back(showFace(card));
            }
            // Compares the side that is up now with the side that will be up at the target. The
            // card's orientation is read as the step starts, so a turn made by an earlier step is
            // taken into account.
            const bool keepsItsSide =
                glm::dot(card->entity()->orientation() * up, orientations[i] * up) > 0.0f;
            if (keepsItsSide) {
                // A card that stays on the same side slides flat to its target and needs no lift.
                together.push_back(translate(0.05 * t, targets[i], inOut(EasingType::linear{})));
                together.push_back(turn(0.04 * t, orientations[i], inOut(EasingType::sine{})));
            } else {
                together.push_back(translate(0.11 * t, targets[i], inOut(EasingType::linear{})));
                // A card that turns over is raised by lift and lowered by the same amount while it
                // travels. Both halves must keep equal size, or the card would come to rest off
                // its target.
                together.push_back(
                    platform::inSequence({translateBy(0.05 * t, lift, out(EasingType::sine{})),
                                          translateBy(0.05 * t, -lift, in(EasingType::sine{}))}));
                // The delay after the turn stretches this branch to 0.13 t, slightly longer than
                // the 0.11 t of the move, so the step ends a little after the card has landed.
                together.push_back(platform::inSequence(
                    {turn(0.08 * t, orientations[i], inOut(EasingType::sine{})), platform::delay(0.05 * t)}));
            }
            steps.push_back(card->animate({platform::inParallel(std::move(together))}));
        }
        return steps;
    });
}

// Builds its steps immediately and takes the start of every path from starts, not from the entity.
// The caller therefore has to pass the places where the cards will be when the steps run.
platform::MetaRigList KlondikeTimeLineArranger::arcCards(const Cards& moved, const Positions& starts,
                                                         const Positions& ends,
                                                         const Orientations& orientations, double t) const {
    platform::MetaRigList steps;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        // Only x and z of the midpoint are used below. The height comes from the end point plus
        // 0.03, so the peak follows the target pile and not the average of both heights.
        const glm::vec3 middle = (starts[i] + ends[i]) * 0.5f;
        // The sound starts with the card and does not hold its move.
        auto pickupSound = platform::call([group = pickup_, entity = moved[i]->entity()] {
            if (group && entity) {
                platform::playAudio(*entity, group);
            }
        });
        // The turn runs from 0.05 t to 0.15 t, inside the 0.2 t of the arc, so the card already
        // has its final orientation before it lands.
        steps.push_back(moved[i]->animate({platform::inParallel(
            {std::move(pickupSound),
             arc(0.2 * t, starts[i], {middle.x, ends[i].y + 0.03f, middle.z}, ends[i],
                 inOut(EasingType::linear{})),
             platform::inSequence({platform::delay(0.05 * t),
                                   turn(0.1 * t, orientations[i], inOut(EasingType::linear{}))})})}));
    }
    // Five cards with t = 1 start at 0, 0.02, 0.04, 0.06 and 0.08 seconds, and the last one lands
    // at 0.28.
    return apart(std::move(steps), 0.02 * t);
}

// Moves and turns all cards together in 0.1 t, starting from wherever they are when the step
// begins.
platform::MetaRigList KlondikeTimeLineArranger::returnCardsToPlaces(
    const Cards& returned, const std::vector<cards::CardTransform>& slots, double t) const {
    return whenItStarts([self = *this, returned, slots, t] {
        platform::MetaRigList steps;
        for (std::size_t i = 0; i < returned.size(); ++i) {
            platform::RigList together{translate(0.1 * t, slots[i].position, inOut(EasingType::linear{})),
                                       turn(0.1 * t, slots[i].orientation, inOut(EasingType::linear{}))};
            // The sound is added only if there is a group, since this rig is made directly and not
            // through sound, which has its own null check.
            if (self.place_) {
                together.push_back(std::make_shared<platform::PlayAudioFireAndForget>(self.place_, 0.0,
                                                                                      returned[i]->entity()));
            }
            steps.push_back(returned[i]->animate({platform::inParallel(std::move(together))}));
        }
        return steps;
    });
}

platform::MetaRigList KlondikeTimeLineArranger::glideCards(const Cards& shifted,
                                                           const Positions& positions) const {
    return whenItStarts([shifted, positions] {
        platform::MetaRigList steps;
        for (std::size_t i = 0; i < shifted.size(); ++i) {
            // Cards already in place get no step. The comparison is exact, so even a tiny
            // difference produces a move, and the list may end up empty. The position must be read
            // here, at the start, because earlier steps may have changed it.
            if (shifted[i]->entity()->position() != positions[i]) {
                steps.push_back(
                    shifted[i]->animate({translate(0.05, positions[i], inOut(EasingType::linear{}))}));
            }
        }
        return steps;
    });
}

// Brings position and orientation to the slots over the same half second, silently and for all
// cards at once.
platform::MetaRigList
KlondikeTimeLineArranger::settleCards(const Cards& laidOut,
                                      const std::vector<cards::CardTransform>& slots) const {
    return whenItStarts([laidOut, slots] {
        platform::MetaRigList steps;
        for (std::size_t i = 0; i < laidOut.size(); ++i) {
            steps.push_back(laidOut[i]->animate(
                {platform::inParallel({translate(0.5, slots[i].position, inOut(EasingType::linear{})),
                                       turn(0.5, slots[i].orientation, inOut(EasingType::linear{}))})}));
        }
        return steps;
    });
}

// Unlike glideCards, this gives every card of the fan a step, even one that already lies at its
// position.
platform::MetaRigList KlondikeTimeLineArranger::relayWasteFan(const Cards& fan,
                                                              const Positions& positions) const {
    return whenItStarts([fan, positions] {
        platform::MetaRigList steps;
        for (std::size_t i = 0; i < fan.size(); ++i) {
            steps.push_back(fan[i]->animate({translate(0.2, positions[i], inOut(EasingType::cubic{}))}));
        }
        return steps;
    });
}

platform::MetaRigList
KlondikeTimeLineArranger::drawCards(const Cards& drawn, const Positions& starts,
                                    const std::vector<cards::CardTransform>& targets) const {
    // With t = 1.5 the arc lasts 0.225 seconds, the turn runs from 0.03 to 0.15, and the hop is
    // over at 0.12, so each card is turned and level before it lands.
    constexpr double t = 1.5;
    platform::MetaRigList steps;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        cards::CardEntity* card = drawn[i];
        const glm::vec3 from = starts[i];
        // The height difference between start and target is added early and taken away again by
        // the later -rise. The two must cancel, because the arc alone already ends at the target.
        const glm::vec3 rise{0.0f, targets[i].position.y - from.y, 0.0f};
        steps.push_back(card->animate({platform::inParallel({
            sound(flip_, *card),
            translateBy(0.05 * t, rise, inOut(EasingType::sine{})),
            arc(0.15 * t, from, from + glm::vec3(0.0f, cardLength, 0.0f), targets[i].position,
                inOut(EasingType::sine{})),
            platform::inSequence({platform::delay(0.02 * t),
                                  turn(0.08 * t, sidewaysTurn, inOut(EasingType::sine{})),
                                  turn(0.0, targets[i].orientation, inOut(EasingType::sine{}))}),
            platform::inSequence(
                {platform::delay(0.03 * t), translateBy(0.05 * t, -rise, inOut(EasingType::sine{}))}),
            showFace(card),
        })}));
    }
    return apart(std::move(steps), 0.07);
}

platform::MetaRigList KlondikeTimeLineArranger::drawCard(cards::CardEntity& drawn, glm::vec3 start,
                                                         const cards::CardTransform& target) const {
    return drawCards({&drawn}, {start}, {target});
}

// The resting place is read when this is called, not when the flip starts, so the card must
// already be where it should land. Moving it in between would make the flip pull it back to the
// old place.
platform::MetaRigPtr KlondikeTimeLineArranger::flipCard(cards::CardEntity& card, cards::Face face) const {
    constexpr double t = 0.75;
    const glm::vec3 at = card.entity()->position();
    return card.animate({platform::inParallel({
        sound(flip_, card),
        platform::inSequence(
            {translate(0.2 * t, at + glm::vec3(0.0f, 0.0f, 0.5f * cardLength), inOut(EasingType::sine{})),
             translate(0.2 * t, at, inOut(EasingType::sine{}))}),
        platform::inSequence(
            {platform::delay(0.1 * t),
             translate(0.15 * t, at + glm::vec3(0.0f, cardLength, 0.0f), inOut(EasingType::sine{})),
             translate(0.15 * t, at, inOut(EasingType::sine{}))}),
        platform::inSequence({platform::delay(0.1 * t), turn(0.2 * t, cards::lyingOrientation(face, 0.0f),
                                                             inOut(EasingType::circle{}))}),
        showFace(&card),
    })});
}

platform::MetaRigPtr KlondikeTimeLineArranger::staggered(platform::MetaRigList steps) {
    return std::make_shared<platform::MetaInStaggeredSequence>(std::move(steps), 0.1);
}

// Returns three steps that have to run in this order: gather every card face down, deal, then
// settle the stock. Each is built at its start, and dealing takes its paths from the places where
// gathering left the cards.
platform::MetaRigList
KlondikeTimeLineArranger::deal(const Cards& everyCard, glm::vec3 gatherShift, const Cards& dealt,
                               const std::vector<cards::CardTransform>& dealtSlots, const Cards& stock,
                               const std::vector<cards::CardTransform>& stockSlots) const {
    const glm::quat faceDown = cards::lyingOrientation(cards::Face::down, 0.0f);
    auto gather = whenItStarts([self = *this, everyCard, gatherShift, dealt, faceDown] {
        platform::MetaRigList together;
        // The sound needs a card to play from, so with no dealt cards the gathering is silent but
        // still moves everyCard.
        if (!dealt.empty()) {
            together.push_back(self.metaSound(self.pickup_, *dealt.front()));
        }
        for (cards::CardEntity* card : everyCard) {
            together.push_back(card->animate({platform::inParallel(
                {translate(0.2, card->entity()->position() + gatherShift, inOut(EasingType::cubic{})),
                 turn(0.2, faceDown, inOut(EasingType::linear{}))})}));
        }
        return together;
    });
    auto dealing = whenItStarts([self = *this, dealt, dealtSlots] {
        platform::MetaRigList together;
        if (dealt.empty()) {
            return together;
        }
        together.push_back(self.metaSound(self.deal_, *dealt.front()));
        platform::MetaRigList cardsDealt;
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            cards::CardEntity* card = dealt[i];
            const glm::vec3 from = card->entity()->position();
            const glm::vec3 to = dealtSlots[i].position;
            const glm::vec3 over{0.0f, 0.1f, 0.0f};
            // The two control points lie at a quarter and three quarters of the way, each raised
            // by 0.1. For a move from x = 0 to x = 0.4 they are at x = 0.1 and x = 0.3.
            platform::RigList steps{
                std::make_shared<platform::CubicBezierTranslation>(0.2, from + 0.25f * (to - from) + over,
                                                                   from + 0.75f * (to - from) + over, to,
                                                                   inOut(EasingType::linear{})),
                platform::inSequence({platform::delay(0.05),
                                      turn(0.1, dealtSlots[i].orientation, inOut(EasingType::linear{}))})};
            // Only cards whose slot is face up have their face shown; the blank amount of the
            // others is left as it is.
            if (showsItsFace(dealtSlots[i].orientation)) {
                steps.push_back(showFace(card));
            }
            cardsDealt.push_back(card->animate({platform::inParallel(std::move(steps))}));
        }
        // With 28 cards the last one starts after 27 gaps of 0.05, at 1.35 seconds, and lands at
        // 1.55.
        together.push_back(std::make_shared<platform::MetaInStaggeredSequence>(std::move(cardsDealt), 0.05));
        return together;
    });
    auto settle = whenItStarts([self = *this, dealt, stock, stockSlots] {
        platform::MetaRigList together;
        if (!dealt.empty()) {
            together.push_back(self.metaSound(self.pickup_, *dealt.front()));
        }
        for (std::size_t i = 0; i < stock.size(); ++i) {
            together.push_back(stock[i]->animate(
                {platform::inParallel({translate(0.2, stockSlots[i].position, inOut(EasingType::sine{})),
                                       turn(0.2, stockSlots[i].orientation, inOut(EasingType::linear{}))})}));
        }
        return together;
    });
    return {gather.front(), dealing.front(), settle.front()};
}

platform::MetaRigList KlondikeTimeLineArranger::turnWasteOver(const Cards& turned, const Positions& targets,
                                                              const Orientations& orientations, double t,
                                                              double s) const {
    return whenItStarts([self = *this, turned, targets, orientations, t, s] {
        platform::MetaRigList together;
        const std::size_t n = turned.size();
        // Leaving early on an empty list protects front() and the unsigned n - 1 below.
        if (n == 0) {
            return together;
        }
        if (n == 1) {
            together.push_back(self.metaSound(self.flip_, *turned.front()));
        } else {
            together.push_back(self.riffle(*turned.front(), static_cast<double>(n - 1) * t * s,
                                           static_cast<double>(n) * s * t, 0.2 * t));
        }
        platform::MetaRigList steps;
        // Goes through the cards from last to first, for three cards 2, 1, 0. The decrement sits
        // in the condition because an unsigned index can't drop below zero to end the loop.
        for (std::size_t k = n; k-- > 0;) {
            cards::CardEntity* card = turned[k];
            const glm::vec3 from = card->entity()->position();
            const glm::vec3 through = from + 0.5f * (targets[k] - from) + glm::vec3(0.0f, 0.1f, 0.0f);
            steps.push_back(card->animate({platform::inParallel(
                {arc(0.25 * t, from, through, targets[k], inOut(EasingType::linear{})),
                 platform::inSequence({turn(0.2 * t, crosswiseTurn, out(EasingType::quadratic{})),
                                       turn(0.0, orientations[k], out(EasingType::quadratic{}), false)})})}));
        }
        together.push_back(std::make_shared<platform::MetaInStaggeredSequence>(std::move(steps), s));
        return together;
    });
}

// Flight and gap both scale with b, while a sets the gap between cards. The paths begin at the
// given starts, not at the entities' current positions.
platform::MetaRigList KlondikeTimeLineArranger::turnStockBack(const Cards& turned, const Positions& ends,
                                                              const Positions& starts,
                                                              const Orientations& orientations, double a,
                                                              double b) const {
    return whenItStarts([turned, ends, starts, orientations, a, b] {
        platform::MetaRigList steps;
        for (std::size_t i = 1; i < turned.size(); ++i) {
            const glm::vec3 through = starts[i] + 0.5f * (ends[i] - starts[i]) + glm::vec3(0.0f, 0.1f, 0.0f);
            steps.push_back(turned[i]->animate({platform::inParallel(
                {arc(0.25 * b, starts[i], through, ends[i], inOut(EasingType::linear{})),
                 platform::inSequence({platform::delay(0.05 * b),
                                       turn(0.2 * b, sidewaysTurn, inOut(EasingType::sine{})),
                                       turn(0.0, orientations[i], out(EasingType::quadratic{}))})})}));
        }
        return apart(std::move(steps), a * b);
    });
}

// Plays the start sound for at most length and the stop sound after stopAfter. Both groups are
// needed: if either is null the result is an empty delay, so one half is never heard alone.
platform::MetaRigPtr KlondikeTimeLineArranger::riffle(const cards::CardEntity& first, double stopAfter,
                                                      double length, double fade) const {
    if (!shuffleStart_ || !shuffleStop_) {
        return platform::metaDelay(0.0);
    }
    return platform::metaInParallel(
        {std::make_shared<platform::PlayAudio>(shuffleStart_, 0.0, platform::Fade::noFade(),
                                               platform::Fade::withDuration(fade, EasingType::linear{}),
                                               first.entity(), length),
         platform::metaInSequence(
             {platform::metaDelay(stopAfter),
              std::make_shared<platform::PlayAudio>(shuffleStop_, 0.0, platform::Fade::noFade(),
                                                    platform::Fade::noFade(), first.entity())})});
}

platform::MetaRigList KlondikeTimeLineArranger::collectCards(const Cards& collected, const Positions& starts,
                                                             const Positions& ends,
                                                             const Orientations& orientations) const {
    return whenItStarts([self = *this, collected, starts, ends, orientations] {
        platform::MetaRigList together;
        // An empty list has no front card to play the sound from, and n - 1 would wrap around to a
        // huge number.
        if (collected.empty()) {
            return together;
        }
        const std::size_t n = collected.size();
        // The stop sound comes in as the last card starts, one gap before the start sound is cut.
        // Ten cards give 0.18 and 0.2 seconds. The 0.02 must match the stagger of the steps below.
        together.push_back(self.riffle(*collected.front(), static_cast<double>(n - 1) * 0.02,
                                       static_cast<double>(n) * 0.02));
        platform::MetaRigList steps;
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec3 middle = (starts[i] + ends[i]) * 0.5f;
            steps.push_back(collected[i]->animate({platform::inParallel(
                {arc(0.2, starts[i], {middle.x, ends[i].y + 0.04f, middle.z}, ends[i],
                     inOut(EasingType::linear{})),
                 platform::inSequence(
                     {platform::delay(0.05), turn(0.1, orientations[i], inOut(EasingType::linear{}))})})}));
        }
        together.push_back(std::make_shared<platform::MetaInStaggeredSequence>(std::move(steps), 0.02));
        return together;
    });
}

// Throws each pile up and lets it fall back, with the piles starting 0.1 seconds apart. slots
// needs an entry for every foundation, even an empty one, because it is indexed before the pile is
// examined.
platform::MetaRigList KlondikeTimeLineArranger::celebrateFoundations(const std::vector<Cards>& foundations,
                                                                     const std::vector<Positions>& slots,
                                                                     std::function<void()> completion) const {
    platform::MetaRigList piles;
    for (std::size_t p = 0; p < foundations.size(); ++p) {
        piles.push_back(
            whenItStarts([self = *this, pile = foundations[p], slot = slots[p]] {
                platform::MetaRigList together;
                const std::size_t n = pile.size();
                if (n == 0) {
                    return together;
                }
                // This is the length of both phases together, each taking 0.01 for every card
                // after the first plus a move of 0.2. Thirteen cards give 0.12 + 0.2 twice, 0.64
                // seconds, so the stop sound falls on the last landing.
                const double stopAfter = 0.02 * static_cast<double>(n - 1) + 0.4;
                together.push_back(
                    self.riffle(*pile.front(), stopAfter, 0.02 * static_cast<double>(n) + 0.4));
                platform::MetaRigList thrown, falling;
                for (std::size_t k = 0; k < n; ++k) {
                    // Cards rise from the last index down and fall from index 0 up, so the card
                    // thrown last is the first to come back.
                    const std::size_t top = n - 1 - k;
                    thrown.push_back(pile[top]->animate(
                        {translate(0.2, slot[top] + glm::vec3(0.0f, 0.15f, 0.0f), out(EasingType::sine{}))}));
                    falling.push_back(pile[k]->animate({translate(0.2, slot[k], in(EasingType::sine{}))}));
                }
                together.push_back(platform::metaInSequence(
                    {std::make_shared<platform::MetaInStaggeredSequence>(std::move(thrown), 0.01),
                     std::make_shared<platform::MetaInStaggeredSequence>(std::move(falling), 0.01)}));
                return together;
            }).front());
    }
    return {std::make_shared<platform::MetaInStaggeredSequence>(std::move(piles), 0.1),
            platform::metaCall([completion = std::move(completion)] {
                if (completion) {
                    completion();
                }
            })};
}

} // namespace klondike
