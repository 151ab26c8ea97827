/*
 * Converts between the rules state and its coded snapshot, and judges whether a snapshot describes
 * a possible match. fromState copies sheets, turn and dice out of a YachtGameState and takes the
 * dice phase and alignment from its caller. In the other direction invalidity has to come first,
 * because toState does no checks of its own and relies on every seat having exactly one sheet. The
 * turn helpers at the end work on plain values and change nothing they are given.
 */
#include "games/yacht/rules/YachtGameStateData.hpp"

#include "platform/foundation/Logging.hpp"

#include <set>

namespace yacht {

std::string YachtGameStateData::TurnData::description() const {
    // The totals are left out: round 3, seat 1 with 2 throws left reads "3 1 2".
    return std::to_string(currentRound) + " " + std::to_string(currentPlayer) + " " +
           std::to_string(currentThrowsLeft);
}

YachtGameStateData YachtGameStateData::initial(std::int64_t seats) {
    YachtGameStateData data;
    for (std::int64_t seat = 0; seat < seats; ++seat) {
        data.playerScoreData.push_back(PlayerScoreData{seat, std::nullopt, {}});
    }
    data.turnData = TurnData{roundsPerMatch, 0, seats, 0, throwsPerTurn, throwsPerTurn};
    for (std::int64_t id = 0; id < diceCount; ++id) {
        data.diceStateData.push_back({id, 1, false});
    }
    data.throwPhaseData.phase = "idle";
    return data;
}

std::map<std::string, std::int64_t> YachtGameStateData::namedScores(const YachtScoreSheet& sheet) {
    std::map<std::string, std::int64_t> named;
    for (const auto& [category, points] : sheet) {
        named[std::string(rawValue(category))] = points;
    }
    return named;
}

std::optional<YachtScoreSheet>
YachtGameStateData::categoryScores(const std::map<std::string, std::int64_t>& scores) {
    YachtScoreSheet sheet;
    for (const auto& [key, points] : scores) {
        auto category = yachtCategoryFromRawValue(key);
        if (!category) {
            platform::logMessage("Received score in unrecognized category " + key,
                                 platform::LogCategory::network);
            return std::nullopt;
        }
        sheet[*category] = points;
    }
    return sheet;
}

YachtGameStateData YachtGameStateData::fromState(const YachtGameState& state,
                                                 DiceGameStateData::ThrowPhaseData phase,
                                                 DiceGameStateData::ThrowMetaData meta) {
    YachtGameStateData data;
    for (const auto& [seat, sheet] : state.playerScores) {
        PlayerScoreData entry{seat, std::nullopt, namedScores(sheet)};
        // The state holds a single latest marking, so at most one entry gets a latestCategory,
        // which is also the most that invalidity accepts.
        if (state.latestScore && state.latestScore->player == seat) {
            entry.latestCategory = state.latestScore->category;
        }
        data.playerScoreData.push_back(std::move(entry));
    }
    data.turnData = yacht::turnData(state);
    data.diceStateData = state.sortedDice();
    data.throwPhaseData = std::move(phase);
    data.throwMetaData = meta;
    return data;
}

std::optional<std::string> YachtGameStateData::invalidity() const {
    const auto seats = static_cast<std::int64_t>(playerScoreData.size());
    const TurnData& turn = turnData;
    if (turn.totalRounds < 1 || turn.throwsPerTurn < 1) {
        return "a match without rounds or throws";
    }
    // The number of sheets serves as the seat count from here on, so the turn has to agree with it
    // first.
    if (turn.totalPlayers != seats) {
        return "seat count " + std::to_string(turn.totalPlayers) + " with " + std::to_string(seats) +
               " sheets";
    }
    // A round equal to totalRounds is allowed because it is how a finished match looks: 12 of 12
    // passes, 13 does not.
    if (turn.currentRound < 0 || turn.currentRound > turn.totalRounds) {
        return "round " + std::to_string(turn.currentRound) + " outside the match";
    }
    // A match without seats still has to name some current player; 0 is accepted there, although
    // it is not below the seat count.
    if (turn.currentPlayer < 0 || (turn.currentPlayer >= seats && !(seats == 0 && turn.currentPlayer == 0))) {
        return "current player " + std::to_string(turn.currentPlayer) + " outside the seats";
    }
    if (turn.currentThrowsLeft < 0 || turn.currentThrowsLeft > turn.throwsPerTurn) {
        return "throws left " + std::to_string(turn.currentThrowsLeft) + " outside 0..." +
               std::to_string(turn.throwsPerTurn);
    }
    std::set<std::int64_t> seen;
    std::size_t latestMarks = 0;
    for (const auto& entry : playerScoreData) {
        // Ids in range and free of repeats, in a list exactly as long as the seat count, mean that
        // each seat appears once: three entries must be 0, 1 and 2, in whatever order. toState
        // needs this, since setScores ends in a fatal error for a seat the constructor did not
        // create.
        if (entry.playerId < 0 || entry.playerId >= seats || !seen.insert(entry.playerId).second) {
            return "score data for seat " + std::to_string(entry.playerId) + " that has no sheet of its own";
        }
        for (const auto& [key, points] : entry.scores) {
            if (!yachtCategoryFromRawValue(key)) {
                return "score in unrecognized category " + key;
            }
            if (points < 0 || points > maximumCategoryPoints) {
                return "score " + std::to_string(points) + " in " + key + " out of range";
            }
        }
        if (entry.latestCategory) {
            ++latestMarks;
        }
    }
    if (latestMarks > 1) {
        return "more than one latest marking";
    }
    if (auto refusal = diceRefusal(diceStateData)) {
        return refusal;
    }
    if (!isFinite(throwMetaData.alignTowardsPosition)) {
        return "an align position that is not finite";
    }
    return std::nullopt;
}

YachtGameState YachtGameStateData::toState() const {
    YachtGameState state(turnData.totalRounds, static_cast<std::int64_t>(playerScoreData.size()),
                         turnData.throwsPerTurn);
    state.currentRound = turnData.currentRound;
    state.currentPlayer = turnData.currentPlayer;
    state.currentThrowsLeft = turnData.currentThrowsLeft;
    // The constructor has already laid out default dice, so a die the snapshot leaves out stays
    // unlocked and showing 1.
    state.updateDice(diceStateData);
    for (const auto& entry : playerScoreData) {
        // One unknown key makes categoryScores return nothing, which would empty the seat's whole
        // sheet here; invalidity refuses such a key beforehand.
        state.setScores(entry.playerId, categoryScores(entry.scores).value_or(YachtScoreSheet{}));
        if (entry.latestCategory) {
            state.latestScore = YachtLatestScore{entry.playerId, *entry.latestCategory};
        }
    }
    return state;
}

YachtGameStateData::TurnData turnData(const YachtGameState& state) {
    // The values are matched to TurnData by position, and all six have the same type, so a swapped
    // pair would still compile. Keep this order equal to the declaration.
    return {state.numberOfRounds, state.currentRound,   state.numberOfPlayers,
            state.currentPlayer,  state.numberOfThrows, state.currentThrowsLeft};
}

YachtGameStateData::TurnData turnAfterMarking(const YachtGameStateData::TurnData& turn) {
    YachtGameStateData::TurnData next = turn;
    next.currentPlayer = turn.currentPlayer + 1;
    // With three seats, seat 2 marking in round 4 gives seat 0 in round 5. Marking last in round
    // 11 of a 12-round match gives round 12, which isGameOver reads as the end.
    if (next.currentPlayer >= turn.totalPlayers) {
        next.currentPlayer = 0;
        next.currentRound = turn.currentRound + 1;
    }
    next.currentThrowsLeft = turn.throwsPerTurn;
    return next;
}

} // namespace yacht
