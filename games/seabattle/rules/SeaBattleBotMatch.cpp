/*
 * Runs a two-bot match from empty boards to its end in memory and collects broken expectations as
 * text instead of stopping at the first. A bounded loop reads the state of one shared snapshot and
 * picks the placing, intro or fighting step for it. The placing and fighting steps ask each seat
 * for a move, pass it through the referee's refusal check and then its apply call, and let the
 * referee move the state on. A last audit compares the winner, the attack points, the statistics
 * and the snapshot with each other.
 */
#include "games/seabattle/rules/SeaBattleBotMatch.hpp"

#include "games/seabattle/rules/SeaBattleBotCalculator.hpp"
#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"
#include "games/seabattle/rules/SeaBattleLimits.hpp"
#include "games/seabattle/rules/SeaBattleMatchReferee.hpp"

#include "host/json/UUID.hpp"

#include <set>

namespace seabattle {

namespace {

using Referee = SeaBattleMatchReferee;

// A fleet plus a lock per seat, and at most one missile per cell of both boards, with room for
// passes: a match that needs more steps is stuck.
constexpr std::int64_t stepLimit = 1000;

class BotMatch {
public:
    BotMatch(std::int64_t seed, const std::array<platform::EmberwickAIConfiguration, 2>& levels)
        : levels_(levels), random_(SeaBattleBotRandom::seeded(seed)) {
        // The UUID is not drawn from random_, so two runs with one seed can differ in it even when
        // their moves agree.
        result_.finalState.gameDataNetworked =
            SeaBattleGameDataNetworked::make(minimumSeatCount, boardWidth, boardHeight, host::UUID::random());
        result_.finalState.stateSerialized.value = SeaBattleGameStateSerialized::placingShips{};
    }

    SeaBattleBotMatchResult play() {
        auto& match = result_.finalState;
        // The state is read anew each time because the step before may have changed it. Running
        // out of steps is not reported here; finish() sees that the state is not gameOver.
        for (std::int64_t step = 0; step < stepLimit; ++step) {
            const SeaBattleGameState state = match.stateSerialized.state();
            if (state == SeaBattleGameState::gameOver)
                break;
            if (state == SeaBattleGameState::placingShips)
                placeShips();
            else if (state == SeaBattleGameState::fightIntro)
                Referee::beginFight(match);
            else if (state == SeaBattleGameState::fighting)
                fight();
        }
        finish();
        // A member is not moved implicitly on return, hence the std::move. It leaves result_
        // spent, so play() is good for one call per object.
        return std::move(result_);
    }

private:
    // Every seat gets one bot turn per round, as each avatar's brain asks for one.
    void placeShips() {
        auto& match = result_.finalState;
        for (std::int64_t seat = 0; seat < match.gameDataNetworked.seatCount; ++seat) {
            const bool locked = match.gameDataNetworked.board(seat).shipsLocked;
            const auto move = ask(seat);
            // A pass is expected only from a seat whose ships were locked before it was asked.
            if (move.isPass()) {
                if (!locked)
                    violation("seat " + std::to_string(seat) + " passed with its ships unlocked");
                continue;
            }
            request(*move.data());
        }
        Referee::finishPlacing(match);
    }

    void fight() {
        auto& match = result_.finalState;
        // Reading fightingData() relies on play() having just seen the fighting state. The seat is
        // copied before any request is applied, so the whole round is judged against the same
        // attacker.
        const std::int64_t attacker = match.stateSerialized.fightingData()->attackingSeat;
        for (std::int64_t seat = 0; seat < match.gameDataNetworked.seatCount; ++seat) {
            const auto move = ask(seat);
            // The waiting seat is asked as well, to check that it passes; a move it returns is
            // recorded but never requested.
            if (seat != attacker) {
                if (!move.isPass())
                    violation("seat " + std::to_string(seat) + " moved out of turn");
                continue;
            }
            if (move.isPass()) {
                violation("seat " + std::to_string(seat) + " passed its turn");
                // Leaves before landMissile, since no missile was requested in this round.
                return;
            }
            request(*move.data());
        }
        Referee::landMissile(match);
    }

    SeaBattleBotCalculator::Move ask(std::int64_t seat) {
        // The bot works on its own copy, as the bot executor hands it one.
        const SeaBattleCreateSessionMessageData copy{result_.finalState};
        // levels_ has two entries, so seat must be 0 or 1. Both seats draw from the same random_,
        // so changing the order or number of calls changes the match a seed produces.
        return SeaBattleBotCalculator::decide(seat, copy, levels_[static_cast<std::size_t>(seat)], random_);
    }

    void request(const SeaBattleStateUpdateMessageData& update) {
        auto& match = result_.finalState;
        // Counted before the check, so refused requests are included.
        ++result_.requests;
        if (auto refusal = Referee::refusalOfRequest(match, update)) {
            violation("refused " + update.description() + ": " + *refusal);
            return;
        }
        const auto outcome = Referee::applyExecuted(match, update);
        // A follow-up request counts as a failure here even if the update was applied, because
        // nothing in this loop would send it.
        if (!outcome.applied || outcome.followUpRequest) {
            violation("not applied: " + update.description());
            return;
        }
        if (std::holds_alternative<SeaBattleStateUpdateMessageData::attackPosition>(update.value)) {
            ++result_.missilesFired;
            // What a save now would write must already count this missile.
            std::int64_t recorded = 0;
            // Attack points are summed over both boards, as missilesFired counts both seats: after
            // the third missile, boards holding 2 and 1 points give 3.
            for (const auto& board : match.gameDataNetworked.boards)
                recorded += static_cast<std::int64_t>(board.attackPoints.size());
            if (!outcome.shouldSave || recorded != result_.missilesFired)
                violation("the save after " + update.description() + " would miss it");
        }
    }

    void finish() {
        auto& match = result_.finalState;
        const auto& data = match.gameDataNetworked;
        if (match.stateSerialized.state() != SeaBattleGameState::gameOver)
            violation("the match did not end");
        result_.winningSeat = Referee::winningSeat(data);
        if (!result_.winningSeat)
            violation("no seat won");
        for (const auto& board : data.boards) {
            // The set is made per board, so both seats may fire at the same coordinates. Points A,
            // B, A on one board give one violation, as the second insert of A fails.
            std::set<GridPosition> seen;
            for (const GridPosition& point : board.attackPoints) {
                if (!board.isInside(point) || !seen.insert(point).second)
                    violation("seat " + std::to_string(board.seat) + " was fired at twice or off the board");
            }
        }
        const SeaBattleGameStatistics stats(data.boards, data.seatCount);
        // Without a winner there is nothing to compare, and that case is already recorded above.
        if (result_.winningSeat && stats.winnerIndex != *result_.winningSeat)
            violation("the statistics name another winner");
        if (auto problem = match.inconsistency())
            violation("the final snapshot is no match: " + *problem);
    }

    void violation(std::string text) { result_.violations.push_back(std::move(text)); }

    std::array<platform::EmberwickAIConfiguration, 2> levels_;
    SeaBattleBotRandom random_;
    SeaBattleBotMatchResult result_;
};

} // namespace

SeaBattleBotMatchResult playBotMatch(std::int64_t seed,
                                     const std::array<platform::EmberwickAIConfiguration, 2>& levels) {
    return BotMatch(seed, levels).play();
}

} // namespace seabattle
