// Plays one-point matches between the hard bot and another player and prints the score.
//   bgmatch --weights path.pdnn --opponent race|easy|medium --matches N [--seed S] [--threads T]
#include "tools/CommandLine.hpp"
#include "games/backgammon/rules/BackgammonBotCalculator.hpp"

#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

using namespace backgammon;

namespace {

// The pure-race player: the sequence whose final board leaves it the best pip-count lead.
std::vector<BackgammonMoveAction> raceMove(const BackgammonGameState& state, BackgammonColor color)
{
    // Lower than any possible lead, as 15 pieces at 25 pips make at most 375, so the first board
    // is always accepted.
    int best = -1000;
    std::vector<BackgammonMoveAction> chosen;
    for (const auto& final : state.possibleMoves.allFinalBoardStates()) {
        // Hitting raises the opponent's pip count, so it improves the lead too: 120 against 100 is
        // a lead of 20. On a tie the earlier board stays.
        const int lead = final.board.pipCount(opponent(color)) - final.board.pipCount(color);
        if (lead > best) {
            best = lead;
            chosen = final.sequences.front();
        }
    }
    return chosen;
}

// Plays one match; returns the colour that won.
BackgammonColor playMatch(std::int64_t seed, BackgammonBotCalculator& hard, BackgammonColor hardColor,
                          BackgammonBotCalculator& other, const std::string& opponentKind)
{
    BackgammonGameConfiguration config;
    auto state = BackgammonGameState({}, config, BackgammonMatchScore::one, {}, seed).startRound(true);
    // The step limit ends the loop even if no side has won. A step is one decision, so a turn
    // takes several: a roll, the moves and the confirmation.
    for (int step = 0; step < 5000 && state.endingReason == BackgammonEndingReason::none; ++step) {
        const auto color = state.currentTurn;
        BackgammonBotDecision decision;
        if (color == hardColor) {
            decision = hard.computeMove(seatIndex(color), state, BackgammonBotDifficulty::hard);
        } else if (opponentKind == "race") {
            // The tests follow the stages of a turn: roll while that is allowed, then move while
            // moves exist, and confirm once none are left. raceMove is thus never asked without a
            // possible move.
            if (state.canRollDice()) {
                decision.kind = BackgammonBotDecision::Kind::rollDice;
            } else if (state.possibleMoves.count() > 0) {
                decision = {BackgammonBotDecision::Kind::move, raceMove(state, color), color};
            } else {
                decision.kind = BackgammonBotDecision::Kind::confirm;
            }
        } else {
            const auto level = opponentKind == "easy" ? BackgammonBotDifficulty::easy : BackgammonBotDifficulty::medium;
            decision = other.computeMove(seatIndex(color), state, level);
        }
        switch (decision.kind) {
        case BackgammonBotDecision::Kind::rollDice: state = state.rollDice(); break;
        case BackgammonBotDecision::Kind::confirm: state = state.finishTurn(); break;
        case BackgammonBotDecision::Kind::move:
            // Actions are applied in sequence, each to the state the one before it left. Playing
            // them does not call finishTurn; that waits for a confirm decision.
            for (const auto& action : decision.moves) state = state.applying(action);
            break;
        default:
            std::cerr << "unexpected decision in match " << seed << "\n";
            // main compares the returned colour with the hard bot's, so the match is counted as
            // not won by it.
            return opponent(hardColor);
        }
    }
    return winner(state.endingReason);
}

} // namespace

constexpr const char* usage =
    "bgmatch --weights FILE [--opponent race|...] [--matches N] [--seed S] [--threads T]";

int main(int argc, char** argv)
{
    // Inside main this string hides the rules' opponent() function.
    std::string weights, opponent = "race";
    long matches = 1000;
    std::int64_t seed = 1;
    int threads = 4;
    // The program name plus complete pairs of flag and value makes argc odd: "--weights" alone
    // gives 2 and is refused.
    if (argc % 2 == 0)
        tools::usageError("every option takes a value", usage);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--weights") weights = value;
        else if (flag == "--opponent") opponent = value;
        else if (flag == "--matches") matches = tools::numberOption<long>(flag, value, 1, 1'000'000'000L, usage);
        // Bots are seeded with seed * 1000 + thread: the range keeps that inside 64 bits.
        else if (flag == "--seed") seed = tools::numberOption<std::int64_t>(flag, value, -1'000'000'000'000LL, 1'000'000'000'000LL, usage);
        else if (flag == "--threads") threads = tools::numberOption<int>(flag, value, 1, 256, usage);
        else tools::usageError("unknown option " + flag, usage);
    }
    auto loaded = host::DenseNetwork::load(weights);
    if (!loaded.network) {
        std::cerr << loaded.error << "\n";
        return 1;
    }
    // One network serves the bots of all workers, shared as const.
    const auto evaluator = std::make_shared<const TDGammon>(std::move(*loaded.network));
    // Hands out match numbers: the atomic increment gives each number to one worker, so faster
    // workers simply take more matches. A worker stops at its first number that is not below
    // matches.
    std::atomic<long> next{0};
    std::atomic<long> hardWins{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // Each worker has its own pair of bots, since playMatch takes them as mutable
            // references. The offset of 500 keeps the two groups of seeds apart, as thread numbers
            // stay below 256.
            BackgammonBotCalculator hard({}, std::make_shared<BackgammonMLBot>(evaluator, seed * 1000 + t));
            BackgammonBotCalculator other({}, std::make_shared<BackgammonMLBot>(evaluator, seed * 1000 + 500 + t));
            for (long m = next++; m < matches; m = next++) {
                // Colours alternate by match number, so an even number of matches gives the hard
                // bot each colour equally often.
                const auto hardColor = m % 2 == 0 ? BackgammonColor::light : BackgammonColor::dark;
                // The match seed depends on the run's seed and the match number, not on the
                // worker. At the largest seed the product is about 1e18, which still fits in 64
                // bits.
                if (playMatch(seed * 1000003 + m, hard, hardColor, other, opponent) == hardColor) ++hardWins;
            }
        });
    }
    // The workers hold references to main's locals, so they must be joined before the totals are
    // read and before main returns.
    for (auto& w : workers) w.join();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "hard vs " << opponent << ": " << hardWins << " of " << matches << " one-point matches won ("
              << 100.0 * static_cast<double>(hardWins) / static_cast<double>(matches) << "%), seed " << seed << ", "
              << seconds << " s" << std::endl;
    return 0;
}
