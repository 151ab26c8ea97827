/*
 * Judges whether a requested update fits the real rules state, answering with a reason for refusal
 * or with nothing when it fits. refusal picks the checks by the kind of update: marks go to
 * markRefusal, while dice updates combine the helpers for resting dice, locks, turns and throws.
 * The real state is only read; where a check needs the state after a change, it works on a copy.
 * Cheaper and more general checks come first, so the text names the first rule broken, and later
 * checks may rely on earlier ones.
 */
#include "games/yacht/rules/YachtUpdateCheck.hpp"

#include <tuple>

namespace yacht {

namespace {

using TurnData = YachtGameStateData::TurnData;
using DiceStateData = DiceGameStateData::DiceStateData;
using DiceThrowData = DiceGameStateData::DiceThrowData;

// The turn belongs to this match and each of its numbers is in range.
std::optional<std::string> turnRangeRefusal(const YachtGameState& real, const TurnData& turn) {
    // Rounds, throws and seats are fixed for a match, so a difference means the turn was made for
    // another one. The range checks below can then use either side's totals.
    if (turn.totalRounds != real.numberOfRounds || turn.throwsPerTurn != real.numberOfThrows ||
        turn.totalPlayers != real.numberOfPlayers) {
        return "a turn of another match shape";
    }
    // The round may equal the total, since the mark that ends a match hands over to round 12 of
    // 12.
    if (turn.currentRound < 0 || turn.currentRound > turn.totalRounds) {
        return "round " + std::to_string(turn.currentRound) + " past the last";
    }
    // Without seats no index is below the count, so seat 0 is accepted as the resting value.
    const bool seatInRange = real.numberOfPlayers == 0
                                 ? turn.currentPlayer == 0
                                 : turn.currentPlayer >= 0 && turn.currentPlayer < real.numberOfPlayers;
    if (!seatInRange) {
        return "current player " + std::to_string(turn.currentPlayer) + " outside the seats";
    }
    if (turn.currentThrowsLeft < 0 || turn.currentThrowsLeft > turn.throwsPerTurn) {
        return "throws left " + std::to_string(turn.currentThrowsLeft) + " outside 0..." +
               std::to_string(turn.throwsPerTurn);
    }
    return std::nullopt;
}

// Dice that only change lock flags: the faces are those of the real dice.
std::optional<std::string> restingDiceRefusal(const YachtGameState& real,
                                              const std::vector<DiceStateData>& dice) {
    if (auto refusal = diceRefusal(dice)) {
        return refusal;
    }
    for (const auto& die : dice) {
        auto found = real.currentDice.find(die.id);
        // A die showing 5 on the table cannot arrive here as a 4, and an id the table does not
        // have is refused with the same text.
        if (found == real.currentDice.end() || found->second.result != die.result) {
            return "die " + std::to_string(die.id) + " showing another face than the table's";
        }
    }
    return std::nullopt;
}

// The thrown dice: known ids once each, faces 1...6, finite resting places, and none that is
// locked after the given locks.
std::optional<std::string> throwRefusal(const YachtGameState& real, const std::vector<DiceThrowData>& throws,
                                        const std::vector<DiceStateData>& locks) {
    // The locks go onto a copy first, so a die freed by the same update may be thrown and one
    // locked by it may not. A plain beginThrow passes no locks and is judged by the real flags.
    YachtGameState afterLocks = real;
    afterLocks.updateDice(locks);
    DieListCheck check("thrown die");
    for (const auto& die : throws) {
        if (auto refusal = check.refusal(die.id, die.endResult)) {
            return refusal;
        }
        if (!isFinite(die.endPosition)) {
            return "a thrown die's resting place is not finite";
        }
        auto found = afterLocks.currentDice.find(die.id);
        if (found != afterLocks.currentDice.end() && found->second.isLocked) {
            return "locked die " + std::to_string(die.id) + " thrown";
        }
    }
    return std::nullopt;
}

// A throw uses one of the real turn's throws: same round and seat, one throw fewer.
std::optional<std::string> throwTurnRefusal(const YachtGameState& real, const TurnData& turn) {
    if (auto refusal = turnRangeRefusal(real, turn)) {
        return refusal;
    }
    if (!YachtUpdateCheck::isTurnCurrentOrLater(real, turn)) {
        return "a turn earlier than the current one";
    }
    if (real.isGameOver()) {
        return "a throw after the last round";
    }
    // With 3 throws left the message must say 2, and with 0 left no throw fits. A repeat of the
    // same throw fails here once the first has been applied, because the real count has moved on.
    if (turn.currentRound != real.currentRound || turn.currentPlayer != real.currentPlayer ||
        real.currentThrowsLeft < 1 || turn.currentThrowsLeft != real.currentThrowsLeft - 1) {
        return "a throw that does not follow the current turn";
    }
    return std::nullopt;
}

} // namespace

bool YachtUpdateCheck::isTurnCurrentOrLater(const YachtGameState& real, const TurnData& turn) {
    if (turn.totalRounds != real.numberOfRounds || turn.throwsPerTurn != real.numberOfThrows) {
        return false;
    }
    // Throws left count down while a turn advances, so they are turned into throws used to make
    // all three numbers grow with time.
    const auto throwsUsed = [](std::int64_t perTurn, std::int64_t left) {
        return perTurn - left;
    };
    // Tuples compare round first, then seat, then throws used. With 3 throws per turn, round 2,
    // seat 1 with 1 left is (2, 1, 2) and the next seat's fresh turn is (2, 2, 0), which counts as
    // later although fewer throws are used. An equal turn passes too.
    return std::tuple(turn.currentRound, turn.currentPlayer,
                      throwsUsed(turn.throwsPerTurn, turn.currentThrowsLeft)) >=
           std::tuple(real.currentRound, real.currentPlayer,
                      throwsUsed(real.numberOfThrows, real.currentThrowsLeft));
}

bool YachtUpdateCheck::isValidScoreData(const YachtGameState& real, std::int64_t seat,
                                        const std::map<std::string, std::int64_t>& scores) {
    // scores() treats a seat without a sheet as a fatal error, so that case has to be answered
    // first.
    if (!real.hasSheet(seat)) {
        return false;
    }
    const YachtScoreSheet& stored = real.scores(seat);
    for (const auto& [key, points] : scores) {
        auto category = yachtCategoryFromRawValue(key);
        if (!category) {
            return false;
        }
        auto found = stored.find(*category);
        // A filled category may not drop below its stored points and an unfilled one may not be
        // negative: with 12 stored, 12 and 15 pass and 11 fails. markRefusal is stricter and lets
        // no filled category change at all.
        if (found != stored.end() ? points < found->second : points < 0) {
            return false;
        }
    }
    return true;
}

bool YachtUpdateCheck::canApplyDiceLocks(const YachtGameState& real, const std::vector<DiceStateData>& dice,
                                         const YachtTableContext& table) {
    for (const auto& die : dice) {
        auto found = real.currentDice.find(die.id);
        // Only dice whose flag really changes are judged, so a list that repeats the current locks
        // passes even while the dice handler is busy.
        if (found == real.currentDice.end() || found->second.isLocked == die.isLocked) {
            continue;
        }
        // A bot's seat may change locks while the dice handler is not idle; other seats have to
        // wait for it.
        if (!table.diceHandlerIdle && !table.currentSeatIsBot) {
            return false;
        }
        // With every throw of the turn still left, the dice have not been thrown in it yet, so
        // there is nothing to keep.
        if (die.isLocked && real.currentThrowsLeft >= real.numberOfThrows) {
            return false;
        }
        // Freeing a die only serves a further throw, so it is refused once none are left.
        if (!die.isLocked && real.currentThrowsLeft <= 0) {
            return false;
        }
    }
    return true;
}

// Works from the turn to the seat, then the sheet, the points and finally the handover. A mark has
// to add exactly one category to the current seat's sheet and leave the rest as stored.
std::optional<std::string> YachtUpdateCheck::markRefusal(const YachtGameState& real,
                                                         const YachtStateUpdateMessageData::markScore& mark) {
    if (auto refusal = turnRangeRefusal(real, mark.turnData)) {
        return refusal;
    }
    if (!isTurnCurrentOrLater(real, mark.turnData)) {
        return "a turn earlier than the current one";
    }
    if (real.isGameOver()) {
        return "a mark after the last round";
    }
    const auto& data = mark.scoreData;
    if (!real.hasSheet(data.playerId)) {
        return "score data for seat " + std::to_string(data.playerId) + " without a sheet";
    }
    if (data.playerId != real.currentPlayer) {
        return "a mark by seat " + std::to_string(data.playerId) + " out of turn";
    }
    if (!isValidScoreData(real, data.playerId, data.scores)) {
        return "a sheet with an unknown category or lowered points";
    }
    const auto sheet = YachtGameStateData::categoryScores(data.scores);
    if (!sheet) {
        return "a score in an unrecognized category";
    }
    const YachtScoreSheet& stored = real.scores(data.playerId);
    // Finds the one category that the sent sheet has and the stored one lacks; filled categories
    // must come back with the same points.
    std::optional<YachtCategory> marked;
    for (const auto& [category, points] : *sheet) {
        auto found = stored.find(category);
        if (found != stored.end()) {
            if (found->second != points) {
                return "a mark that changes the filled category " + std::string(rawValue(category));
            }
            continue;
        }
        if (marked) {
            return "a mark that fills more than one category";
        }
        marked = category;
    }
    // The loop sees only what was sent, so the size reveals a category left out: with 4 stored, a
    // sheet of 3 old and 1 new has 4 entries, not 5.
    if (!marked || sheet->size() != stored.size() + 1) {
        return "a mark that fills no new category";
    }
    // The latest category may be absent; if given, it has to name the category just found.
    if (data.latestCategory && *data.latestCategory != *marked) {
        return "a latest category that is not the marked one";
    }
    std::vector<std::int64_t> faces;
    for (const auto& die : real.sortedDice()) {
        faces.push_back(die.result);
    }
    const std::int64_t points = sheet->at(*marked);
    // Zero is accepted whatever the dice show, so a seat can give up a category. Other points must
    // be exactly what score gives for the faces on the table.
    if (points != 0 && points != score(*marked, faces)) {
        return "points that the dice do not give";
    }
    // All six numbers must match: with two seats and 3 throws per turn, a mark by seat 1 in round
    // 3 has to announce round 4, seat 0 and 3 throws left.
    if (mark.turnData != turnAfterMarking(yacht::turnData(real))) {
        return "a mark that does not hand the turn to the next seat";
    }
    return std::nullopt;
}

std::optional<std::string> YachtUpdateCheck::refusal(const YachtGameState& real,
                                                     const YachtStateUpdateMessageData& update,
                                                     const YachtTableContext& table) {
    using Update = YachtStateUpdateMessageData;
    if (const auto* mark = std::get_if<Update::markScore>(&update.value)) {
        return markRefusal(real, *mark);
    }
    if (const auto* state = std::get_if<Update::diceState>(&update.value)) {
        if (auto refusal = restingDiceRefusal(real, state->data)) {
            return refusal;
        }
        if (!canApplyDiceLocks(real, state->data, table)) {
            return "a lock change that is not allowed now";
        }
        return std::nullopt;
    }
    if (const auto* begin = std::get_if<Update::beginThrow>(&update.value)) {
        if (!isFinite(begin->alignTowardsLocalPosition)) {
            return "an align position that is not finite";
        }
        if (auto refusal = throwTurnRefusal(real, begin->turnData)) {
            return refusal;
        }
        return throwRefusal(real, begin->throwData, {});
    }
    if (const auto* botThrow = std::get_if<Update::botLockThenThrow>(&update.value)) {
        if (!isFinite(botThrow->alignTowardsLocalPosition)) {
            return "an align position that is not finite";
        }
        if (auto refusal = restingDiceRefusal(real, botThrow->lockData)) {
            return refusal;
        }
        // Locks are judged by the real throws left, before this throw is counted. With 1 left a
        // die may still be freed for the last throw, although the message's own turn already says
        // 0.
        if (!canApplyDiceLocks(real, botThrow->lockData, table)) {
            return "a lock change that is not allowed now";
        }
        if (auto refusal = throwTurnRefusal(real, botThrow->turnData)) {
            return refusal;
        }
        return throwRefusal(real, botThrow->throwData, botThrow->lockData);
    }
    // No turn comes with this update, so it is held against the dice on the table alone.
    if (const auto* putDown = std::get_if<Update::putDownDice>(&update.value)) {
        if (!isFinite(putDown->alignTowardsLocalPosition)) {
            return "an align position that is not finite";
        }
        return restingDiceRefusal(real, putDown->diceData);
    }
    return std::nullopt; // a throw phase always fits; an unknown phase text is ignored when applied
}

} // namespace yacht
