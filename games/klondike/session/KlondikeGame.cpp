#include "games/klondike/session/KlondikeGame.hpp"

#include "platform/animation/MetaRigs.hpp"
#include "platform/foundation/AppReview.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <random>

namespace klondike {

namespace {

using Update = KlondikeStateUpdateMessageData;
using Grab = std::vector<cards::RankAndSuit>;

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::klondike);
}

// A lost request is given this long before the local player may act again.
constexpr double requestPatience = 3.0;

// The main loop's time now, when a main loop runs on this thread.
std::optional<double> loopTime() {
    const host::MainLoop* loop = host::MainLoop::currentOrNull();
    return loop != nullptr ? std::optional<double>(loop->now()) : std::nullopt;
}

bool contains(const Grab& grab, const cards::RankAndSuit& card) {
    return std::find(grab.begin(), grab.end(), card) != grab.end();
}

} // namespace

KlondikeGame::KlondikeGame(Dependencies dependencies)
    : deps_(std::move(dependencies)),
      rulesMarshall_(std::make_shared<KlondikeRulesMarshall>(deps_.configuration.gameMode)),
      possibleMovesCalculator_(rulesMarshall_, deps_.configuration),
      referee_(1, deps_.configuration.gameMode) {}

std::shared_ptr<KlondikeGame> KlondikeGame::create(Dependencies dependencies) {
    std::shared_ptr<KlondikeGame> game(new KlondikeGame(std::move(dependencies)));
    game->deps_.table->setCardListener(game);
    game->deps_.table->setInteractive(false);
    return game;
}

// MARK: - Starting

void KlondikeGame::start(const KlondikeCreateSessionMessageData& data) {
    std::visit(platform::overloaded{
                   [this](const KlondikeCreateSessionMessageData::runningGame& running) {
                       startFromRunningGame(running.matchID, running.state);
                   },
                   [this](const KlondikeCreateSessionMessageData::newGame& fresh) {
                       startNewGame(fresh.matchID, fresh.seed);
                   },
                   // A controller that has no match yet takes a restart as a new match.
                   [this](const KlondikeCreateSessionMessageData::restart& again) {
                       if (hasMatch_) {
                           restart(again.matchID, again.seed);
                       } else {
                           startNewGame(again.matchID, again.seed);
                       }
                   },
               },
               data.value);
}

bool KlondikeGame::beginSeed(const host::UUID& matchID, std::int64_t seed) {
    if (!platform::isAcceptableSeed(seed)) {
        log("[KLONDIKE] - refused a deal with an unusable seed");
        if (hasMatch_) {
            return false;
        }
        seed = 1;
    }
    log("[KLONDIKE] - deal a fresh table from seed " + std::to_string(seed));
    // The deck lies shuffled and face down in the stock until the deal moves it.
    begin(matchID, KlondikeMatchReferee::shuffled(seed, deps_.configuration.gameMode));
    deps_.table->showCards(referee_.cards());
    return true;
}

void KlondikeGame::startNewGame(const host::UUID& matchID, std::int64_t seed) {
    if (beginSeed(matchID, seed)) {
        state_.value.emplace<KlondikeGameState::start>();
    }
}

void KlondikeGame::restart(const host::UUID& matchID, std::int64_t seed) {
    log("restart session message");
    // The saved game is left as it is: the fresh deal is saved with its first move.
    if (beginSeed(matchID, seed)) {
        // Dealt now: a deal still waiting for its frame is this one.
        state_.value.emplace<KlondikeGameState::running>();
        playDeal();
    }
}

void KlondikeGame::playDeal() {
    show({referee_.deal()});
    afterAnimations([](KlondikeGame& game) {
        game.listening_ = true;
        game.deps_.table->setInteractive(true);
        game.updateRemoteDrags();
    });
}

bool KlondikeGame::isUntouchedOneCardDeal() const {
    // The pile sizes of a one-card deal, and nothing in its history: a table whose pile sizes
    // merely look dealt (a card drawn, then played) is never dealt again.
    return referee_.gameMode() == KlondikeGameMode::oneCardDraw && referee_.ledger().moves.empty() &&
           referee_.isFreshDeal();
}

void KlondikeGame::startFromRunningGame(const host::UUID& matchID, const KlondikeGameStateData& state) {
    std::string refusal;
    auto table = KlondikeMatchReferee::fromState(state, deps_.configuration.gameMode, &refusal);
    if (!table) {
        log("[KLONDIKE] - refused a running game: " + refusal);
        if (!hasMatch_) {
            startNewGame(matchID, static_cast<std::int64_t>(std::random_device{}() & 0x7fffffff));
        }
        return;
    }
    log("updating state from network");
    begin(matchID, std::move(*table));
    if (isUntouchedOneCardDeal()) {
        // Nothing was played yet: the cards go back into the stock and the next frame deals
        // them again.
        referee_.reverseDeal();
    }
    deps_.table->showCards(referee_.cards());
    const bool allInStock =
        std::all_of(referee_.cards().begin(), referee_.cards().end(),
                    [](const KlondikeCodableCard& card) { return card.pile == KlondikePile::stock; });
    if (allInStock) {
        state_.value.emplace<KlondikeGameState::start>();
        return;
    }
    state_.value.emplace<KlondikeGameState::running>();
    finishOrListen();
}

void KlondikeGame::rig(std::vector<CardRigg<KlondikePile>> entries) {
    state_.value.emplace<KlondikeGameState::startRigged>(KlondikeGameState::startRigged{std::move(entries)});
}

void KlondikeGame::layOutRig(const std::vector<CardRigg<KlondikePile>>& entries) {
    KlondikeGameStateData state{referee_.seed(), referee_.cards(), {}, {}};
    for (const auto& entry : entries) {
        for (auto& card : state.cards) {
            if (card.suit == entry.suit && card.rank == entry.rank) {
                card = {entry.suit, entry.rank, entry.pile, entry.face, entry.sortOrder};
            }
        }
    }
    std::string refusal;
    auto table = KlondikeMatchReferee::fromState(state, deps_.configuration.gameMode, &refusal);
    if (!table) {
        log("[KLONDIKE] - refused a rigged table: " + refusal);
        return;
    }
    log("[KLONDIKE] - lay out a rigged table");
    begin(matchID_, std::move(*table));
    show({{KlondikeTableStep::Kind::rigged, referee_.cards()}});
    finishOrListen();
}

// A table laid out whole: one already won ends the match, any other listens to the player.
void KlondikeGame::finishOrListen() {
    if (referee_.isWon()) {
        finishMatch(true);
        return;
    }
    listening_ = true;
    deps_.table->setInteractive(true);
    updateRemoteDrags();
}

void KlondikeGame::begin(const host::UUID& matchID, KlondikeMatchReferee referee) {
    // Whatever still moves belongs to the old table: it stops where it is, and the new table
    // places every card itself.
    animator_.cancelAll();
    matchID_ = matchID;
    referee_ = std::move(referee);
    hasMatch_ = true;
    listening_ = false;
    selection_.clear();
    awaitingExecutionFor_ = -1.0;
    deps_.pages->close();
    deps_.table->setInteractive(false);
    deps_.table->showSelection({}, {});
    deps_.table->followRemoteDrags({});
    refreshScore();
    refreshUndo();
}

void KlondikeGame::tearDown() {
    animator_.cancelAll();
    deps_.table->setInteractive(false);
    deps_.table->tearDown();
    hasMatch_ = false;
    listening_ = false;
}

// MARK: - Executed updates

std::optional<std::string> KlondikeGame::refusalOf(const Update& update) const {
    if (!hasMatch_) {
        return "no match is running";
    }
    return referee_.refusalOf(update);
}

// What a refused update leaves in the log: what was tried, and whether its cards could not be
// lifted or could not be put where they were sent. The move's lines have two blanks before "not",
// as they always had, so that logs of old and new builds read alike.
std::string KlondikeGame::refusalLine(const KlondikeStateUpdateMessageData& update,
                                      const std::string& reason) const {
    const auto lineFor = [&](const std::string& operation, const Grab& grab, std::optional<KlondikePile> pile,
                             const char* can) {
        const std::string cards = cards::description(grab);
        const std::string begin = "Tried to perform networked " + operation + " but " + cards + " " + can;
        if (!pile || referee_.refusalOfGrab(grab))
            return begin + " not be picked up";
        return begin + " not be dropped on " + description(*pile);
    };
    if (hasMatch_) {
        if (const auto* pickup = std::get_if<Update::pickup>(&update.value))
            return lineFor("pickup", pickup->cards, std::nullopt, "can");
        if (const auto* drop = std::get_if<Update::drop>(&update.value))
            return lineFor("drop", drop->cards, drop->onPile, "can");
        if (const auto* move = std::get_if<Update::move>(&update.value))
            return lineFor("move", move->cards, move->toPile, "can ");
        if (std::holds_alternative<Update::drawNewCardFromStock>(update.value))
            return "Tried to perform networked deal new card from waste pile but it was not allowed";
    }
    return reason;
}

void KlondikeGame::perform(const Update& update) {
    if (std::holds_alternative<Update::drop>(update.value) ||
        std::holds_alternative<Update::move>(update.value) ||
        std::holds_alternative<Update::drawNewCardFromStock>(update.value)) {
        // A search begun on the table before this change would answer for a table gone.
        possibleMovesCalculator_.cancelCurrentTask();
    }
    if (auto refusal = refusalOf(update)) {
        // An undo with nothing to take back (a won table, an empty history) changes nothing
        // and says nothing; one whose every action was taken back already still sets the
        // button and the score, and saves.
        if (std::holds_alternative<Update::undo>(update.value)) {
            if (hasMatch_ && !referee_.isWon() && !referee_.ledger().moves.empty()) {
                refreshUndo();
                refreshScore();
                save();
            }
            return;
        }
        // A refused move or draw has its own line; any other refusal opens with the game's tag.
        // The headless matches count refusals by both.
        const std::string line = refusalLine(update, *refusal);
        log(line == *refusal ? "[KLONDIKE] - refused an executed update: " + line : line);
        return;
    }
    if (const auto* drop = std::get_if<Update::drop>(&update.value))
        log("got command to  drop " + cards::description(drop->cards) + " on " + description(drop->onPile));
    if (const auto* pickup = std::get_if<Update::pickup>(&update.value)) {
        // A selection that holds a lifted card ends.
        if (std::any_of(pickup->cards.begin(), pickup->cards.end(),
                        [&](const cards::RankAndSuit& card) { return contains(selection_, card); })) {
            select({});
        }
        std::cout << "klondike about to pickup: " << cards::description(pickup->cards) << std::endl;
        deps_.table->showPickedUp(pickup->cards, true, animator_);
        return;
    }
    if (const auto* cancel = std::get_if<Update::cancelPickup>(&update.value)) {
        awaitingExecutionFor_ = -1.0;
        deps_.table->showPickedUp(cancel->cards, false, animator_);
        return;
    }
    std::optional<std::vector<KlondikeTableStep>> steps;
    if (const auto* move = std::get_if<Update::move>(&update.value)) {
        steps = referee_.drop(move->cards, move->toPile);
    } else if (const auto* drop = std::get_if<Update::drop>(&update.value)) {
        steps = referee_.drop(drop->cards, drop->onPile);
    } else if (std::holds_alternative<Update::drawNewCardFromStock>(update.value)) {
        steps = referee_.draw();
    } else {
        steps = referee_.undo();
    }
    if (!steps) {
        return;
    }
    awaitingExecutionFor_ = -1.0;
    if (!selection_.empty()) {
        selection_.clear();
        deps_.table->showSelection({}, {});
    }
    show(*steps);
    updateRemoteDrags();
    refreshScore();
    refreshUndo();
    const bool turnedOver = std::any_of(steps->begin(), steps->end(), [](const KlondikeTableStep& step) {
        return step.kind == KlondikeTableStep::Kind::wasteTurnedOver;
    });
    if (turnedOver) {
        log("return all cards from open deck to deck");
    }
    if (turnedOver && deps_.achievementManager && holdsSeat()) {
        deps_.achievementManager->report(platform::AchievementIdentifier::klondikeFlipDeck100Times, 1);
    }
    if (referee_.isWon()) {
        finishMatch(false);
        return;
    }
    save();
}

void KlondikeGame::show(const std::vector<KlondikeTableStep>& steps) {
    for (const KlondikeTableStep& step : steps) {
        if (step.kind == KlondikeTableStep::Kind::collected) {
            // The completion plays by itself; the table takes no more input.
            listening_ = false;
            deps_.table->setInteractive(false);
        }
        deps_.table->animateStep(step, animator_);
    }
}

void KlondikeGame::afterAnimations(std::function<void(KlondikeGame&)> action) {
    std::weak_ptr<KlondikeGame> weak = weak_from_this();
    animator_.enqueue(platform::MetaRigList{platform::metaCall([weak, action = std::move(action)] {
        if (auto self = weak.lock()) {
            action(*self);
        }
    })});
}

void KlondikeGame::updateRemoteDrags() {
    std::vector<cards::RankAndSuit> followed;
    if (!holdsSeat() && isPlaying() && listening_) {
        for (const KlondikeCodableCard& card : referee_.cards()) {
            const Grab grab = referee_.grabOf(cards::rankAndSuit(card));
            if (!grab.empty() && !referee_.refusalOfGrab(grab)) {
                followed.push_back(cards::rankAndSuit(card));
            }
        }
    }
    deps_.table->followRemoteDrags(followed);
}

KlondikeCreateSessionMessageData KlondikeGame::currentCreationData() const {
    // The snapshot lists the piles in the table's walking order, each bottom first and numbered
    // from 0 within its pile, whatever sort orders the cards carry.
    KlondikeGameStateData state = referee_.state();
    std::vector<KlondikeCodableCard> listed;
    for (const KlondikePile pile : KlondikePiles::allPiles) {
        std::int64_t position = 0;
        for (KlondikeCodableCard card : cards::cardsInPile(state.cards, pile)) {
            card.sortOrder = position++;
            listed.push_back(card);
        }
    }
    state.cards = std::move(listed);
    return {KlondikeCreateSessionMessageData::runningGame{matchID_, std::move(state)}};
}

// MARK: - The local player

void KlondikeGame::send(Update update) {
    awaitingExecutionFor_ = 0.0;
    deps_.networkSender.send(std::move(update));
}

bool KlondikeGame::holdsSeat() const {
    return !deps_.playerSlots || deps_.playerSlots->isLocalPlayerSlot(0);
}

bool KlondikeGame::takesInput() const {
    // Cards on their way are not touched again until they rest.
    return holdsSeat() && isPlaying() && listening_ && awaitingExecutionFor_ < 0.0 && animator_.isIdle();
}

Grab KlondikeGame::liftableGrab(const cards::RankAndSuit& card) const {
    if (!takesInput()) {
        return {};
    }
    Grab grab = referee_.grabOf(card);
    if (grab.empty() || referee_.refusalOfGrab(grab)) {
        return {};
    }
    return grab;
}

std::vector<KlondikePile> KlondikeGame::dropTargets(const Grab& grab) const {
    return isPlaying() ? referee_.legalDropPiles(grab) : std::vector<KlondikePile>{};
}

void KlondikeGame::cardPressed(const cards::RankAndSuit& card) {
    const auto onTable = cards::firstCardForRankAndSuit(referee_.cards(), card);
    if (!onTable || !takesInput()) {
        return;
    }
    if (onTable->pile == KlondikePile::stock) {
        pilePressed(KlondikePile::stock);
        return;
    }
    if (!selection_.empty()) {
        // A click on a selected card takes the selection back; a click on another pile's card
        // sends the selection there when it may go.
        if (contains(selection_, card)) {
            select({});
        } else {
            pilePressed(onTable->pile);
        }
        return;
    }
    const Grab grab = liftableGrab(card);
    if (grab.empty()) {
        return;
    }
    if (deps_.configuration.singleClickMode == KlondikeSingleClickMode::select) {
        select(grab);
    } else {
        autoMove(grab);
    }
}

void KlondikeGame::cardDoublePressed(const cards::RankAndSuit& card) {
    // With automatic moves the first click of the two has usually sent the card already: it is
    // on its way, and the second asks nothing.
    if (!takesInput()) {
        return;
    }
    select({});
    const auto onTable = cards::firstCardForRankAndSuit(referee_.cards(), card);
    if (onTable && onTable->pile == KlondikePile::stock) {
        pilePressed(KlondikePile::stock);
        return;
    }
    const Grab grab = liftableGrab(card);
    if (!grab.empty()) {
        autoMove(grab);
    }
}

void KlondikeGame::pilePressed(KlondikePile pile) {
    if (!takesInput()) {
        return;
    }
    const bool wasteEmpty = cards::cardsInPile(referee_.cards(), KlondikePile::waste).empty();
    if (pile == KlondikePile::stock || (pile == KlondikePile::waste && wasteEmpty && selection_.empty())) {
        select({});
        if (!referee_.refusalOf({Update::drawNewCardFromStock{}})) {
            send({Update::drawNewCardFromStock{}});
        }
        return;
    }
    if (selection_.empty()) {
        return;
    }
    const Grab selected = selection_;
    select({});
    if (!referee_.refusalOfDrop(selected, pile)) {
        send({Update::move{selected, pile}});
    } else {
        deps_.table->showRefusal(selected, animator_);
    }
}

void KlondikeGame::grabLifted(const Grab& grab) {
    if (!takesInput()) {
        return;
    }
    select({});
    if (!liftableGrab(grab.empty() ? cards::RankAndSuit{} : grab.front()).empty()) {
        deps_.networkSender.send({Update::pickup{grab}});
    }
}

void KlondikeGame::grabReleased(const Grab& grab, std::optional<KlondikePile> pile) {
    if (!isPlaying()) {
        return;
    }
    if (!holdsSeat()) {
        show({{KlondikeTableStep::Kind::moved, referee_.cards()}});
        return;
    }
    if (pile && !referee_.refusalOfDrop(grab, *pile)) {
        send({Update::drop{grab, *pile}});
        return;
    }
    // The cards go back to where they lie, for this device and every other, when the cancel
    // is executed.
    if (!grab.empty()) {
        send({Update::cancelPickup{grab}});
    }
}

void KlondikeGame::select(Grab grab) {
    if (grab == selection_) {
        return;
    }
    selection_ = std::move(grab);
    deps_.table->showSelection(selection_, selection_.empty() ? std::vector<KlondikePile>{}
                                                              : referee_.legalDropPiles(selection_));
}

void KlondikeGame::autoMove(const Grab& grab) {
    if (const auto pile = referee_.autoMoveTarget(grab)) {
        send({Update::move{grab, *pile}});
    } else {
        deps_.table->showRefusal(grab, animator_);
    }
}

void KlondikeGame::requestUndo() {
    if (!takesInput() || !referee_.canUndo()) {
        return;
    }
    select({});
    send({Update::undo{}});
}

// MARK: - Frames, score, the end

void KlondikeGame::tick(double deltaTime) {
    elapsed_ += deltaTime;
    const bool dealsNow = std::holds_alternative<KlondikeGameState::start>(state_.value) && hasMatch_;
    if (dealsNow) {
        state_.value.emplace<KlondikeGameState::running>();
        playDeal();
    } else if (auto* rigged = std::get_if<KlondikeGameState::startRigged>(&state_.value)) {
        const auto entries = std::move(rigged->with);
        state_.value.emplace<KlondikeGameState::running>();
        layOutRig(entries);
    }
    animator_.update(elapsed_);
    // The frame that deals counts no play time; every running frame after it does, the deal's
    // own frames too, until the table is complete.
    if (isPlaying() && !dealsNow && std::holds_alternative<KlondikeGameState::running>(state_.value)) {
        // A still table is due for nothing and starts again from the step that wakes it: the
        // time it slept is read from the loop's clock, so that the player's thinking counts.
        const auto now = loopTime();
        const double slept = now && playCountedAt_ ? *now - *playCountedAt_ : 0.0;
        playCountedAt_ = now;
        referee_.addPlayTime(std::max(deltaTime, slept));
        refreshScore();
    } else {
        playCountedAt_.reset();
    }
    if (awaitingExecutionFor_ >= 0.0) {
        awaitingExecutionFor_ += deltaTime;
        if (awaitingExecutionFor_ > requestPatience) {
            log("[KLONDIKE] - a request had no execution; the table takes input again");
            awaitingExecutionFor_ = -1.0;
            deps_.table->showCards(referee_.cards());
        }
    }
    deps_.table->tick(deltaTime);
}

host::FrameDue KlondikeGame::secondsUntilDue() const {
    const bool dealDue = std::holds_alternative<KlondikeGameState::start>(state_.value) && hasMatch_;
    if (dealDue || std::holds_alternative<KlondikeGameState::startRigged>(state_.value))
        return 0.0;
    double due = animator_.isIdle() ? host::notDue : 0.0;
    if (isPlaying() && listening_ && deps_.table->showsPlayTime()) {
        const double played = referee_.statistics().durationTime;
        due = std::min(due, std::floor(played) + 1.0 - played);
    }
    if (awaitingExecutionFor_ >= 0.0)
        due = std::min(due, std::max(0.0, requestPatience - awaitingExecutionFor_));
    return host::earliestDue(due, deps_.table->secondsUntilDue());
}

void KlondikeGame::refreshScore() {
    KlondikeScoreValues score;
    score.moves = referee_.statistics().numberOfMoves;
    score.seconds = static_cast<std::int64_t>(std::floor(referee_.statistics().durationTime));
    if (deps_.configuration.scoring == KlondikeScoringSystem::standard) {
        score.points = referee_.score(deps_.configuration.scoring);
    }
    if (score != shownScore_) {
        shownScore_ = score;
        deps_.table->setScore(score);
    }
}

void KlondikeGame::refreshUndo() {
    if (deps_.buttonController) {
        deps_.buttonController->setEnabled(KlondikeCustomButton::undo, referee_.canUndo());
    }
}

void KlondikeGame::finishMatch(bool resumed) {
    listening_ = false;
    deps_.table->setInteractive(false);
    updateRemoteDrags();
    refreshUndo();
    const std::int64_t points = referee_.score(deps_.configuration.scoring);
    if (!resumed) {
        // The submission runs on by itself; the win page does not wait for it.
        if (deps_.leaderboardLedger && holdsSeat()) {
            host::spawn([ledger = deps_.leaderboardLedger, points]() -> host::Task<void> {
                co_await ledger->submitScore(points);
            });
        }
        // The won table is saved, reported, kept in the bests, and then ends its save.
        save();
        if (deps_.trackMatchEnd) {
            deps_.trackMatchEnd(platform::Analytics::Result::win);
        }
        if (deps_.personalBest) {
            deps_.personalBest->updatePersonalBest(referee_.statistics(), points,
                                                   deps_.configuration.scoring);
            deps_.personalBest->recordCompletedDailyChallenge(deps_.configuration);
        }
        if (deps_.gameSaveService) {
            deps_.gameSaveService->finish();
        }
    }
    const KlondikeStatistics statistics = referee_.statistics();
    const std::optional<std::int64_t> shownPoints =
        deps_.configuration.scoring == KlondikeScoringSystem::standard ? std::optional(points) : std::nullopt;
    afterAnimations([statistics, shownPoints](KlondikeGame& game) {
        game.deps_.pages->showWin(statistics, shownPoints);
    });
    if (!resumed && holdsSeat()) {
        // A deal just won is a good moment to ask for a rating; the request asks once at most.
        platform::AppReview::markReviewDue();
        platform::AppReview::requestIfDue();
    }
    if (!resumed && deps_.achievementManager && holdsSeat()) {
        deps_.achievementManager->report(platform::AchievementIdentifier::klondikeWin, 1);
    }
}

void KlondikeGame::save() {
    if (deps_.gameSaveService) {
        deps_.gameSaveService->save();
    }
}

} // namespace klondike
