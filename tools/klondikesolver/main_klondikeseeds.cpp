// klondikeseeds: the Klondike solver's command line (see README.md).
#include "tools/CommandLine.hpp"
#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/rules/KlondikeSeedTables.hpp"
#include "tools/klondikesolver/KlondikeReplay.hpp"
#include "tools/klondikesolver/KlondikeSolver.hpp"
#include "tools/klondikesolver/SeedSurvey.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace klondike;
using namespace klondike::solver;

namespace {

constexpr const char* usageLine = "klondikeseeds rate|survey|tables|verify [--key value ...]";

// The --key value pairs of the command line, stored without the leading dashes. Both getters
// return the fallback for an absent key, so each command sets its own defaults where it reads
// them.
struct Options {
    std::map<std::string, std::string> values;
    std::string get(const std::string& key, const std::string& fallback) const {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    // Only a value the user gave goes through numberOption, with the limits 0 and
    // 1'000'000'000'000; the fallback is returned as it stands. The dashes are put back so that
    // the option is named as it was typed.
    long long number(const std::string& key, long long fallback) const {
        auto it = values.find(key);
        return it == values.end() ? fallback
                                  : tools::numberOption<long long>("--" + key, it->second, 0,
                                                                   1'000'000'000'000LL, usageLine);
    }
};

// The fallbacks repeat the defaults of KlondikeSolver::Options, so a change there has to be made
// here too. Any number other than 0 turns a switch on.
KlondikeSolver::Options solverOptions(const Options& options) {
    KlondikeSolver::Options solver;
    solver.nodeBudget = static_cast<std::uint64_t>(options.number("budget", 100000));
    solver.splitRunsFreely = options.number("split", 0) != 0;
    solver.dragSingleStockCards = options.number("drag", 0) != 0;
    return solver;
}

// Only the exact word "three" selects three-card draw; any other value means one-card draw.
KlondikeGameMode modeOf(const Options& options) {
    return options.get("mode", "one") == "three" ? KlondikeGameMode::threeCardDraw
                                                 : KlondikeGameMode::oneCardDraw;
}

// The result for one seed. When replayFailed is set, entry.solved is false, but the entry keeps
// the node and action counts the solver reported.
struct Outcome {
    SurveyEntry entry;
    bool replayFailed = false;
    std::string failure;
};

// Solves the seeds on up to `threads` threads; every win is replayed under the game's rules and
// counts only when the replay wins.
std::vector<Outcome> solveSeeds(const std::vector<std::int64_t>& seeds, KlondikeGameMode mode,
                                KlondikeSolver::Options solverOptions, int threads) {
    // Sized before the threads start, so the vector never reallocates and each worker writes only
    // to its own elements. That is why no lock is needed, and why outcomes come back in the order
    // of the seeds.
    std::vector<Outcome> outcomes(seeds.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each worker builds its own solver, since one must not be shared between threads, and
        // reuses it for all the seeds it takes.
        KlondikeSolver solver(mode, solverOptions);
        // The atomic counter hands each index to exactly one worker. With three seeds and two
        // threads, the workers start on 0 and 1, and whichever finishes first takes 2, so a long
        // search does not hold up the remaining seeds.
        for (std::size_t i = next++; i < seeds.size(); i = next++) {
            const std::int64_t seed = seeds[i];
            SolverResult result = solver.solve(KlondikeDeal::dealtTable(seed, mode));
            Outcome& outcome = outcomes[i];
            outcome.entry = {seed, result.solved, result.nodes, result.actions.size()};
            if (result.solved && !KlondikeReplay::wins(seed, mode, result.actions, &outcome.failure)) {
                outcome.entry.solved = false;
                outcome.replayFailed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    // At least one worker runs, even with --threads 0.
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back(work);
    }
    // The workers use this function's locals by reference, so all of them must end before it
    // returns.
    for (auto& thread : pool) {
        thread.join();
    }
    return outcomes;
}

// Solves a list or a range of seeds and prints statistics without storing anything. Unsolved deals
// are a normal result; only a failed replay makes the exit code 1.
int rate(const Options& options) {
    const KlondikeGameMode mode = modeOf(options);
    const auto first = options.number("first", 1);
    const auto count = options.number("count", 1000);
    std::vector<std::int64_t> seeds;
    if (const std::string list = options.get("seeds", ""); !list.empty()) {
        for (std::size_t at = 0; at < list.size();) {
            // A failed find yields npos, which min turns into the end of the list. For "12,7" the
            // first round takes 12 and moves to position 3, the second finds no comma, takes 7 and
            // moves to 5, past the end.
            const std::size_t comma = std::min(list.find(',', at), list.size());
            seeds.push_back(tools::numberOption<std::int64_t>("--seeds", list.substr(at, comma - at), 0,
                                                              1'000'000'000'000LL, usageLine));
            at = comma + 1;
        }
    } else {
        for (long long s = first; s < first + count; ++s) {
            seeds.push_back(s);
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const auto outcomes =
        solveSeeds(seeds, mode, solverOptions(options), static_cast<int>(options.number("threads", 4)));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::size_t solved = 0, replayFailures = 0;
    std::uint64_t nodes = 0;
    for (const Outcome& o : outcomes) {
        solved += o.entry.solved ? 1 : 0;
        replayFailures += o.replayFailed ? 1 : 0;
        nodes += o.entry.nodes;
        if (o.replayFailed) {
            std::cerr << "seed " << o.entry.seed << ": " << o.failure << "\n";
        }
    }
    if (options.values.contains("seeds")) {
        for (const Outcome& o : outcomes) {
            std::printf("seed %lld: %s, %llu positions, %llu requests\n",
                        static_cast<long long>(o.entry.seed), o.entry.solved ? "won" : "not solved",
                        static_cast<unsigned long long>(o.entry.nodes),
                        static_cast<unsigned long long>(o.entry.actions));
        }
    }
    // The time per deal is wall time multiplied by the threads and divided by the deals: 10 s on 4
    // threads for 1000 deals gives 40 ms.
    std::printf("%s draw, seeds %lld..%lld: solved %zu of %zu (%.1f%%), replay failures %zu, %.2f s wall "
                "(%.2f ms per deal per thread), %.0f positions per deal\n",
                mode == KlondikeGameMode::oneCardDraw ? "one-card" : "three-card", first, first + count - 1,
                solved, outcomes.size(),
                100.0 * static_cast<double>(solved) / static_cast<double>(outcomes.size()), replayFailures,
                seconds,
                1000.0 * seconds * static_cast<double>(options.number("threads", 4)) /
                    static_cast<double>(outcomes.size()),
                static_cast<double>(nodes) / static_cast<double>(outcomes.size()));
    return replayFailures == 0 ? 0 : 1;
}

// Solves the seeds of a range that the cache file does not hold yet, until the time is up. Running
// it again with the same cache continues the work.
int survey(const Options& options) {
    const KlondikeGameMode mode = modeOf(options);
    const std::string cache = options.get("cache", "");
    if (cache.empty()) {
        std::cerr << "survey needs --cache FILE\n";
        return 2;
    }
    const auto first = options.number("first", 1);
    const auto last = options.number("last", mode == KlondikeGameMode::oneCardDraw ? 50000 : 9999);
    const auto seconds = options.number("seconds", 600);
    const int threads = static_cast<int>(options.number("threads", 4));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The rows record neither draw mode nor solver options, so each mode needs its own cache file.
    std::map<std::int64_t, SurveyEntry> known = readSurvey(cache);
    std::vector<std::int64_t> todo;
    for (long long s = first; s <= last; ++s) {
        // A seed with a row is skipped whether it was won or not, so a larger --budget does not
        // retry earlier losses.
        if (!known.contains(s)) {
            todo.push_back(s);
        }
    }
    std::size_t done = 0;
    // Results reach the file after each batch, so an interruption loses at most the 400 seeds in
    // progress.
    const std::size_t chunk = 400;
    // The clock is checked only between batches, so a run can pass its deadline by the length of
    // one batch. With --seconds 0 nothing is solved and only the counts are printed.
    while (done < todo.size() && std::chrono::steady_clock::now() < deadline) {
        const std::size_t end = std::min(todo.size(), done + chunk);
        std::vector<std::int64_t> batch(todo.begin() + static_cast<std::ptrdiff_t>(done),
                                        todo.begin() + static_cast<std::ptrdiff_t>(end));
        std::vector<SurveyEntry> entries;
        for (const Outcome& o : solveSeeds(batch, mode, solverOptions(options), threads)) {
            entries.push_back(o.entry);
            if (o.replayFailed) {
                std::cerr << "seed " << o.entry.seed << ": " << o.failure << "\n";
            }
        }
        appendSurvey(cache, entries);
        done = end;
    }
    // Read again so that the totals cover earlier runs as well as this one. The file may also hold
    // seeds outside the range, which the loop leaves out.
    known = readSurvey(cache);
    std::size_t solved = 0, inRange = 0;
    for (const auto& [seed, entry] : known) {
        if (seed >= first && seed <= last) {
            ++inRange;
            solved += entry.solved ? 1 : 0;
        }
    }
    std::printf("survey %s: %zu of %lld seeds surveyed, %zu won; %zu left\n", cache.c_str(), inRange,
                last - first + 1, solved, todo.size() - done);
    return 0;
}

// Easy, medium and hard, in the order buildTables expects. Each size is the full table length,
// including the five given seeds that open the table.
const std::array<SeedTableSpec, 3> oneCardSpecs = {SeedTableSpec{1606, {6466, 4288, 3058, 400, 6827}},
                                                   SeedTableSpec{15286, {3721, 6489, 2999, 2130, 7332}},
                                                   SeedTableSpec{531, {2833, 683, 9793, 9455, 9005}}};
const std::array<SeedTableSpec, 3> threeCardSpecs = {SeedTableSpec{957, {8478, 396, 3408, 3799, 2472}},
                                                     SeedTableSpec{3688, {729, 6523, 7298, 6870, 2075}},
                                                     SeedTableSpec{905, {3721, 6489, 3371, 1659, 9843}}};

// Builds the tables of both modes before writing any file, so a shortage of wins in either mode
// leaves the existing files untouched.
int tables(const Options& options) {
    const auto one = readSurvey(options.get("one", ""));
    const auto three = readSurvey(options.get("three", ""));
    // These start at zero because buildTables sets them only when wins are missing.
    std::size_t missingOne = 0, missingThree = 0;
    const auto oneTables = buildTables(one, oneCardSpecs, &missingOne);
    const auto threeTables = buildTables(three, threeCardSpecs, &missingThree);
    if (!oneTables || !threeTables) {
        std::fprintf(stderr, "not enough won seeds: %zu one-card and %zu three-card missing\n", missingOne,
                     missingThree);
        return 1;
    }
    // A given seed without a surveyed win is only reported; it still goes into its table.
    for (const auto& [survey, specs] : {std::pair{&one, &oneCardSpecs}, std::pair{&three, &threeCardSpecs}}) {
        for (const SeedTableSpec& spec : *specs) {
            for (std::int64_t seed : spec.given) {
                auto it = survey->find(seed);
                if (it == survey->end() || !it->second.solved) {
                    std::fprintf(stderr, "given seed %lld is not a surveyed win\n",
                                 static_cast<long long>(seed));
                }
            }
        }
    }
    const std::string folder = options.get("out", "games/klondike/rules/seeds");
    writeSeedTables(folder, *oneTables, *threeTables);
    std::printf("wrote the six tables into %s\n", folder.c_str());
    return 0;
}

// Solves every seed of the compiled-in tables again and replays each line.
int verify(const Options& options) {
    const int threads = static_cast<int>(options.number("threads", 4));
    int failures = 0;
    for (KlondikeGameMode mode : allGameModes) {
        for (auto level : {KlondikeSeedTables::Level::easy, KlondikeSeedTables::Level::medium,
                           KlondikeSeedTables::Level::hard}) {
            const auto table = KlondikeSeedTables::table(level, mode);
            const std::vector<std::int64_t> seeds(table.begin(), table.end());
            std::size_t solved = 0;
            for (const Outcome& o : solveSeeds(seeds, mode, solverOptions(options), threads)) {
                // A seed also counts as a failure when the node budget runs out or its replay does
                // not win, so --budget, --split and --drag affect the outcome.
                if (o.entry.solved) {
                    ++solved;
                } else {
                    ++failures;
                    std::fprintf(stderr, "seed %lld not solved\n", static_cast<long long>(o.entry.seed));
                }
            }
            std::printf("%s draw, level %d: %zu of %zu solved\n",
                        mode == KlondikeGameMode::oneCardDraw ? "one-card" : "three-card",
                        static_cast<int>(level), solved, seeds.size());
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

// Exit codes are 0 for success, 1 when a command ran but its result fell short, and 2 for a usage
// error.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: klondikeseeds rate|survey|tables|verify [--key value ...]\n";
        return 2;
    }
    Options options;
    // Arguments are read in pairs after the command: "rate --count 50 --mode three" stores count
    // at i = 2 and mode at i = 4. A last key without a value is not stored, and a repeated key
    // keeps its last value.
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key.rfind("--", 0) == 0) {
            key = key.substr(2);
        }
        options.values[key] = argv[i + 1];
    }
    const std::string command = argv[1];
    if (command == "rate") {
        return rate(options);
    }
    if (command == "survey") {
        return survey(options);
    }
    if (command == "tables") {
        return tables(options);
    }
    if (command == "verify") {
        return verify(options);
    }
    std::cerr << "unknown command " << command << "\n";
    return 2;
}
