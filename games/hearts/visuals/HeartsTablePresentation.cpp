#include "games/hearts/visuals/HeartsTablePresentation.hpp"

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

// How long each stage of a drop takes, and how long the table rests before it.
struct StepTiming {
    double pause;
    double seconds;
    float lift;
};

StepTiming timingOf(HeartsTableStep::Kind kind) {
    switch (kind) {
    case HeartsTableStep::Kind::placed:
        return {0.0, 0.35, 0.02f};
    case HeartsTableStep::Kind::traded:
        return {0.4, 0.6, 0.03f};
    case HeartsTableStep::Kind::trickCollected:
        return {0.8, timelines::collectSeconds(1.0), 0.02f};
    case HeartsTableStep::Kind::roundDealt:
        return {0.0, 0.0, 0.0f};
    case HeartsTableStep::Kind::matchOver:
        return {0.0, 0.0, 0.0f};
    }
    return {0.0, 0.35, 0.02f};
}

// How long the cards of a hand take to stand out when they may be played, or to go back.
constexpr double playableGlideSeconds = 0.1;

// How long trays take to fade in or out.
constexpr double trayFadeSeconds = 0.5;

// A seat that takes every point gives 26 to each other seat instead, counted a point at a time
// (0.06 s apart) on the scores.
constexpr std::int64_t moonPoints = 26;
constexpr double moonCountStep = 0.02 * 3.0;

// The pause between two point cards counted at a round's end.
constexpr double pointCountStep = 0.15;

// The pass's exchange: the seats receive their cards one after another, the cards of a seat a
// little apart, and the cards it kept close up just after they set off.
constexpr double receivingSeatStagger = 0.4;
constexpr double receivedCardStagger = 0.03;
constexpr double keptCardsWait = 0.06;

// The pace of a card laid down: twice the pace unit.
constexpr double dropPace = 2.0;

// The pace of a round's end: the score piles spread out at three times the pace unit.
constexpr double roundEndPace = 3.0;

// The card dealt n-th when the order of the deal is not known: one to each seat in turn, each
// hand from its first card on.
std::vector<cards::RankAndSuit> handsInTurn(const std::vector<HeartsCodableCard>& table) {
    std::vector<HeartsCodableCard> order;
    for (const HeartsCodableCard& card : table) {
        if (card.pile.isHand()) {
            order.push_back(card);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const HeartsCodableCard& a, const HeartsCodableCard& b) {
        return std::pair{a.sortOrder, a.pile.seat()} < std::pair{b.sortOrder, b.pile.seat()};
    });
    return cards::rankAndSuits(order);
}

std::string pointsText(std::int64_t total, std::int64_t round) {
    return std::to_string(total) + (round > 0 ? "  (+" + std::to_string(round) + ")" : "");
}

} // namespace

HeartsTablePresentation::HeartsTablePresentation(std::shared_ptr<host::Entity> gameRoot, std::vector<bool> localSeats,
                                                 HeartsTableServices services)
    : gameRoot_(std::move(gameRoot)), localSeats_(std::move(localSeats)), services_(std::move(services)) {
    localSeats_.resize(static_cast<std::size_t>(numberOfSeats), false);
    const auto first = std::find(localSeats_.begin(), localSeats_.end(), true);
    viewingSeat_ = first == localSeats_.end() ? 0 : static_cast<std::int64_t>(first - localSeats_.begin());
}

std::shared_ptr<HeartsTablePresentation> HeartsTablePresentation::make(const HeartsAssetManifest& assets,
                                                                       std::shared_ptr<host::Entity> gameRoot,
                                                                       std::vector<bool> localSeats,
                                                                       HeartsTableServices services) {
    std::shared_ptr<HeartsTablePresentation> table(
        new HeartsTablePresentation(std::move(gameRoot), std::move(localSeats), std::move(services)));
    table->build(assets);
    return table;
}

void HeartsTablePresentation::build(const HeartsAssetManifest& assets) {
    sounds_.grabSound = assets.grabSound;
    sounds_.placeSound = assets.placeSound;
    sounds_.flipSound = assets.flipSound;
    sounds_.tradeSound = assets.tradeSound;
    sounds_.collectSound = assets.collectSound;
    sounds_.scoreSound = assets.scoreSound;
    sounds_.dealSound = assets.dealSound;
    sounds_.hoverSound = assets.hoverSound;
    sounds_.showTraySound = assets.showTraySound;
    sounds_.hideTraySound = assets.hideTraySound;
    sounds_.selectSound = assets.selectSound;
    sounds_.pointSound = assets.pointSound;
    sounds_.shuffleStartSound = assets.shuffleStartSound;
    input_ = std::make_shared<HeartsTableInput>(weak_from_this());

    const glm::quat facing = place::seatRotation(viewingSeat_);
    buildWidgets();
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        for (const HeartsPile pile : {HeartsPile::trick(seat), HeartsPile::trade(seat)}) {
            auto model = assets.cardTray.entity->clone(true);
            model->setName(pile.isTrick() ? "Hearts Trick Tray " + std::to_string(seat)
                                          : "Hearts Pass Tray " + std::to_string(seat));
            auto tray = std::make_shared<cards::PilePlaceholderEntity>(description(pile),
                                                                       std::vector<std::shared_ptr<host::Entity>>{model});
            const float distance = pile.isTrick() ? place::trickDistance : place::tradeDistance;
            tray->entity()->setPosition(place::seatPoint(seat, {0.0f, 0.0f, distance}));
            tray->entity()->setOrientation(place::seatRotation(seat));
            // A pass tray lies under all three cards of the pass.
            if (pile.isTrade()) {
                tray->entity()->setScale({3.3f, 1.0f, 1.0f});
            }
            tray->setVisible(false);
            gameRoot_->addChild(tray->entity());
            if (services_.inputCoordinator) {
                services_.inputCoordinator->listen(tray->entity(), platform::InputHandlerType::pressable(input_));
            }
            (pile.isTrick() ? trickTrays_ : tradeTrays_).emplace_back(pile, tray);
        }

        auto label = std::make_unique<cards::CardTableLabel>("Hearts Seat Label " + std::to_string(seat), 0.1f, 0.036f);
        // Behind each hand, clear of it even where the hand runs away from the viewer; the
        // viewer's own label sits right of its hand, where the hint does not go.
        const bool sideways = (seat - viewingSeat_ + numberOfSeats) % 2 == 1;
        const glm::vec3 place = seat == viewingSeat_ ? glm::vec3{0.235f, 0.0006f, 0.3f}
                                : sideways          ? glm::vec3{0.0f, 0.0006f, 0.375f}
                                                    : glm::vec3{0.0f, 0.0006f, 0.33f};
        label->entity()->setPosition(place::seatPoint(seat, place));
        label->entity()->setOrientation(facing);
        if (!scoreCard_) {
            gameRoot_->addChild(label->entity());
        }
        seatLabels_.push_back(std::move(label));
    }
    heart_ = std::make_shared<HeartsBrokenHeart>(assets.brokenHeartsModel, facing, assets.heartBreakSound);
    gameRoot_->addChild(heart_->entity());
    trophy_ = std::make_shared<HeartsMoonTrophy>(assets.shootTheMoonModel, facing, assets.shootTheMoonAppearSound,
                                                 assets.shootTheMoonDisappearSound);
    gameRoot_->addChild(trophy_->entity());

    hintLabel_ = std::make_unique<cards::CardTableLabel>("Hearts Hint", 0.22f, 0.03f);
    hintLabel_->entity()->setPosition(place::seatPoint(viewingSeat_, {0.0f, 0.0006f, 0.335f}));
    hintLabel_->entity()->setEnabled(false);
    hintLabel_->entity()->setOrientation(facing);
    if (messageBoxes_.empty()) {
        gameRoot_->addChild(hintLabel_->entity());
    }

    for (const cards::RankAndSuit& card : cards::CardSet::makeDeck([](cards::Suit suit, cards::Rank rank, std::int64_t) {
             return cards::RankAndSuit{rank, suit};
         })) {
        cards_.emplace_back(card, assets.cardModelEntity(card), cards::CardEntity::Driving::ownAnimator);
        gameRoot_->addChild(cards_.back().entity());
        cards_.back().place(place::restingTransform(HeartsPile::stock(), {cards_.size() - 1, 52, false, 0.0f}));
        if (services_.inputCoordinator) {
            services_.inputCoordinator->listen(cards_.back().entity(), platform::InputHandlerType::card(input_));
        }
    }
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        for (const HeartsPile pile : {HeartsPile::trade(seat), HeartsPile::trick(seat)}) {
            auto spot = std::make_unique<cards::PileDropSpot>(
                description(pile), assets.dropSpot.entity ? assets.dropSpot.entity->clone(true) : nullptr,
                assets.hoverDropSpot.entity ? assets.hoverDropSpot.entity->clone(true) : nullptr, assets.hoverSound);
            spot->setVisible(false);
            gameRoot_->addChild(spot->entity());
            if (services_.inputCoordinator) {
                services_.inputCoordinator->listen(spot->entity(), platform::InputHandlerType::pressable(input_));
            }
            dropSpots_.emplace_back(pile, std::move(spot));
        }
    }
    for (const HeartsPile& hand : HeartsPile::allHands()) {
        auto spot = std::make_unique<cards::PileCancelSpot>(
            description(hand), assets.cancelSpot.entity ? assets.cancelSpot.entity->clone(true) : nullptr);
        spot->setVisible(false);
        gameRoot_->addChild(spot->entity());
        cancelSpots_.emplace_back(hand, std::move(spot));
    }
    if (services_.pickupSynchronizer) {
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        // Another player's card shows here as this device shows it: a hidden card stays hidden.
        relay_ = cards::CardPickupRelay::make(
            services_.pickupSynchronizer, cards_, false,
            {[weak](const std::vector<cards::RankAndSuit>& cards, bool held) {
                 if (auto self = weak.lock()) {
                     self->heldElsewhere(cards, held);
                 }
             },
             [weak](const std::vector<cards::RankAndSuit>& cards) {
                 if (auto self = weak.lock()) {
                     self->sentHome(cards);
                 }
             }});
    }

    frameTable();
}

// The framing is in the viewer's space: the runner turns the whole table so that this device's
// seat is the one in front (seat 0's side), so the camera always looks from the front. Framing
// from the viewing seat's side as well would turn the view a second time.
void HeartsTablePresentation::frameTable() {
    if (!services_.pointOfInterest) {
        return;
    }
    const glm::vec3 towardsViewer{0.0f, 2.0f, 1.1f};
    std::vector<host::Vec3> corners = {glm::vec3{0.34f, 0.0f, 0.36f}, glm::vec3{-0.34f, 0.0f, 0.36f},
                                       glm::vec3{0.34f, 0.0f, -0.3f}, glm::vec3{-0.34f, 0.0f, -0.3f}};
    services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
        std::move(corners), runner::PointOfInterest::Priority::game, glm::normalize(towardsViewer), 0.0f,
        runner::PointOfInterest::Perspective::normal, runner::PointOfInterest::Focus::point({0.0f, 0.0f, 0.06f})));
}

void HeartsTablePresentation::frameAllPiles() {
    if (!services_.pointOfInterest) {
        return;
    }
    // Every pile, as the turned table shows it to this device.
    const glm::quat toViewer = glm::inverse(place::seatRotation(viewingSeat_));
    std::vector<host::Vec3> piles;
    for (const HeartsPile& pile : HeartsPile::allPiles()) {
        piles.push_back(toViewer * place::restingTransform(pile, {}).position);
    }
    // From above the corner on the viewer's right.
    services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
        std::move(piles), runner::PointOfInterest::Priority::game, glm::normalize(glm::vec3{1.0f, 1.0f, 1.0f}), 0.0f,
        runner::PointOfInterest::Perspective::normal, runner::PointOfInterest::Focus::average()));
}

void HeartsTablePresentation::buildWidgets() {
    if (!services_.widgets) {
        return;
    }
    // Every seat's hint box lies on its side of the table, read from that seat.
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        messageBoxes_.push_back(std::make_unique<HeartsMessageBox>(seat, *services_.widgets));
        gameRoot_->addChild(messageBoxes_.back()->entity());
    }

    // The score card stands beside the viewer's pass pile, turned towards the table's centre,
    // with the viewer's own wedge in front.
    scoreCard_ = services_.widgets->makeRoundScoreCard(platform::ScoreCardData{});
    const glm::vec3 passPile = place::seatPoint(viewingSeat_, {0.0f, 0.0f, place::tradeDistance});
    const glm::quat towardsCentre = place::seatRotation(viewingSeat_);
    scoreCard_->entity()->setName("HeartsScorePlate");
    scoreCard_->entity()->setPosition(passPile + towardsCentre * glm::vec3{0.1511f, 0.0f, 0.0f});
    scoreCard_->entity()->setOrientation(towardsCentre);
    scoreCard_->setSlotOffset(viewingSeat_);
    gameRoot_->addChild(scoreCard_->entity());
}

// MARK: - Cards

std::size_t HeartsTablePresentation::indexOf(const cards::RankAndSuit& card) const {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (cards_[i].card() == card) {
            return i;
        }
    }
    platform::fatalError("the table has no card " + std::string(cards::shortName(card.rank)));
}

const cards::CardEntity& HeartsTablePresentation::cardEntity(const cards::RankAndSuit& card) const {
    return cards_[indexOf(card)];
}

std::optional<cards::RankAndSuit> HeartsTablePresentation::cardOf(const host::Entity& entity) const {
    for (const auto& card : cards_) {
        if (card.entity().get() == &entity) {
            return card.card();
        }
    }
    return std::nullopt;
}

std::vector<cards::CardTransform>
HeartsTablePresentation::restingTransforms(const std::vector<HeartsCodableCard>& table, bool raised) const {
    auto placements = place::placementsOf(table, localSeats_);
    std::vector<cards::CardTransform> transforms(cards_.size());
    for (std::size_t n = 0; n < table.size(); ++n) {
        const cards::RankAndSuit card{table[n].rank, table[n].suit};
        if (raised && table[n].pile.isHand() && localSeats_[static_cast<std::size_t>(table[n].pile.seat())]) {
            if (selection_.contains(card)) {
                placements[n].raise = place::selectedRaise;
            } else if (std::find(playable_.begin(), playable_.end(), card) != playable_.end()) {
                placements[n].raise = hovered_ == card ? place::hoverRaise : place::playableRaise;
                placements[n].onTop = hovered_ == card;
            }
        }
        transforms[indexOf(card)] = place::restingTransform(table[n].pile, placements[n]);
    }
    return transforms;
}

void HeartsTablePresentation::showCards(const std::vector<HeartsCodableCard>& table) {
    endSelections([](const cards::RankAndSuit&) { return true; }, false);
    shown_ = table;
    hovered_.reset();
    letGo_.clear();
    // What was on its way is dropped with the controller's queue: so are the cards' own moves
    // and the table's queue, whose steps would wait for them.
    soundAnimator_.cancelAll();
    for (auto& card : cards_) {
        card.cancelAnimations();
        card.setGlow(cards::CardGlow::none());
    }
    const auto transforms = restingTransforms(table);
    const auto placements = place::placementsOf(table, localSeats_);
    for (std::size_t n = 0; n < table.size(); ++n) {
        cards_[indexOf({table[n].rank, table[n].suit})].setBlankAmount(placements[n].showsFace ? 0.0f : 1.0f);
    }
    for (std::size_t i = 0; i < cards_.size() && !table.empty(); ++i) {
        cards_[i].place(transforms[i]);
    }
    refreshCardLooks();
    heartUp_ = isRoundInPlay(table);
    showTrays(trickTrays_, heartUp_);
    passTraysUp_ = isPassing();
    passTraysShown_ = passTraysUp_ ? 1.0f : 0.0f;
    showTrays(tradeTrays_, passTraysUp_);
    heart_->show(!heartUp_                 ? HeartsBrokenHeart::Look::hidden
                 : areHeartsBroken(table) ? HeartsBrokenHeart::Look::broken
                                          : HeartsBrokenHeart::Look::whole);
    trophy_->hide();
}

bool HeartsTablePresentation::laysHiddenCardDown(const std::vector<HeartsCodableCard>& before,
                                                 const std::vector<HeartsCodableCard>& after) const {
    for (const HeartsCodableCard& card : after) {
        if (!card.pile.isTrick()) {
            continue;
        }
        const auto was = std::find_if(before.begin(), before.end(), [&](const HeartsCodableCard& old) {
            return old.rank == card.rank && old.suit == card.suit;
        });
        if (was != before.end() && !was->pile.isTrick()) {
            // Another seat's hand and every pass lie face down here.
            return was->pile.isTrade() ||
                   (was->pile.isHand() && !localSeats_[static_cast<std::size_t>(was->pile.seat())]);
        }
    }
    return false;
}

void HeartsTablePresentation::animateStep(const HeartsTableStep& step, platform::MetaAnimator& animator) {
    const StepTiming timing = timingOf(step.kind);
    const bool wereBroken = areHeartsBroken(shown_);
    if (step.kind == HeartsTableStep::Kind::roundDealt || step.kind == HeartsTableStep::Kind::matchOver) {
        queueRoundEnd(shown_, animator);
    }
    const bool turnsFaceUp = step.kind == HeartsTableStep::Kind::placed && laysHiddenCardDown(shown_, step.cards);
    const std::vector<HeartsCodableCard> before = std::move(shown_);
    shown_ = step.cards;
    hovered_.reset();
    letGo_.clear();
    const auto transforms = restingTransforms(step.cards);
    for (auto& card : cards_) {
        // A card another device's player carries moves on from where it is shown now.
        if (relay_ && relay_->isHeldElsewhere(card.card())) {
            card.settle();
        }
    }
    // A card that stays where it was in a local hand is left to the hand's own raising: while
    // the seats pass at the same time, another seat's stage must not move it.
    const auto plainBefore = before.empty() ? std::vector<cards::CardTransform>{} : restingTransforms(before, false);
    const auto plainAfter = restingTransforms(step.cards, false);
    platform::MetaRigList moves;
    std::shared_ptr<host::Entity> firstMoved;
    std::vector<std::size_t> receivedBySeat(static_cast<std::size_t>(numberOfSeats), 0);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto now = cards::firstCardForRankAndSuit(step.cards, cards_[i].card());
        if (now && now->pile.isHand() && localSeats_[static_cast<std::size_t>(now->pile.seat())] &&
            !plainBefore.empty() && plainBefore[i] == plainAfter[i]) {
            continue;
        }
        // A new round's cards take the deal's way; at the match's end they stay spread out.
        if (step.kind == HeartsTableStep::Kind::roundDealt || step.kind == HeartsTableStep::Kind::matchOver) {
            continue;
        }
        if (auto move = received(step, before, i, transforms[i], receivedBySeat)) {
            moves.push_back(std::move(move));
            firstMoved = firstMoved ? firstMoved : cards_[i].entity();
        } else if (auto move = trickCollected(step, before, i, transforms[i])) {
            moves.push_back(std::move(move));
            firstMoved = firstMoved ? firstMoved : cards_[i].entity();
        } else if (auto move = keptInHand(step, before, i, transforms[i])) {
            moves.push_back(std::move(move));
            firstMoved = firstMoved ? firstMoved : cards_[i].entity();
        } else if (auto move = laidDown(step, before, i, transforms[i])) {
            moves.push_back(std::move(move));
            firstMoved = firstMoved ? firstMoved : cards_[i].entity();
        } else if (auto move = cards_[i].moveTo(transforms[i], timing.seconds, timing.lift)) {
            moves.push_back(std::move(move));
            if (!firstMoved) {
                firstMoved = cards_[i].entity();
            }
        }
    }
    // A face this device may now see shows as its card sets off, one it may no longer see
    // blanks out.
    const auto placements = place::placementsOf(step.cards, localSeats_);
    if (step.kind == HeartsTableStep::Kind::roundDealt) {
        dealRound(step, before, transforms, moves);
        firstMoved = moves.empty() ? nullptr : cards_.front().entity();
    }
    for (std::size_t n = 0; n < step.cards.size() && step.kind != HeartsTableStep::Kind::roundDealt; ++n) {
        const std::size_t i = indexOf({step.cards[n].rank, step.cards[n].suit});
        if (cards_[i].isBlank() == placements[n].showsFace) {
            moves.push_back(blankChange(i, placements[n].showsFace ? 0.0f : 1.0f, 0.2));
        }
    }
    // The point cards of a collected trick light up red while the trick rests, and fade as
    // they fly to their taker.
    platform::MetaRigList glowsUp;
    if (step.kind == HeartsTableStep::Kind::trickCollected) {
        for (const HeartsCodableCard& card : step.cards) {
            const bool points = isPointCard(card);
            const auto was = cards::firstCardForRankAndSuit(before, {card.rank, card.suit});
            // Only the cards of this trick: earlier tricks lie in the pile already.
            if (points && was && was->pile.isTrick()) {
                const std::size_t i = indexOf({card.rank, card.suit});
                glowsUp.push_back(pointGlow(i, 0.0f, 1.0f, 0.2));
                // It fades as the card swings away, once lifted.
                moves.push_back(platform::metaInSequence({platform::metaDelay(0.2), pointGlow(i, 1.0f, 0.0f, 0.2)}));
            }
        }
    }
    if (moves.empty()) {
        queuePlayEffects(step, wereBroken, animator);
        return;
    }
    // The step's sound starts with its moves: a card laid down, cards passed, a trick gathered
    // (and its points counted), a new round shuffled and dealt.
    const auto sound = [&](const std::shared_ptr<platform::QFAudioGroup>& group) {
        if (group) {
            moves.push_back(std::make_shared<platform::PlayAudioFireAndForget>(group, 0.0, firstMoved));
        }
    };
    const auto delayedSound = [&](const std::shared_ptr<platform::QFAudioGroup>& group, double seconds) {
        if (group) {
            moves.push_back(platform::metaInSequence(
                {platform::metaDelay(seconds), std::make_shared<platform::PlayAudioFireAndForget>(group, 0.0, firstMoved)}));
        }
    };
    switch (step.kind) {
    case HeartsTableStep::Kind::placed:
        delayedSound(turnsFaceUp ? sounds_.flipSound : sounds_.placeSound, timelines::touchDown(dropPace));
        break;
    case HeartsTableStep::Kind::traded: sound(sounds_.tradeSound); break;
    case HeartsTableStep::Kind::trickCollected:
        // Gathered as the cards lift, scored as they land.
        delayedSound(sounds_.collectSound, 0.2);
        delayedSound(sounds_.scoreSound, timelines::collectLandingStart(1.0));
        break;
    case HeartsTableStep::Kind::roundDealt: break;
    case HeartsTableStep::Kind::matchOver: break;
    }
    platform::MetaRigList sequence;
    if (!glowsUp.empty()) {
        sequence.push_back(platform::metaInParallel(std::move(glowsUp)));
    }
    sequence.push_back(platform::metaDelay(timing.pause));
    sequence.push_back(platform::metaInParallel(std::move(moves)));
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

// Between rounds the cards are gathered onto the stock pile by pile (the first round's deck
// lies there already) and shuffled, every face hidden; they are dealt off the top of the stock
// one at a time round the table, the player's showing as they go, and land in their hand in
// the order they came; then each hand fans into its sorted order.
void HeartsTablePresentation::dealRound(const HeartsTableStep& step, const std::vector<HeartsCodableCard>& before,
                                        const std::vector<cards::CardTransform>& rests, platform::MetaRigList& moves) {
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
                           ? place::restingTransform(HeartsPile::stock(), {static_cast<std::size_t>(wasGathered->sortOrder),
                                                                           gathered.size(), false, 0.0f})
                           : cards_[i].destination();
        // The first card dealt lay on top.
        way.shuffled = place::restingTransform(HeartsPile::stock(), {order.size() - 1 - n, order.size(), false, 0.0f});
        way.side = i % 2 == 0 ? 1.0f : -1.0f;
        way.dealtAs = n;
        way.landed = place::restingTransform(now->pile, {dealtToSeat[seat]++, handSize, localSeats_[seat], 0.0f});
        way.handPlace = static_cast<std::size_t>(now->sortOrder);
        way.rest = rests[i];
        moves.push_back(cards_[i].animateTo(timelines::dealtCardRigs(schedule, way), rests[i]));
        // Every face is hidden as the deck is shuffled; the player's show as they are dealt.
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        platform::MetaRigList looks{platform::metaDelay(schedule.shuffleStart()), platform::metaCall([weak, i] {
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
                {platform::metaDelay(seconds), std::make_shared<platform::PlayAudioFireAndForget>(sound, 0.0, at)}));
        }
    };
    if (gathers) {
        soundAt(sounds_.shuffleStartSound, 0.0);
    }
    soundAt(sounds_.shuffleStartSound, schedule.shuffleStart());
    soundAt(sounds_.dealSound, schedule.dealtStart(0));
}

// The seats take their passes one after the other, 0.4 s apart, the cards of a seat 0.03 s apart.
platform::MetaRigPtr HeartsTablePresentation::received(const HeartsTableStep& step,
                                                       const std::vector<HeartsCodableCard>& before, std::size_t card,
                                                       const cards::CardTransform& rest,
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
    const double wait = receivingSeatStagger * static_cast<double>(seat) +
                        receivedCardStagger * static_cast<double>(receivedBySeat[static_cast<std::size_t>(seat)]++);
    const glm::vec3 from = cards_[card].destination().position;
    return cards_[card].animateTo(timelines::receivedCardRigs(from, rest, place::seatRotation(seat), wait), rest);
}

// A card laid on a trick or a pass glides there with a hop; its hand closes up behind it once
// it has landed.
platform::MetaRigPtr HeartsTablePresentation::laidDown(const HeartsTableStep& step,
                                                       const std::vector<HeartsCodableCard>& before, std::size_t card,
                                                       const cards::CardTransform& rest) {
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
        return cards_[card].animateTo(timelines::settledCardRigs(rest, timelines::landingSeconds(dropPace)), rest);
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
                                                             std::size_t card, const cards::CardTransform& rest) {
    if (step.kind != HeartsTableStep::Kind::trickCollected) {
        return nullptr;
    }
    const auto was = cards::firstCardForRankAndSuit(before, cards_[card].card());
    if (!was || !was->pile.isTrick()) {
        return nullptr;
    }
    const glm::vec3 takersTrick = place::seatPoint(step.seat, {0.0f, 0.0f, place::trickDistance});
    const glm::vec3 from = cards_[card].destination().position;
    return cards_[card].animateTo(timelines::collectedCardRigs(from, takersTrick, rest, 1.0), rest);
}

platform::MetaRigPtr HeartsTablePresentation::pointGlow(std::size_t card, float from, float to, double seconds) {
    std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
    return std::make_shared<platform::LinearValue<float>>(
        seconds, from, to, platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})},
        [weak, card](float strength) {
            if (auto self = weak.lock(); self && card < self->cards_.size()) {
                self->cards_[card].setGlow(strength > 0.0f ? cards::CardGlow::filled(cards::CardGlowColor::red, strength)
                                                           : cards::CardGlow::none());
            }
        });
}

platform::MetaRigPtr HeartsTablePresentation::blankChange(std::size_t card, float to, double seconds) {
    std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
    return std::make_shared<platform::LinearValue<float>>(
        seconds, 1.0f - to, to, platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})},
        [weak, card](float amount) {
            if (auto self = weak.lock(); self && card < self->cards_.size()) {
                self->cards_[card].setBlankAmount(amount);
            }
        });
}

// The round's play ends: the trick trays and the heart go; a seat that took every heart and
// the queen of spades is announced with the trophy.
void HeartsTablePresentation::queueRoundEnd(const std::vector<HeartsCodableCard>& before, platform::MetaAnimator& animator) {
    platform::MetaRigList rigs;
    // The trick trays and the heart go with the round's play.
    if (heartUp_) {
        rigs.push_back(platform::metaInParallel({fadeTrays(trickTrays_, false), heart_->disappear()}));
        heartUp_ = false;
    }
    if (const auto shooter = moonShooter(before)) {
        const auto seat = static_cast<std::size_t>(*shooter);
        const std::string name = seat < occupants_.size() ? occupants_[seat].displayName().description() : "";
        const auto message = platform::QFString::localized("Hearts.ShootMoonText", {name});
        std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
        rigs.push_back(trophy_->appear());
        // The trophy plays its clip while the hint names the shooter and the points pass from
        // the shooter to the others on the scores.
        rigs.push_back(platform::metaInParallel(
            {trophy_->playClip(),
             platform::metaInSequence({platform::metaCall([weak, message] {
                                           if (auto self = weak.lock()) {
                                               self->announceShooter(message);
                                           }
                                       }),
                                       platform::metaDelay(2.0)}),
             countMoon(*shooter)}));
        rigs.push_back(trophy_->disappear());
        rigs.push_back(platform::metaCall([weak] {
            if (auto self = weak.lock()) {
                self->announceShooter(platform::QFString::empty());
            }
        }));
    }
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
            rigs.push_back(countPoints(before));
        }
        rigs.push_back(platform::metaCall([weak] {
            if (auto self = weak.lock()) {
                self->frameTable();
            }
        }));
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
            auto rigs = timelines::spreadCardRigs(cards_[i].destination().position, seat, index, pile.size(), points, x);
            rigs.insert(rigs.begin(), platform::delay(start));
            spread.push_back(
                cards_[i].animateTo(std::move(rigs), timelines::spreadTransform(seat, index, pile.size(), points)));
            // The face shows while the card turns over.
            spread.push_back(platform::metaInSequence(
                {platform::metaDelay(start + timelines::spreadTurnStart(x) + timelines::spreadTurnSeconds(x) / 4),
                 blankChange(i, 0.0f, timelines::spreadTurnSeconds(x) / 2)}));
        }
    }
    if (spread.empty()) {
        return nullptr;
    }
    if (sounds_.shuffleStartSound) {
        spread.push_back(std::make_shared<platform::PlayAudioFireAndForget>(sounds_.shuffleStartSound, 0.0,
                                                                            cards_.front().entity()));
    }
    return platform::metaInParallel(std::move(spread));
}

platform::MetaRigPtr HeartsTablePresentation::countMoon(std::int64_t shooter) {
    std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
    platform::MetaRigList steps;
    // 26 points down to none, one step at a time.
    for (std::int64_t passed = 0; passed <= moonPoints; ++passed) {
        if (passed > 0) {
            steps.push_back(platform::metaDelay(moonCountStep));
        }
        steps.push_back(platform::metaCall([weak, shooter, passed] {
            if (auto self = weak.lock()) {
                self->showMoonCount(shooter, moonPoints - passed);
            }
        }));
    }
    return platform::metaInSequence(std::move(steps));
}

void HeartsTablePresentation::showMoonCount(std::int64_t shooter, std::int64_t kept) {
    // The round ends with the shooter's round at nothing and every other seat's at 26; the
    // shooter still holds `kept` of them, taken from the others.
    counted_.assign(static_cast<std::size_t>(numberOfSeats), 0);
    for (std::size_t seat = 0; seat < counted_.size(); ++seat) {
        const std::int64_t total = seat < totals_.size() ? totals_[seat] : 0;
        const bool shot = static_cast<std::int64_t>(seat) == shooter;
        counted_[seat] = total + (shot ? kept : moonPoints - kept);
    }
    countedShooter_ = shooter;
    refreshLabels();
}

std::vector<std::int64_t> HeartsTablePresentation::shownPoints() const {
    if (!counted_.empty()) {
        return counted_;
    }
    std::vector<std::int64_t> points;
    for (std::size_t seat = 0; seat < static_cast<std::size_t>(numberOfSeats); ++seat) {
        points.push_back((seat < totals_.size() ? totals_[seat] : 0) + (seat < roundPoints_.size() ? roundPoints_[seat] : 0));
    }
    return points;
}

void HeartsTablePresentation::queuePlayEffects(const HeartsTableStep& step, bool wereBroken, platform::MetaAnimator& animator) {
    // Play begins when the pass has been exchanged, or with the first trick of a round without
    // a pass (or of a match resumed before it).
    if (!heartUp_ && (step.kind == HeartsTableStep::Kind::traded || isRoundInPlay(step.cards))) {
        animator.enqueue(platform::MetaRigList{platform::metaInParallel({fadeTrays(trickTrays_, true), heart_->appear()})});
        heartUp_ = true;
    }
    if (heartUp_ && !wereBroken && areHeartsBroken(step.cards)) {
        animator.enqueue(platform::MetaRigList{heart_->breakApart()});
    }
}

platform::MetaRigPtr HeartsTablePresentation::fadeTrays(const Trays& trays, bool show) {
    platform::MetaRigList steps;
    const auto& sound = show ? sounds_.showTraySound : sounds_.hideTraySound;
    if (sound && !trays.empty()) {
        steps.push_back(std::make_shared<platform::PlayAudioFireAndForget>(sound, 0.0, trays.front().second->entity()));
    }
    for (const auto& [pile, tray] : trays) {
        steps.push_back(platform::metaInSequence(
            {platform::metaCall([tray] { tray->setVisible(true); }),
             std::make_shared<platform::LinearValue<float>>(
                 trayFadeSeconds, 0.0f, 1.0f, platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})},
                 // Never quite 0: a value of all zeros is a tray nobody faded, shown whole.
                 [tray, show](float v) {
                     tray->setShaderScalar(platform::ShaderLane::z, std::max(show ? v : 1.0f - v, 0.001f));
                 }),
             platform::metaCall([tray, show] { tray->setVisible(show); })}));
    }
    return platform::metaInParallel(std::move(steps));
}

void HeartsTablePresentation::showTrays(const Trays& trays, bool show) {
    for (const auto& [pile, tray] : trays) {
        tray->setVisible(show);
    }
}

bool HeartsTablePresentation::isPassing() const {
    if (std::any_of(shown_.begin(), shown_.end(), [](const HeartsCodableCard& card) { return card.pile.isTrade(); })) {
        return true;
    }
    const auto listener = listener_.lock();
    if (!listener || playable_.empty()) {
        return false;
    }
    const auto targets = listener->dropTargets(playable_.front());
    return !targets.empty() && targets.front().isTrade();
}

void HeartsTablePresentation::updatePassTrays() {
    const bool passing = isPassing();
    if (passing == passTraysUp_) {
        return;
    }
    passTraysUp_ = passing;
    const auto& sound = passing ? sounds_.showTraySound : sounds_.hideTraySound;
    if (sound && !tradeTrays_.empty()) {
        soundAnimator_.enqueue(platform::MetaRigList{
            std::make_shared<platform::PlayAudioFireAndForget>(sound, 0.0, tradeTrays_.front().second->entity())});
    }
}

void HeartsTablePresentation::fadePassTrays(double deltaTime) {
    const float step = static_cast<float>(deltaTime / trayFadeSeconds);
    const float shown = std::clamp(passTraysShown_ + (passTraysUp_ ? step : -step), 0.0f, 1.0f);
    if (shown == passTraysShown_) {
        return;
    }
    passTraysShown_ = shown;
    for (const auto& [pile, tray] : tradeTrays_) {
        if (shown <= 0.0f) {
            tray->setVisible(false);
            continue;
        }
        if (!tray->visible()) {
            tray->setVisible(true);
        }
        // Never quite 0: a value of all zeros is a tray nobody faded, shown whole.
        tray->setShaderScalar(platform::ShaderLane::z, std::max(shown, 0.001f));
    }
}

const cards::PilePlaceholderEntity* HeartsTablePresentation::tray(const HeartsPile& pile) const {
    for (const Trays* trays : {&trickTrays_, &tradeTrays_}) {
        for (const auto& [trayPile, tray] : *trays) {
            if (trayPile == pile) {
                return tray.get();
            }
        }
    }
    return nullptr;
}

platform::MetaRigPtr HeartsTablePresentation::countPoints(const std::vector<HeartsCodableCard>& before) {
    platform::MetaRigList steps;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        std::vector<HeartsCodableCard> taken;
        for (const HeartsCodableCard& card : before) {
            if (isPointCard(card) && card.pile == HeartsPile::score(seat)) {
                taken.push_back(card);
            }
        }
        // From the top of the pile down.
        std::sort(taken.begin(), taken.end(),
                  [](const HeartsCodableCard& a, const HeartsCodableCard& b) { return a.sortOrder > b.sortOrder; });
        // Each flashes red as it is counted.
        for (const HeartsCodableCard& card : taken) {
            const std::size_t i = indexOf({card.rank, card.suit});
            steps.push_back(pointGlow(i, 0.0f, 1.0f, pointCountStep / 2));
            if (sounds_.pointSound) {
                steps.push_back(
                    std::make_shared<platform::PlayAudioFireAndForget>(sounds_.pointSound, 0.0, cards_[i].entity()));
            }
            steps.push_back(pointGlow(i, 1.0f, 0.0f, pointCountStep / 2));
        }
    }
    return platform::metaInSequence(std::move(steps));
}

void HeartsTablePresentation::setPlayableCards(const std::vector<cards::RankAndSuit>& cards) {
    playable_ = cards;
    // A chosen card the controller no longer takes is let go; the playable cards alone say
    // nothing of it, as they are cleared while any drop plays.
    const auto listener = listener_.lock();
    endSelections([&](const cards::RankAndSuit& chosen) { return !listener || !listener->acceptsCard(chosen); }, false);
    if (std::find(playable_.begin(), playable_.end(), hovered_.value_or(cards::RankAndSuit{})) == playable_.end()) {
        hovered_.reset();
    }
    // The hand settles with the cards that may be played standing out of it.
    raiseLocalHands(playableGlideSeconds);
    refreshCardLooks();
    // No card to play says nothing of the phase: the controller clears them before each drop.
    if (!cards.empty()) {
        updatePassTrays();
    }
}

void HeartsTablePresentation::refreshCardLooks() {
    for (const HeartsCodableCard& card : shown_) {
        if (!card.pile.isHand() || !localSeats_[static_cast<std::size_t>(card.pile.seat())]) {
            continue;
        }
        const cards::RankAndSuit value{card.rank, card.suit};
        auto& entity = cards_[indexOf(value)];
        const bool playable = std::find(playable_.begin(), playable_.end(), value) != playable_.end();
        const bool chosen = selection_.contains(value);
        const bool highlighted = playable && (hovered_ == value || chosen);
        entity.setHighlighted(highlighted);
        // A chosen card glows orange all over, the one under the pointer along its edge.
        const cards::CardGlow glow = chosen        ? cards::CardGlow::filled(cards::CardGlowColor::orange, 0.8f)
                                     : highlighted ? cards::CardGlow::border(cards::CardGlowColor::orange, 1.0f)
                                     : playable    ? cards::CardGlow::border(cards::CardGlowColor::green, 0.7f)
                                                   : cards::CardGlow::none();
        if (!(entity.glow() == glow)) {
            entity.setGlow(glow);
        }
    }
}

void HeartsTablePresentation::hover(const host::Entity& entity, bool hovered) {
    const auto card = cardOf(entity);
    if (!card) {
        return;
    }
    if (hovered) {
        if (hovered_ != card && std::find(playable_.begin(), playable_.end(), *card) != playable_.end()) {
            playAt(sounds_.selectSound, *card);
        }
        hovered_ = card;
    } else if (hovered_ == card) {
        hovered_.reset();
    }
    raiseLocalHands();
    refreshCardLooks();
}

void HeartsTablePresentation::raiseLocalHands(double seconds) {
    if (shown_.empty()) {
        return;
    }
    const auto transforms = restingTransforms(shown_);
    for (const HeartsCodableCard& card : shown_) {
        if (!card.pile.isHand() || !localSeats_[static_cast<std::size_t>(card.pile.seat())]) {
            continue;
        }
        const cards::RankAndSuit value{card.rank, card.suit};
        // A carried card stays under the pointer, one let go stays where it lies until it is moved.
        if (std::find(carried_.begin(), carried_.end(), value) != carried_.end() ||
            std::find(letGo_.begin(), letGo_.end(), value) != letGo_.end()) {
            continue;
        }
        const std::size_t i = indexOf(value);
        if (cards_[i].destination() == transforms[i]) {
            continue;
        }
        // A card still on its way gets there first.
        if (cards_[i].isAnimating() || seconds > 0.0) {
            cards_[i].glideTo(transforms[i], seconds > 0.0 ? seconds : 0.1);
        } else {
            cards_[i].place(transforms[i]);
        }
    }
}

// MARK: - Dragging

bool HeartsTablePresentation::accepts(const host::Entity& entity) const {
    const auto card = cardOf(entity);
    const auto listener = listener_.lock();
    return card && listener && !isHeldElsewhere(*card) && listener->acceptsCard(*card);
}

float HeartsTablePresentation::groundHeight() const { return gameRoot_->position(nullptr).y; }

void HeartsTablePresentation::pressed(const host::Entity& entity) {
    const auto card = cardOf(entity);
    if (card) {
        endSelections([&](const cards::RankAndSuit& chosen) { return chosen == *card; }, false);
    }
    if (auto listener = listener_.lock(); card && listener && !isCarrying()) {
        hovered_.reset();
        playAt(sounds_.grabSound, *card);
        listener->cardPressed(*card);
    }
}

// MARK: - Choosing with clicks

bool HeartsTablePresentation::clickSelects(const cards::RankAndSuit& card) const {
    const auto listener = listener_.lock();
    const auto targets = listener ? listener->dropTargets(card) : std::vector<HeartsPile>{};
    return !targets.empty() && targets.front().isTrade();
}

void HeartsTablePresentation::clicked(const host::Entity& entity) {
    const auto card = cardOf(entity);
    if (card && selection_.contains(*card)) {
        endSelections([&](const cards::RankAndSuit& chosen) { return chosen == *card; }, true);
        return;
    }
    pressed(entity);
}

void HeartsTablePresentation::selected(const std::shared_ptr<platform::CardSelectionSession>& session) {
    const auto listener = listener_.lock();
    const auto& entities = session->entities();
    const auto card = entities.empty() || !entities.front() ? std::nullopt : cardOf(*entities.front());
    if (!card || !listener || isCarrying() || selection_.contains(*card) || !listener->acceptsCard(*card)) {
        session->cancel();
        return;
    }
    // The chosen cards go onto one pile together: a card bound elsewhere is let go, and so is
    // the oldest once the pile would take no more.
    const auto targets = listener->dropTargets(*card);
    endSelections([&](const cards::RankAndSuit& chosen) { return listener->dropTargets(chosen) != targets; }, false);
    const auto lying = static_cast<std::size_t>(std::count_if(
        shown_.begin(), shown_.end(), [&](const HeartsCodableCard& onTable) { return onTable.pile == targets.front(); }));
    const auto room = targets.front().isTrade() ? static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade) : 1;
    if (lying >= room) {
        session->cancel();
        return;
    }
    while (selection_.cards().size() >= room - lying) {
        const auto oldest = selection_.sessions().front();
        oldest->cancel();
        selection_.remove(*oldest);
    }
    selection_.add(session, *card);
    playAt(sounds_.selectSound, *card);
    showSelection();
}

void HeartsTablePresentation::deselected(const platform::CardSelectionSession& session) {
    if (selection_.remove(session)) {
        showSelection();
    }
}

void HeartsTablePresentation::endSelections(const std::function<bool(const cards::RankAndSuit&)>& matches,
                                            bool dropped) {
    for (const auto& session : selection_.sessionsWhere(matches)) {
        if (dropped) {
            session->drop();
        } else {
            session->cancel();
        }
        deselected(*session);
    }
}

void HeartsTablePresentation::showSelection() {
    if (selection_.empty()) {
        pointedPlace_.reset();
    }
    raiseLocalHands();
    refreshCardLooks();
    if (!isCarrying()) {
        showDropSpots(selectionTargets());
    }
}

std::vector<HeartsPile> HeartsTablePresentation::selectionTargets() const {
    const auto listener = listener_.lock();
    return listener && !selection_.empty() ? listener->dropTargets(selection_.cards().front()) : std::vector<HeartsPile>{};
}

std::optional<HeartsPile> HeartsTablePresentation::openPlace(const host::Entity& entity) const {
    std::optional<HeartsPile> place;
    for (const auto& [pile, spot] : dropSpots_) {
        if (spot->entity().get() == &entity && spot->visible()) {
            place = pile;
        }
    }
    for (const Trays* trays : {&trickTrays_, &tradeTrays_}) {
        for (const auto& [pile, tray] : *trays) {
            if (tray->entity().get() == &entity && tray->visible()) {
                place = pile;
            }
        }
    }
    const auto targets = selectionTargets();
    if (!place || std::find(targets.begin(), targets.end(), *place) == targets.end()) {
        return std::nullopt;
    }
    return place;
}

void HeartsTablePresentation::pointAtPlace(const host::Entity& entity, bool pointed) {
    const auto place = openPlace(entity);
    if (pointed && place) {
        pointedPlace_ = place;
    } else if (!pointed && (!place || pointedPlace_ == place)) {
        pointedPlace_.reset();
    }
}

void HeartsTablePresentation::pressedPlace(const host::Entity& entity) {
    const auto place = openPlace(entity);
    const auto listener = listener_.lock();
    if (!place || !listener) {
        return;
    }
    const auto chosen = selection_.cards();
    endSelections([](const cards::RankAndSuit&) { return true; }, true);
    playAt(sounds_.grabSound, chosen.front());
    listener->cardsMoved(chosen, *place);
}

void HeartsTablePresentation::pickedUp(const host::Entity& entity) {
    const auto card = cardOf(entity);
    auto listener = listener_.lock();
    if (!card || !listener) {
        return;
    }
    // A drag takes the place of any choice made with clicks.
    endSelections([](const cards::RankAndSuit&) { return true; }, false);
    cards_[indexOf(*card)].entity()->setScale(glm::vec3(1.0f));
    cards_[indexOf(*card)].setHeld(true);
    hovered_.reset();
    refreshCardLooks();
    carried_ = {*card};
    playAt(sounds_.grabSound, *card);
    if (relay_) {
        relay_->hold(carried_);
    }
    showDropSpots(listener->dropTargets(*card));
    showCancelSpot(*card);
    listener->cardLifted(*card);
}

void HeartsTablePresentation::letGo(const host::Entity& entity, bool overTable) {
    const auto card = cardOf(entity);
    if (!card || std::find(carried_.begin(), carried_.end(), *card) == carried_.end()) {
        return;
    }
    carried_.clear();
    // The others stop following before the card is asked to go anywhere.
    if (relay_) {
        relay_->letGo({*card});
    }
    cards_[indexOf(*card)].setHeld(false);
    cards_[indexOf(*card)].settle();
    letGo_.push_back(*card);
    const auto pile = overTable && !isOverCancelSpot(*card) ? pileUnder(*card) : std::nullopt;
    showDropSpots({});
    showCancelSpot(std::nullopt);
    if (auto listener = listener_.lock()) {
        listener->cardReleased(*card, pile);
    } else {
        returnCards({*card});
    }
}

std::optional<std::size_t> HeartsTablePresentation::dropSpotUnder(const cards::RankAndSuit& card) const {
    const auto& dimensions = cards::FrenchCardSize::dimensions;
    std::vector<cards::TableRect> spots;
    for (const auto& [pile, spot] : dropSpots_) {
        spots.push_back(cards::TableRect::around(spot->entity()->position(), dimensions.x, dimensions.z));
    }
    const auto& entity = cards_[indexOf(card)].entity();
    return cards::mostOverlapped(cards::footprintOf({entity->position(), entity->orientation()}), spots);
}

bool HeartsTablePresentation::isOverCancelSpot(const cards::RankAndSuit& card) const {
    const auto& dimensions = cards::FrenchCardSize::dimensions;
    const auto& entity = cards_[indexOf(card)].entity();
    const cards::TableRect footprint = cards::footprintOf({entity->position(), entity->orientation()});
    const auto overlap = [&](const host::Entity& spot) {
        return footprint.overlapArea(cards::TableRect::around(spot.position(), dimensions.x, dimensions.z));
    };
    float overDropSpot = 0.0f;
    for (const auto& [pile, spot] : dropSpots_) {
        overDropSpot = spot->visible() ? std::max(overDropSpot, overlap(*spot->entity())) : overDropSpot;
    }
    return std::any_of(cancelSpots_.begin(), cancelSpots_.end(), [&](const auto& spot) {
        return spot.second->visible() && overlap(*spot.second->entity()) > overDropSpot;
    });
}

void HeartsTablePresentation::showCancelSpot(const std::optional<cards::RankAndSuit>& carried) {
    const auto from = carried ? cards::firstCardForRankAndSuit(shown_, *carried) : std::nullopt;
    for (auto& [pile, spot] : cancelSpots_) {
        const bool marks = from && from->pile == pile;
        spot->setVisible(marks);
        if (marks) {
            // Just under where the card lay in the hand's row.
            cards::CardTransform home = restingTransforms(shown_, false)[indexOf(*carried)];
            spot->entity()->setPosition(home.position + glm::vec3(0.0f, 0.0003f, 0.0f));
            spot->entity()->setOrientation(home.orientation);
        }
    }
}

const cards::PileCancelSpot* HeartsTablePresentation::cancelSpot(const HeartsPile& pile) const {
    for (const auto& [spotPile, spot] : cancelSpots_) {
        if (spotPile == pile) {
            return spot.get();
        }
    }
    return nullptr;
}

std::optional<HeartsPile> HeartsTablePresentation::pileUnder(const cards::RankAndSuit& card) const {
    const auto listener = listener_.lock();
    const auto targets = listener ? listener->dropTargets(card) : std::vector<HeartsPile>{};
    const auto allowed = [&](const HeartsPile& pile) {
        return std::find(targets.begin(), targets.end(), pile) != targets.end();
    };
    if (const auto spot = dropSpotUnder(card); spot && allowed(dropSpots_[*spot].first)) {
        return dropSpots_[*spot].first;
    }
    // Else the pile whose cards (or whose empty place) the card covers most.
    const auto placements = place::placementsOf(shown_, localSeats_);
    std::vector<cards::TableRect> covered;
    for (const HeartsPile& pile : HeartsPile::allPiles()) {
        cards::TableRect rect = cards::footprintOf(place::restingTransform(pile, {}));
        // A pass's tray holds all its places, and a card let go anywhere over it goes to the pass.
        const auto places = pile.isTrade() ? static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade) : 1;
        for (std::size_t slot = 1; slot < places; ++slot) {
            rect = rect.joined(cards::footprintOf(place::restingTransform(pile, {slot, places})));
        }
        for (std::size_t n = 0; n < shown_.size(); ++n) {
            if (shown_[n].pile == pile && !(cards::RankAndSuit{shown_[n].rank, shown_[n].suit} == card)) {
                rect = rect.joined(cards::footprintOf(place::restingTransform(pile, placements[n])));
            }
        }
        covered.push_back(rect);
    }
    const auto& entity = cards_[indexOf(card)].entity();
    const auto best = cards::mostOverlapped(cards::footprintOf({entity->position(), entity->orientation()}), covered);
    if (best && allowed(HeartsPile::allPiles()[*best])) {
        return HeartsPile::allPiles()[*best];
    }
    return std::nullopt;
}

void HeartsTablePresentation::showDropSpots(const std::vector<HeartsPile>& piles) {
    for (auto& [pile, spot] : dropSpots_) {
        const bool open = std::find(piles.begin(), piles.end(), pile) != piles.end();
        spot->setHovered(false);
        spot->setVisible(open);
        if (!open) {
            continue;
        }
        // Where the pile's next card will lie.
        const auto count = static_cast<std::size_t>(
            std::count_if(shown_.begin(), shown_.end(), [&](const HeartsCodableCard& card) { return card.pile == pile; }));
        cards::CardTransform next = place::restingTransform(pile, {count, count + 1, false, 0.0f});
        next.position.y += 0.0003f;
        spot->entity()->setPosition(next.position);
        spot->entity()->setOrientation(next.orientation);
    }
    // The trays of the piles the card may go to stand while it is carried; afterwards those of
    // the round's phase.
    for (const auto& [trays, up] : {std::pair{&trickTrays_, heartUp_}, std::pair{&tradeTrays_, passTraysUp_}}) {
        for (const auto& [pile, tray] : *trays) {
            const bool open = std::find(piles.begin(), piles.end(), pile) != piles.end();
            if (open != tray->visible() && (open || !up)) {
                tray->setVisible(open);
            }
        }
    }
}

const cards::PileDropSpot* HeartsTablePresentation::dropSpot(const HeartsPile& pile) const {
    for (const auto& [spotPile, spot] : dropSpots_) {
        if (spotPile == pile) {
            return spot.get();
        }
    }
    return nullptr;
}

cards::CardTransform HeartsTablePresentation::restOf(const cards::RankAndSuit& card) const {
    return restingTransforms(shown_)[indexOf(card)];
}

void HeartsTablePresentation::returnCards(const std::vector<cards::RankAndSuit>& returned) {
    if (shown_.empty()) {
        return;
    }
    for (const cards::RankAndSuit& card : returned) {
        if (std::find(carried_.begin(), carried_.end(), card) != carried_.end()) {
            continue;
        }
        std::erase(letGo_, card);
        if (auto move = cards_[indexOf(card)].moveTo(restOf(card), 0.25, 0.01f)) {
            soundAnimator_.enqueue(platform::MetaRigList{std::move(move)});
        }
    }
}

void HeartsTablePresentation::followRemoteDrags(const std::vector<cards::RankAndSuit>& followed) {
    if (relay_) {
        relay_->follow(followed);
    }
}

void HeartsTablePresentation::heldElsewhere(const std::vector<cards::RankAndSuit>& held, bool isHeld) {
    for (const cards::RankAndSuit& card : held) {
        cards_[indexOf(card)].setHeld(isHeld);
    }
    if (isHeld) {
        return;
    }
    // Let go: it lies where the drag left it until its drop, or the cancel of its pick-up, moves it.
    for (const cards::RankAndSuit& card : held) {
        cards_[indexOf(card)].settle();
    }
}

void HeartsTablePresentation::sentHome(const std::vector<cards::RankAndSuit>& home) {
    if (shown_.empty()) {
        return;
    }
    for (const cards::RankAndSuit& card : home) {
        cards_[indexOf(card)].setHeld(false);
        cards_[indexOf(card)].place(restOf(card));
    }
}

void HeartsTablePresentation::showPickedUp(const std::vector<cards::RankAndSuit>& picked, bool pickedUp) {
    if (!pickedUp) {
        // A cancelled pick-up: the cards go back into their hand on every table.
        returnCards(picked);
        return;
    }
    if (picked.empty() || std::find(carried_.begin(), carried_.end(), picked.front()) != carried_.end()) {
        return;
    }
    // Another device's player lifted the cards: with the synchroniser they follow the drag;
    // without it they stand up a little from where they lie.
    playAt(sounds_.grabSound, picked.front());
    if (relay_) {
        return;
    }
    for (const cards::RankAndSuit& card : picked) {
        const auto& entity = cards_[indexOf(card)];
        entity.entity()->setPosition(entity.destination().position + glm::vec3(0.0f, 0.02f, 0.0f));
    }
}

// MARK: - Labels

void HeartsTablePresentation::setScores(const std::vector<std::int64_t>& totals,
                                        const std::vector<std::int64_t>& roundPoints) {
    totals_ = totals;
    roundPoints_ = roundPoints;
    counted_.clear();
    refreshLabels();
}

void HeartsTablePresentation::setOccupants(const std::vector<platform::PlayerSlotOccupant>& seats) {
    occupants_ = seats;
    refreshLabels();
}

void HeartsTablePresentation::setActiveSeats(const std::vector<bool>& seats) {
    activeSeats_ = seats;
    if (scoreCard_) {
        scoreCard_->setActiveFlags(seats);
    }
}

void HeartsTablePresentation::refreshLabels() {
    if (scoreCard_) {
        std::vector<platform::ScoreCardEntry> entries;
        for (std::size_t seat = 0; seat < static_cast<std::size_t>(numberOfSeats); ++seat) {
            platform::ScoreCardEntry entry;
            entry.occupant = seat < occupants_.size() ? occupants_[seat] : platform::PlayerSlotOccupant::none();
            entry.score = shownPoints()[seat];
            // While a moon is counted, the points the others have yet to take show as owed.
            if (!counted_.empty() && static_cast<std::int64_t>(seat) != countedShooter_ &&
                counted_[seat] < (seat < totals_.size() ? totals_[seat] : 0) + moonPoints) {
                entry.tint = platform::ScoreCardEntryTint::negative;
            }
            entry.isActive = seat < activeSeats_.size() && activeSeats_[seat];
            entries.push_back(entry);
        }
        scoreCard_->update(platform::ScoreCardData::fromList(entries));
    }
    for (std::size_t seat = 0; seat < seatLabels_.size(); ++seat) {
        const std::string name = seat < occupants_.size() ? occupants_[seat].displayName().description() : "";
        const std::int64_t total = seat < totals_.size() ? totals_[seat] : 0;
        const std::int64_t round = shownPoints()[seat] - total;
        const bool won = std::find(winners_.begin(), winners_.end(), static_cast<std::int64_t>(seat)) != winners_.end();
        seatLabels_[seat]->setText(won ? "\u2605 " + name + " \u2605" : name, pointsText(total, round));
    }
}

void HeartsTablePresentation::showResult(const ScoreLedgerRoundup& roundup) {
    winners_ = winningSeats(roundup.totals);
    totals_ = roundup.totals;
    counted_.clear();
    roundPoints_.assign(totals_.size(), 0);
    refreshLabels();
}

void HeartsTablePresentation::setHints(const std::vector<platform::QFString>& bySeat) {
    hints_ = bySeat;
    hints_.resize(static_cast<std::size_t>(numberOfSeats), platform::QFString::empty());
    for (const auto& box : messageBoxes_) {
        box->show(hints_[static_cast<std::size_t>(box->seat())]);
    }
    // Without the widgets, one label in front of the viewer says what its seat, or else any
    // other seat of this device, is told.
    platform::QFString shown = hints_[static_cast<std::size_t>(viewingSeat_)];
    for (const auto& hint : hints_) {
        shown = shown.key.empty() ? hint : shown;
    }
    const std::string text = shown.description();
    hintLabel_->entity()->setEnabled(!text.empty());
    hintLabel_->setText(text);
}

void HeartsTablePresentation::announceShooter(const platform::QFString& message) {
    std::vector<platform::QFString> hints(static_cast<std::size_t>(numberOfSeats), platform::QFString::empty());
    for (std::size_t seat = 0; seat < hints.size(); ++seat) {
        if (localSeats_[seat]) {
            hints[seat] = message;
        }
    }
    setHints(hints);
}

const HeartsMessageBox* HeartsTablePresentation::messageBox(std::int64_t seat) const {
    for (const auto& box : messageBoxes_) {
        if (box->seat() == seat) {
            return box.get();
        }
    }
    return nullptr;
}

void HeartsTablePresentation::playAt(const std::shared_ptr<platform::QFAudioGroup>& sound,
                                     const cards::RankAndSuit& card) {
    if (sound) {
        soundAnimator_.enqueue(platform::MetaRigList{
            std::make_shared<platform::PlayAudioFireAndForget>(sound, 0.0, cards_[indexOf(card)].entity())});
    }
}

void HeartsTablePresentation::tick(double deltaTime, double time) {
    elapsed_ = time;
    for (const auto& box : messageBoxes_) {
        box->updateLayout(deltaTime);
    }
    soundAnimator_.update(elapsed_);
    for (auto& card : cards_) {
        card.update(elapsed_);
    }
    fadePassTrays(deltaTime);
    // The drop spot under the carried card shows that it may be let go there; without a carried
    // card, the one whose pile the pointer rests on for the chosen cards.
    const auto under = carried_.empty() ? std::nullopt : dropSpotUnder(carried_.front());
    for (std::size_t i = 0; i < dropSpots_.size(); ++i) {
        const bool over = carried_.empty() ? pointedPlace_ == dropSpots_[i].first : under == i;
        const bool hovered = dropSpots_[i].second->visible() && over;
        dropSpots_[i].second->setHovered(hovered);
        // Its tray lights up with it.
        for (const Trays* trays : {&trickTrays_, &tradeTrays_}) {
            for (const auto& [pile, tray] : *trays) {
                if (pile == dropSpots_[i].first && tray->hovered() != hovered) {
                    tray->setHovered(hovered);
                }
            }
        }
    }
}

void HeartsTablePresentation::tearDown() {
    endSelections([](const cards::RankAndSuit&) { return true; }, false);
    if (services_.pointOfInterest) {
        services_.pointOfInterest->removePointOfInterest();
    }
    for (auto& card : cards_) {
        if (services_.inputCoordinator) {
            services_.inputCoordinator->stopListening(card.entity());
        }
        card.cancelAnimations();
        card.entity()->removeFromParent();
    }
    soundAnimator_.cancelAll();
    if (relay_) {
        relay_->tearDown();
        relay_.reset();
    }
    for (const auto& [pile, spot] : dropSpots_) {
        if (services_.inputCoordinator) {
            services_.inputCoordinator->stopListening(spot->entity());
        }
        spot->entity()->removeFromParent();
    }
    dropSpots_.clear();
    for (const auto& [pile, spot] : cancelSpots_) {
        spot->entity()->removeFromParent();
    }
    cancelSpots_.clear();
    carried_.clear();
    for (const Trays* trays : {&trickTrays_, &tradeTrays_}) {
        for (const auto& [pile, tray] : *trays) {
            if (services_.inputCoordinator) {
                services_.inputCoordinator->stopListening(tray->entity());
            }
            tray->entity()->removeFromParent();
        }
    }
    for (const auto& label : seatLabels_) {
        label->entity()->removeFromParent();
    }
    hintLabel_->entity()->removeFromParent();
    for (const auto& box : messageBoxes_) {
        box->entity()->removeFromParent();
    }
    if (scoreCard_) {
        scoreCard_->entity()->removeFromParent();
    }
    cards_.clear();
    trickTrays_.clear();
    tradeTrays_.clear();
    shown_.clear();
}

} // namespace hearts
