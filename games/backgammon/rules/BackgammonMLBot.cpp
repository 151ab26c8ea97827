/*
 * Chooses backgammon moves and answers doubling questions by rating boards with a TDGammon
 * evaluator at zero, one or two plies. The zero- and one-ply choices first let settledMoveSequence
 * handle turns that need no rating, then rank the final boards through evaluateBatches. That
 * method sorts inputs into fresh, cached and duplicate, has evaluteAndMerge score them, and lets
 * remember store the new scores in the transposition table. The two-ply choice hands its boards to
 * BackgammonLookAheadSearch, whose own cache replaces the table. Random draws for move choice and
 * table eviction come from one seeded generator when a seed was given, so their order affects
 * later results.
 */
#include "games/backgammon/rules/BackgammonMLBot.hpp"

#include "games/backgammon/rules/BackgammonAutoBearOff.hpp"
#include "games/backgammon/rules/BackgammonLog.hpp"
#include "platform/foundation/CollectionUtilities.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <numeric>
#include <sstream>

namespace backgammon {

// Holds the generator behind a pointer that stays null without a seed; nextRandom and randomBelow
// test that pointer to choose between this sequence and the platform's generator.
struct BackgammonMLBot::Seeded {
    explicit Seeded(std::int64_t seed) : random(seed) {}
    platform::SeededRandomNumberGenerator random;
};

namespace {

std::string number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The steady clock keeps the measured time free of jumps when the system time is adjusted.
std::string seconds(std::chrono::steady_clock::time_point start) {
    return number(static_cast<float>(
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count())) +
           " sec";
}

// The 21 distinct rolls; doubles weigh 1 of 36, the others 2.
std::vector<BackgammonDiceRoll> distinctRolls() {
    std::vector<BackgammonDiceRoll> rolls;
    for (int i = 1; i <= 6; ++i) {
        // Starting at i lists each pair once: 1-2 appears, 2-1 does not. Whoever averages over
        // these rolls has to count the non-doubles twice.
        for (int j = i; j <= 6; ++j) {
            rolls.push_back({i, j});
        }
    }
    return rolls;
}

// The final boards of the state's roll. On each of them the other colour moves next, and that
// is the side to move the encoding names, as the evaluator expects.
std::vector<BackgammonMLBot::BatchItem> itemsOf(const BackgammonGameState& state, BackgammonDiceRoll roll) {
    std::vector<BackgammonMLBot::BatchItem> items;
    const auto& finals = state.possibleMoves.allFinalBoardStates();
    items.reserve(finals.size());
    for (const auto& final : finals) {
        // Several move sequences can lead to the same final board. The first stands for them,
        // since only the board is rated.
        items.push_back(
            {final.board,
             final.sequences.empty() ? std::vector<BackgammonMoveAction>{} : final.sequences.front(),
             opponent(state.currentTurn), roll});
    }
    return items;
}

} // namespace

// The evaluator pointer must not be null: the rating methods dereference it without a check.
BackgammonMLBot::BackgammonMLBot(std::shared_ptr<const TDGammon> evaluator, std::optional<std::int64_t> seed)
    : tdGammon_(std::move(evaluator)), seeded_(seed ? std::make_shared<Seeded>(*seed) : nullptr) {}

std::uint64_t BackgammonMLBot::nextRandom() {
    if (seeded_) {
        return seeded_->random.next();
    }
    return platform::PsuedoRandomNumberGenerator{}.next();
}

std::size_t BackgammonMLBot::transpositionTableSize() const {
    return transpositionTable_.size();
}

std::uint64_t BackgammonMLBot::randomBelow(std::uint64_t bound) {
    if (seeded_) {
        return platform::randomBelow(seeded_->random, bound);
    }
    platform::PsuedoRandomNumberGenerator system;
    return platform::randomBelow(system, bound);
}

// Stores the fresh scores and then evicts random entries until the table is back within its limit.
// tableKeys_ lists the table's keys by address, and each entry knows its slot in that list, so a
// random key can be drawn and removed without walking the table. The addresses stay valid because
// an unordered_map does not move its elements when it rehashes.
void BackgammonMLBot::remember(const std::vector<ModelInput>& inputs, const std::vector<float>& scores) {
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].kind != ModelInput::Kind::fresh)
            continue;
        // The slot given here is the position the key takes in tableKeys_ on the push_back below;
        // both must be done together or later evictions would update the wrong slot.
        const auto [it, inserted] =
            transpositionTable_.try_emplace(inputs[i].encoding, TableEntry{scores[i], tableKeys_.size()});
        if (inserted) {
            tableKeys_.push_back(&it->first);
        } else {
            // Reached when the same encoding was fresh in two batches of one call, as duplicates
            // are detected within a batch only. Its key is already listed, so pushing it again
            // would list it twice.
            it->second.score = scores[i];
        }
    }
    // Each draw picks one of the keys still kept, so the evicted keys are drawn uniformly
    // without replacement.
    while (tableKeys_.size() > transpositionTableLimit) {
        const auto slot = static_cast<std::size_t>(randomBelow(tableKeys_.size()));
        const BackgammonEncoding* last = tableKeys_.back();
        transpositionTable_.erase(transpositionTable_.find(*tableKeys_[slot]));
        // The last key fills the gap, so removal needs no shifting: with five keys and slot 1
        // drawn, key 4 moves to slot 1 and its entry is told so. If the drawn slot was the last
        // one, `last` points at the key just erased and must not be read.
        if (slot + 1 < tableKeys_.size()) {
            tableKeys_[slot] = last;
            transpositionTable_.find(*last)->second.slot = slot;
        }
        tableKeys_.pop_back();
    }
}

// The thresholds are exclusive: a count equal to the early threshold already gets the mid
// probability, and one equal to the mid threshold the late one.
float BackgammonMLBot::mistakeProbability(std::size_t rolls) {
    if (rolls < static_cast<std::size_t>(mediumBotEarlyGameRollThreshold))
        return mediumBotMistakeProbabilityEarly;
    if (rolls < static_cast<std::size_t>(mediumBotMidGameRollThreshold))
        return mediumBotMistakeProbabilityMid;
    return mediumBotMistakeProbabilityLate;
}

float BackgammonMLBot::evaluateZeroPly(const BackgammonGameState& given, BackgammonColor perspective) {
    // The colour on turn is the side to move in the encoding, whatever the perspective; valueFor
    // then turns the score to the perspective. This path neither reads nor fills the transposition
    // table.
    const auto scores = tdGammon_->evaluate({encodeBoard(given.board, given.currentTurn)});
    if (scores.empty()) {
        return 0.0f;
    }
    return valueFor(scores.front(), perspective);
}

// Gives one score per input, in input order, while the evaluator sees only the fresh ones. For
// inputs fresh A, cached B, duplicate of 0, fresh C, the evaluator gets A and C, freshSlot holds 0
// for A and 1 for C, and the result is A, B, A, C.
std::vector<float> BackgammonMLBot::evaluteAndMerge(const std::vector<ModelInput>& inputs) {
    std::size_t cached = 0, duplicates = 0;
    std::vector<BackgammonEncoding> fresh;
    std::vector<std::size_t> freshSlot(inputs.size(), 0);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        switch (inputs[i].kind) {
        case ModelInput::Kind::cached:
            ++cached;
            break;
        case ModelInput::Kind::duplicate:
            ++duplicates;
            break;
        case ModelInput::Kind::fresh:
            freshSlot[i] = fresh.size();
            fresh.push_back(inputs[i].encoding);
            break;
        }
    }
    logGameMessage("evaluating " + std::to_string(inputs.size()) + " states. " +
                   std::to_string(fresh.size()) + " new, " + std::to_string(cached) + " cached, " +
                   std::to_string(duplicates) + " duplicates.");
    const auto start = std::chrono::steady_clock::now();
    const auto scores = tdGammon_->evaluate(fresh);
    logGameMessage("ML Model finished evaluating in " + seconds(start));
    // The scores are matched to the inputs by position alone, so another count would make the
    // lookups below read a wrong score or run past the end.
    if (scores.size() != fresh.size()) {
        fatalError("ML model gives wrong output");
    }
    std::vector<float> result(inputs.size(), 0.0f);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::size_t k = i;
        while (inputs[k].kind == ModelInput::Kind::duplicate) {
            // A duplicate must point to an earlier input. That makes k fall with each step, so the
            // loop ends.
            if (inputs[k].index >= k) {
                fatalError("ML model gives wrong output");
            }
            k = inputs[k].index;
        }
        result[i] = inputs[k].kind == ModelInput::Kind::cached ? inputs[k].cached : scores[freshSlot[k]];
    }
    return result;
}

// Flattens the batches into one evaluator call and reduces the scores again per batch, in batch
// order. itemScores gives one value per item, the other two aggregations one value per batch.
std::vector<float> BackgammonMLBot::evaluateBatches(const std::vector<Batch>& batches,
                                                    Aggregation aggregation) {
    std::vector<ModelInput> inputs;
    // Batch b owns the inputs from boundaries[b] up to, not including, boundaries[b + 1]. Batches
    // of 2 and 3 items give 0, 2, 5.
    std::vector<std::size_t> boundaries{0};
    for (const auto& batch : batches) {
        std::unordered_map<BackgammonEncoding, std::size_t, BackgammonEncodingHash> seen;
        for (const auto& item : batch.items) {
            ModelInput input;
            input.encoding = encodeBoard(item.boardState, item.turn);
            if (const auto earlier = seen.find(input.encoding); earlier != seen.end()) {
                input.kind = ModelInput::Kind::duplicate;
                input.index = earlier->second;
            } else if (const auto hit = transpositionTable_.find(input.encoding);
                       hit != transpositionTable_.end()) {
                input.kind = ModelInput::Kind::cached;
                input.cached = hit->second.score;
                // A cached input is noted too, so its next occurrence in the batch becomes a
                // duplicate of it. The index stored is into the flat inputs, not into the batch.
                seen.emplace(input.encoding, inputs.size());
            } else {
                seen.emplace(input.encoding, inputs.size());
            }
            inputs.push_back(std::move(input));
        }
        boundaries.push_back(inputs.size());
    }
    const auto scores = evaluteAndMerge(inputs);
    // Runs after the scores are merged. Evicting entries cannot disturb this call, because cached
    // scores were copied into the inputs beforehand.
    remember(inputs, scores);

    std::vector<float> result;
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const auto& batch = batches[b];
        const auto first = boundaries[b];
        const auto last = boundaries[b + 1];
        switch (aggregation) {
        case Aggregation::itemScores:
            for (auto i = first; i < last; ++i)
                result.push_back(valueFor(scores[i], batch.color));
            break;
        // Divides by the number of items, so a batch must not be empty; rankedCandidates passes
        // exactly one item in each.
        case Aggregation::batchAverage: {
            float sum = 0.0f;
            for (auto i = first; i < last; ++i)
                sum += valueFor(scores[i], batch.color);
            result.push_back(sum / static_cast<float>(last - first));
            break;
        }
        case Aggregation::onePlyExpectation: {
            // The opponent answers each roll with its best reply, which is the bot's worst.
            std::unordered_map<BackgammonDiceRoll, float> worst;
            for (auto i = first; i < last; ++i) {
                const float value = valueFor(scores[i], batch.color);
                const auto roll = batch.items[i - first].roll;
                const auto [it, inserted] = worst.try_emplace(roll, value);
                if (!inserted)
                    it->second = std::min(it->second, value);
            }
            // Each roll counts by its ways to fall. If the worst replies are 0.4 for 3-1 and 0.6
            // for 2-2, they add 0.8 and 0.6 to the sum before it is divided by 36.
            float sum = 0.0f;
            for (const auto& [roll, value] : worst)
                sum += roll.isDouble() ? value : 2.0f * value;
            result.push_back(sum / 36.0f);
            break;
        }
        }
    }
    return result;
}

// Rates each final board as a batch of its own, so value i belongs to final board i, and gives
// them best first. The choosing methods rely on that order. The roll 0-0 is a filler that
// batchAverage does not read.
std::vector<BackgammonMLBot::Board> BackgammonMLBot::rankedCandidates(const BackgammonGameState& given,
                                                                      BackgammonColor perspective) {
    const auto& finals = given.possibleMoves.allFinalBoardStates();
    std::vector<Batch> batches;
    batches.reserve(finals.size());
    for (const auto& final : finals) {
        batches.push_back({{{final.board,
                             final.sequences.empty() ? MoveSequence{} : final.sequences.front(),
                             opponent(given.currentTurn),
                             {0, 0}}},
                           perspective});
    }
    const auto values = evaluateBatches(batches, Aggregation::batchAverage);
    std::vector<Board> boards;
    boards.reserve(finals.size());
    for (std::size_t i = 0; i < finals.size(); ++i) {
        boards.push_back({finals[i].board, batches[i].items.front().moveSequence, values[i]});
    }
    return platform::sortedByKeyPath(std::move(boards), &Board::score, std::greater<float>());
}

// An empty sequence and no value mean different things: the first says there is nothing to play,
// the second that the caller has to rate the candidates itself. In a race the move comes from
// BackgammonAutoBearOff instead of the evaluator.
std::optional<BackgammonMLBot::MoveSequence>
BackgammonMLBot::settledMoveSequence(const BackgammonGameState& given, BackgammonColor perspective) {
    if (given.possibleMoves.count() < 1) {
        return MoveSequence{};
    }
    if (given.board.isRace()) {
        return BackgammonAutoBearOff::nextMoveSequence(given, perspective);
    }
    return std::nullopt;
}

BackgammonMLBot::MoveSequence BackgammonMLBot::chooseMoveZeroPly(const BackgammonGameState& given,
                                                                 BackgammonColor perspective) {
    if (auto settled = settledMoveSequence(given, perspective)) {
        return *settled;
    }
    const auto candidates = rankedCandidates(given, perspective);
    const float mistake = mistakeProbability(given.dice.roundRollLedger.size());
    // A fraction from 0 to 1 in steps of 2 to the power -24, both ends included. This draw comes
    // before the one that picks the candidate; swapping them would change the moves a given seed
    // produces.
    const double u = static_cast<double>(nextRandom() % ((1ull << 24) + 1)) * 0x1.0p-24;
    // The product is cut to a whole number, so a short list could give a window of 0; at least 1
    // is kept. With a share of 0.25, 20 candidates give 5, and 3 give 0.75, cut to 0 and raised to
    // 1.
    const std::size_t window = std::max<std::size_t>(
        1, static_cast<std::size_t>(static_cast<float>(candidates.size()) * mediumBotCompetenceWindow));
    const std::size_t poolSize = std::min(window, candidates.size());
    if (poolSize == 0) {
        return {};
    }
    // A mistake draws from the worst end of the ranking, otherwise the best end is used. With 20
    // candidates and a pool of 5, the pick falls on 15 to 19 for a mistake and on 0 to 4 without
    // one.
    const std::size_t offset = u < mistake ? candidates.size() - poolSize : 0;
    const auto pick = offset + static_cast<std::size_t>(nextRandom() % poolSize);
    return candidates[pick].moveSequence;
}

// Gives one list per distinct roll, in the order of distinctRolls. With finishTurnFirst the rolls
// are those of the next colour and no list is empty; without it they are those of the colour on
// turn, and an unplayable roll leaves an empty list that the caller has to skip.
std::vector<std::vector<BackgammonMLBot::BatchItem>>
BackgammonMLBot::itemsAfterEveryRoll(const BackgammonGameState& state, bool finishTurnFirst) {
    const auto base = finishTurnFirst ? state.finishTurn() : state;
    std::vector<std::vector<BatchItem>> lists;
    for (const auto roll : distinctRolls()) {
        const auto next = base.applyingRoll(roll.dice1, roll.dice2);
        auto items = itemsOf(next, roll);
        if (items.empty() && finishTurnFirst) {
            // A roll that cannot be played leaves the board as it is: it still counts.
            items.push_back({next.board, {}, opponent(next.currentTurn), roll});
        }
        lists.push_back(std::move(items));
    }
    return lists;
}

BackgammonMLBot::MoveSequence BackgammonMLBot::chooseMoveOnePly(const BackgammonGameState& given,
                                                                BackgammonColor perspective) {
    if (auto settled = settledMoveSequence(given, perspective)) {
        return *settled;
    }
    const auto candidates = rankedCandidates(given, perspective);
    if (candidates.empty()) {
        fatalError("At this point there has to be a candidate, otherwise how did we get here");
    }
    if (candidates.size() == 1) {
        return candidates.front().moveSequence;
    }
    std::vector<Batch> batches;
    std::vector<std::size_t> owners;
    std::size_t replies = 0;
    // The first lookAhead_.candidates are looked at whatever they cost; further ones, up to
    // widestCandidates, only while the replies gathered so far are below the budget. The test runs
    // before a candidate is expanded, so with a budget of 1000 one begun at 990 is still expanded
    // in full.
    const auto looksAt = [&](std::size_t c) {
        if (c >= candidates.size())
            return false;
        if (c < lookAhead_.candidates)
            return true;
        return c < lookAhead_.widestCandidates && replies < lookAhead_.replyBudget;
    };
    for (std::size_t c = 0; looksAt(c); ++c) {
        auto copy = given;
        // Plays the candidate move by move on a copy, so that the dice and the log match a turn
        // really played and the turn can be finished from there.
        for (const auto& action : candidates[c].moveSequence) {
            // The move generator makes captures only on points.
            if (action.isCapture() && action.to.kind() != BackgammonPosition::Kind::board) {
                fatalError(action.to.kind() == BackgammonPosition::Kind::bar ? "cannot capture in bar"
                                                                             : "cannot capture in nest");
            }
            copy = copy.applying(action);
        }
        Batch batch{{}, perspective};
        if (copy.canConfirm(copy.currentTurn)) {
            for (auto& list : itemsAfterEveryRoll(copy, true)) {
                batch.items.insert(batch.items.end(), std::make_move_iterator(list.begin()),
                                   std::make_move_iterator(list.end()));
            }
        } else {
            batch.items = itemsOf(copy, {0, 0});
        }
        replies += batch.items.size();
        if (!batch.items.empty()) {
            batches.push_back(std::move(batch));
            // A candidate without items makes no batch, so batch numbers can fall behind candidate
            // numbers. owners leads from a value back to its candidate.
            owners.push_back(c);
        }
    }
    if (batches.empty()) {
        return candidates.front().moveSequence;
    }
    const auto values = evaluateBatches(batches, Aggregation::onePlyExpectation);
    float best = -1.0f;
    std::size_t chosen = owners.front();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Only a strictly better value replaces the choice, so a tie stays with the candidate
        // ranked higher at zero ply.
        if (values[i] > best) {
            best = values[i];
            chosen = owners[i];
        }
    }
    return candidates[chosen].moveSequence;
}

BackgammonMLBot::MoveSequence BackgammonMLBot::chooseMoveTwoPly(const BackgammonGameState& given,
                                                                BackgammonColor perspective) {
    if (auto settled = settledMoveSequence(given, perspective)) {
        return *settled;
    }
    const auto& finals = given.possibleMoves.allFinalBoardStates();
    // choose answers 0 for an empty list, and that index would not exist in order, so the empty
    // case has to leave here.
    if (finals.empty()) {
        return {};
    }
    std::vector<BackgammonSearchBoard> boards;
    boards.reserve(finals.size());
    for (const auto& final : finals)
        boards.push_back(BackgammonSearchBoard::of(final.board));
    // The search and its cache live for this one decision. The zero-ply ratings made next stay in
    // that cache for the deeper steps of choose.
    BackgammonLookAheadSearch search(*tdGammon_, twoPlyFilter_);
    const auto values = search.zeroPly(boards, opponent(given.currentTurn));
    std::vector<std::size_t> order(finals.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // choose expects its candidates best first, as its filter looks only at the head of the list.
    // The stable sort keeps equal boards in generator order, so the result is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return valueFor(values[a], perspective) > valueFor(values[b], perspective);
    });
    std::vector<BackgammonSearchBoard> ranked;
    ranked.reserve(order.size());
    for (const auto i : order)
        ranked.push_back(boards[i]);
    // choose answers with a place in ranked, and order translates it to a final board. If order is
    // 2, 0, 1 and the answer is 1, final board 0 is played.
    const auto& chosen = finals[order[search.choose(ranked, perspective)]];
    return chosen.sequences.empty() ? MoveSequence{} : chosen.sequences.front();
}

// Gives the zero-ply value of the position together with the spread of the values the coming rolls
// lead to. The doubling decisions shift their thresholds by that spread.
std::pair<float, float> BackgammonMLBot::evaluateWithVolatility(const BackgammonGameState& given,
                                                                BackgammonColor perspective) {
    const float evaluation = evaluateZeroPly(given, perspective);
    // The rolls are tried on a state in which the double has been offered and accepted. The
    // operations return new states, so `given` stays untouched.
    const auto doubled = given.requestDouble(perspective).acceptDouble(perspective);
    std::vector<float> rollValues;
    for (auto& items : itemsAfterEveryRoll(doubled, false)) {
        if (items.empty()) {
            continue;
        }
        // Each roll is rated in its own call, so boards shared with an earlier roll can be found
        // in the transposition table by then.
        auto values = evaluateBatches({Batch{std::move(items), perspective}}, Aggregation::itemScores);
        std::sort(values.begin(), values.end(), std::greater<float>());
        float top = 0.0f;
        for (std::size_t i = 0; i < std::min<std::size_t>(3, values.size()); ++i)
            top += values[i];
        rollValues.push_back(top / 3.0f);
    }
    // Without a playable roll there is no spread to measure, and the volatility counts as 0.
    if (rollValues.empty()) {
        return {evaluation, 0.0f};
    }
    return {evaluation, platform::standardDeviation(rollValues, 1)};
}

bool BackgammonMLBot::shouldDoubleOnePly(const BackgammonGameState& given, BackgammonColor perspective) {
    const auto [eval, vol] = evaluateWithVolatility(given, perspective);
    // The threshold moves away from baseDouble in proportion to the volatility; at volatility 0 it
    // is baseDouble itself. A value equal to the threshold is enough to offer.
    const float threshold = baseDouble + factorDouble * vol;
    const bool offer = eval >= threshold;
    logGameMessage(std::string(offer ? "ASKING FOR DOUBLE Player: " : "NOT ASKING FOR DOUBLE Player: ") +
                   std::string(caseName(perspective)) + " Volatility: " + number(vol) + " Eval: " +
                   number(eval) + (offer ? " >= DoubleSurface: " : " < DoubleSurface: ") + number(threshold));
    return offer;
}

bool BackgammonMLBot::shouldDoubleRespondZeroPly(const BackgammonGameState& given,
                                                 BackgammonColor perspective) {
    const float eval = evaluateZeroPly(given, perspective);
    // Takes at even chances or better: exactly 0.5 is a take, 0.49 a drop. No roll is looked at,
    // so volatility plays no part.
    const bool take = !(eval < 0.5f);
    logGameMessage(std::string(take ? "TAKING DOUBLE Player: " : "DROPPING DOUBLE Player: ") +
                   std::string(caseName(perspective)) + " Eval: " + number(eval) +
                   (take ? " >= TakePassSurface: 0.5" : " < TakePassSurface: 0.5"));
    return take;
}

bool BackgammonMLBot::shouldDoubleRespondOnePly(const BackgammonGameState& given,
                                                BackgammonColor perspective) {
    const auto [eval, vol] = evaluateWithVolatility(given, perspective);
    // The volatility term is subtracted here, whereas shouldDoubleOnePly adds its own. A value
    // equal to the threshold is a take.
    const float threshold = baseTakePass - factorTakePass * vol;
    const bool take = !(eval < threshold);
    logGameMessage(std::string(take ? "TAKING DOUBLE Player: " : "DROPPING DOUBLE Player: ") +
                   std::string(caseName(perspective)) + " Volatility: " + number(vol) +
                   " Eval: " + number(eval) + (take ? " >= TakePassSurface: " : " < TakePassSurface: ") +
                   number(threshold));
    return take;
}

} // namespace backgammon
