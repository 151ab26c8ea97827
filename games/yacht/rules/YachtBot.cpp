/*
 * Chooses one move for a bot seat from a snapshot of the match, which it leaves unchanged.
 * computeMove settles the first throw of a turn and an open yacht, five in a row or full house
 * itself, then passes the rest to one handler for turns that can throw again and another for those
 * that cannot. A choice becomes a move in makeRollDiceMove or makeMarkScoreMove, which also work
 * out the turn data that follows. The faces of a throw are drawn here in advance, from the random
 * source passed in.
 */
#include "games/yacht/rules/YachtBot.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <set>

namespace yacht {

namespace {

using DiceStateData = DiceGameStateData::DiceStateData;
using C = YachtCategory;

std::string prefix(std::int64_t seat, const YachtBot::Difficulty& difficulty) {
    return "bot " + std::to_string(seat) + " (" + difficulty.identifier() + ")";
}

void log(const std::string& message) {
    platform::logBotMessage(message,
                            platform::GameBotExecutorLogCategory::botExecutor(platform::SessionType::yacht));
}

std::string listText(const YachtBot::DieIds& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(ids[i]);
    }
    return text + "]";
}

bool isMarked(const YachtBot::MarkedScores& marked, C category) {
    return marked.contains(category);
}

// Dice by result, highest first; equal results keep their order.
std::vector<DiceStateData> sortedByResult(std::vector<DiceStateData> dice) {
    std::stable_sort(dice.begin(), dice.end(),
                     [](const auto& a, const auto& b) { return a.result > b.result; });
    return dice;
}

// A value is worth keeping for repeats while its number category, four of a kind or yacht is open.
// A die showing no face (never made here; a state from elsewhere might hold one) is an error, and
// its value is passed over rather than ending the match.
bool repeatsStillCount(const YachtBot::MarkedScores& marked, std::int64_t value) {
    auto number = numberCategory(value);
    if (!number) {
        platform::loggerFor(platform::LogCategory::botExecutor)
            .error("Tried to get YachtCategory associated with invalid die result " + std::to_string(value));
        return false;
    }
    // One open category is enough: with the fives and four of a kind filled but yacht open, a pair
    // of fives is still kept.
    return !isMarked(marked, *number) || !isMarked(marked, C::fourOfAKind) || !isMarked(marked, C::yacht);
}

YachtBot::DieIds idsShowing(const std::vector<DiceStateData>& dice, std::int64_t value) {
    YachtBot::DieIds ids;
    for (const auto& die : dice) {
        if (die.result == value) {
            ids.push_back(die.id);
        }
    }
    return ids;
}

bool containsAll(const std::vector<DiceStateData>& dice, const std::vector<std::int64_t>& values) {
    return std::all_of(values.begin(), values.end(), [&](std::int64_t v) {
        return std::any_of(dice.begin(), dice.end(),
                           [&](const DiceStateData& die) { return die.result == v; });
    });
}

} // namespace

std::vector<std::pair<std::int64_t, std::int64_t>>
YachtBot::valueGroups(const std::vector<DiceStateData>& dice) {
    // Sorting first puts equal results side by side, so comparing with the last group is enough.
    // Dice 3 5 3 5 1 become 5 5 3 3 1 and then the groups (5,2), (3,2), (1,1).
    std::vector<std::pair<std::int64_t, std::int64_t>> groups;
    for (const auto& die : sortedByResult(dice)) {
        if (!groups.empty() && groups.back().first == die.result) {
            ++groups.back().second;
        } else {
            groups.emplace_back(die.result, 1);
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first > b.first;
    });
    return groups;
}

std::int64_t YachtBot::distinctValueCount(const std::vector<std::int64_t>& target,
                                          const std::vector<DiceStateData>& dice) {
    // The set drops repeats: for the target 2 to 6, dice 3 3 4 5 1 give 3, not 4.
    std::set<std::int64_t> found;
    for (const auto& die : dice) {
        if (std::find(target.begin(), target.end(), die.result) != target.end()) {
            found.insert(die.result);
        }
    }
    return static_cast<std::int64_t>(found.size());
}

YachtBotMove YachtBot::computeMove(std::int64_t seat, Difficulty difficulty, const YachtGameStateData& state,
                                   YachtBotRandom& random) {
    const auto& turn = state.turnData;
    if (seat != turn.currentPlayer) {
        return {YachtBotMove::nothing{}};
    }
    const std::string p = prefix(seat, difficulty);
    log(p + " is computing its move (Round " + std::to_string(turn.currentRound) + ", Roll " +
        std::to_string(turn.throwsPerTurn - turn.currentThrowsLeft) + ") with dice " +
        DiceGameStateData::describeDice(state.diceStateData));
    // Comes before any scoring, since the seat has not thrown yet this turn and the faces on the
    // table are not its result. With both id lists empty, each die keeps the lock flag it has in
    // the snapshot.
    if (turn.currentThrowsLeft >= turn.throwsPerTurn) {
        log(p + " makes first roll");
        return makeRollDiceMove({}, {}, state, random);
    }
    std::vector<std::int64_t> faces;
    for (const auto& die : state.diceStateData) {
        faces.push_back(die.result);
    }
    // The map is read with at, which throws for a missing key, so it must have an entry even for
    // categories worth 0.
    const PossibleScores possible = possibleScores(faces);
    auto entry = std::find_if(state.playerScoreData.begin(), state.playerScoreData.end(),
                              [&](const auto& data) { return data.playerId == seat; });
    if (entry == state.playerScoreData.end()) {
        log(p + " had no matching player data, skipped");
        return {YachtBotMove::nothing{}};
    }
    const auto marked = YachtGameStateData::categoryScores(entry->scores);
    if (!marked) {
        log(p + " had a sheet with an unknown category, skipped");
        return {YachtBotMove::nothing{}};
    }
    // Marked as soon as they score, at each difficulty and even with throws left. When a handler
    // runs after this loop, any of the three that is still open is worth 0.
    for (C category : {C::yacht, C::fiveInARow, C::fullHouse}) {
        if (!isMarked(*marked, category) && possible.at(category) > 0) {
            log(p + " immediately marks score for " + std::string(rawValue(category)));
            return makeMarkScoreMove(category, possible.at(category), seat, state);
        }
    }
    if (turn.currentThrowsLeft < 1 || turn.currentRound >= turn.totalRounds) {
        return handleCanNotThrowMoreState(state, *marked, possible, difficulty, seat, random);
    }
    return handleCanThrowMoreState(state, *marked, possible, difficulty, seat, random);
}

YachtBotMove YachtBot::handleCanThrowMoreState(const YachtGameStateData& state, const MarkedScores& marked,
                                               const PossibleScores& possible, Difficulty difficulty,
                                               std::int64_t seat, YachtBotRandom& random) {
    const std::string p = prefix(seat, difficulty);
    const auto& dice = state.diceStateData;
    const auto groups = valueGroups(dice);

    if (difficulty == Difficulty::hard()) {
        std::optional<std::vector<std::int64_t>> target;
        if (!isMarked(marked, C::fiveInARow)) {
            const std::vector<std::int64_t> high{2, 3, 4, 5, 6};
            const std::vector<std::int64_t> low{1, 2, 3, 4, 5};
            // Four of the five values are enough, which leaves one die to complete the run. Dice 2
            // 3 4 5 5 reach 4 for both runs, and the high one wins because it is tested first.
            if (distinctValueCount(high, dice) >= 4) {
                target = high;
            } else if (distinctValueCount(low, dice) >= 4) {
                target = low;
            }
        }
        if (!target && !isMarked(marked, C::fourInARow) && !isMarked(marked, C::fiveInARow)) {
            for (const std::vector<std::int64_t>& small :
                 {std::vector<std::int64_t>{3, 4, 5, 6}, std::vector<std::int64_t>{2, 3, 4, 5},
                  std::vector<std::int64_t>{1, 2, 3, 4}}) {
                if (containsAll(dice, small)) {
                    target = small;
                    break;
                }
            }
        }
        // With five in a row filled there is no longer straight to try for, so a four in a row is
        // taken at once instead of being risked on another throw.
        if (!target && !isMarked(marked, C::fourInARow) && isMarked(marked, C::fiveInARow) &&
            possible.at(C::fourInARow) > 0) {
            log(p + " marks four in a row");
            return makeMarkScoreMove(C::fourInARow, possible.at(C::fourInARow), seat, state);
        }
        if (target) {
            // Each needed value is struck out once a die covers it, so a repeat goes free. For the
            // target 2 to 6 and dice 5 5 4 3 2, the first 5 and the 4, 3 and 2 are locked and the
            // second 5 is thrown.
            std::vector<std::int64_t> needed = *target;
            DieIds lock;
            DieIds unlock;
            for (const auto& die : sortedByResult(dice)) {
                auto found = std::find(needed.begin(), needed.end(), die.result);
                if (found != needed.end()) {
                    needed.erase(found);
                    lock.push_back(die.id);
                } else {
                    unlock.push_back(die.id);
                }
            }
            log(p + " locks straight setup dice " + listText(lock) + " and rolls again");
            return makeRollDiceMove(lock, unlock, state, random);
        }
        // With full house and both straights filled, a second value has no use, so one is kept and
        // all other dice are freed, even if locked earlier. Dice 6 4 4 2 1 keep the 4s if that
        // value still counts. If no value does, the shared rules below decide.
        if (isMarked(marked, C::fullHouse) && isMarked(marked, C::fourInARow) &&
            isMarked(marked, C::fiveInARow)) {
            for (const auto& [value, count] : groups) {
                if (!repeatsStillCount(marked, value)) {
                    continue;
                }
                DieIds lock;
                DieIds unlock;
                for (const auto& die : dice) {
                    (die.result == value ? lock : unlock).push_back(die.id);
                }
                log(p + " focuses on and locks dice result " + listText(lock) + " and rolls again");
                return makeRollDiceMove(lock, unlock, state, random);
            }
        }
    }

    for (const auto& [value, count] : groups) {
        if (count < 3 || !repeatsStillCount(marked, value)) {
            continue;
        }
        const DieIds lock = idsShowing(dice, value);
        log(p + " locks 3+ repeated dice " + listText(lock) + " and rolls again");
        return makeRollDiceMove(lock, {}, state, random);
    }

    const bool fullHouseOpen = !isMarked(marked, C::fullHouse);
    DieIds lock;
    int added = 0;
    // Two groups are kept while full house is open, otherwise one. Dice 5 5 2 2 6 lock both pairs
    // in the first case and only the 5s in the second, if fives still count. A triple passed over
    // above because its value no longer counts can still be kept here for the full house.
    for (const auto& [value, count] : groups) {
        if (count < 2) {
            continue;
        }
        if (!fullHouseOpen && !repeatsStillCount(marked, value)) {
            continue;
        }
        const DieIds ids = idsShowing(dice, value);
        lock.insert(lock.end(), ids.begin(), ids.end());
        ++added;
        if (added >= (fullHouseOpen ? 2 : 1)) {
            break;
        }
    }
    log(lock.empty() ? p + " rolls again" : p + " locks dice " + listText(lock) + " and rolls again");
    return makeRollDiceMove(lock, {}, state, random);
}

YachtBotMove YachtBot::handleCanNotThrowMoreState(const YachtGameStateData& state, const MarkedScores& marked,
                                                  const PossibleScores& possible, Difficulty difficulty,
                                                  std::int64_t seat, YachtBotRandom& random) {
    const std::string p = prefix(seat, difficulty);
    const bool hard = difficulty == Difficulty::hard();
    const auto markWith = [&](C category, const std::string& suffix) {
        log(p + " marks score for " + std::string(rawValue(category)) + suffix);
        return makeMarkScoreMove(category, possible.at(category), seat, state);
    };
    const auto open = [&](C category) {
        return !isMarked(marked, category);
    };

    // The difficulty is tested first, so medium and hard draw nothing from random here. An easy
    // bot whose draw is above 0.4 goes on with the same rules as medium.
    if (difficulty == Difficulty::easy() && random.unitFloat() <= 0.4f) {
        std::vector<C> openCategories;
        std::vector<C> scoring;
        for (C category : allYachtCategories) {
            if (open(category)) {
                openCategories.push_back(category);
                if (possible.at(category) >= 1) {
                    scoring.push_back(category);
                }
            }
        }
        // A sheet with every category filled cannot occur in a running match; a damaged
        // snapshot from a peer or a save gets no move instead of ending the program.
        if (openCategories.empty()) {
            platform::loggerFor(platform::LogCategory::botExecutor)
                .error("bot " + p + " had no category it could mark");
            return {YachtBotMove::nothing{}};
        }
        // Categories worth at least 1 point are preferred; without one, any open category may be
        // given up. The pool has at least one entry, because the empty case returned above.
        const auto& pool = scoring.empty() ? openCategories : scoring;
        const C category = pool[random.index(pool.size())];
        log(p + " randomly marks score for " + std::string(rawValue(category)));
        return makeMarkScoreMove(category, possible.at(category), seat, state);
    }

    // The first six entries of allYachtCategories are taken as a block here and in the fallback
    // below, so reordering that list changes both rules.
    const bool upperFull = std::all_of(allYachtCategories.begin(), allYachtCategories.begin() + 6,
                                       [&](C category) { return !open(category); });
    // A four of a kind worth less than 13 is held back until those six are full; after that any
    // value is accepted, even 0.
    if (open(C::fourOfAKind) && (possible.at(C::fourOfAKind) >= 13 || upperFull)) {
        return markWith(C::fourOfAKind, "");
    }
    if (open(C::fourInARow) && possible.at(C::fourInARow) > 0) {
        return markWith(C::fourInARow, "");
    }
    // Only the hard bot settles for a good-enough mark; easy and medium fall back to choice.
    if (hard) {
        const std::string goodEnough = " as a \"good enough\" option";
        if (open(C::choice) && possible.at(C::choice) > 19) {
            return markWith(C::choice, goodEnough);
        }
        // The bar is three times the face: 18 for face 6, 3 for face 1. Counting down marks the
        // highest face that reaches its bar.
        for (std::int64_t face = 6; face >= 1; --face) {
            const C category = *numberCategory(face);
            if (open(category) && possible.at(category) >= 3 * face) {
                return markWith(category, goodEnough);
            }
        }
    }
    const std::string fallback = " as a fallback option";
    // Easy and medium use up choice before the number categories; hard does so after them, which
    // keeps choice open longer for a total above 19.
    if (!hard && open(C::choice)) {
        return markWith(C::choice, fallback);
    }
    for (std::size_t i = 0; i < 6; ++i) {
        if (open(allYachtCategories[i])) {
            return markWith(allYachtCategories[i], fallback);
        }
    }
    if (hard && open(C::choice)) {
        return markWith(C::choice, fallback);
    }
    // Reached when choice and the first six categories are filled. Coming from computeMove,
    // whatever gets marked here is worth 0, so the order decides what is sacrificed, with yacht
    // given up last.
    for (C category : {C::fullHouse, C::fourOfAKind, C::fourInARow, C::fiveInARow, C::yacht}) {
        if (open(category)) {
            return markWith(category, fallback);
        }
    }
    log(p + " could not compute a valid move");
    return {YachtBotMove::nothing{}};
}

YachtBotMove YachtBot::makeRollDiceMove(const DieIds& lock, const DieIds& unlock,
                                        const YachtGameStateData& state, YachtBotRandom& random) {
    const auto has = [](const DieIds& ids, std::int64_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    YachtBotMove::rollDice move;
    // Each die is copied, so the snapshot stays as it was. A die in neither list keeps its flag,
    // which is how dice locked on an earlier throw stay locked when the caller passes no unlock
    // ids.
    for (DiceStateData die : state.diceStateData) {
        if (has(lock, die.id)) {
            die.isLocked = true;
        } else if (has(unlock, die.id)) {
            die.isLocked = false;
        }
        move.lockData.push_back(die);
    }
    // lockData holds all the dice, throwData only the free ones. Each free die draws x, z and face
    // in that order; another order would give different throws from the same random sequence.
    for (const auto& die : move.lockData) {
        if (die.isLocked) {
            continue;
        }
        const float x = random.inClosedRange(-0.2f, 0.2f);
        const float z = random.inClosedRange(-0.2f, 0.2f);
        const std::int64_t result = random.dieFace();
        move.throwData.push_back({die.id, result, {x, 0.0f, z}});
    }
    move.turnData = state.turnData;
    move.turnData.currentThrowsLeft = std::max<std::int64_t>(state.turnData.currentThrowsLeft - 1, 0);
    return {move};
}

YachtBotMove YachtBot::makeMarkScoreMove(YachtCategory category, std::int64_t points, std::int64_t seat,
                                         const YachtGameStateData& state) {
    auto entry = std::find_if(state.playerScoreData.begin(), state.playerScoreData.end(),
                              [&](const auto& data) { return data.playerId == seat; });
    if (entry == state.playerScoreData.end()) {
        return {YachtBotMove::nothing{}};
    }
    // The mark goes into a separate sheet, and the move carries that whole sheet with the new
    // score in it, not just the one category.
    auto sheet = YachtGameStateData::categoryScores(entry->scores);
    if (!sheet) {
        return {YachtBotMove::nothing{}};
    }
    (*sheet)[category] = points;
    YachtBotMove::markScore move;
    move.scoreData = {seat, category, YachtGameStateData::namedScores(*sheet)};
    move.turnData = state.turnData;
    // With four entries in playerScoreData, seat 1 hands over to 2, while seat 3 gives 4, which
    // wraps to 0 and raises the round by one.
    move.turnData.currentPlayer = state.turnData.currentPlayer + 1;
    if (move.turnData.currentPlayer >= static_cast<std::int64_t>(state.playerScoreData.size())) {
        move.turnData.currentPlayer = 0;
        move.turnData.currentRound = state.turnData.currentRound + 1;
    }
    // The next seat starts with its full number of throws, which computeMove recognises as a first
    // roll.
    move.turnData.currentThrowsLeft = state.turnData.throwsPerTurn;
    return {move};
}

} // namespace yacht
