#include "games/backgammon/session/substates/BackgammonSubstates.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

#include "platform/animation/MetaRigs.hpp"
#include "platform/foundation/Logging.hpp"

namespace backgammon {

BackgammonEndGameVisualSubstate::BackgammonEndGameVisualSubstate(
    BackgammonSharedParts parts, BackgammonGameState state, platform::MetaAnimator& animator,
    std::shared_ptr<BackgammonSubstateTransitioner> transitioner,
    std::function<void(platform::Analytics::Result)> analytics, BackgammonSeatQuery playerSlots)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::endGame(), std::move(state), std::move(parts)),
      animator_(animator), transitioner_(std::move(transitioner)), analytics_(std::move(analytics)),
      playerSlots_(std::move(playerSlots)) {}

void BackgammonEndGameVisualSubstate::enter() {
    // The queued call keeps what it needs until it runs; a cleared queue drops both the report and
    // the end screen. The visual state goes into the call and out of this phase: the visual state
    // holds its phase, so a phase that held it too would keep both alive for ever.
    animator_.enqueue(platform::MetaRigList{
        platform::metaCall([transitioner = std::move(transitioner_), analytics = analytics_,
                            playerSlots = playerSlots_, state = gameState_] {
            if (state.endingReason != BackgammonEndingReason::none && analytics) {
                const bool won = playerSlots && playerSlots(winner(state.endingReason));
                analytics(won ? platform::Analytics::Result::win : platform::Analytics::Result::lose);
            }
            transitioner->transition(BackgammonVisualSubstateType::showEndscreen(), state);
        })});
}

void BackgammonShowEndScreenVisualSubstate::enter() {
    parts_->showScoresOnly(gameState_);
    if (parts_->pages) {
        parts_->pages->showWin(gameState_);
    }
}

void BackgammonShowEndScreenVisualSubstate::exit() {
    if (parts_->pages) {
        parts_->pages->close();
    }
}

namespace {

void enqueueClosingPages(const std::shared_ptr<BackgammonVisualParts>& parts) {
    parts->enqueueCall([](BackgammonVisualParts& parts) {
        if (parts.pages) {
            parts.pages->close();
        }
    });
}

} // namespace

BackgammonWaitForDoublingVisualSubstate::BackgammonWaitForDoublingVisualSubstate(BackgammonColor requester,
                                                                                 BackgammonGameState state,
                                                                                 BackgammonSharedParts parts)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::doublingRequested(requester), std::move(state),
                             std::move(parts)) {}

void BackgammonWaitForDoublingVisualSubstate::enter() {
    parts_->enqueueCall([requester = type_.requester()](BackgammonVisualParts& parts) {
        if (!parts.pages) {
            return;
        }
        // The answers leave as requests; the page closes when one has been executed.
        std::weak_ptr<BackgammonVisualParts> weak = parts.weak_from_this();
        const auto answer = [weak, requester](bool accept) {
            if (auto p = weak.lock(); p && p->answerDouble) {
                p->answerDouble(requester, accept);
            }
        };
        parts.pages->showDoubleOffer(
            requester, [answer] { answer(true); }, [answer] { answer(false); });
    });
}

void BackgammonWaitForDoublingVisualSubstate::exit() {
    enqueueClosingPages(parts_);
}

BackgammonWaitForRemoteDoublingVisualSubstate::BackgammonWaitForRemoteDoublingVisualSubstate(
    BackgammonColor requester, BackgammonGameState state, BackgammonSharedParts parts)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::doublingRequested(requester), std::move(state),
                             std::move(parts)) {}

// Whoever offered (this device's player, or on a table neither seat plays, another device's
// player), this device waits for the answer with the waiting page.
void BackgammonWaitForRemoteDoublingVisualSubstate::enter() {
    parts_->enqueueCall([](BackgammonVisualParts& parts) {
        if (parts.pages) {
            parts.pages->showWaitingForDoubleAnswer();
        }
    });
}

// The waiting page goes, and the answer shows a second later: the cube's throw, or the round's end.
void BackgammonWaitForRemoteDoublingVisualSubstate::exit() {
    std::weak_ptr<BackgammonVisualParts> weak = parts_->weak_from_this();
    parts_->animator.enqueue(
        platform::MetaRigList{platform::metaInSequence({platform::metaCall([weak] {
                                                            auto parts = weak.lock();
                                                            if (parts && parts->pages) {
                                                                parts->pages->closeWaitingForDoubleAnswer();
                                                            }
                                                        }),
                                                        platform::metaDelay(waitAfterAnswerSeconds)})});
}

namespace {

void logGame(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::backgammon);
}

} // namespace

void BackgammonPickupSynchronizationListener::stoppedSynchronization(const std::vector<std::int64_t>&) {
    // The drag ended; its move or its drop follows as an update.
    logGame("stoppedSynchronization");
}

void BackgammonPickupSynchronizationListener::cancelledSynchronization(
    const std::vector<std::int64_t>& objects) {
    logGame("cancelledSynchronization");
    // Nobody will put these down: the player who held them left.
    auto parts = parts_.lock();
    if (!parts || !parts->table) {
        return;
    }
    std::vector<BackgammonPieceId> pieces;
    for (const std::int64_t id : objects) {
        if (id >= 0 && id < pieceIdCount) {
            pieces.push_back(static_cast<BackgammonPieceId>(id));
        }
    }
    parts->table->returnPieces(pieces, parts->animator);
}

BackgammonWaitForMoveVisualSubstate::BackgammonWaitForMoveVisualSubstate(
    BackgammonGameState state, BackgammonSharedParts parts, BackgammonTablePart visualPositions,
    platform::MetaAnimator& animator, BackgammonTablePart inputCoordinator,
    std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer, BackgammonSeatQuery playerSlots,
    BackgammonButtonController buttonController, BackgammonTablePart networkSender,
    BackgammonTablePart pieces, BackgammonTablePart nests, BackgammonTablePart points,
    BackgammonTablePart pips, BackgammonTablePart dice, BackgammonTablePart board)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::waitForMove(), state, std::move(parts)),
      listener_(std::make_shared<BackgammonPieceInputListener>(parts_, state)),
      visualPositions_(std::move(visualPositions)), animator_(animator),
      inputCoordinator_(std::move(inputCoordinator)), pickupSynchronizer_(std::move(pickupSynchronizer)),
      playerSlots_(std::move(playerSlots)), buttonController_(std::move(buttonController)),
      networkSender_(std::move(networkSender)), currentState_(std::move(state)), pieces_(std::move(pieces)),
      nests_(std::move(nests)), points_(std::move(points)), pips_(std::move(pips)), dice_(std::move(dice)),
      board_(std::move(board)) {}

// One group: the preparation of the turn, which ends by starting the listener, then the bar
// indicator, decided now from where it stands.
void BackgammonWaitForMoveVisualSubstate::enter() {
    std::weak_ptr<BackgammonVisualParts> weak = parts_;
    platform::MetaRigList group{platform::metaCall([weak, state = currentState_, gameState = gameState_,
                                                    playerSlots = playerSlots_, listener = listener_] {
        auto parts = weak.lock();
        if (!parts) {
            return;
        }
        const bool isLocal = playerSlots && playerSlots(state.currentTurn);
        // Undo while a move of this turn can be taken back; the automatic bear-off once the
        // race is on, whatever the seat and the roll.
        parts->setButton(BackgammonCustomButton::undo, isLocal && state.canUndo());
        parts->setButton(BackgammonCustomButton::autoBearOff, gameState.board.isRace());
        // While pieces wait on the bar the turn indicator is left as it is.
        if (parts->table && gameState.board.bar(gameState.currentTurn).empty()) {
            parts->table->showTurnIndicator(isLocal ? std::optional(gameState.currentTurn) : std::nullopt);
        }
        parts->giveTurn(state.currentTurn);
        listener->start();
    })};
    // The bar indicator grows into sight while this player's pieces wait on the bar and a move
    // enters from it, and shrinks away otherwise.
    if (parts_->table) {
        const auto& moves = gameState_.possibleMoves.moves();
        const bool entering = !gameState_.board.bar(gameState_.currentTurn).empty() && playerSlots_ &&
                              playerSlots_(gameState_.currentTurn) &&
                              std::any_of(moves.begin(), moves.end(), [](const auto& move) {
                                  return move.from.kind() == BackgammonPosition::Kind::bar;
                              });
        if (auto step = parts_->table->barIndicatorStep(entering)) {
            group.push_back(std::move(step));
        }
    }
    animator_.enqueue(std::move(group));
}

void BackgammonWaitForMoveVisualSubstate::exit() {
    animator_.enqueue(
        platform::MetaRigList{platform::metaCall([listener = listener_] { listener->stop(); })});
}

void BackgammonWaitForMoveVisualSubstate::update(double /*time*/) {
    listener_->updateHighlights();
}

namespace {

// Registered as the phase is built: the synchroniser keeps it weakly, so it lasts as long as the
// phase that holds it, or until another phase registers its own.
std::shared_ptr<BackgammonPickupSynchronizationListener>
registeredSynchronizationListener(const std::shared_ptr<BackgammonVisualParts>& parts) {
    auto listener = std::make_shared<BackgammonPickupSynchronizationListener>(parts);
    if (parts->pickupSynchronizer) {
        parts->pickupSynchronizer->setListener(listener);
    }
    return listener;
}

// Nothing can be done on this device while another seat plays: the bar's buttons go off and the
// turn is the seat's on turn.
void enqueueRemoteTurn(BackgammonVisualParts& parts, const BackgammonGameState& state) {
    parts.enqueueCall([state](BackgammonVisualParts& parts) {
        parts.setButton(BackgammonCustomButton::undo, false);
        parts.setButton(BackgammonCustomButton::autoBearOff, false);
        parts.giveTurn(state.currentTurn);
        if (parts.table) {
            parts.table->showTurnIndicator(std::nullopt);
        }
    });
}

} // namespace

BackgammonWaitForRemoteMoveVisualSubstate::BackgammonWaitForRemoteMoveVisualSubstate(
    BackgammonGameState state, BackgammonSharedParts parts)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::waitForMove(), std::move(state), std::move(parts)),
      listener_(registeredSynchronizationListener(parts_)) {}

void BackgammonWaitForRemoteMoveVisualSubstate::enter() {
    enqueueRemoteTurn(*parts_, gameState_);
    // Nothing waits on the bar for this device's player: the bar indicator shrinks away, queued
    // even when it is out already.
    if (parts_->table) {
        if (auto step = parts_->table->barIndicatorStep(false, BackgammonTable::barShrinksAlways))
            parts_->animator.enqueue(platform::MetaRigList{std::move(step)});
    }
    // The glows fade out while the pieces start following the drags, built as the step starts.
    // Not when the phase was left before its turn came: the drags would then reach the pieces
    // in whatever phase follows.
    std::weak_ptr<BackgammonVisualParts> weak = parts_;
    parts_->animator.enqueue(platform::MetaRigList{
        std::make_shared<platform::MetaInParallel>([weak, current = current_]() -> platform::MetaRigList {
            auto parts = weak.lock();
            if (!parts || !parts->table) {
                return {};
            }
            auto steps = parts->table->glowFadeSteps(remoteGlowFadeSeconds);
            steps.push_back(platform::metaCall([weak, current] {
                auto live = weak.lock();
                if (*current && live && live->table) {
                    live->table->followRemoteDrags(true);
                }
            }));
            return steps;
        })});
}

void BackgammonWaitForRemoteMoveVisualSubstate::exit() {
    // At once: a drag relayed from now on belongs to no awaited move.
    *current_ = false;
    if (parts_->table) {
        parts_->table->followRemoteDrags(false);
    }
}

BackgammonWaitForRollDiceVisualSubstate::BackgammonWaitForRollDiceVisualSubstate(BackgammonGameState state,
                                                                                 BackgammonSharedParts parts)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::waitForRollDice(), std::move(state),
                             std::move(parts)) {
    if (parts_->table) {
        diceListener_ = parts_->table->makeDiceInputListener(gameState_);
        doublingCubeListener_ = parts_->table->makeDoublingCubeInputListener(gameState_);
    }
}

// The listeners start before the dice are presented: a press while they come up rolls. The
// seat takes the turn once its dice stand.
void BackgammonWaitForRollDiceVisualSubstate::enter() {
    parts_->enqueueCall([dice = diceListener_, cube = doublingCubeListener_](BackgammonVisualParts& parts) {
        if (dice) {
            dice->start();
        } else {
            logGameMessage("Started Dice Input Listener");
        }
        if (cube) {
            cube->start();
        } else {
            logGameMessage("Started Doubling Cube Input Listener");
        }
        if (parts.table) {
            parts.table->showTurnIndicator(std::nullopt);
        }
        parts.setButton(BackgammonCustomButton::undo, false);
        parts.setButton(BackgammonCustomButton::autoBearOff, false);
    });
    if (parts_->table) {
        parts_->table->presentDiceForRoll(gameState_, parts_->animator);
    }
    parts_->enqueueCall(
        [state = gameState_](BackgammonVisualParts& parts) { parts.giveTurn(state.currentTurn); });
}

void BackgammonWaitForRollDiceVisualSubstate::exit() {
    parts_->enqueueCall([dice = diceListener_, cube = doublingCubeListener_](BackgammonVisualParts&) {
        if (dice) {
            dice->stop();
        } else {
            logGameMessage("Stopped Dice Input Listener");
        }
        if (cube) {
            cube->stop();
        } else {
            logGameMessage("Stopped  Doubling Cube Input Listener");
        }
    });
}

BackgammonWaitForRemoteRollDiceVisualSubstate::BackgammonWaitForRemoteRollDiceVisualSubstate(
    BackgammonGameState state, BackgammonSharedParts parts, double startTime)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::waitForRollDice(), std::move(state),
                             std::move(parts)),
      startTime_(startTime), syncronizerListener_(registeredSynchronizationListener(parts_)) {}

// The roller's dice come up; then nothing can be done here and the seat on turn has it; then the
// dice follow the transforms the roller's device sends for them, until the phase is left.
void BackgammonWaitForRemoteRollDiceVisualSubstate::enter() {
    if (parts_->table) {
        parts_->table->presentDiceForRoll(gameState_, parts_->animator);
    }
    enqueueRemoteTurn(*parts_, gameState_);
    // Not when the phase was left before its turn came: the dice would then follow in whatever
    // phase comes next.
    parts_->enqueueCall([current = current_](BackgammonVisualParts& parts) {
        if (*current && parts.table) {
            parts.table->followRemoteDice(true);
        }
    });
}

void BackgammonWaitForRemoteRollDiceVisualSubstate::exit() {
    *current_ = false;
    if (parts_->table) {
        parts_->table->followRemoteDice(false);
    }
}

// Only for this device's player: the turn indicators out, the bar indicator grown or shrunk
// along the board (0.1 s) as pieces wait on the bar or not, the dice shrinking away and the done
// button growing. Another seat's confirmation changes nothing here.
void BackgammonWaitForSubmitVisualSubstate::enter() {
    if (!parts_->local(gameState_.currentTurn)) {
        parts_->animator.enqueue(platform::MetaRigList{});
        return;
    }
    parts_->enqueueCall([state = gameState_](BackgammonVisualParts& parts) {
        if (parts.table) {
            parts.table->showTurnIndicator(std::nullopt);
        }
        parts.giveTurn(state.currentTurn);
        parts.setButton(BackgammonCustomButton::undo, parts.local(state.currentTurn) && state.canUndo());
        parts.setButton(BackgammonCustomButton::autoBearOff, false);
    });
    if (parts_->table) {
        const bool onBar = !gameState_.board.bar(gameState_.currentTurn).empty();
        // Queued whatever the indicator's length: shrinking one that is out puts it out again.
        if (auto step = parts_->table->barIndicatorStep(onBar, BackgammonTable::barShrinksAlways))
            parts_->animator.enqueue(platform::MetaRigList{std::move(step)});
        parts_->table->presentConfirmation(gameState_, parts_->animator);
    }
}

// The colour's done button shrinks away, whoever's seat it is.
void BackgammonWaitForSubmitVisualSubstate::exit() {
    if (parts_->table) {
        parts_->table->dismissConfirmation(gameState_, parts_->animator);
    }
}

} // namespace backgammon
