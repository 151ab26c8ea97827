/*
 * Plays a backgammon match as a chain of states: an action copies the state, changes the copy,
 * appends an entry to the log in moves and has settled derive endingReason anew. The can-queries
 * answer from the log, possibleMoves, the cube and endingReason; the acting methods do not call
 * them, so the caller asks first. replay rebuilds a state from seed and log, putting the entries
 * after the opening roll through those queries in replayingEntry. undo is itself a replay, of the
 * log with one more entry.
 */
#include "games/backgammon/rules/BackgammonGameState.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

#include <algorithm>

namespace backgammon {

namespace {
// An empty log has no last entry and gives false for every kind.
bool lastIs(const std::vector<BackgammonAction>& log, BackgammonAction::Kind kind) {
    return !log.empty() && log.back().kind == kind;
}

std::optional<BackgammonGameState> refusedReplay(std::string reason, std::string* error) {
    // The reason is logged before it is moved into error, because its content cannot be relied on
    // afterwards. With a null error the refusal is only logged.
    logGameMessage("replay refused: " + reason);
    if (error)
        *error = std::move(reason);
    return std::nullopt;
}

std::string outOfTurnLine(BackgammonColor turn, BackgammonColor current) {
    return std::string(caseName(turn)) + " cant confirm when not its " + std::string(caseName(current)) +
           " to play";
}

// The actions of the log that no undo took back, in order. With `error`, the log must be one the
// rules wrote: an undo that takes back anything but a move, or more undos than moves, leaves its
// reason there and gives nothing.
std::optional<std::vector<BackgammonAction>> actionsNotUndone(const std::vector<BackgammonAction>& log,
                                                              std::string* error) {
    // Walking from the newest entry back, each undo raises pending, and the next older action that
    // is not an undo pays for one of them. For roll, A, B, undo, undo, C the walk keeps C, counts
    // two undos, drops B and A and keeps the roll; reversed, that is roll, C.
    std::vector<BackgammonAction> kept;
    int pending = 0;
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->kind == BackgammonAction::Kind::undo) {
            ++pending;
        } else if (pending > 0) {
            if (error && it->kind != BackgammonAction::Kind::move) {
                *error = "an undo takes back " + it->debugDescription();
                return std::nullopt;
            }
            --pending;
        } else {
            kept.push_back(*it);
        }
    }
    // Without error both refusals are skipped: an undo then drops any kind of action, surplus
    // undos are ignored and a result is always present, which effectiveActions relies on when it
    // dereferences it.
    if (error && pending > 0) {
        *error = "more undos than moves";
        return std::nullopt;
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}
} // namespace

BackgammonGameState::BackgammonGameState(const host::UUID& id,
                                         const BackgammonGameConfiguration& configuration,
                                         BackgammonMatchScore score, BackgammonAvailableActions actions,
                                         std::int64_t matchSeed)
    : matchID(id), board(BackgammonBoardState::start()), moveCalculator{configuration},
      possibleMoves(std::move(actions)), matchScore(score), seed(matchSeed), random(matchSeed) {
    rounds = {};
    settled();
}

// Reads both the board and the log, so it has to run after both have their new values; called
// before the new entry is added, it could miss an ending which that entry brings.
BackgammonGameState& BackgammonGameState::settled() {
    endingReason = BackgammonMoveCalculator::getEndingReason(board, moves);
    return *this;
}

BackgammonAvailableActions BackgammonGameState::movesFor(int dice1, int dice2) const {
    return BackgammonAvailableActions(
        BackgammonMoveCalculator::legalMoveTree(currentTurn, dice1, dice2, board));
}

// The log, the rounds scored so far and the seed carry over into the new round; freshBoard resets
// only the board and the cube.
BackgammonGameState BackgammonGameState::startRound(bool freshBoard) const {
    auto next = *this;
    if (freshBoard) {
        next.board = BackgammonBoardState::start();
        next.doublingCube = {};
    }
    next.dice = dice.rollOpening(next.random);
    const auto opening = next.dice.lastRoll;
    // The higher opening die starts, with dice2 standing for dark: 3 and 5 give dark, 5 and 3
    // light, and equal dice would give dark. The turn is set before movesFor is called on next,
    // because the tree is built for next's own turn and board.
    next.currentTurn = opening.dice2 >= opening.dice1 ? BackgammonColor::dark : BackgammonColor::light;
    next.possibleMoves = next.movesFor(opening.dice1, opening.dice2);
    next.moves.push_back(BackgammonAction::diceroll(opening));
    return next.settled();
}

BackgammonGameState BackgammonGameState::rollDice() const {
    // Two statements fix which die is drawn first; as arguments of one call they could be
    // evaluated in either order, and a replay has to draw the same roll again.
    const int d1 = random.drawDie();
    const int d2 = random.drawDie();
    return applyingRoll(d1, d2);
}

// Records a roll whose dice are already known and draws nothing itself. The roll belongs to
// currentTurn, which finishTurn has switched by then.
BackgammonGameState BackgammonGameState::applyingRoll(int dice1, int dice2) const {
    auto next = *this;
    next.dice = dice.recordingRoll(dice1, dice2, currentTurn);
    next.possibleMoves = movesFor(dice1, dice2);
    next.moves.push_back(BackgammonAction::diceroll({dice1, dice2}));
    return next.settled();
}

BackgammonGameState BackgammonGameState::applyMove(const BackgammonPosition& from,
                                                   const BackgammonPosition& to, BackgammonDiceId die) const {
    if (to.kind() == BackgammonPosition::Kind::bar) {
        fatalError("cannot move to bar");
    }
    auto next = *this;
    // The height of the target stack before the move is the index the piece gets in the log: on a
    // point with 2 pieces k is 2. It is therefore read from the old board.
    const auto k = board.stackAt(to).size();
    const auto piece = next.board.removePiece(from);
    next.board.placePiece(piece, to);
    // The existing tree is narrowed by this step; a new one from movesFor would offer the full
    // roll again.
    next.possibleMoves =
        possibleMoves.afterMove(BackgammonNodePosition::of(from), BackgammonNodePosition::of(to));
    next.moves.push_back(BackgammonAction::move(BackgammonMoveAction::move(from, to.withIndex(k), die)));
    return next.settled();
}

BackgammonGameState BackgammonGameState::applyCapturingMove(const BackgammonPosition& from,
                                                            BackgammonBoardPosition to,
                                                            BackgammonDiceId die) const {
    const auto other = opponent(currentTurn);
    const auto& target = board.point(to);
    if (!(target.size() == 1 && target[0].color == other)) {
        fatalError("destination should be capturable but is not");
    }
    auto next = *this;
    // The captured piece leaves first, so the point is empty when the moving piece lands. That is
    // why the log entry below has index 0.
    next.board = board.captureToBar(to, 0, other);
    const auto piece = next.board.removePiece(from);
    next.board.placeOnPoint(piece, rawValue(to));
    next.possibleMoves =
        possibleMoves.afterMove(BackgammonNodePosition::of(from), BackgammonNodePosition::board(to));
    next.moves.push_back(BackgammonAction::move(
        BackgammonMoveAction::moveAndCapture(from, BackgammonPosition::board(to, 0), die)));
    return next.settled();
}

BackgammonGameState BackgammonGameState::applying(const BackgammonMoveAction& action) const {
    if (action.isCapture()) {
        // The capturing path needs a point on the board, so the kind of the target is settled
        // before point() is read.
        if (action.to.kind() != BackgammonPosition::Kind::board) {
            fatalError(action.to.kind() == BackgammonPosition::Kind::bar ? "cannot capture in the bar"
                                                                         : "cannot capture in the nest");
        }
        return applyCapturingMove(action.from, action.to.point(), action.withDie);
    }
    return applyMove(action.from, action.to, action.withDie);
}

// Plays the match again from the seed with one more undo in the log, which restores board, dice,
// cube, rounds and possible moves together. The log grows instead of shrinking: roll, move becomes
// roll, move, undo. A log that replay refuses ends in fatalError.
BackgammonGameState BackgammonGameState::undo() const {
    auto log = moves;
    log.push_back(BackgammonAction::undo());
    std::string error;
    auto state = replay(matchID, moveCalculator.config, log, matchScore, seed, &error);
    if (!state) {
        fatalError("undo of our own log failed: " + error);
    }
    return *state;
}

BackgammonGameState BackgammonGameState::finishTurn() const {
    auto next = *this;
    // The pass goes into the log before settled looks for an ending. A round that has ended is
    // scored at the cube's current value and numbered one past those recorded, so with 2 rounds
    // behind it this is round 3.
    next.moves.push_back(BackgammonAction::pass());
    next.settled();
    if (next.endingReason != BackgammonEndingReason::none) {
        next.rounds = rounds.appendingRound(BackgammonRounds::resultsOfRound(
            next.endingReason, static_cast<int>(rounds.rounds.size()) + 1, doublingCube.value));
    }
    // The turn changes even when the round is over; startRound then sets it anew from the opening
    // dice.
    next.currentTurn = opponent(currentTurn);
    return next;
}

// An offer changes neither the turn nor the cube's value. It only marks the cube, and
// canRespondToDouble wants that mark and the log entry to agree.
BackgammonGameState BackgammonGameState::requestDouble(BackgammonColor requester) const {
    auto next = *this;
    next.moves.push_back(BackgammonAction::doublingRequested(requester));
    next.doublingCube.state = BackgammonDoublingCube::State::requestedBy(requester);
    return next.settled();
}

BackgammonGameState BackgammonGameState::acceptDouble(BackgammonColor requester) const {
    auto next = *this;
    next.moves.push_back(BackgammonAction::doublingAccepted(requester));
    // requester is the side that offered. After an offer by light the cube belongs to dark, and
    // canRequestDouble turns light away for as long as dark owns it.
    next.doublingCube = {doubled(doublingCube.value), ownerFor(opponent(requester)),
                         BackgammonDoublingCube::State::idle()};
    return next.settled();
}

BackgammonGameState BackgammonGameState::rejectDouble(BackgammonColor requester) const {
    auto next = *this;
    next.moves.push_back(BackgammonAction::doublingRejected(requester));
    // The scoring below needs the ending reason, which is derived from the rejection just logged,
    // so settled runs first. The offer did not raise the cube, so the round counts at the value
    // from before it.
    next.settled();
    next.rounds = rounds.appendingRound(BackgammonRounds::resultsOfRound(
        next.endingReason, static_cast<int>(rounds.rounds.size()) + 1, doublingCube.value));
    return next;
}

bool BackgammonGameState::canMove(const std::vector<BackgammonMoveAction>& sequence) const {
    if (lastIs(moves, BackgammonAction::Kind::doublingRequested)) {
        return false;
    }
    return isPossibleMoveSequence(sequence);
}

bool BackgammonGameState::isPossibleMoveSequence(const std::vector<BackgammonMoveAction>& sequence) const {
    // front and back may not be read on an empty sequence.
    if (sequence.empty()) {
        return false;
    }
    // The tree is asked for sequences with the same two ends, and the whole sequence must then
    // equal one of them; matching ends alone are not enough.
    const auto candidates = possibleMoves.moveSequencesFrom(sequence.front().from, sequence.back().to);
    return std::find(candidates.begin(), candidates.end(), sequence) != candidates.end();
}

bool BackgammonGameState::canUndo() const {
    if (moves.empty() || lastIs(moves, BackgammonAction::Kind::doublingRequested)) {
        return false;
    }
    // Counts like actionsNotUndone but stops at the newest roll or pass, so earlier turns are out
    // of reach. roll, move, undo gives false, as the undo uses up the move and the roll ends the
    // walk; roll, move, move, undo gives true, as one move is left.
    int pending = 0;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        switch (it->kind) {
        case BackgammonAction::Kind::undo:
            ++pending;
            break;
        case BackgammonAction::Kind::pass:
        case BackgammonAction::Kind::diceroll:
            return false;
        default:
            if (pending == 0) {
                return true;
            }
            --pending;
        }
    }
    return false;
}

bool BackgammonGameState::canConfirm(BackgammonColor turn) const {
    if (lastIs(moves, BackgammonAction::Kind::doublingRequested)) {
        return false;
    }
    // finishTurn leaves possibleMoves as it was, so its count can still be 0 after a pass. Only
    // the last entry tells that the next player has not rolled yet.
    if (lastIs(moves, BackgammonAction::Kind::pass)) {
        logGameMessage("cant confirm without rolling dice first");
        return false;
    }
    if (turn != currentTurn) {
        logGameMessage(outOfTurnLine(turn, currentTurn));
        return false;
    }
    return possibleMoves.count() == 0;
}

bool BackgammonGameState::canPass(BackgammonColor turn) const {
    if (lastIs(moves, BackgammonAction::Kind::pass)) {
        logGameMessage("cant pass after already passed");
        return false;
    }
    // One legal move left is enough to block the pass, so a player who can play has to.
    if (possibleMoves.count() >= 1) {
        logGameMessage("cant pass when there are moves left");
        return false;
    }
    if (turn == currentTurn) {
        return true;
    }
    logGameMessage(outOfTurnLine(turn, currentTurn));
    return false;
}

bool BackgammonGameState::canRequestDouble(BackgammonColor color) const {
    if (moveCalculator.config.doublingCube != BackgammonDoublingCubeUse::enabled) {
        return false;
    }
    if (doublingCube.owner == ownerFor(opponent(color))) {
        return false;
    }
    // Whose turn it is does not matter: after a pass either side on a centred cube may offer.
    // Once the round is decided no offer is taken, or the round would be scored twice.
    if (endingReason != BackgammonEndingReason::none) {
        return false;
    }
    // A pass as the last entry means the next roll is still to come, so an offer fits only between
    // two turns.
    return lastIs(moves, BackgammonAction::Kind::pass);
}

// requester is the side that made the offer, not the one answering it.
bool BackgammonGameState::canRespondToDouble(BackgammonColor requester) const {
    return !moves.empty() && moves.back().kind == BackgammonAction::Kind::doublingRequested &&
           moves.back().requester == requester &&
           doublingCube.state == BackgammonDoublingCube::State::requestedBy(requester);
}

bool BackgammonGameState::canRollDice() const {
    // An offer is made between a pass and the next roll, so after its acceptance that roll is
    // still due. Once a round is decided the pass no longer allows a roll here; replayingEntry
    // opens the next round through startRound instead.
    if (lastIs(moves, BackgammonAction::Kind::doublingAccepted)) {
        return true;
    }
    return lastIs(moves, BackgammonAction::Kind::pass) && endingReason == BackgammonEndingReason::none;
}

bool BackgammonGameState::isMatchOver(BackgammonEndingReason reason) const {
    if (reason == BackgammonEndingReason::none) {
        return false;
    }
    // totals has light's points first and dark's second; any other size counts as 0 to 0. With a
    // match score of five the target is 5, so 5 to 3 ends the match and 4 to 4 does not.
    const int light = rounds.totals.size() == 2 ? rounds.totals[0] : 0;
    const int dark = rounds.totals.size() == 2 ? rounds.totals[1] : 0;
    const int target = matchTarget(matchScore);
    return light >= target || dark >= target;
}

BackgammonDiceRoll BackgammonGameState::currentRoll() const {
    // The newest roll stays the current one after its turn is passed, until another roll is
    // logged.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        if (it->kind == BackgammonAction::Kind::diceroll) {
            return it->roll;
        }
    }
    fatalError("could not find a dice roll in move list");
}

std::optional<BackgammonPiecePosition> BackgammonGameState::positionOfPiece(BackgammonPieceId id) const {
    std::optional<BackgammonPiecePosition> found;
    for (const auto& entry : board.allPieces()) {
        if (entry.piece.id == id) {
            found = entry;
        }
    }
    // The table asks for pieces it drew from this state; stopping the match over one it lacks
    // would lose the game, so the caller gets nothing and carries on.
    if (!found) {
        logGameError("no piece with id " + caseName(id));
    }
    return found;
}

std::vector<BackgammonAction> BackgammonGameState::currentTurnActions() const {
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        if (it->kind == BackgammonAction::Kind::diceroll) {
            // base() of a reverse iterator points one past its element, so prev steps back onto
            // the roll, which becomes the first action returned. For roll, move, pass, roll, move
            // the result is the last two; a log without a roll comes back whole.
            return {std::prev(it.base()), moves.end()};
        }
    }
    return moves;
}

std::set<BackgammonDiceId> BackgammonGameState::diceUsedThisTurn() const {
    std::set<BackgammonDiceId> used;
    // Undos are resolved first, which frees the dice of the moves taken back: after roll, move,
    // undo the set is empty.
    for (const auto& action : effectiveActions(currentTurnActions())) {
        if (action.kind == BackgammonAction::Kind::move) {
            used.insert(action.moveAction.withDie);
        }
    }
    return used;
}

std::set<BackgammonDiceId> BackgammonGameState::spentDice() const {
    const auto roll = currentRoll();
    const auto own = currentTurn == BackgammonColor::light
                         ? BackgammonDiceState::makeDice(BackgammonColor::light)
                         : BackgammonDiceState::makeDice(BackgammonColor::dark);
    std::set<BackgammonDiceId> spent;
    // A double gives four dice to play, any other roll the first two of the player's set. A die is
    // spent once possibleMoves no longer names it, so unlike in diceUsedThisTurn a die that was
    // not played but has no move left counts too.
    const int count = roll.isDouble() ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        const auto id = own[static_cast<std::size_t>(i)].id;
        if (!possibleMoves.allDice().contains(id)) {
            spent.insert(id);
        }
    }
    return spent;
}

std::vector<BackgammonAction>
BackgammonGameState::effectiveActions(const std::vector<BackgammonAction>& log) {
    return *actionsNotUndone(log, nullptr);
}

// Checks a logged move before it is applied, because applyMove looks at neither the turn, the dice
// nor the tree before it changes the board. error is written only on refusal.
bool BackgammonGameState::isApplicable(const BackgammonMoveAction& action, std::string& error) const {
    if (lastIs(moves, BackgammonAction::Kind::doublingRequested) ||
        endingReason != BackgammonEndingReason::none) {
        error = "a move while no move may be played";
        return false;
    }
    const auto* root = possibleMoves.node();
    const auto from = BackgammonNodePosition::of(action.from);
    const auto to = BackgammonNodePosition::of(action.to);
    // Only the root's direct children can be played next, and a missing root offers nothing. The
    // comparison covers just the two ends, so piece, die and capture flag get their own checks
    // below.
    const bool offered =
        root && std::any_of(root->children.begin(), root->children.end(), [&](const BackgammonNode& child) {
            return child.move.from == from && child.move.to == to;
        });
    if (!offered) {
        error = "a move that is not legal now: " + action.description();
        return false;
    }
    const auto piece = board.pieceAt(action.from);
    if (!piece || piece->color != currentTurn) {
        error = "a move of a piece that is not there: " + action.description();
        return false;
    }
    const auto roll = currentRoll();
    const auto own = BackgammonDiceState::makeDice(currentTurn);
    // For 3 and 5 only the first two dice of the set belong to the roll, for 4 and 4 all four do.
    const int usable = roll.isDouble() ? 4 : 2;
    const bool dieOfRoll = std::any_of(own.begin(), own.begin() + usable,
                                       [&](const BackgammonDice& d) { return d.id == action.withDie; });
    if (!dieOfRoll || diceUsedThisTurn().contains(action.withDie)) {
        error = "a move with a die that is not free: " + action.description();
        return false;
    }
    // The flag decides which path applying takes, so it must agree with the board. A plain move
    // onto a single opposing piece would leave that piece on the point, and a capture without one
    // would end in fatalError.
    const bool blot = action.to.kind() == BackgammonPosition::Kind::board &&
                      board.hasSingleOpposingPiece(action.to.point(), currentTurn);
    if (blot != action.isCapture()) {
        error = "a move whose capture does not match the board: " + action.description();
        return false;
    }
    return true;
}

// Plays one log entry on this state, or gives nothing and leaves the reason in why.
std::optional<BackgammonGameState> BackgammonGameState::replayingEntry(const BackgammonAction& action,
                                                                       std::string& why) const {
    if (isMatchOver(endingReason)) {
        why = "entries after the end of the match";
        return std::nullopt;
    }
    switch (action.kind) {
    case BackgammonAction::Kind::move:
        if (!isApplicable(action.moveAction, why)) {
            return std::nullopt;
        }
        return applying(action.moveAction);
    case BackgammonAction::Kind::diceroll: {
        std::optional<BackgammonGameState> next;
        // The logged dice are never played: the roll is drawn from the generator and then compared
        // with the entry. After a decided round the roll opens the next round on a fresh board.
        if (endingReason != BackgammonEndingReason::none) {
            next = startRound(true);
        } else if (canRollDice()) {
            next = rollDice();
        } else {
            why = "a roll in the middle of a turn";
            return std::nullopt;
        }
        if (!(next->currentRoll() == action.roll)) {
            why = "We desynced the dicerolls";
            return std::nullopt;
        }
        return next;
    }
    case BackgammonAction::Kind::pass:
        // A decided round takes no further pass, since finishTurn could score it a second time.
        if (endingReason != BackgammonEndingReason::none ||
            !(canConfirm(currentTurn) || canPass(currentTurn))) {
            why = "a turn ended while it could not end";
            return std::nullopt;
        }
        return finishTurn();
    case BackgammonAction::Kind::doublingRequested:
        if (!canRequestDouble(action.requester)) {
            why = "a double offered when it may not be";
            return std::nullopt;
        }
        return requestDouble(action.requester);
    case BackgammonAction::Kind::doublingAccepted:
    case BackgammonAction::Kind::doublingRejected:
        if (!canRespondToDouble(action.requester)) {
            why = "an answer to a double that was not offered";
            return std::nullopt;
        }
        return action.kind == BackgammonAction::Kind::doublingAccepted ? acceptDouble(action.requester)
                                                                       : rejectDouble(action.requester);
    // Both callers deal with undos beforehand, replay by resolving them and continuingReplay by
    // refusing them, so the state is handed back unchanged.
    case BackgammonAction::Kind::undo:
        break;
    }
    return *this;
}

std::optional<BackgammonGameState>
BackgammonGameState::replay(const host::UUID& matchID, const BackgammonGameConfiguration& configuration,
                            const std::vector<BackgammonAction>& log, BackgammonMatchScore matchScore,
                            std::int64_t seed, std::string* error) {
    const auto fail = [&](std::string reason) {
        return refusedReplay(std::move(reason), error);
    };

    // The possible moves start empty because startRound fills them from the opening roll. An empty
    // log therefore yields the match right after that roll.
    auto state = BackgammonGameState(matchID, configuration, matchScore, {}, seed).startRound(true);
    if (log.empty()) {
        return state;
    }
    // Each undo may take back only a move of the turn it belongs to; anything else means the
    // log was not written by the rules.
    std::string refusal;
    // refusal is passed even when the caller gave no error, so the strict undo rules hold for
    // every replay.
    const auto kept = actionsNotUndone(log, &refusal);
    if (!kept) {
        return fail(refusal);
    }
    const std::vector<BackgammonAction>& effective = *kept;
    if (effective.empty() || effective.front().kind != BackgammonAction::Kind::diceroll) {
        return fail("the log does not begin with the opening roll");
    }
    // The opening roll comes from the seed like every other.
    if (!(state.currentRoll() == effective.front().roll)) {
        return fail("We desynced the dicerolls");
    }

    // startRound has already played entry 0, so the loop begins at 1. While it runs, state.moves
    // holds only effective entries.
    for (std::size_t i = 1; i < effective.size(); ++i) {
        std::string why;
        auto next = state.replayingEntry(effective[i], why);
        if (!next) {
            return fail(why);
        }
        state = std::move(*next);
    }
    // The undos belong to the stored log, so the full log replaces the resolved one. settled runs
    // once more because the log has changed.
    state.moves = log;
    return state.settled();
}

std::optional<BackgammonGameState>
BackgammonGameState::continuingReplay(const BackgammonGameState& replayed,
                                      std::span<const BackgammonAction> added, std::string* error) {
    const auto fail = [&](std::string reason) {
        return refusedReplay(std::move(reason), error);
    };

    // A replay works on the log with its undos resolved and puts the log itself back at the end;
    // going on from where it stood keeps every check the same as a replay from the start.
    auto state = replayed;
    // rollDice draws from the generator of a const state, so this copy gets a detached one before
    // the first added entry is played.
    state.random = replayed.random.detached();
    state.moves = effectiveActions(replayed.moves);
    for (const auto& action : added) {
        if (action.kind == BackgammonAction::Kind::undo) {
            // An undo reaches back into what was already replayed: the caller replays from the start.
            return fail("an undo cannot continue a replay");
        }
        std::string why;
        auto next = state.replayingEntry(action, why);
        if (!next) {
            return fail(why);
        }
        state = std::move(*next);
    }
    // If roll, move, undo was replayed and one move is added, play went on from the roll alone,
    // yet the stored log has all four entries.
    state.moves = replayed.moves;
    state.moves.insert(state.moves.end(), added.begin(), added.end());
    return state.settled();
}

} // namespace backgammon
