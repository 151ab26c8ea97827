// How the hearts table shows each stage of a change: deals, passes, cards laid down, tricks
// collected, the round's end and its scores.
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/HeartsTablePace.hpp"

#include "games/cards/CardSet.hpp"
#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/visuals/CardFootprint.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"
#include "games/hearts/rules/HeartsTable.hpp"
#include "games/hearts/rules/HeartsWinners.hpp"
#include "games/hearts/visuals/HeartsCardTimelines.hpp"
#include "games/hearts/visuals/HeartsDealTimelines.hpp"
#include "games/hearts/visuals/HeartsScoreSpread.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"
#include "games/hearts/visuals/HeartsTableInput.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/input/InputHandlerType.hpp"

#include <algorithm>
#include <string>

namespace hearts {

namespace {

namespace place = placeholders;
using namespace table_pace;

} // namespace

void HeartsTablePresentation::animateStep(const HeartsTableStep& step, platform::MetaAnimator& animator) {
    const StepTiming timing = timingOf(step.kind);
    const bool wereBroken = areHeartsBroken(shown_);
    if (step.kind == HeartsTableStep::Kind::roundDealt || step.kind == HeartsTableStep::Kind::matchOver) {
        queueRoundEnd(shown_, animator);
    }
    const bool turnsFaceUp =
        step.kind == HeartsTableStep::Kind::placed && laysHiddenCardDown(shown_, step.cards);
    const std::vector<HeartsCodableCard> before = std::move(shown_);
    shown_ = step.cards;
    namePiles(shown_);
    hovered_.reset();
    letGo_.clear();
    const auto transforms = restingTransforms(step.cards);
    for (auto& card : cards_) {
        // A card another device's player carries moves on from where it is shown now.
        if (relay_ && relay_->isHeldElsewhere(card.card())) {
            card.settle();
        }
    }
    platform::MetaRigList moves;
    std::shared_ptr<host::Entity> firstMoved =
        addCardMoves(step, before, transforms, timing.seconds, timing.lift, moves);
    if (step.kind == HeartsTableStep::Kind::roundDealt) {
        dealRound(step, before, transforms, moves);
        firstMoved = moves.empty() ? nullptr : cards_.front().entity();
    }
    addFaceChanges(step, moves);
    platform::MetaRigList glowsUp = addPointGlows(step, before, moves);
    if (moves.empty()) {
        queuePlayEffects(step, wereBroken, animator);
        return;
    }
    addStepSound(step, turnsFaceUp, firstMoved, moves);
    platform::MetaRigList sequence;
    if (!glowsUp.empty()) {
        sequence.push_back(platform::metaInParallel(std::move(glowsUp)));
    }
    sequence.push_back(platform::metaDelay(timing.pause));
    sequence.push_back(platform::metaInParallel(std::move(moves)));
    if (step.kind == HeartsTableStep::Kind::trickCollected && step.ledger) {
        // The plate counts the trick once its cards have landed, from the ledger as it left it.
        collected_ = HeartsScorePlateFigures::of(*step.ledger);
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        sequence.push_back(platform::metaCall([weak, figures = collected_] {
            if (auto self = weak.lock()) {
                self->collectScorePlate(figures);
            }
        }));
    }
    if (step.kind == HeartsTableStep::Kind::traded) {
        // The pass trays go once the passes have been exchanged.
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        sequence.push_back(platform::metaCall([weak] {
            if (auto self = weak.lock()) {
                self->updatePassTrays();
            }
        }));
    } else {
        updatePassTrays();
    }
    animator.enqueue(platform::MetaRigList{platform::metaInSequence(std::move(sequence))});
    queuePlayEffects(step, wereBroken, animator);
}

std::shared_ptr<host::Entity>
HeartsTablePresentation::addCardMoves(const HeartsTableStep& step,
                                      const std::vector<HeartsCodableCard>& before,
                                      const std::vector<cards::CardTransform>& transforms, double seconds,
                                      float lift, platform::MetaRigList& moves) {
    // A new round's cards take the deal's way; at the match's end they stay spread out.
    if (step.kind == HeartsTableStep::Kind::roundDealt || step.kind == HeartsTableStep::Kind::matchOver) {
        return nullptr;
    }
    // A card that stays where it was in a local hand is left to the hand's own raising: while
    // the seats pass at the same time, another seat's stage must not move it.
    const auto plainBefore =
        before.empty() ? std::vector<cards::CardTransform>{} : restingTransforms(before, false);
    const auto plainAfter = restingTransforms(step.cards, false);
    std::shared_ptr<host::Entity> firstMoved;
    std::vector<std::size_t> receivedBySeat(static_cast<std::size_t>(numberOfSeats), 0);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto now = cards::firstCardForRankAndSuit(step.cards, cards_[i].card());
        if (now && now->pile.isHand() && localSeats_[static_cast<std::size_t>(now->pile.seat())] &&
            !plainBefore.empty() && plainBefore[i] == plainAfter[i]) {
            continue;
        }
        platform::MetaRigPtr move = received(step, before, i, transforms[i], receivedBySeat);
        if (!move)
            move = trickCollected(step, before, i, transforms[i]);
        if (!move)
            move = keptInHand(step, before, i, transforms[i]);
        if (!move)
            move = laidDown(step, before, i, transforms[i]);
        if (!move)
            move = cards_[i].moveTo(transforms[i], seconds, lift);
        if (move) {
            moves.push_back(std::move(move));
            if (!firstMoved) {
                firstMoved = cards_[i].entity();
            }
        }
    }
    return firstMoved;
}

void HeartsTablePresentation::addFaceChanges(const HeartsTableStep& step, platform::MetaRigList& moves) {
    if (step.kind == HeartsTableStep::Kind::roundDealt) {
        return;
    }
    const auto placements = place::placementsOf(step.cards, localSeats_);
    for (std::size_t n = 0; n < step.cards.size(); ++n) {
        const std::size_t i = indexOf({step.cards[n].rank, step.cards[n].suit});
        if (cards_[i].isBlank() == placements[n].showsFace) {
            moves.push_back(blankChange(i, placements[n].showsFace ? 0.0f : 1.0f, 0.2));
        }
    }
}

platform::MetaRigList HeartsTablePresentation::addPointGlows(const HeartsTableStep& step,
                                                             const std::vector<HeartsCodableCard>& before,
                                                             platform::MetaRigList& moves) {
    platform::MetaRigList glowsUp;
    if (step.kind != HeartsTableStep::Kind::trickCollected) {
        return glowsUp;
    }
    for (const HeartsCodableCard& card : step.cards) {
        const bool points = isPointCard(card);
        const auto was = cards::firstCardForRankAndSuit(before, {card.rank, card.suit});
        // Only the cards of this trick: earlier tricks lie in the pile already.
        if (points && was && was->pile.isTrick()) {
            const std::size_t i = indexOf({card.rank, card.suit});
            glowsUp.push_back(pointGlow(i, 0.0f, 1.0f, 0.2));
            // It fades as the card swings away, once lifted.
            moves.push_back(
                platform::metaInSequence({platform::metaDelay(0.2), pointGlow(i, 1.0f, 0.0f, 0.2)}));
        }
    }
    return glowsUp;
}

// A card laid down, cards passed, a trick gathered (and its points counted); a new round's
// shuffle and deal sound with the deal itself.
void HeartsTablePresentation::addStepSound(const HeartsTableStep& step, bool turnsFaceUp,
                                           const std::shared_ptr<host::Entity>& firstMoved,
                                           platform::MetaRigList& moves) {
    const auto delayedSound = [&](const std::shared_ptr<platform::QFAudioGroup>& group, double seconds) {
        if (!group) {
            return;
        }
        auto play = std::make_shared<platform::PlayAudioFireAndForget>(group, 0.0, firstMoved);
        moves.push_back(seconds > 0
                            ? platform::metaInSequence({platform::metaDelay(seconds), std::move(play)})
                            : platform::MetaRigPtr(std::move(play)));
    };
    switch (step.kind) {
    case HeartsTableStep::Kind::placed:
        delayedSound(turnsFaceUp ? sounds_.flipSound : sounds_.placeSound, timelines::touchDown(dropPace));
        break;
    case HeartsTableStep::Kind::traded:
        delayedSound(sounds_.shuffle2StopSound, 0.0);
        break;
    case HeartsTableStep::Kind::trickCollected:
        // Gathered as the cards lift; each card sounds its score as it lands (its own moves).
        if (sounds_.collectSound) {
            moves.push_back(platform::metaInSequence(
                {platform::metaDelay(0.2),
                 std::make_shared<platform::PlayAudio>(sounds_.collectSound, 0.0, platform::Fade::noFade(),
                                                       platform::Fade::noFade(), firstMoved)}));
        }
        break;
    case HeartsTableStep::Kind::roundDealt:
        break;
    case HeartsTableStep::Kind::matchOver:
        break;
    }
}

// Between rounds the cards are gathered onto the stock pile by pile (the first round's deck
// lies there already) and shuffled, every face hidden; they are dealt off the top of the stock
// one at a time round the table, the player's showing as they go, and land in their hand in
// the order they came; then each hand fans into its sorted order.
void HeartsTablePresentation::dealRound(const HeartsTableStep& step,
                                        const std::vector<HeartsCodableCard>& before,
                                        const std::vector<cards::CardTransform>& rests,
                                        platform::MetaRigList& moves) {
    const std::vector<cards::RankAndSuit> order = step.dealt.empty() ? handsInTurn(step.cards) : step.dealt;
    std::vector<HeartsCodableCard> gathered = before;
    const bool gathers = std::any_of(before.begin(), before.end(),
                                     [](const HeartsCodableCard& card) { return !card.pile.isStock(); });
    gatherToStock(gathered);
    const timelines::DealSchedule schedule{gathers, order.size()};
    std::vector<std::size_t> dealtToSeat(static_cast<std::size_t>(numberOfSeats), 0);
    for (std::size_t n = 0; n < order.size(); ++n) {
        const auto now = cards::firstCardForRankAndSuit(step.cards, order[n]);
        if (!now || !now->pile.isHand()) {
            continue;
        }
        const std::size_t i = indexOf(order[n]);
        const auto seat = static_cast<std::size_t>(now->pile.seat());
        const auto handSize = cards::cardsInPile(step.cards, now->pile).size();
        timelines::DealtCardWay way;
        const auto wasGathered = cards::firstCardForRankAndSuit(gathered, order[n]);
        way.gathered = gathers && wasGathered
                           ? place::restingTransform(HeartsPile::stock(),
                                                     {static_cast<std::size_t>(wasGathered->sortOrder),
                                                      gathered.size(), false, 0.0f})
                           : cards_[i].destination();
        // The first card dealt lay on top.
        way.shuffled =
            place::restingTransform(HeartsPile::stock(), {order.size() - 1 - n, order.size(), false, 0.0f});
        way.side = i % 2 == 0 ? 1.0f : -1.0f;
        way.dealtAs = n;
        way.landed =
            place::restingTransform(now->pile, {dealtToSeat[seat]++, handSize, localSeats_[seat], 0.0f});
        way.handPlace = static_cast<std::size_t>(now->sortOrder);
        way.rest = rests[i];
        moves.push_back(cards_[i].animateTo(timelines::dealtCardRigs(schedule, way), rests[i]));
        // Every face is hidden as the deck is shuffled; the player's show as they are dealt.
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        platform::MetaRigList looks{platform::metaDelay(schedule.shuffleStart()),
                                    platform::metaCall([weak, i] {
                                        if (auto self = weak.lock(); self && i < self->cards_.size()) {
                                            self->cards_[i].setBlankAmount(1.0f);
                                        }
                                    })};
        if (localSeats_[seat]) {
            looks.push_back(platform::metaDelay(schedule.dealtStart(n) - schedule.shuffleStart()));
            looks.push_back(blankChange(i, 0.0f, 0.1));
        }
        moves.push_back(platform::metaInSequence(std::move(looks)));
    }
    if (order.empty()) {
        return;
    }
    // The cards are swept together, riffled, and dealt with the deal's sound.
    const auto& at = cards_[indexOf(order.front())].entity();
    const auto soundAt = [&](const std::shared_ptr<platform::QFAudioGroup>& sound, double seconds) {
        if (sound) {
            moves.push_back(platform::metaInSequence(
                {platform::metaDelay(seconds),
                 std::make_shared<platform::PlayAudioFireAndForget>(sound, 0.0, at)}));
        }
    };
    // Swept together with the two-card shuffle's stop; riffled with it twice, 0.2 s apart.
    if (gathers) {
        soundAt(sounds_.shuffle2StopSound, 0.0);
    }
    soundAt(sounds_.shuffle2StopSound, schedule.shuffleStart());
    soundAt(sounds_.shuffle2StopSound, schedule.shuffleStart() + 0.2);
    // The deal's sound plays while the cards fly and dies away, faded over 0.1 s, once the
    // last card has landed.
    if (sounds_.dealSound) {
        const double dealing = schedule.fanStart() + 0.1 - schedule.dealtStart(0);
        moves.push_back(platform::metaInSequence(
            {platform::metaDelay(schedule.dealtStart(0)),
             std::make_shared<platform::PlayAudio>(sounds_.dealSound, 0.0, platform::Fade::noFade(),
                                                   platform::Fade::withDuration(0.1), at, dealing)}));
    }
}

// The seats take their passes one after the other, 0.4 s apart, the cards of a seat 0.03 s apart.
platform::MetaRigPtr HeartsTablePresentation::received(const HeartsTableStep& step,
                                                       const std::vector<HeartsCodableCard>& before,
                                                       std::size_t card, const cards::CardTransform& rest,
                                                       std::vector<std::size_t>& receivedBySeat) {
    if (step.kind != HeartsTableStep::Kind::traded) {
        return nullptr;
    }
    const auto was = cards::firstCardForRankAndSuit(before, cards_[card].card());
    const auto now = cards::firstCardForRankAndSuit(step.cards, cards_[card].card());
    if (!was || !now || !was->pile.isTrade() || !now->pile.isHand()) {
        return nullptr;
    }
    const std::int64_t seat = now->pile.seat();
    const double wait =
        receivingSeatStagger * static_cast<double>(seat) +
        receivedCardStagger * static_cast<double>(receivedBySeat[static_cast<std::size_t>(seat)]++);
    const glm::vec3 from = cards_[card].destination().position;
    return cards_[card].animateTo(timelines::receivedCardRigs(from, rest, place::seatRotation(seat), wait),
                                  rest);
}

// A card laid on a trick or a pass glides there with a hop; its hand closes up behind it once
// it has landed.
platform::MetaRigPtr HeartsTablePresentation::laidDown(const HeartsTableStep& step,
                                                       const std::vector<HeartsCodableCard>& before,
                                                       std::size_t card, const cards::CardTransform& rest) {
    if (step.kind != HeartsTableStep::Kind::placed || cards_[card].destination() == rest) {
        return nullptr;
    }
    const auto was = cards::firstCardForRankAndSuit(before, cards_[card].card());
    const auto now = cards::firstCardForRankAndSuit(step.cards, cards_[card].card());
    if (!was || !now) {
        return nullptr;
    }
    if (was->pile != now->pile && (now->pile.isTrick() || now->pile.isTrade())) {
        return cards_[card].animateTo(timelines::landedCardRigs(rest, dropPace), rest);
    }
    if (was->pile == now->pile && now->pile.isHand()) {
        return cards_[card].animateTo(timelines::settledCardRigs(rest, timelines::landingSeconds(dropPace)),
                                      rest);
    }
    return nullptr;
}

// A card kept in the pass closes up in its hand just after the seat's received cards set off.
platform::MetaRigPtr HeartsTablePresentation::keptInHand(const HeartsTableStep& step,
                                                         const std::vector<HeartsCodableCard>& before,
                                                         std::size_t card, const cards::CardTransform& rest) {
    if (step.kind != HeartsTableStep::Kind::traded || cards_[card].destination() == rest) {
        return nullptr;
    }
    const auto was = cards::firstCardForRankAndSuit(before, cards_[card].card());
    const auto now = cards::firstCardForRankAndSuit(step.cards, cards_[card].card());
    if (!was || !now || !now->pile.isHand() || was->pile != now->pile) {
        return nullptr;
    }
    const double wait = receivingSeatStagger * static_cast<double>(now->pile.seat()) + keptCardsWait;
    return cards_[card].animateTo(timelines::settledCardRigs(rest, wait), rest);
}

platform::MetaRigPtr HeartsTablePresentation::trickCollected(const HeartsTableStep& step,
                                                             const std::vector<HeartsCodableCard>& before,
                                                             std::size_t card,
                                                             const cards::CardTransform& rest) {
    if (step.kind != HeartsTableStep::Kind::trickCollected) {
        return nullptr;
    }
    const auto was = cards::firstCardForRankAndSuit(before, cards_[card].card());
    if (!was || !was->pile.isTrick()) {
        return nullptr;
    }
    const glm::vec3 takersTrick = place::seatPoint(step.seat, {0.0f, 0.0f, place::trickDistance});
    const glm::vec3 from = cards_[card].destination().position;
    // Each card sounds its score as it lands, at the first seat's trick card.
    const auto firstTrick = cards::cardsInPile(before, HeartsPile::trick(0));
    const auto soundAt = firstTrick.empty()
                             ? nullptr
                             : cards_[indexOf({firstTrick.front().rank, firstTrick.front().suit})].entity();
    return cards_[card].animateTo(
        timelines::collectedCardRigs(from, takersTrick, rest, 1.0, sounds_.scoreAfterCollectSound, soundAt),
        rest);
}

platform::MetaRigPtr HeartsTablePresentation::pointGlow(std::size_t card, float from, float to,
                                                        double seconds) {
    std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
    return std::make_shared<platform::LinearValue<float>>(
        seconds, from, to, platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})},
        [weak, card](float strength) {
            if (auto self = weak.lock(); self && card < self->cards_.size()) {
                self->cards_[card].setGlow(strength > 0.0f
                                               ? cards::CardGlow::filled(cards::CardGlowColor::red, strength)
                                               : cards::CardGlow::none());
            }
        });
}

platform::MetaRigPtr HeartsTablePresentation::blankChange(std::size_t card, float to, double seconds) {
    std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
    return std::make_shared<platform::LinearValue<float>>(
        seconds, 1.0f - to, to,
        platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})},
        [weak, card](float amount) {
            if (auto self = weak.lock(); self && card < self->cards_.size()) {
                self->cards_[card].setBlankAmount(amount);
            }
        });
}

// The round's play ends: the trick trays and the heart go; a seat that took every heart and
// the queen of spades is announced with the trophy.
void HeartsTablePresentation::queueRoundEnd(const std::vector<HeartsCodableCard>& before,
                                            platform::MetaAnimator& animator) {
    platform::MetaRigList rigs;
    // The trick trays and the heart go with the round's play.
    if (heartUp_) {
        rigs.push_back(platform::metaInParallel({fadeTrays(trickTrays_, false), heart_->disappear()}));
        heartUp_ = false;
        trickTraysUp_ = false;
    }
    if (const auto shooter = moonShooter(before)) {
        const auto seat = static_cast<std::size_t>(*shooter);
        const std::string name = seat < occupants_.size() ? occupants_[seat].displayName().description() : "";
        const auto message = loc::QFString::Hearts::ShootMoonText(name);
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        // The trophy springs up and plays its clip; then the hint names the shooter, the points
        // pass from the shooter to the others on the scores, and the trophy shrinks away. The
        // shooter stays named while the taken cards are spread out.
        rigs.push_back(trophy_->appearance(moonFactor));
        rigs.push_back(platform::metaCall([weak, message] {
            if (auto self = weak.lock()) {
                self->announceShooter(message);
            }
        }));
        rigs.push_back(countMoon(*shooter, collected_));
        rigs.push_back(trophy_->disappearance(moonFactor));
    }
    const auto stopAnnouncing = [this, shooter = moonShooter(before)](platform::MetaRigList& rigs) {
        if (!shooter)
            return;
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        rigs.push_back(platform::metaCall([weak] {
            if (auto self = weak.lock()) {
                self->hideMoonAndBoxes();
            }
        }));
    };
    // Every seat's taken cards are spread out face up and, unless a seat shot the moon, their
    // points are counted, the camera taking in the whole table meanwhile.
    if (auto spread = spreadScorePiles(before)) {
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        rigs.push_back(platform::metaCall([weak] {
            if (auto self = weak.lock()) {
                self->frameAllPiles();
            }
        }));
        rigs.push_back(std::move(spread));
        if (!moonShooter(before)) {
            rigs.push_back(countPoints(before, collected_));
        }
        stopAnnouncing(rigs);
        rigs.push_back(platform::metaCall([weak] {
            if (auto self = weak.lock()) {
                self->frameTable();
            }
        }));
    } else {
        stopAnnouncing(rigs);
    }
    if (!rigs.empty()) {
        animator.enqueue(platform::MetaRigList{platform::metaInSequence(std::move(rigs))});
    }
}

platform::MetaRigPtr HeartsTablePresentation::spreadScorePiles(const std::vector<HeartsCodableCard>& before) {
    const double x = roundEndPace;
    platform::MetaRigList spread;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        const auto pile = cards::cardsInPile(before, HeartsPile::score(seat));
        // From the top of the pile down.
        for (std::size_t k = 0; k < pile.size(); ++k) {
            const std::size_t index = pile.size() - 1 - k;
            const HeartsCodableCard& card = pile[index];
            const std::size_t i = indexOf({card.rank, card.suit});
            const bool points = isPointCard(card);
            const double start = timelines::spreadStagger(x) * static_cast<double>(k);
            auto rigs = timelines::spreadCardRigs(cards_[i].destination().position, seat, index, pile.size(),
                                                  points, x);
            rigs.insert(rigs.begin(), platform::delay(start));
            spread.push_back(cards_[i].animateTo(
                std::move(rigs), timelines::spreadTransform(seat, index, pile.size(), points)));
            // The face shows while the card turns over.
            spread.push_back(
                platform::metaInSequence({platform::metaDelay(start + timelines::spreadTurnStart(x) +
                                                              timelines::spreadTurnSeconds(x) / 4),
                                          blankChange(i, 0.0f, timelines::spreadTurnSeconds(x) / 2)}));
        }
    }
    if (spread.empty()) {
        return nullptr;
    }
    addSpreadSounds(before, spread);
    return platform::metaInParallel(std::move(spread));
}

// The two-card shuffle sounds while the piles spread, cut with a short fade before the spread
// ends, and its stop sounds towards the end; the longest pile spreads the longest.
void HeartsTablePresentation::addSpreadSounds(const std::vector<HeartsCodableCard>& before,
                                              platform::MetaRigList& spread) const {
    const double x = roundEndPace;
    std::size_t largest = 0;
    std::shared_ptr<host::Entity> first;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        const auto pile = cards::cardsInPile(before, HeartsPile::score(seat));
        largest = std::max(largest, pile.size());
        if (!first && !pile.empty()) {
            first = cards_[indexOf({pile.front().rank, pile.front().suit})].entity();
        }
    }
    if (!first) {
        return;
    }
    const double spreading = (0.7 + 0.005 * static_cast<double>(largest)) * x;
    using platform::Fade;
    if (sounds_.shuffle2StartSound) {
        spread.push_back(platform::metaInSequence(
            {platform::metaDelay(0.05 * x), std::make_shared<platform::PlayAudio>(
                                                sounds_.shuffle2StartSound, 0.0, Fade::noFade(),
                                                Fade::withDuration(0.1 * x), first, spreading - 0.1 * x)}));
    }
    if (sounds_.shuffle2StopSound) {
        spread.push_back(platform::metaInSequence(
            {platform::metaDelay(spreading - 0.4 * x),
             std::make_shared<platform::PlayAudio>(sounds_.shuffle2StopSound, 0.0, Fade::noFade(),
                                                   Fade::noFade(), first)}));
    }
}

// The trophy has shrunk away; it goes, and every seat's box is cleared of the announcement.
void HeartsTablePresentation::hideMoonAndBoxes() {
    trophy_->entity()->setEnabled(false);
    setHints(std::vector<platform::QFString>(static_cast<std::size_t>(numberOfSeats),
                                             platform::QFString::empty()));
}

platform::MetaRigPtr HeartsTablePresentation::countMoon(std::int64_t shooter,
                                                        const HeartsScorePlateFigures& figures) {
    std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
    platform::MetaRigList steps;
    // The round's score gives the shooter nothing and every other seat 26: the 26 points pass
    // from the shooter to the others one step at a time, 26 down to none still the shooter's.
    for (std::int64_t kept = moonPoints; kept >= 0; --kept) {
        if (kept < moonPoints) {
            steps.push_back(platform::metaDelay(moonCountStep));
        }
        steps.push_back(platform::metaCall([weak, shooter, kept, figures] {
            if (auto self = weak.lock()) {
                self->updateScorePlate(figures, shooter, kept);
            }
        }));
    }
    return platform::metaInSequence(std::move(steps));
}

std::vector<std::int64_t> HeartsTablePresentation::shownPoints() const {
    std::vector<std::int64_t> points;
    for (std::size_t seat = 0; seat < static_cast<std::size_t>(numberOfSeats); ++seat) {
        points.push_back(seatFigure(plate_.totals, seat) + seatFigure(plate_.roundScores, seat) +
                         seatFigure(plateExtras_, seat));
    }
    return points;
}

void HeartsTablePresentation::queuePlayEffects(const HeartsTableStep& step, bool wereBroken,
                                               platform::MetaAnimator& animator) {
    // Play begins when the pass has been exchanged, or with the first trick of a round without
    // a pass (or of a match resumed before it).
    if (!heartUp_ && (step.kind == HeartsTableStep::Kind::traded || isRoundInPlay(step.cards))) {
        animator.enqueue(platform::MetaRigList{
            platform::metaInParallel({fadeTrays(trickTrays_, true), heart_->appear()})});
        heartUp_ = true;
        trickTraysUp_ = true;
    }
    if (heartUp_ && !wereBroken && areHeartsBroken(step.cards)) {
        heart_->startGlow();
        animator.enqueue(platform::MetaRigList{heart_->breakApart()});
    }
}

} // namespace hearts
