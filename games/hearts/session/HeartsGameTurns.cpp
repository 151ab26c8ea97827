// The Hearts controller's turn: what the table settles to after a change, whose turn it is,
// what each seat may play, the bots' requests and the hints of the seats played here.
#include "games/hearts/session/HeartsGame.hpp"

#include "games/hearts/session/HeartsGameLog.hpp"

#include "platform/animation/MetaRigs.hpp"
#include "localizations/QFStringKeys.hpp"

#include <algorithm>

namespace hearts {

using session_log::log;

// MARK: - The turn

void HeartsGame::settle() {
    // The flag is read and cleared before the early return, so a deal counts once even when
    // nothing is in play; the copy decides about the bots below.
    const bool dealt = awaitingDeal_;
    awaitingDeal_ = false;
    deps_.table->setListening(true);
    if (!inPlay()) {
        return;
    }
    refreshScores();
    updateHint();
    // One seat's cards are raised at a time: with seats 0 and 2 played here and both still to
    // pass, the first the referee names. With none to act, the empty list takes down what was
    // raised before.
    const auto seat = localSeatToAct();
    const auto playable = seat ? referee_.movableCards(*seat) : std::vector<cards::RankAndSuit>{};
    deps_.table->setPlayableCards(playable);
    updateRemoteDrags();
    if (dealt) {
        requestBotMoves();
    }
}

void HeartsGame::requestBotMoves() {
    const HeartsScoreLedger::Round& round = referee_.ledger().currentRound();
    for (const std::int64_t seat : referee_.seatsToAct()) {
        if (!deps_.playerSlots.isAiSlot(seat)) {
            continue;
        }
        // The situation of this seat: a seat still passing is not asked again when another
        // seat's pass lands, which would cancel its thinking.
        const std::string situation = std::to_string(round.round) + "/" +
                                      std::to_string(round.tricks.size()) + "/" +
                                      std::to_string(round.cardsTraded(seat).size()) + "/" +
                                      std::to_string(referee_.nextPileFor(seat)->code());
        // A seat in round 2 with 3 tricks and 3 traded cards has a key beginning 2/3/3/, followed
        // by its next pile. While that key stands, a repeated call leaves the running request
        // alone.
        if (botRequests_[seat] == situation) {
            continue;
        }
        // Stored before the bot is started, so a call that comes back here during the start finds
        // the key and does not ask twice.
        botRequests_[seat] = situation;
        deps_.playerSlots.executeBotTurn(seat, currentCreationData());
    }
}

std::optional<std::int64_t> HeartsGame::localSeatToAct() const {
    for (const std::int64_t seat : referee_.seatsToAct()) {
        if (deps_.playerSlots.isLocalPlayerSlot(seat)) {
            return seat;
        }
    }
    return std::nullopt;
}

void HeartsGame::tellPassDirection() {
    deps_.table->setPassDirection(
        HeartsRulesMarshall{}.tradeDirection(referee_.ledger().currentRound().round));
}

// Each seat played on this device is told its part: while the seats pass, which way to pass,
// or, once it has passed, that the others still choose; in a trick, the seat to play that it
// should. Every other box stays empty.
std::vector<platform::QFString> HeartsGame::currentHints() const {
    const HeartsRulesMarshall rules;
    const bool passing = !rules.isTradingComplete(referee_.ledger());
    platform::QFString passHint = loc::QFString::Hearts::Hint::TradeLeft();
    switch (rules.tradeDirection(referee_.ledger().currentRound().round)) {
    case TradeDirection::right:
        passHint = loc::QFString::Hearts::Hint::TradeRight();
        break;
    case TradeDirection::over:
        passHint = loc::QFString::Hearts::Hint::TradeOver();
        break;
    case TradeDirection::left:
    case TradeDirection::none:
        break;
    }
    const auto acting = referee_.seatsToAct();
    std::vector<platform::QFString> hints(static_cast<std::size_t>(numberOfSeats),
                                          platform::QFString::empty());
    // With seats 0 and 2 played here and only seat 0 done passing, the boxes read: waiting, empty,
    // pass hint, empty.
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        if (!deps_.playerSlots.isLocalPlayerSlot(seat)) {
            continue;
        }
        const bool acts = std::find(acting.begin(), acting.end(), seat) != acting.end();
        if (passing) {
            hints[static_cast<std::size_t>(seat)] =
                acts ? passHint : loc::QFString::Hearts::Hint::WaitingForOthers();
        } else if (acts) {
            hints[static_cast<std::size_t>(seat)] = loc::QFString::Hearts::Hint::PlayCard();
        }
    }
    return hints;
}

void HeartsGame::updateHint() {
    shownHints_ = currentHints();
    deps_.table->setHints(shownHints_);
}

// Takes down hints that no longer hold but holds back new instructions until updateHint. If seat 0
// showed the play hint and the turn is now seat 1's, box 0 is emptied and box 1 stays empty. The
// playing seat keeps its shown text; the waiting text is the one new text let through.
void HeartsGame::retireStaleHints(std::optional<std::int64_t> playingSeat) {
    auto hints = currentHints();
    shownHints_.resize(hints.size(), platform::QFString::empty());
    bool changed = false;
    for (std::size_t seat = 0; seat < hints.size(); ++seat) {
        if (hints[seat] == shownHints_[seat] || playingSeat == static_cast<std::int64_t>(seat)) {
            if (playingSeat == static_cast<std::int64_t>(seat)) {
                hints[seat] = shownHints_[seat];
            }
            continue;
        }
        if (hints[seat].key != loc::QFString::Hearts::Hint::WaitingForOthers().key) {
            hints[seat] = platform::QFString::empty();
        }
        // Compared after the replacement, so a held-back instruction over an already empty box
        // causes no call to the table.
        changed = changed || hints[seat] != shownHints_[seat];
    }
    if (changed) {
        shownHints_ = hints;
        deps_.table->setHints(shownHints_);
    }
}

// While passing, several seats can be active: passed {true, false, true, false} makes seats 1 and
// 3 active. Afterwards it is the one seat to play, and nobody once the match is over.
bool HeartsGame::TurnFacts::isActive(std::int64_t seat) const {
    if (matchOver) {
        return false;
    }
    return tradingComplete ? seat == seatToPlay : !passed[static_cast<std::size_t>(seat)];
}

HeartsGame::TurnFacts HeartsGame::turnFacts() const {
    const HeartsRulesMarshall rules;
    TurnFacts facts;
    facts.matchOver = referee_.isMatchOver();
    facts.tradingComplete = rules.isTradingComplete(referee_.ledger());
    // The rules are asked for a seat only once passing is complete. Until then the 0 is a filler
    // that isActive does not read, as it looks at passed instead.
    facts.seatToPlay = facts.tradingComplete ? rules.seatToPlay(referee_.frozen(), referee_.ledger()) : 0;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        // A full trade pile means the seat has passed. Piles emptied later do not matter, since
        // passed is ignored once passing is complete.
        facts.passed[static_cast<std::size_t>(seat)] =
            cards::cardsInPile(referee_.cards(), HeartsPile::trade(seat)).size() ==
            static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade);
    }
    return facts;
}

// Acts at once on the present state and leaves the table's marks alone; they follow only when
// markActiveSeats is called afterwards.
void HeartsGame::updateTurn(std::int64_t seat) {
    if (turnFacts().isActive(seat)) {
        deps_.playerSlots.startTurn(seat);
    } else {
        deps_.playerSlots.endTurn(seat);
    }
}

void HeartsGame::queueTurnUpdate(std::int64_t seat, platform::MetaAnimator& queue) {
    std::weak_ptr<HeartsGame> weak = weak_from_this();
    // The facts are taken when the step is queued, not when it runs, so the turn fits that moment
    // even if the referee has moved on since. The weak pointer keeps a queued step from holding
    // the controller alive.
    queue.enqueue(platform::MetaRigList{platform::metaCall([weak, seat, facts = turnFacts()] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (facts.isActive(seat)) {
            self->deps_.playerSlots.startTurn(seat);
        } else {
            self->deps_.playerSlots.endTurn(seat);
        }
        self->markActiveSeats();
    })});
}

void HeartsGame::updateAllTurns() {
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        updateTurn(seat);
    }
    markActiveSeats();
}

void HeartsGame::markActiveSeats() {
    std::vector<bool> active;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        active.push_back(deps_.playerSlots.isActiveTurn(seat));
    }
    deps_.table->setActiveSeats(active);
}

// Writes log lines and nothing else; the raised cards come from settle. During passing the whole
// hand counts as playable, and a seat not played here is logged with an empty list.
void HeartsGame::updatePlayableCardsOnHands() {
    const HeartsRulesMarshall rules;
    const bool tradingComplete = rules.isTradingComplete(referee_.ledger());
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        std::vector<cards::RankAndSuit> playable;
        if (deps_.playerSlots.isLocalPlayerSlot(seat)) {
            playable =
                tradingComplete
                    ? cards::rankAndSuits(rules.playableCards(seat, referee_.frozen(), referee_.ledger()))
                    : cards::rankAndSuits(cards::cardsInPile(referee_.cards(), HeartsPile::hand(seat)));
        }
        log("seat " + std::to_string(seat) + " can play " + cards::description(playable),
            "updatePlayableCardsOnHands()");
    }
}

void HeartsGame::queueClearMessageBox(std::int64_t seat, platform::MetaAnimator& queue) {
    std::weak_ptr<HeartsGame> weak = weak_from_this();
    queue.enqueue(platform::MetaRigList{platform::metaCall([weak, seat] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // Works on the hints shown when the queue gets here, so changes made to other boxes in the
        // meantime are kept. The resize makes the seat's index valid.
        self->shownHints_.resize(static_cast<std::size_t>(numberOfSeats), platform::QFString::empty());
        self->shownHints_[static_cast<std::size_t>(seat)] = platform::QFString::empty();
        self->deps_.table->setHints(self->shownHints_);
    })});
}

} // namespace hearts
