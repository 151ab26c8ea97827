/*
 * Plays a whole match between bots on a single rules state. Each pass of the loop in play packs
 * that state into a running-game snapshot, asks the calculator for the move of the seat on turn,
 * has the update check judge the answer, and then lets applyExecutedUpdate change the state. The
 * next seat, round and throws left are taken from the turn data inside the updates, not counted
 * here. A pass or a refusal ends the match early.
 */
#include "games/yacht/rules/YachtBotMatch.hpp"

#include "games/yacht/rules/YachtBot.hpp"
#include "games/yacht/rules/YachtBotCalculator.hpp"
#include "games/yacht/rules/YachtUpdateCheck.hpp"

#include <memory>

namespace yacht {

namespace {

void applyTurn(YachtGameState& state, const YachtGameStateData::TurnData& turn) {
    state.currentRound = turn.currentRound;
    state.currentPlayer = turn.currentPlayer;
    state.currentThrowsLeft = turn.currentThrowsLeft;
}

// Replaces the whole entry of each thrown die, so a thrown die always ends up unlocked. Ids that
// are not on the table are skipped, which keeps a throw from adding dice.
void applyThrow(YachtGameState& state, const std::vector<DiceGameStateData::DiceThrowData>& throwData) {
    for (const auto& die : throwData) {
        if (state.currentDice.contains(die.id)) {
            state.currentDice[die.id] = {die.id, die.endResult, false};
        }
    }
}

// Wraps a shared random source so that the calculator can hold it without owning it.
class BorrowedRandom final : public YachtBotRandom {
public:
    explicit BorrowedRandom(YachtBotRandom& random) : random_(random) {}
    float unitFloat() override { return random_.unitFloat(); }
    float inClosedRange(float lower, float upper) override { return random_.inClosedRange(lower, upper); }
    std::size_t index(std::size_t count) override { return random_.index(count); }
    std::int64_t dieFace() override { return random_.dieFace(); }

private:
    // A plain reference: the source handed to play must outlive the wrapper, although the
    // calculator holds the wrapper itself through a shared pointer.
    YachtBotRandom& random_;
};

} // namespace

void applyExecutedUpdate(YachtGameState& state, const YachtStateUpdateMessageData& update) {
    using Update = YachtStateUpdateMessageData;
    if (const auto* mark = std::get_if<Update::markScore>(&update.value)) {
        auto sheet = YachtGameStateData::categoryScores(mark->scoreData.scores);
        if (sheet && state.hasSheet(mark->scoreData.playerId)) {
            state.setScores(mark->scoreData.playerId, std::move(*sheet));
            if (mark->scoreData.latestCategory) {
                state.latestScore =
                    YachtLatestScore{mark->scoreData.playerId, *mark->scoreData.latestCategory};
            }
        }
        applyTurn(state, mark->turnData);
        // After a mark the dice keep their faces and lose their locks, so that no die held in one
        // turn is still held in the next.
        std::vector<DiceGameStateData::DiceStateData> unlocked;
        for (const auto& [id, die] : state.currentDice) {
            unlocked.push_back({id, die.result, false});
        }
        state.updateDice(unlocked);
    } else if (const auto* dice = std::get_if<Update::diceState>(&update.value)) {
        state.updateDice(dice->data);
    } else if (const auto* begin = std::get_if<Update::beginThrow>(&update.value)) {
        applyTurn(state, begin->turnData);
        applyThrow(state, begin->throwData);
    } else if (const auto* putDown = std::get_if<Update::putDownDice>(&update.value)) {
        state.updateDice(putDown->diceData);
    } else if (const auto* botThrow = std::get_if<Update::botLockThenThrow>(&update.value)) {
        // Locks come before the throw because applyThrow clears the lock of each die it writes. A
        // held die therefore stays locked only when throwData leaves it out.
        state.updateDice(botThrow->lockData);
        applyTurn(state, botThrow->turnData);
        applyThrow(state, botThrow->throwData);
    }
}

YachtBotMatch::Result YachtBotMatch::play(const std::vector<platform::EmberwickAIConfiguration>& seats,
                                          YachtBotRandom& random) {
    const auto seatCount = static_cast<std::int64_t>(seats.size());
    YachtGameState state(YachtGameStateData::roundsPerMatch, seatCount, YachtGameStateData::throwsPerTurn);
    const YachtBotCalculator calculator(YachtGameConfiguration{seatCount, DiceTheme::classic},
                                        std::make_shared<BorrowedRandom>(random));
    const YachtTableContext table{true, true};
    Result result;
    // Every turn takes at most one throw per throw left and one mark.
    const std::int64_t moveLimit =
        YachtGameStateData::roundsPerMatch * seatCount * (state.numberOfThrows + 2);
    // The move limit ends a match whose updates never bring it to game over. In that case refusal
    // stays empty, as it does after a full match; moves then equals the limit.
    while (!state.isGameOver() && seatCount > 0 && result.moves < moveLimit) {
        const std::int64_t seat = state.currentPlayer;
        const YachtCreateSessionMessageData data{YachtCreateSessionMessageData::runningGame{
            host::UUID(), YachtGameStateData::fromState(state, {"idle"}, {})}};
        const auto answer = calculator.decide(seat, data, seats[static_cast<std::size_t>(seat)]);
        // A pass leaves the state as it was, so going on would ask the same seat about the same
        // position again.
        if (answer.isPass()) {
            result.refusal = "bot " + std::to_string(seat) + " passed";
            break;
        }
        // The check needs the state from before the move, so it has to run ahead of
        // applyExecutedUpdate. A refused move is neither applied nor counted.
        if (auto refusal = YachtUpdateCheck::refusal(state, *answer.data(), table)) {
            result.refusal = *refusal;
            break;
        }
        applyExecutedUpdate(state, *answer.data());
        ++result.moves;
    }
    // Totals are filled in for a match that stopped early too, from the sheets as they stood at
    // that point.
    for (const auto& [seat, total] : state.totals()) {
        result.totals.push_back(total);
    }
    return result;
}

} // namespace yacht
