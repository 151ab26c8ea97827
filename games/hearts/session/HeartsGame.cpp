#include "games/hearts/session/HeartsGame.hpp"

#include "games/hearts/session/HeartsGameLog.hpp"

#include "games/hearts/rules/HeartsWinners.hpp"

#include "platform/analytics/AchievementManager.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"
#include "platform/foundation/SeededShuffle.hpp"
#include "localizations/QFStringKeys.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace hearts {

namespace {

using session_log::log;

// A lost request is given this long before the local player may press again.
constexpr double requestPatience = 3.0;
// How long the table rests after the last round before the results open.
constexpr double resultsPause = 1.0;

// The deck as it lies before its first shuffle: every card face down in the stock, in the
// order of the list.
std::vector<HeartsCodableCard> unshuffledDeck(std::vector<HeartsCodableCard> cards) {
    for (std::size_t n = 0; n < cards.size(); ++n) {
        cards[n].pile = HeartsPile::stock();
        cards[n].face = cards::Face::down;
        cards[n].sortOrder = static_cast<std::int64_t>(n);
    }
    return cards;
}

// A seed as lowercase hexadecimal digits of its magnitude, a minus sign before them when it is
// negative.
std::string hexadecimal(std::int64_t seed) {
    std::array<char, 24> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), seed, 16).ptr;
    return std::string(digits.data(), end);
}

// The shuffle and deal of the round the ledger is in, once for each round dealt on this table;
// a table resumed undealt is dealt without a shuffle of its own.
void logDeal(const HeartsMatchReferee& referee) {
    const std::string round = std::to_string(referee.ledger().currentRound().round);
    if (const auto seed = referee.shuffleSeed()) {
        log("shuffle cards in round " + round + " with seed 0x" + hexadecimal(*seed));
    }
    log("deal cards in round " + round);
}

// Every seat's passes of the current round add up to three cards (never in a round that passes
// nothing).
bool isRoundFullyTraded(const HeartsScoreLedger& ledger) {
    const auto& round = ledger.currentRound();
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        if (round.cardsTraded(seat).size() != static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade)) {
            return false;
        }
    }
    return true;
}

std::vector<std::int64_t> totalsOf(const HeartsScoreLedger& ledger) {
    std::vector<std::int64_t> totals;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        totals.push_back(ledger.totalScore(seat));
    }
    return totals;
}

} // namespace

platform::Analytics::Result matchResultForLocalPlayer(const HeartsScoreLedger& ledger,
                                                      const std::function<bool(std::int64_t)>& isLocalSeat) {
    for (const std::int64_t seat : winningSeats(totalsOf(ledger))) {
        if (isLocalSeat(seat)) {
            return platform::Analytics::Result::win;
        }
    }
    return platform::Analytics::Result::lose;
}

HeartsGame::HeartsGame(Dependencies dependencies) : deps_(std::move(dependencies)), referee_(1) {
    startPassGroup();
}

void HeartsGame::startPassGroup() {
    passGroup_ = std::make_shared<platform::MetaGroupsInParallel>(numberOfSeats);
    passGroupQueued_ = false;
}

platform::MetaAnimator& HeartsGame::animatorForDrop(const HeartsPile& pile) {
    if (!pile.isTrade()) {
        return animator_;
    }
    if (!passGroupQueued_) {
        animator_.enqueue(platform::MetaRigList{passGroup_});
        passGroupQueued_ = true;
    }
    return *passGroup_->animator(pile.seat());
}

bool HeartsGame::isIdle() const {
    if (animator_.isIdle()) {
        return true;
    }
    // Only the open pass group is left, and none of its seats has anything to play.
    if (!passGroupQueued_ || !animator_.pendingAnimations().empty()) {
        return false;
    }
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        if (!passGroup_->animator(seat)->isIdle()) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<HeartsGame> HeartsGame::create(Dependencies dependencies) {
    std::shared_ptr<HeartsGame> game(new HeartsGame(std::move(dependencies)));
    game->deps_.table->setCardListener(game);
    std::vector<platform::PlayerSlotOccupant> seats;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        seats.push_back(game->deps_.playerSlots.occupant(seat));
    }
    game->deps_.table->setOccupants(seats);
    return game;
}

// MARK: - Starting

void HeartsGame::start(const HeartsCreateSessionMessageData& data) {
    std::visit(platform::overloaded{
                   [this](const HeartsCreateSessionMessageData::runningGame& running) {
                       startFromRunningGame(running.matchID, running.state);
                   },
                   // A fresh or a restarted deal.
                   [this](const auto& fresh) { restart(fresh.matchID, fresh.seed); },
               },
               data.value);
}

void HeartsGame::restart(const host::UUID& matchID, std::int64_t seed) {
    if (!platform::isAcceptableSeed(seed)) {
        log("refused a restart with an unusable seed");
        return;
    }
    log("restart with a fresh table");
    begin(matchID, HeartsMatchReferee(seed), false);
}

void HeartsGame::startFromRunningGame(const host::UUID& matchID, const HeartsGameStateData& state) {
    std::string refusal;
    auto table = HeartsMatchReferee::fromState(state, &refusal);
    if (!table) {
        log("refused a running game: " + refusal);
        if (!hasMatch_) {
            restart(matchID, platform::makeFreshSeed());
        }
        return;
    }
    platform::logMessage("updating state from network", platform::LogCategory::network);
    begin(matchID, std::move(*table), true);
}

void HeartsGame::begin(const host::UUID& matchID, HeartsMatchReferee referee, bool resumed) {
    // No input until the table is laid out, and for a fresh table until its deal has played.
    deps_.table->setListening(false);
    matchID_ = matchID;
    referee_ = std::move(referee);
    hasMatch_ = true;
    animator_.cancelAll();
    startPassGroup();
    awaitingExecutionFor_ = -1.0;
    pendingCards_.clear();
    botRequests_.clear();
    deps_.pages->close();
    // A table dealt as it was made is dealt before the players' eyes from the unshuffled deck;
    // one that came dealt (a resumed match) is laid out as it is.
    awaitingDeal_ = !referee_.openingDeal().empty() && !referee_.isMatchOver();
    tellPassDirection();
    deps_.table->setRoundFullyTraded(isRoundFullyTraded(referee_.ledger()));
    if (awaitingDeal_) {
        // Nothing is asked of anyone while the cards are dealt.
        shownHints_.assign(static_cast<std::size_t>(numberOfSeats), platform::QFString::empty());
        deps_.table->setHints(shownHints_);
        logDeal(referee_);
        deps_.table->showCards(unshuffledDeck(referee_.cards()));
        deps_.table->animateStep(
            {HeartsTableStep::Kind::roundDealt, referee_.cards(), 0, referee_.openingDeal()}, animator_);
    } else {
        deps_.table->showCards(referee_.cards());
    }
    refreshScores();
    if (referee_.isMatchOver()) {
        finishMatch(resumed);
        return;
    }
    // What each seat may play, whose turn it is and the bots' work are set at once; what the
    // player sees of them follows once the table is laid out or dealt.
    updatePlayableCardsOnHands();
    updateAllTurns();
    // A table laid out as it stands asks its bots at once; a dealt one once its deal has played.
    if (!awaitingDeal_) {
        requestBotMoves();
    }
    save();
    if (animator_.isIdle()) {
        settle();
        // A pass under way goes on on the round's pass group, one queue per seat, as if no
        // device had left it.
        const bool passing = std::any_of(referee_.cards().begin(), referee_.cards().end(),
                                         [](const HeartsCodableCard& card) { return card.pile.isTrade(); });
        if (passing && !passGroupQueued_) {
            animator_.enqueue(platform::MetaRigList{passGroup_});
            passGroupQueued_ = true;
        }
        return;
    }
    std::weak_ptr<HeartsGame> weak = weak_from_this();
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak] {
        if (auto self = weak.lock()) {
            self->settle();
        }
    })});
}

void HeartsGame::tearDown() {
    deps_.table->setListening(false);
    animator_.cancelAll();
    deps_.table->tearDown();
    hasMatch_ = false;
}

// MARK: - Executed updates

std::optional<std::string> HeartsGame::refusalOf(const HeartsStateUpdateMessageData& update) const {
    if (!hasMatch_) {
        return "no match is running";
    }
    using Update = HeartsStateUpdateMessageData;
    return std::visit(platform::overloaded{[this](const Update::move& change) -> std::optional<std::string> {
                                               return referee_.refusalOfDrop(change.cards, change.toPile);
                                           },
                                           [this](const Update::drop& change) -> std::optional<std::string> {
                                               return referee_.refusalOfDrop(change.cards, change.onPile);
                                           },
                                           // A pickup and its cancelling name only the cards.
                                           [this](const auto& change) -> std::optional<std::string> {
                                               return referee_.refusalOfPickup(change.cards);
                                           }},
                      update.value);
}

std::string HeartsGame::refusalLine(const HeartsStateUpdateMessageData& update,
                                    const std::string& reason) const {
    using Update = HeartsStateUpdateMessageData;
    if (const auto* move = std::get_if<Update::move>(&update.value)) {
        return refusalLine("move", move->cards, move->toPile).value_or(reason);
    }
    if (const auto* drop = std::get_if<Update::drop>(&update.value)) {
        return refusalLine("drop", drop->cards, drop->onPile).value_or(reason);
    }
    if (const auto* pickup = std::get_if<Update::pickup>(&update.value)) {
        return "Tried to perform networked pickup but " + cards::description(pickup->cards) +
               " can not be picked up";
    }
    return reason;
}

std::optional<std::int64_t> HeartsGame::requestingSeat(const HeartsStateUpdateMessageData& update) const {
    return std::visit([this](const auto& change) { return referee_.actingSeat(change.cards); }, update.value);
}

void HeartsGame::performNetworkedMove(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile) {
    applyDrop("move", moving, pile);
}

void HeartsGame::performNetworkedDrop(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile) {
    applyDrop("drop", moving, pile);
}

std::optional<std::string> HeartsGame::refusalLine(const std::string& operation,
                                                   const std::vector<cards::RankAndSuit>& moving,
                                                   const HeartsPile& pile) const {
    const std::string tried =
        "Tried to perform networked " + operation + " but " + cards::description(moving);
    if (!hasMatch_ || referee_.refusalOfPickup(moving)) {
        return tried + " can not be picked up";
    }
    if (referee_.refusalOfDrop(moving, pile)) {
        return tried + " can not be dropped on " + description(pile);
    }
    return std::nullopt;
}

void HeartsGame::applyDrop(const std::string& operation, const std::vector<cards::RankAndSuit>& moving,
                           const HeartsPile& pile) {
    if (auto refusal = refusalLine(operation, moving, pile)) {
        log(*refusal, operation == "move" ? "performNetworkedMove(_:to:)" : "performNetworkedDrop(_:on:)");
        return;
    }
    log("got networked command to  drop " + cards::description(moving) + " on " + description(pile),
        "performNetworkedDrop(_:on:)");
    const std::size_t roundsBefore = referee_.ledger().rounds().size();
    const auto steps = referee_.apply(moving, pile);
    if (!steps) {
        return;
    }
    if (referee_.ledger().rounds().size() > roundsBefore) {
        reportShootTheMoon(referee_.ledger().rounds()[roundsBefore - 1]);
    }
    std::erase_if(pendingCards_, [&](const cards::RankAndSuit& card) {
        return std::find(moving.begin(), moving.end(), card) != moving.end();
    });
    if (pendingCards_.empty()) {
        awaitingExecutionFor_ = -1.0;
    }
    deps_.table->setPlayableCards({});
    updateRemoteDrags();
    retireStaleHints(pile.isTrick() ? std::optional<std::int64_t>(pile.seat()) : std::nullopt);
    // The drop itself lands on its seat's queue while the seats pass; the exchange of the
    // passes, once every seat has passed, plays on the table's queue after all of them.
    platform::MetaAnimator* queue = &animatorForDrop(pile);
    // A drop that ends a round leaves every pass empty, so the new round's way holds for all of it.
    tellPassDirection();
    bool dealt = false;
    for (const HeartsTableStep& step : *steps) {
        if (step.kind == HeartsTableStep::Kind::roundDealt) {
            dealt = true;
            logDeal(referee_);
            awaitingDeal_ = true;
            // The next round's deal plays before anyone may touch a card again.
            deps_.table->setListening(false);
        }
        if (step.kind == HeartsTableStep::Kind::trickCollected) {
            log("Finished trick", "finaliseTricks()");
        }
        if (step.kind == HeartsTableStep::Kind::traded) {
            log("Execute trade for " + std::to_string(referee_.ledger().currentRound().round),
                "executeTrade()");
            passGroup_->sealGroups();
            startPassGroup();
            queue = &animator_;
        }
        deps_.table->animateStep(step, *queue);
        if (step.kind == HeartsTableStep::Kind::placed) {
            // The dropping seat's turn follows its landing, and a card played into the trick
            // clears its seat's hint then.
            queueTurnUpdate(pile.seat(), *queue);
            if (pile.isTrick()) {
                queueClearMessageBox(pile.seat(), *queue);
            }
        }
    }
    updatePlayableCardsOnHands();
    // Whose turn it is next shows once what came before has played: the seat to play after
    // the table's queue, or each seat passing after its own pass.
    const bool tradingComplete = HeartsRulesMarshall{}.isTradingComplete(referee_.ledger());
    if (tradingComplete) {
        queueTurnUpdate(HeartsRulesMarshall{}.seatToPlay(referee_.frozen(), referee_.ledger()), animator_);
    } else {
        for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
            queueTurnUpdate(seat, *passGroup_->animator(seat));
        }
    }
    if (referee_.isMatchOver()) {
        finishMatch(false);
        return;
    }
    // The bots are asked at once, on the match as it is now, once the passes are exchanged; for a
    // round just dealt, once its deal has played (a pass landing while the deal still plays would
    // leave the player's hand blank).
    if (tradingComplete && !dealt) {
        requestBotMoves();
    }
    save();
    std::weak_ptr<HeartsGame> weak = weak_from_this();
    queue->enqueue(platform::MetaRigList{platform::metaCall([weak] {
        if (auto self = weak.lock()) {
            self->settle();
        }
    })});
}

void HeartsGame::performNetworkedPickup(const std::vector<cards::RankAndSuit>& picked) {
    if (!hasMatch_ || referee_.refusalOfPickup(picked)) {
        log("Tried to perform networked pickup but " + cards::description(picked) + " can not be picked up");
        return;
    }
    deps_.table->showPickedUp(picked, true);
}

void HeartsGame::performNetworkedCancelPickup(const std::vector<cards::RankAndSuit>& picked) {
    deps_.table->showPickedUp(picked, false);
}

void HeartsGame::refreshScores() {
    deps_.table->setScores(HeartsScorePlateFigures::of(referee_.ledger()));
}

void HeartsGame::finishMatch(bool resumed) {
    updateAllTurns();
    deps_.table->setPlayableCards({});
    deps_.table->setHints(std::vector<platform::QFString>(static_cast<std::size_t>(numberOfSeats),
                                                          platform::QFString::empty()));
    botRequests_.clear();
    // The finished match is stored at once, as every drop is; its save for resuming goes.
    if (!resumed && deps_.gameSaveService) {
        deps_.gameSaveService->finish();
    }
    std::weak_ptr<HeartsGame> weak = weak_from_this();
    // The results open a moment after the last round's animations have played, and the wins are
    // told then; a finished match that is resumed shows them at once and tells nothing again.
    platform::MetaRigList showResults;
    if (!resumed) {
        showResults.push_back(platform::metaDelay(resultsPause));
    }
    showResults.push_back(platform::metaCall([weak, resumed] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->refreshScores();
        std::vector<platform::PlayerSlotOccupant> seats;
        for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
            seats.push_back(self->deps_.playerSlots.occupant(seat));
        }
        self->deps_.pages->showWin(seats, self->referee_.ledger().roundup());
        if (!resumed) {
            self->reportMatchEnd();
        }
    }));
    animator_.enqueue(std::move(showResults));
}

void HeartsGame::reportShootTheMoon(const HeartsScoreLedger::Round& round) {
    log("Finished round " + std::to_string(round.round), "finaliseRound()");
    if (!deps_.achievementManager) {
        return;
    }
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        if (deps_.playerSlots.isLocalPlayerSlot(seat) && round.pointsTaken(seat) == 26) {
            log("seat " + std::to_string(seat) + " shot the moon");
            deps_.achievementManager->report(platform::AchievementIdentifier::heartsShootTheMoon, 1);
        }
    }
}

void HeartsGame::reportMatchEnd() {
    reportWinners();
    if (deps_.trackMatchEnd) {
        deps_.trackMatchEnd(matchResultForLocalPlayer(referee_.ledger(), [this](std::int64_t seat) {
            return deps_.playerSlots.isLocalPlayerSlot(seat);
        }));
    }
}

void HeartsGame::reportWinners() {
    if (!deps_.achievementManager) {
        return;
    }
    for (const std::int64_t seat : winningSeats(totalsOf(referee_.ledger()))) {
        if (deps_.playerSlots.isLocalPlayerSlot(seat)) {
            deps_.achievementManager->report(platform::AchievementIdentifier::heartsWin, 1);
        }
    }
}

// MARK: - Input

bool HeartsGame::acceptsCard(const cards::RankAndSuit& card) const {
    if (!inPlay() || awaitingDeal_ ||
        std::find(pendingCards_.begin(), pendingCards_.end(), card) != pendingCards_.end()) {
        return false;
    }
    const auto seat = referee_.actingSeat({card});
    if (!seat || !deps_.playerSlots.isLocalPlayerSlot(*seat)) {
        return false;
    }
    const auto pile = referee_.nextPileFor(*seat);
    if (!pile) {
        return false;
    }
    if (pile->isTrade()) {
        // The pass may be chosen card by card while the earlier ones are still on their way.
        const std::size_t passed = referee_.ledger().currentRound().cardsTraded(*seat).size();
        if (passed + pendingCards_.size() >= static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade)) {
            return false;
        }
    } else if (!pendingCards_.empty() || !animator_.isIdle()) {
        // A trick card waits until the table has settled.
        return false;
    }
    const auto movable = referee_.movableCards(*seat);
    return std::find(movable.begin(), movable.end(), card) != movable.end();
}

void HeartsGame::cardPressed(const cards::RankAndSuit& card) {
    autoMoveCard(card);
}

void HeartsGame::autoMoveCard(const cards::RankAndSuit& card) {
    if (!acceptsCard(card) || referee_.refusalOfPickup({card})) {
        return;
    }
    const auto lying =
        std::find_if(referee_.cards().begin(), referee_.cards().end(),
                     [&](const HeartsCodableCard& c) { return c.rank == card.rank && c.suit == card.suit; });
    if (lying == referee_.cards().end() || lying->pile.isStock()) {
        return;
    }
    // The card goes where it belongs now: into the trick once the passes are exchanged, onto
    // its seat's pass while that holds fewer than three cards. The two exclude each other.
    const std::int64_t seat = lying->pile.seat();
    const HeartsRulesMarshall rules;
    const bool tradingComplete = rules.isTradingComplete(referee_.ledger());
    if (tradingComplete && !referee_.refusalOfDrop({card}, HeartsPile::trick(seat))) {
        sendLocalMove({card}, {HeartsStateUpdateMessageData::move{{card}, HeartsPile::trick(seat)}});
        return;
    }
    const auto passed = cards::cardsInPile(referee_.cards(), HeartsPile::trade(seat)).size();
    if (!tradingComplete && passed < static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade)) {
        sendLocalMove({card}, {HeartsStateUpdateMessageData::move{{card}, HeartsPile::trade(seat)}});
    }
}

void HeartsGame::cardsMoved(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile) {
    const auto accepted = [this](const cards::RankAndSuit& card) {
        return acceptsCard(card);
    };
    if (moving.empty() || !std::all_of(moving.begin(), moving.end(), accepted)) {
        return;
    }
    const auto seat = referee_.actingSeat(moving);
    if (!seat || referee_.nextPileFor(*seat) != pile || referee_.refusalOfDrop(moving, pile)) {
        return;
    }
    // Passes already on their way count against the three.
    const std::size_t passing =
        referee_.ledger().currentRound().cardsTraded(*seat).size() + pendingCards_.size() + moving.size();
    if (pile.isTrade() && passing > static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade)) {
        return;
    }
    sendLocalMove(moving, {HeartsStateUpdateMessageData::move{moving, pile}});
}

std::vector<HeartsPile> HeartsGame::dropTargets(const cards::RankAndSuit& card) const {
    if (!acceptsCard(card)) {
        return {};
    }
    return {*referee_.nextPileFor(*referee_.actingSeat({card}))};
}

void HeartsGame::cardLifted(const cards::RankAndSuit& card) {
    if (acceptsCard(card)) {
        deps_.networkSender.send({HeartsStateUpdateMessageData::pickup{{card}}});
    }
}

void HeartsGame::cardReleased(const cards::RankAndSuit& card, std::optional<HeartsPile> pile) {
    const auto targets = dropTargets(card);
    if (pile && std::find(targets.begin(), targets.end(), *pile) != targets.end()) {
        sendLocalMove({card}, {HeartsStateUpdateMessageData::drop{{card}, *pile}});
        return;
    }
    // Let go elsewhere: back into the hand here, and on every other table once the cancel is
    // carried out.
    deps_.table->returnCards({card});
    if (hasMatch_ && !referee_.refusalOfPickup({card})) {
        deps_.networkSender.send({HeartsStateUpdateMessageData::cancelPickup{{card}}});
    }
}

void HeartsGame::sendLocalMove(const std::vector<cards::RankAndSuit>& moving,
                               const HeartsStateUpdateMessageData& update) {
    const std::int64_t seat = *referee_.actingSeat(moving);
    pendingCards_.insert(pendingCards_.end(), moving.begin(), moving.end());
    awaitingExecutionFor_ = 0.0;
    std::vector<cards::RankAndSuit> stillPlayable;
    for (const cards::RankAndSuit& other : referee_.movableCards(seat)) {
        if (acceptsCard(other)) {
            stillPlayable.push_back(other);
        }
    }
    deps_.table->setPlayableCards(stillPlayable);
    deps_.networkSender.send(update);
}

void HeartsGame::updateRemoteDrags() {
    std::vector<cards::RankAndSuit> followed;
    for (std::int64_t seat = 0; inPlay() && seat < numberOfSeats; ++seat) {
        const bool playedElsewhere = deps_.playerSlots.isOccupiedSlot(seat) &&
                                     !deps_.playerSlots.isAiSlot(seat) &&
                                     !deps_.playerSlots.isLocalPlayerSlot(seat);
        if (!playedElsewhere || !referee_.nextPileFor(seat)) {
            continue;
        }
        const auto movable = referee_.movableCards(seat);
        followed.insert(followed.end(), movable.begin(), movable.end());
    }
    deps_.table->followRemoteDrags(followed);
}

std::vector<cards::RankAndSuit> HeartsGame::pickRandomTradeCards(std::int64_t count,
                                                                 std::int64_t seat) const {
    platform::PsuedoRandomNumberGenerator random;
    std::vector<cards::RankAndSuit> picked;
    for (std::int64_t n = 0; n < count; ++n) {
        auto rest = cards::rankAndSuits(cards::cardsInPile(referee_.cards(), HeartsPile::hand(seat)));
        std::erase_if(rest, [&](const cards::RankAndSuit& card) {
            return std::find(picked.begin(), picked.end(), card) != picked.end();
        });
        if (rest.empty()) {
            continue;
        }
        picked.push_back(rest[platform::multiplyHighDraw(random, rest.size())]);
    }
    return picked;
}

void HeartsGame::playRandomMove(std::int64_t seat) {
    const HeartsRulesMarshall rules;
    if (rules.isTradingComplete(referee_.ledger())) {
        const auto playable =
            cards::rankAndSuits(rules.playableCards(seat, referee_.frozen(), referee_.ledger()));
        if (playable.empty()) {
            return;
        }
        platform::PsuedoRandomNumberGenerator random;
        const cards::RankAndSuit card = playable[platform::multiplyHighDraw(random, playable.size())];
        deps_.networkSender.send({HeartsStateUpdateMessageData::drop{{card}, HeartsPile::trick(seat)}});
        return;
    }
    const auto lying =
        static_cast<std::int64_t>(cards::cardsInPile(referee_.cards(), HeartsPile::trade(seat)).size());
    for (const cards::RankAndSuit& card :
         pickRandomTradeCards(HeartsRulesMarshall::cardsPerTrade - lying, seat)) {
        deps_.networkSender.send({HeartsStateUpdateMessageData::drop{{card}, HeartsPile::trade(seat)}});
    }
}

// MARK: - Seats, frames, saving

void HeartsGame::playerSlotsChanged(const platform::GamePlayerSlots<Hearts>& slots) {
    log("Player slots changed");
    deps_.playerSlots = slots;
    std::vector<platform::PlayerSlotOccupant> seats;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        seats.push_back(slots.occupant(seat));
    }
    deps_.table->setOccupants(seats);
    std::vector<bool> local;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        local.push_back(slots.isLocalPlayerSlot(seat));
    }
    deps_.table->setLocalSeats(local);
    updateRemoteDrags();
    // A seat still held by its bot keeps its request: asking again would send its move twice.
    std::erase_if(botRequests_, [&](const auto& entry) { return !slots.isAiSlot(entry.first); });
    if (!inPlay()) {
        return;
    }
    updatePlayableCardsOnHands();
    requestBotMoves();
    updateAllTurns();
    if (isIdle()) {
        settle();
    }
}

HeartsCreateSessionMessageData HeartsGame::currentCreationData() const {
    return {HeartsCreateSessionMessageData::runningGame{matchID_, referee_.state()}};
}

void HeartsGame::tick(double deltaTime) {
    elapsed_ += deltaTime;
    animator_.update(elapsed_);
    if (awaitingExecutionFor_ >= 0.0) {
        awaitingExecutionFor_ += deltaTime;
        if (awaitingExecutionFor_ > requestPatience) {
            log("a request had no execution; the cards may be pressed again");
            awaitingExecutionFor_ = -1.0;
            deps_.table->returnCards(pendingCards_);
            pendingCards_.clear();
            settle();
        }
    }
    deps_.table->tick(deltaTime, elapsed_);
}

host::FrameDue HeartsGame::secondsUntilDue() const {
    host::FrameDue due = host::dueWhile(!isIdle());
    if (awaitingExecutionFor_ >= 0.0)
        due = host::earliestDue(due, std::max(requestPatience - awaitingExecutionFor_, 0.0));
    return host::earliestDue(due, deps_.table->secondsUntilDue());
}

void HeartsGame::save() {
    if (deps_.gameSaveService) {
        deps_.gameSaveService->save();
    }
}

} // namespace hearts
