#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/HeartsTablePace.hpp"

#include "games/cards/CardSet.hpp"
#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/visuals/CardFootprint.hpp"
#include "games/cards/visuals/DealtCards.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"
#include "games/hearts/rules/HeartsTable.hpp"
#include "games/hearts/rules/HeartsWinners.hpp"
#include "games/hearts/visuals/HeartsCardTimelines.hpp"
#include "games/hearts/visuals/HeartsDealTimelines.hpp"
#include "games/hearts/visuals/HeartsScoreSpread.hpp"
#include "games/hearts/visuals/HeartsScoreWheelPoses.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"
#include "games/hearts/visuals/HeartsTableInput.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/input/InputHandlerType.hpp"
#include "platform/foundation/EarliestDue.hpp"
#include "runner/tableservices/HoveredPlace.hpp"

#include <algorithm>
#include <string>

namespace hearts {

namespace {

namespace place = placeholders;
using namespace table_pace;

// The seat this device views the table from: its first seat, else seat 0's place.
std::int64_t firstLocalSeat(const std::vector<bool>& localSeats) {
    const auto first = std::find(localSeats.begin(), localSeats.end(), true);
    return first == localSeats.end() ? 0 : static_cast<std::int64_t>(first - localSeats.begin());
}

} // namespace

HeartsTablePresentation::HeartsTablePresentation(std::shared_ptr<host::Entity> gameRoot,
                                                 std::vector<bool> localSeats, HeartsTableServices services)
    : gameRoot_(std::move(gameRoot)), localSeats_(std::move(localSeats)),
      placeholderConfiguration_(localSeats_), services_(std::move(services)) {
    localSeats_.resize(static_cast<std::size_t>(numberOfSeats), false);
    viewingSeat_ = firstLocalSeat(localSeats_);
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
    sounds_ = assets; // only its sounds are read
    input_ = std::make_shared<HeartsTableInput>(weak_from_this());

    const glm::quat facing = place::seatRotation(viewingSeat_);
    buildWidgets();
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        for (const HeartsPile pile : {HeartsPile::trick(seat), HeartsPile::trade(seat)}) {
            // A trick has one tray; a pass has one under each of its three cards, where the
            // cards of the pass lie side by side.
            std::vector<std::shared_ptr<host::Entity>> models;
            const int count = pile.isTrick() ? 1 : static_cast<int>(HeartsRulesMarshall::cardsPerTrade);
            for (int i = 0; i < count; ++i) {
                auto model = assets.cardTray.entity->clone(true);
                model->setName(pile.isTrick()
                                   ? "Hearts Trick Tray " + std::to_string(seat)
                                   : "Hearts Pass Tray " + std::to_string(seat) + "." + std::to_string(i));
                if (pile.isTrade()) {
                    model->setPosition(
                        model->position() +
                        glm::vec3{place::passCardOffset(static_cast<std::size_t>(i)), 0.0f, 0.0f});
                }
                models.push_back(std::move(model));
            }
            auto tray = std::make_shared<cards::PilePlaceholderEntity>(description(pile), std::move(models));
            const float distance = pile.isTrick() ? place::trickDistance : place::tradeDistance;
            tray->entity()->setPosition(place::seatPoint(seat, {0.0f, 0.0f, distance}));
            tray->entity()->setOrientation(place::seatRotation(seat));
            tray->setVisible(false);
            gameRoot_->addChild(tray->entity());
            (pile.isTrick() ? trickTrays_ : tradeTrays_).emplace_back(pile, tray);
        }

        auto label = std::make_unique<cards::CardTableLabel>("Hearts Seat Label " + std::to_string(seat),
                                                             0.1f, 0.036f);
        // Behind each hand, clear of it even where the hand runs away from the viewer; the
        // viewer's own label sits right of its hand, where the hint does not go.
        const bool sideways = (seat - viewingSeat_ + numberOfSeats) % 2 == 1;
        const glm::vec3 place = seat == viewingSeat_ ? glm::vec3{0.235f, 0.0006f, 0.3f}
                                : sideways           ? glm::vec3{0.0f, 0.0006f, 0.375f}
                                                     : glm::vec3{0.0f, 0.0006f, 0.33f};
        label->entity()->setPosition(place::seatPoint(seat, place));
        label->entity()->setOrientation(facing);
        if (!scoreCard_) {
            gameRoot_->addChild(label->entity());
        }
        seatLabels_.push_back(std::move(label));
    }
    heart_ = std::make_shared<BrokenHearts>(assets.brokenHeartsModel, assets.heartBreakSound);
    gameRoot_->addChild(heart_->effect());
    trophy_ = std::make_shared<ShootTheMoon>(
        assets.shootTheMoonModel.entity ? assets.shootTheMoonModel.entity->clone(true)
                                        : host::Entity::make("ShootTheMoon"),
        assets.shootTheMoonModel, assets.shootTheMoonAppearSound, assets.shootTheMoonDisappearSound);
    gameRoot_->addChild(trophy_->entity());

    hintLabel_ = std::make_unique<cards::CardTableLabel>("Hearts Hint", 0.22f, 0.03f);
    hintLabel_->entity()->setPosition(place::seatPoint(viewingSeat_, {0.0f, 0.0006f, 0.335f}));
    hintLabel_->entity()->setEnabled(false);
    hintLabel_->entity()->setOrientation(facing);
    if (messageBoxes_.empty()) {
        gameRoot_->addChild(hintLabel_->entity());
    }

    for (const cards::RankAndSuit& card :
         cards::CardSet::makeDeck([](cards::Suit suit, cards::Rank rank, std::int64_t) {
             return cards::RankAndSuit{rank, suit};
         })) {
        cards_.emplace_back(card, assets.cardModelEntity(card), cards::CardEntity::Driving::ownAnimator);
        gameRoot_->addChild(cards_.back().entity());
        cards_.back().place(
            place::restingTransform(HeartsPile::stock(), {cards_.size() - 1, 52, false, 0.0f}));
    }
    // Nine drop spots: the stock's (no card is ever let go there, so it never shows), then the
    // tricks' and the passes' of seats 0 ... 3, each on its pile until a carried card shows it.
    std::vector<HeartsPile> spotPiles{HeartsPile::stock()};
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        spotPiles.push_back(HeartsPile::trick(seat));
    }
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        spotPiles.push_back(HeartsPile::trade(seat));
    }
    for (const HeartsPile& pile : spotPiles) {
        auto spot = std::make_unique<cards::PileDropSpot>(
            description(pile), assets.dropSpot.entity ? assets.dropSpot.entity->clone(true) : nullptr,
            assets.hoverDropSpot.entity ? assets.hoverDropSpot.entity->clone(true) : nullptr,
            assets.canDropSound);
        spot->entity()->setPosition(place::restingTransform(pile, {}).position);
        spot->setVisible(false);
        gameRoot_->addChild(spot->entity());
        dropSpots_.emplace_back(pile, std::move(spot));
    }
    for (const HeartsPile& hand : HeartsPile::allHands()) {
        auto spot = std::make_unique<cards::PileCancelSpot>(
            description(hand), assets.cancelSpot.entity ? assets.cancelSpot.entity->clone(true) : nullptr);
        spot->setVisible(false);
        gameRoot_->addChild(spot->entity());
        cancelSpots_.emplace_back(hand, std::move(spot));
    }
    if (services_.pickupSynchronizer) {
        // Another player's card shows here as this device shows it: a hidden card stays hidden.
        relay_ = cards::CardPickupRelay::make(services_.pickupSynchronizer, cards_, false,
                                              cards::CardPickupRelay::Handlers::forwardingTo(
                                                  weak_from_this(), &HeartsTablePresentation::heldElsewhere,
                                                  &HeartsTablePresentation::sentHome));
    }

    frameTable();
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

    // The score card stands beside the viewer's pass pile with the viewer's own wedge in front,
    // or, in a narrow window, larger in the corner at the viewer's lower right.
    scoreCard_ = services_.widgets->makeRoundScoreCard(platform::ScoreCardData{});
    scoreCard_->entity()->setName("HeartsScorePlate");
    placeScoreWheel(*scoreCard_, viewingSeat_);
    gameRoot_->addChild(scoreCard_->entity());
}

// MARK: - Cards

std::vector<cards::CardTransform>
HeartsTablePresentation::restingTransforms(const std::vector<HeartsCodableCard>& table, bool raised) const {
    auto placements = place::placementsOf(table, localSeats_);
    std::vector<cards::CardTransform> transforms(cards_.size());
    for (std::size_t n = 0; n < table.size(); ++n) {
        const cards::RankAndSuit card{table[n].rank, table[n].suit};
        if (raised && table[n].pile.isHand() && localSeats_[static_cast<std::size_t>(table[n].pile.seat())]) {
            if (selection_.contains(card)) {
                placements[n].raise = place::selectedRaise;
            } else if (placeholderConfiguration_.hand(table[n].pile.seat()).playableCards.contains(card)) {
                placements[n].raise = hovered_ == card ? place::hoverRaise : place::playableRaise;
                placements[n].onTop = hovered_ == card;
            }
        }
        transforms[indexOf(card)] = place::restingTransform(table[n].pile, placements[n], passDirection_);
    }
    return transforms;
}

void HeartsTablePresentation::showCards(const std::vector<HeartsCodableCard>& table) {
    endSelections([](const cards::RankAndSuit&) { return true; }, false);
    shown_ = table;
    namePiles(shown_);
    hovered_.reset();
    letGo_.clear();
    // What was on its way is dropped with the controller's queue: so are the cards' own moves
    // and the table's queue, whose steps would wait for them.
    soundAnimator_.cancelAll();
    for (auto& card : cards_) {
        card.cancelAnimations();
        card.setGlow(cards::CardGlow::none());
        // Nobody holds or has highlighted a card of a table laid out anew.
        card.setHighlighted(false);
        card.setHeld(false);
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
    // The phase of the round as the ledger has it: the heart stands once every seat has passed;
    // the pass trays while a passing round is not fully traded, the trick trays otherwise.
    heartUp_ = fullyTraded_;
    passTraysUp_ = passDirection_ != TradeDirection::none && !fullyTraded_;
    trickTraysUp_ = !passTraysUp_;
    showTrays(trickTrays_, trickTraysUp_);
    passTraysShown_ = passTraysUp_ ? 1.0f : 0.0f;
    showTrays(tradeTrays_, passTraysUp_);
    heart_->show(!heartUp_                ? BrokenHearts::Look::hidden
                 : areHeartsBroken(table) ? BrokenHearts::Look::broken
                                          : BrokenHearts::Look::whole);
    trophy_->hide();
}

void HeartsTablePresentation::namePiles(const std::vector<HeartsCodableCard>& table) {
    for (const HeartsCodableCard& card : table) {
        cards_[indexOf({card.rank, card.suit})].setPileText(description(card.pile));
    }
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

platform::MetaRigPtr HeartsTablePresentation::fadeTrays(const Trays& trays, bool show) {
    platform::MetaRigList steps;
    const auto& sound = show ? sounds_.showTraySound : sounds_.hideTraySound;
    if (sound && !trays.empty()) {
        steps.push_back(
            std::make_shared<platform::PlayAudioFireAndForget>(sound, 0.0, trays.front().second->entity()));
    }
    for (const auto& [pile, tray] : trays) {
        steps.push_back(platform::metaInSequence(
            {platform::metaCall([tray] { tray->setVisible(true); }),
             std::make_shared<platform::LinearValue<float>>(
                 trayFadeSeconds, 0.0f, 1.0f,
                 platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})},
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
    if (std::any_of(shown_.begin(), shown_.end(),
                    [](const HeartsCodableCard& card) { return card.pile.isTrade(); })) {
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
        soundAnimator_.enqueue(platform::MetaRigList{std::make_shared<platform::PlayAudioFireAndForget>(
            sound, 0.0, tradeTrays_.front().second->entity())});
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

platform::MetaRigPtr HeartsTablePresentation::countPoints(const std::vector<HeartsCodableCard>& before,
                                                          const HeartsScorePlateFigures& figures) {
    std::weak_ptr<HeartsTablePresentation> weak = weak_from_this();
    platform::MetaRigList steps;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        std::vector<HeartsCodableCard> taken;
        for (const HeartsCodableCard& card : before) {
            if (isPointCard(card) && card.pile == HeartsPile::score(seat)) {
                taken.push_back(card);
            }
        }
        // From the top of the pile down.
        std::sort(taken.begin(), taken.end(), [](const HeartsCodableCard& a, const HeartsCodableCard& b) {
            return a.sortOrder > b.sortOrder;
        });
        // Each flashes red as it is counted.
        for (const HeartsCodableCard& card : taken) {
            const std::size_t i = indexOf({card.rank, card.suit});
            steps.push_back(pointGlow(i, 0.0f, 1.0f, pointCountStep / 2));
            // The plate shows the round's scores as the points are counted.
            steps.push_back(platform::metaCall([weak, figures] {
                if (auto self = weak.lock()) {
                    self->resetScorePlate(figures);
                }
            }));
            if (sounds_.pointSound) {
                steps.push_back(std::make_shared<platform::PlayAudioFireAndForget>(sounds_.pointSound, 0.0,
                                                                                   cards_[i].entity()));
            }
            steps.push_back(pointGlow(i, 1.0f, 0.0f, pointCountStep / 2));
        }
    }
    return platform::metaInSequence(std::move(steps));
}

void HeartsTablePresentation::setPlayableCards(const std::vector<cards::RankAndSuit>& cards) {
    playable_ = cards;
    // Each local hand's placeholder holds the cards of it that may be played.
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        auto& hand = placeholderConfiguration_.hand(seat);
        hand.playableCards.clear();
        for (const HeartsCodableCard& card : shown_) {
            const cards::RankAndSuit value{card.rank, card.suit};
            if (card.pile == hand.pile() && hand.isLocalSeat() &&
                std::find(cards.begin(), cards.end(), value) != cards.end()) {
                hand.playableCards.insert(value);
            }
        }
    }
    // A chosen card the controller no longer takes is let go; the playable cards alone say
    // nothing of it, as they are cleared while any drop plays.
    const auto listener = listener_.lock();
    endSelections(
        [&](const cards::RankAndSuit& chosen) { return !listener || !listener->acceptsCard(chosen); }, false);
    if (std::find(playable_.begin(), playable_.end(), hovered_.value_or(cards::RankAndSuit{})) ==
        playable_.end()) {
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
        const cards::CardGlow glow = chosen ? cards::CardGlow::filled(cards::CardGlowColor::orange, 0.8f)
                                     : highlighted
                                         ? cards::CardGlow::border(cards::CardGlowColor::orange, 1.0f)
                                     : playable ? cards::CardGlow::border(cards::CardGlowColor::green, 0.7f)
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
    // A card under the pointer grows a little across the table.
    cards_[indexOf(*card)].entity()->setScale(hovered ? glm::vec3(1.05f, 1.0f, 1.05f) : glm::vec3(1.0f));
    if (hovered && hovered_ != card &&
        std::find(playable_.begin(), playable_.end(), *card) != playable_.end()) {
        playAt(sounds_.selectSound, *card);
    }
    runner::noteHover(hovered_, *card, hovered);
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

// MARK: - Labels

void HeartsTablePresentation::setOccupants(const std::vector<platform::PlayerSlotOccupant>& seats) {
    occupants_ = seats;
    refreshLabels();
}

// The hands and passes turn to show or hide their faces for the new seating; a card chosen from
// a seat no longer played here is let go, and only the seats played here glow.
void HeartsTablePresentation::setLocalSeats(const std::vector<bool>& seats) {
    std::vector<bool> local = seats;
    local.resize(static_cast<std::size_t>(numberOfSeats), false);
    if (local == localSeats_) {
        return;
    }
    localSeats_ = std::move(local);
    placeholderConfiguration_.setLocalSeats(localSeats_);
    // The runner turns the table to the new seat: the score card moves to that seat's side.
    if (const std::int64_t viewing = firstLocalSeat(localSeats_); viewing != viewingSeat_) {
        viewingSeat_ = viewing;
        if (scoreCard_) {
            placeScoreWheel(*scoreCard_, viewingSeat_);
        }
    }
    const auto playedHere = [this](const cards::RankAndSuit& value) {
        const auto card = cards::firstCardForRankAndSuit(shown_, value);
        return card && !card->pile.isStock() && localSeats_[static_cast<std::size_t>(card->pile.seat())];
    };
    endSelections([&](const cards::RankAndSuit& card) { return !playedHere(card); }, false);
    const auto transforms = restingTransforms(shown_);
    const auto placements = place::placementsOf(shown_, localSeats_);
    for (std::size_t n = 0; n < shown_.size(); ++n) {
        const cards::RankAndSuit value{shown_[n].rank, shown_[n].suit};
        auto& entity = cards_[indexOf(value)];
        entity.setBlankAmount(placements[n].showsFace ? 0.0f : 1.0f);
        if (!playedHere(value)) {
            entity.setHighlighted(false);
            entity.setGlow(cards::CardGlow::none());
        }
        const bool carried = std::find(carried_.begin(), carried_.end(), value) != carried_.end();
        if (!carried && !(entity.destination() == transforms[indexOf(value)])) {
            entity.glideTo(transforms[indexOf(value)], reseatTurnSeconds);
        }
    }
    refreshCardLooks();
}

void HeartsTablePresentation::setActiveSeats(const std::vector<bool>& seats) {
    activeSeats_ = seats;
    if (scoreCard_) {
        scoreCard_->setActiveFlags(seats);
    }
}

void HeartsTablePresentation::setHints(const std::vector<platform::QFString>& bySeat) {
    hints_ = bySeat;
    hints_.resize(static_cast<std::size_t>(numberOfSeats), platform::QFString::empty());
    showHints();
}

std::optional<std::int64_t> HeartsTablePresentation::seatWithPassChosen() const {
    const auto targets = selectionTargets();
    if (targets.empty() || !targets.front().isTrade()) {
        return std::nullopt;
    }
    const auto lying = std::count_if(shown_.begin(), shown_.end(), [&](const HeartsCodableCard& card) {
        return card.pile == targets.front();
    });
    const auto chosen = static_cast<std::int64_t>(selection_.cards().size()) + lying;
    return chosen == HeartsRulesMarshall::cardsPerTrade ? std::optional(targets.front().seatNumber)
                                                        : std::nullopt;
}

void HeartsTablePresentation::showHints() {
    // Once the chosen cards make up a seat's whole pass, its box says how to send them.
    std::vector<platform::QFString> shownBySeat = hints_;
    shownBySeat.resize(static_cast<std::size_t>(numberOfSeats), platform::QFString::empty());
    const auto seat = seatWithPassChosen();
    if (seat && *seat >= 0 && *seat < numberOfSeats) {
        auto& hint = shownBySeat[static_cast<std::size_t>(*seat)];
        hint = hint.key.empty() ? hint : loc::QFString::Hearts::Hint::PassChosen();
    }
    for (const auto& box : messageBoxes_) {
        box->show(shownBySeat[static_cast<std::size_t>(box->seat())]);
    }
    // Without the widgets, one label in front of the viewer says what its seat, or else any
    // other seat of this device, is told.
    platform::QFString shown = shownBySeat[static_cast<std::size_t>(viewingSeat_)];
    for (const auto& hint : shownBySeat) {
        shown = shown.key.empty() ? hint : shown;
    }
    const std::string text = shown.description();
    hintLabel_->entity()->setEnabled(!text.empty());
    hintLabel_->setText(text);
}

void HeartsTablePresentation::announceShooter(const platform::QFString& message) {
    std::vector<platform::QFString> hints(static_cast<std::size_t>(numberOfSeats),
                                          platform::QFString::empty());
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
    turnEffectsToTheViewer();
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

// The heart and the trophy face the side of the first seat played here (seat 0 when none is),
// turning there when the seating changes.
void HeartsTablePresentation::turnEffectsToTheViewer() {
    if (!heart_ || !trophy_) {
        return;
    }
    const auto first = std::find(localSeats_.begin(), localSeats_.end(), true);
    const std::int64_t seat =
        first == localSeats_.end() ? 0 : static_cast<std::int64_t>(first - localSeats_.begin());
    // A turn asked for now starts on this frame.
    const glm::quat towardsViewer =
        facingTowards(place::restingTransform(HeartsPile::hand(seat), {}, passDirection_).position);
    // The effects advance first; then each checks which way it should face (a turn asked for
    // now starts on the next frame).
    heart_->update(elapsed_);
    trophy_->update(elapsed_);
    heart_->face(towardsViewer);
    trophy_->face(towardsViewer);
}

host::FrameDue HeartsTablePresentation::secondsUntilDue() const {
    const bool traysFading = passTraysShown_ != (passTraysUp_ ? 1.0f : 0.0f);
    const bool cardMoving =
        std::any_of(cards_.begin(), cards_.end(), [](const auto& card) { return card.isAnimating(); });
    const bool effectTurning =
        (heart_ && (heart_->isBusy() || heart_->isGlowing())) || (trophy_ && trophy_->isBusy());
    return platform::earliestDueOfAll(
        host::dueWhile(traysFading || cardMoving || effectTurning || !soundAnimator_.isIdle()),
        messageBoxes_);
}

void HeartsTablePresentation::setListening(bool listening) {
    if (listening == listening_ || !services_.inputCoordinator) {
        return;
    }
    listening_ = listening;
    std::vector<std::pair<std::shared_ptr<host::Entity>, bool>> entities;
    for (const auto& card : cards_) {
        entities.emplace_back(card.entity(), true);
    }
    for (const Trays* trays : {&trickTrays_, &tradeTrays_}) {
        for (const auto& [pile, tray] : *trays) {
            entities.emplace_back(tray->entity(), false);
        }
    }
    for (const auto& [pile, spot] : dropSpots_) {
        entities.emplace_back(spot->entity(), false);
    }
    for (const auto& [entity, isCard] : entities) {
        if (!listening) {
            services_.inputCoordinator->stopListening(entity);
        } else if (isCard) {
            services_.inputCoordinator->listen(entity, platform::InputHandlerType::card(input_));
        } else {
            services_.inputCoordinator->listen(entity, platform::InputHandlerType::pressable(input_));
        }
    }
}

void HeartsTablePresentation::tearDown() {
    setListening(false);
    endSelections([](const cards::RankAndSuit&) { return true; }, false);
    if (services_.pointOfInterest) {
        services_.pointOfInterest->removePointOfInterest();
    }
    for (auto& card : cards_) {
        if (services_.inputCoordinator) {
            services_.inputCoordinator->stopListening(card.entity());
        }
        // The card stays under the game root, at its origin.
        card.place({});
        card.cancelAnimations();
    }
    // No hand has a card to play any more.
    playable_.clear();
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
    trickTrays_.clear();
    tradeTrays_.clear();
    shown_.clear();
}

} // namespace hearts
