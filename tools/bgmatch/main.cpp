// The yardstick of the backgammon evaluator: single games (cube off) between a bot with the
// network under test and a fixed opponent, colours alternating, and the share won with its
// 95% interval and the gammon shares.
//   bgmatch --weights FILE [--opponent-weights FILE | --opponent race|easy|medium]
//           [--level hard|two-ply|greedy] [--opponent-level hard|two-ply|greedy] [--games N] [--first-game F]
//           [--seed S] [--threads T]
//           [--widest-candidates W --reply-budget B] [--one-ply-candidates N --two-ply-candidates N
//           --reply-candidates N --two-ply-margin P --reply-margin P] [--tally-every K] [--bearoff FILE]
//           [--race FILE] [--opponent-bearoff FILE] [--opponent-race FILE]
// The opponent is by default the network beside this tool (TDGammon.baseline.pdnn), played at
// the same level as the bot under test unless --opponent-level names another. `hard` is the
// game's hard bot (one ply ahead over its three best candidates), `two-ply` the deeper two-ply
// look-ahead search, `greedy` the best zero-ply candidate: a quicker comparison of two networks. The last two
// options widen the tested bot's one-ply look-ahead (the opponent keeps the game's); the filter options
// change its two-ply move filters, margins in thousandths of a win chance. Game g's dice and
// colours depend on the seed and g alone, so a match can be played in slices (--first-game, an
// even number) by separate processes and their tallies added. --bearoff gives the tested bot's
// evaluator the exact bear-off table, as the game's has it; the opponent plays without unless
// --opponent-bearoff gives it one. --race and --opponent-race give the two evaluators a race network.
#include "tools/bgbearoff/BearoffTableFile.hpp"
#include "tools/CommandLine.hpp"
#include "games/backgammon/rules/BackgammonAutoBearOff.hpp"
#include "games/backgammon/rules/BackgammonBotCalculator.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

using namespace backgammon;

namespace {

constexpr const char* usage =
    "bgmatch --weights FILE [--opponent-weights FILE | --opponent race|easy|medium] "
    "[--level hard|two-ply|greedy] [--opponent-level hard|two-ply|greedy] [--games N] [--first-game F] "
    "[--seed S] [--threads T] "
    "[--widest-candidates W --reply-budget B] [--one-ply-candidates N --two-ply-candidates N "
    "--reply-candidates N --two-ply-margin P --reply-margin P] "
    "[--tally-every K] [--bearoff FILE] "
    "[--race FILE] [--opponent-bearoff FILE] [--opponent-race FILE]";

// Who plays one side of a game.
struct Player {
    std::string kind; // "network", "race", "easy", "medium"
    std::shared_ptr<BackgammonMLBot> bot;
    std::string level;                            // a network player's: "hard", "two-ply", "greedy"
    std::vector<double>* decisionTimes = nullptr; // processor milliseconds of each decision, when kept
};

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The pure-race player: the sequence whose final board leaves it the best pip-count lead.
std::vector<BackgammonMoveAction> raceMove(const BackgammonGameState& state, BackgammonColor color) {
    int best = -1000;
    std::vector<BackgammonMoveAction> chosen;
    for (const auto& final : state.possibleMoves.allFinalBoardStates()) {
        const int lead = final.board.pipCount(opponent(color)) - final.board.pipCount(color);
        if (lead > best) {
            best = lead;
            chosen = final.sequences.front();
        }
    }
    return chosen;
}

std::vector<BackgammonMoveAction> greedyMove(BackgammonMLBot& bot, const BackgammonGameState& state,
                                             BackgammonColor color) {
    if (state.board.isRace())
        return BackgammonAutoBearOff::nextMoveSequence(state, color);
    const auto ranked = bot.rankedCandidates(state, color);
    return ranked.empty() ? std::vector<BackgammonMoveAction>{} : ranked.front().moveSequence;
}

std::vector<BackgammonMoveAction> moveOf(const Player& player, const BackgammonGameState& state,
                                         BackgammonColor color) {
    if (player.kind == "race")
        return raceMove(state, color);
    if (player.kind == "easy")
        return player.bot->chooseMoveZeroPly(state, opponent(color));
    if (player.kind == "medium")
        return player.bot->chooseMoveZeroPly(state, color);
    if (player.level == "greedy")
        return greedyMove(*player.bot, state, color);
    if (player.level == "two-ply")
        return player.bot->chooseMoveTwoPly(state, color);
    return player.bot->chooseMoveOnePly(state, color);
}

// Plays one single game; returns how it ended.
BackgammonEndingReason playGame(std::int64_t seed, const Player& light, const Player& dark) {
    BackgammonGameConfiguration config;
    auto state = BackgammonGameState({}, config, BackgammonMatchScore::one, {}, seed).startRound(true);
    for (int step = 0; step < 20000 && state.endingReason == BackgammonEndingReason::none; ++step) {
        const auto color = state.currentTurn;
        if (state.canRollDice()) {
            state = state.rollDice();
            continue;
        }
        // As in the game, a player is asked again while moves are left: the automatic bear-off
        // plays a race one piece at a time.
        while (state.possibleMoves.count() > 0 && state.endingReason == BackgammonEndingReason::none) {
            const auto& player = color == BackgammonColor::light ? light : dark;
            const double start = threadMilliseconds();
            const auto moves = moveOf(player, state, color);
            if (player.decisionTimes && !state.board.isRace())
                player.decisionTimes->push_back(threadMilliseconds() - start);
            if (moves.empty())
                break;
            for (const auto& action : moves)
                state = state.applying(action);
        }
        if (state.endingReason == BackgammonEndingReason::none)
            state = state.finishTurn();
    }
    return state.endingReason;
}

// A single game's points: 1, 2 for a gammon, 3 for a backgammon.
long pointsOf(BackgammonEndingReason reason) {
    using R = BackgammonEndingReason;
    if (reason == R::lightBackgammon || reason == R::darkBackgammon)
        return 3;
    if (reason == R::lightGammon || reason == R::darkGammon)
        return 2;
    return 1;
}

bool isGammonOrMore(BackgammonEndingReason reason) {
    using R = BackgammonEndingReason;
    return reason == R::lightGammon || reason == R::darkGammon || reason == R::lightBackgammon ||
           reason == R::darkBackgammon;
}

// The running tally of a match: shares of the games played so far.
struct Tally {
    long played = 0, wins = 0, gammonsWon = 0, gammonsLost = 0, pointsWon = 0, pointsLost = 0;

    void print(std::ostream& out, const std::string& heading) const {
        const double n = static_cast<double>(played);
        const double share = static_cast<double>(wins) / n;
        const double margin = 1.96 * std::sqrt(share * (1.0 - share) / n);
        out << std::fixed << std::setprecision(1) << heading << ": won " << wins << " of " << played
            << " single games, " << 100.0 * share << "% (95% interval " << 100.0 * (share - margin) << "% to "
            << 100.0 * (share + margin) << "%); gammons won " << 100.0 * static_cast<double>(gammonsWon) / n
            << "%, lost " << 100.0 * static_cast<double>(gammonsLost) / n << "% of games; points "
            << pointsWon << " to " << pointsLost << " (" << std::setprecision(3)
            << static_cast<double>(pointsWon - pointsLost) / n << " a game)" << std::setprecision(1);
    }
};

host::DenseNetwork networkAt(const std::string& path) {
    auto loaded = host::DenseNetwork::load(path);
    if (!loaded.network) {
        std::cerr << loaded.error << "\n";
        std::exit(1);
    }
    if (!TDGammon::kindOf(*loaded.network)) {
        std::cerr << path << ": not a backgammon evaluator network\n";
        std::exit(1);
    }
    return std::move(*loaded.network);
}

std::shared_ptr<const BackgammonBearoffTable> bearoffAt(const std::string& path) {
    if (path.empty())
        return nullptr;
    std::string error;
    auto table = tools::loadBearoffTable(path, &error);
    if (!table) {
        std::cerr << path << ": " << error << "\n";
        std::exit(1);
    }
    return std::make_shared<const BackgammonBearoffTable>(std::move(*table));
}

std::shared_ptr<const TDGammon> loadNetwork(const std::string& path,
                                            std::shared_ptr<const BackgammonBearoffTable> bearoff,
                                            const std::string& racePath = {}) {
    const auto evaluator = std::make_shared<const TDGammon>(
        networkAt(path), std::move(bearoff),
        racePath.empty() ? std::nullopt : std::optional(networkAt(racePath)));
    if (!racePath.empty() && !evaluator->hasRaceNetwork()) {
        std::cerr << racePath << ": not a race network for " << path << "\n";
        std::exit(1);
    }
    return evaluator;
}

// Everything the command line sets.
struct Options {
    std::string bearoffPath, opponentBearoffPath, racePath, opponentRacePath;
    std::string weights, opponentWeights = PLAYDEN_BGMATCH_BASELINE, opponentKind = "network", level = "hard",
                         opponentLevel;
    long games = 10000, firstGame = 0, tallyEvery = 1000;
    std::int64_t seed = 1;
    int threads = 3;
    BackgammonMLBot::LookAhead lookAhead;
    BackgammonLookAheadSearch::Filter filter;
};

// A margin given on the command line in thousandths of a win chance.
float thousandths(int value) {
    return static_cast<float>(value) / 1000.0f;
}

// The options of the command line; a malformed or missing one ends the program with the usage.
Options parseOptions(int argc, char** argv) {
    Options o;
    tools::forEachOption(argc, argv, usage, [&o](const std::string& flag, const std::string& value) {
        if (flag == "--weights")
            o.weights = value;
        else if (flag == "--opponent-weights")
            o.opponentWeights = value;
        else if (flag == "--opponent")
            o.opponentKind = value;
        else if (flag == "--bearoff")
            o.bearoffPath = value;
        else if (flag == "--opponent-bearoff")
            o.opponentBearoffPath = value;
        else if (flag == "--race")
            o.racePath = value;
        else if (flag == "--opponent-race")
            o.opponentRacePath = value;
        else if (flag == "--level")
            o.level = value;
        else if (flag == "--opponent-level")
            o.opponentLevel = value;
        else if (flag == "--games")
            o.games = tools::numberOption<long>(flag, value, 1, 1'000'000'000L, usage);
        // Bots are seeded with seed * 1000 + thread: the range keeps that inside 64 bits.
        else if (flag == "--tally-every")
            o.tallyEvery = tools::numberOption<long>(flag, value, 1, 1'000'000'000L, usage);
        else if (flag == "--first-game")
            o.firstGame = tools::numberOption<long>(flag, value, 0, 1'000'000'000L, usage);
        else if (flag == "--seed")
            o.seed = tools::numberOption<std::int64_t>(flag, value, 0, 1'000'000'000'000LL, usage);
        else if (flag == "--threads")
            o.threads = tools::numberOption<int>(flag, value, 1, 256, usage);
        else if (flag == "--widest-candidates")
            o.lookAhead.widestCandidates = tools::numberOption<std::size_t>(flag, value, 1, 1000, usage);
        else if (flag == "--one-ply-candidates")
            o.filter.onePlyCandidates = tools::numberOption<std::size_t>(flag, value, 1, 1000, usage);
        else if (flag == "--two-ply-candidates")
            o.filter.twoPlyCandidates = tools::numberOption<std::size_t>(flag, value, 1, 1000, usage);
        else if (flag == "--reply-candidates")
            o.filter.replyCandidates = tools::numberOption<std::size_t>(flag, value, 1, 1000, usage);
        else if (flag == "--two-ply-margin")
            o.filter.twoPlyMargin = thousandths(tools::numberOption<int>(flag, value, 0, 1000, usage));
        else if (flag == "--reply-margin")
            o.filter.replyMargin = thousandths(tools::numberOption<int>(flag, value, 0, 1000, usage));
        else if (flag == "--reply-budget")
            o.lookAhead.replyBudget = tools::numberOption<std::size_t>(flag, value, 0, 1'000'000, usage);
        else
            tools::usageError("unknown option " + flag, usage);
    });
    if (o.weights.empty())
        tools::usageError("--weights is required", usage);
    if (o.firstGame % 2 != 0)
        tools::usageError("--first-game must be even: each pair of games shares its dice", usage);
    if (o.opponentLevel.empty())
        o.opponentLevel = o.level;
    for (const auto& named : {o.level, o.opponentLevel}) {
        if (named != "hard" && named != "two-ply" && named != "greedy")
            tools::usageError("unknown level " + named, usage);
    }
    if (o.opponentKind != "network" && o.opponentKind != "race" && o.opponentKind != "easy" &&
        o.opponentKind != "medium")
        tools::usageError("unknown opponent " + o.opponentKind, usage);
    return o;
}

// What the tested bot's decisions outside races cost the deciding thread.
void printDecisionTimes(const std::vector<std::vector<double>>& decisionTimes) {
    std::vector<double> times;
    for (const auto& kept : decisionTimes)
        times.insert(times.end(), kept.begin(), kept.end());
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const auto at = [&](std::size_t percent) {
            return times[std::min(times.size() - 1, times.size() * percent / 100)];
        };
        std::cout << std::setprecision(1) << "tested decisions outside races: " << times.size()
                  << ", processor ms median " << at(50) << ", 90th percentile " << at(90) << ", largest "
                  << times.back() << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    const auto tested = loadNetwork(o.weights, bearoffAt(o.bearoffPath), o.racePath);
    const auto fixed =
        o.opponentKind == "network"
            ? loadNetwork(o.opponentWeights, bearoffAt(o.opponentBearoffPath), o.opponentRacePath)
            : tested;

    std::atomic<long> next{0};
    std::mutex tallyMutex;
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<std::thread> workers;
    std::vector<std::vector<double>> decisionTimes(static_cast<std::size_t>(o.threads));
    for (int t = 0; t < o.threads; ++t) {
        workers.emplace_back([&, t] {
            const Player player{"network", std::make_shared<BackgammonMLBot>(tested, o.seed * 1000 + t),
                                o.level, &decisionTimes[static_cast<std::size_t>(t)]};
            player.bot->setLookAhead(o.lookAhead);
            player.bot->setTwoPlyFilter(o.filter);
            const Player other{o.opponentKind,
                               std::make_shared<BackgammonMLBot>(fixed, o.seed * 1000 + 500 + t),
                               o.opponentLevel};
            for (long g = o.firstGame + next++; g < o.firstGame + o.games; g = o.firstGame + next++) {
                // Colours alternate, and each pair of games shares its dice.
                const bool testedIsLight = g % 2 == 0;
                const auto ending = playGame(o.seed * 1000003 + g / 2, testedIsLight ? player : other,
                                             testedIsLight ? other : player);
                const bool won =
                    winner(ending) == (testedIsLight ? BackgammonColor::light : BackgammonColor::dark);
                std::lock_guard lock(tallyMutex);
                ++tally.played;
                tally.wins += won ? 1 : 0;
                if (isGammonOrMore(ending))
                    (won ? tally.gammonsWon : tally.gammonsLost) += 1;
                (won ? tally.pointsWon : tally.pointsLost) += pointsOf(ending);
                // A long match shows how it stands every so many games.
                if (tally.played % o.tallyEvery == 0 && tally.played < o.games) {
                    tally.print(std::cerr, "so far");
                    std::cerr << "; " << std::setprecision(0) << elapsed() << " s" << std::endl;
                }
            }
        });
    }
    for (auto& w : workers)
        w.join();
    tally.print(std::cout, "tested (" + o.level + ") vs " + o.opponentKind +
                               (o.opponentKind == "network" ? " (" + o.opponentLevel + ")" : ""));
    std::cout << "; seed " << o.seed << ", " << std::setprecision(0) << elapsed() << " s" << std::endl;
    printDecisionTimes(decisionTimes);
    return 0;
}
