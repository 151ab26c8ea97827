// Trains the backgammon evaluator by self-play and writes its weights file.
//   bgtrainer --seed S --games N [--hidden H] [--inputs basic|extended] [--checkpoint K] [--alpha A]
//             [--batch B [--threads T]] [--resume FILE --resume-games G]
//             [--end-races RACE.pdnn --bearoff Bearoff.pdbo] --out path.pdnn
//             (--end-races: self-play stops at the first race, valued by the table and race network.)
//             (--inputs: a fresh network reads the basic evaluator inputs, the default, or all of them.)
//             (--batch: games in batches of B on T threads; the weights do not depend on T.
//              A resumed checkpoint of fewer hidden units is widened to H.)
//   bgtrainer --race CONTACT.pdnn --bearoff Bearoff.pdbo --seed S --games N [--hidden H | --from-contact 1]
//             [--samples K] [--epochs E] [--alpha A] [--threads T] --out path.pdnn
//   bgtrainer --race CONTACT.pdnn --bearoff Bearoff.pdbo --check RACE.pdnn --seed S --games N
//             [--samples K] [--threads T]    (both networks' error on the races of other games)
// The result depends on the seed, N, H and A; a run resumed from its own checkpoint of game G
// ends exactly as the run that never stopped.
#include "tools/bgbearoff/BearoffTableFile.hpp"
#include "tools/CommandLine.hpp"
#include "tools/bgtrainer/BatchTdTrainer.hpp"
#include "tools/bgtrainer/NetworkPass.hpp"
#include "tools/bgtrainer/PlyDistiller.hpp"
#include "tools/bgtrainer/RaceTrainer.hpp"
#include "tools/bgtrainer/TdTrainer.hpp"
#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {
constexpr const char* usage =
    "bgtrainer --seed S --games N [--hidden H] [--inputs basic|extended] [--checkpoint K] [--alpha A] "
    "[--batch B [--threads T]] [--resume FILE --resume-games G] [--end-races RACE.pdnn --bearoff "
    "Bearoff.pdbo] "
    "--out path.pdnn\n"
    "bgtrainer --distill TEACHER.pdnn --seed S --games N [--epochs E] [--alpha A] [--threads T] --out "
    "path.pdnn\n"
    "bgtrainer --race CONTACT.pdnn --bearoff Bearoff.pdbo --seed S --games N [--hidden H | --from-contact 1] "
    "[--samples K] [--epochs E] "
    "[--alpha A] [--threads T] --out path.pdnn\n"
    "bgtrainer --race CONTACT.pdnn --bearoff Bearoff.pdbo --check RACE.pdnn --seed S --games N [--samples K] "
    "[--threads T]\n"
    "bgtrainer --average A.pdnn,B.pdnn,... --out path.pdnn";

std::optional<host::DenseNetwork> evaluatorNetwork(const std::string& path) {
    auto loaded = host::DenseNetwork::load(path);
    if (!loaded.network) {
        std::cerr << loaded.error << "\n";
        return std::nullopt;
    }
    const auto& layers = loaded.network->layers();
    using Inputs = backgammon::BackgammonEvaluatorInputs;
    const bool knownInputs =
        layers.size() == 2 && (layers[0].inputs == static_cast<int>(Inputs::basicCount) ||
                               layers[0].inputs == static_cast<int>(Inputs::count));
    if (!knownInputs || layers[1].outputs != 1) {
        std::cerr << path << ": not an evaluator network of one hidden layer\n";
        return std::nullopt;
    }
    return std::move(*loaded.network);
}

int distillRun(const std::string& teacherPath, const bgtrainer::PlyDistillerSettings& settings,
               const std::string& out) {
    const auto teacher = evaluatorNetwork(teacherPath);
    if (!teacher)
        return 1;
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto student = bgtrainer::distill(*teacher, settings, [&](const std::string& line) {
        std::cout << line << " (" << seconds() << " s)" << std::endl;
    });
    std::string error;
    if (!student.save(out, &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << "distilled " << settings.games << " games in " << seconds() << " s, seed " << settings.seed
              << " -> " << out << std::endl;
    return 0;
}

int raceRun(const std::string& contactPath, const std::string& bearoffPath,
            const bgtrainer::RaceTrainerSettings& settings, const std::string& checked,
            const std::string& out) {
    const auto contact = evaluatorNetwork(contactPath);
    if (!contact)
        return 1;
    std::string error;
    const auto table = tools::loadBearoffTable(bearoffPath, &error);
    if (!table) {
        std::cerr << bearoffPath << ": " << error << "\n";
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    if (!checked.empty()) {
        const auto race = evaluatorNetwork(checked);
        if (!race)
            return 1;
        const auto set = bgtrainer::raceTrainingSet(*contact, *table, settings);
        std::cout << set.targets.size() << " race positions; root mean square error: contact network "
                  << bgtrainer::rootMeanSquareError(*contact, set) << ", race network "
                  << bgtrainer::rootMeanSquareError(*race, set) << " (" << seconds() << " s)" << std::endl;
        return 0;
    }
    const auto network =
        bgtrainer::trainRaceNetwork(*contact, *table, settings, [&](const std::string& line) {
            std::cout << line << " (" << seconds() << " s)" << std::endl;
        });
    if (!network.save(out, &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << "race network from " << settings.games << " games in " << seconds() << " s, seed "
              << settings.seed << ", hidden " << network.layers()[0].outputs << " -> " << out << std::endl;
    return 0;
}

// The mean of the networks' weights, summed in the order given.
int averageRun(const std::string& list, const std::string& out) {
    std::vector<host::DenseNetwork> networks;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto end = std::min(list.find(',', start), list.size());
        auto network = evaluatorNetwork(list.substr(start, end - start));
        if (!network)
            return 1;
        if (!networks.empty() && (network->layers()[0].outputs != networks.front().layers()[0].outputs ||
                                  network->layers()[0].inputs != networks.front().layers()[0].inputs)) {
            std::cerr << list.substr(start, end - start) << ": another shape than the first network\n";
            return 1;
        }
        networks.push_back(std::move(*network));
        start = end + 1;
    }
    host::DenseNetwork mean = networks.front();
    const float share = 1.0f / static_cast<float>(networks.size());
    // Layer l's weights or biases (`values`) in the mean: each the mean of the networks' own.
    const auto average = [&](std::size_t l, std::vector<float> host::DenseNetwork::Layer::*values) {
        auto& averaged = mean.mutableLayers()[l].*values;
        for (std::size_t k = 0; k < averaged.size(); ++k) {
            float sum = 0.0f;
            for (const auto& network : networks)
                sum += (network.layers()[l].*values)[k];
            averaged[k] = sum * share;
        }
    };
    for (std::size_t l = 0; l < mean.layers().size(); ++l) {
        average(l, &host::DenseNetwork::Layer::weights);
        average(l, &host::DenseNetwork::Layer::biases);
    }
    std::string error;
    if (!mean.save(out, &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << "averaged " << networks.size() << " networks -> " << out << std::endl;
    return 0;
}
// Everything the command line sets.
struct Options {
    bgtrainer::TdTrainerSettings settings;
    long games = 1200;
    long checkpoint = 0;
    std::string out = "TDGammon.pdnn", resume;
    long resumeGames = 0;
    std::string teacher, average, raceContact, bearoff, checked, endRaces;
    int epochs = 4, threads = 1, samples = 32, batch = 0;
    bool hiddenGiven = false, alphaGiven = false, fromContact = false, inputsGiven = false;
};

// The options of the command line; a malformed one ends the program with the usage.
Options parseOptions(int argc, char** argv) {
    Options o;
    tools::forEachOption(argc, argv, usage, [&o](const std::string& flag, const std::string& value) {
        if (flag == "--seed")
            o.settings.seed = tools::numberOption<long long>(flag, value, LLONG_MIN, LLONG_MAX, usage);
        else if (flag == "--games")
            o.games = tools::numberOption<long>(flag, value, 1, LONG_MAX / 2, usage);
        else if (flag == "--hidden") {
            o.settings.hiddenUnits = tools::numberOption<int>(flag, value, 1, 4096, usage);
            o.hiddenGiven = true;
        } else if (flag == "--inputs") {
            if (value != "basic" && value != "extended")
                tools::usageError("--inputs is basic or extended", usage);
            using Inputs = backgammon::BackgammonEvaluatorInputs;
            o.settings.inputCount = static_cast<int>(value == "basic" ? Inputs::basicCount : Inputs::count);
            o.inputsGiven = true;
        } else if (flag == "--checkpoint")
            o.checkpoint = tools::numberOption<long>(flag, value, 0, LONG_MAX / 2, usage);
        else if (flag == "--alpha") {
            // The learning rate in thousandths, halved after the switch game.
            const int thousandths = tools::numberOption<int>(flag, value, 1, 1000, usage);
            o.settings.alphaEarly = static_cast<float>(thousandths) / 1000.0f;
            o.settings.alphaLate = o.settings.alphaEarly / 2.0f;
            o.alphaGiven = true;
        } else if (flag == "--resume")
            o.resume = value;
        else if (flag == "--resume-games")
            o.resumeGames = tools::numberOption<long>(flag, value, 0, LONG_MAX / 2, usage);
        else if (flag == "--out")
            o.out = value;
        else if (flag == "--distill")
            o.teacher = value;
        else if (flag == "--average")
            o.average = value;
        else if (flag == "--race")
            o.raceContact = value;
        else if (flag == "--bearoff")
            o.bearoff = value;
        else if (flag == "--check")
            o.checked = value;
        else if (flag == "--end-races")
            o.endRaces = value;
        else if (flag == "--from-contact")
            o.fromContact = tools::numberOption<int>(flag, value, 0, 1, usage) == 1;
        else if (flag == "--samples")
            o.samples = tools::numberOption<int>(flag, value, 1, 100000, usage);
        else if (flag == "--epochs")
            o.epochs = tools::numberOption<int>(flag, value, 1, 1000, usage);
        else if (flag == "--batch")
            o.batch = tools::numberOption<int>(flag, value, 1, 1 << 20, usage);
        else if (flag == "--threads")
            o.threads = tools::numberOption<int>(flag, value, 1, 256, usage);
        else
            tools::usageError("unknown option " + flag, usage);
    });
    return o;
}

bgtrainer::RaceTrainerSettings raceSettings(const Options& o) {
    bgtrainer::RaceTrainerSettings race;
    race.seed = o.settings.seed;
    race.games = o.games;
    if (o.hiddenGiven)
        race.hiddenUnits = o.settings.hiddenUnits;
    if (o.alphaGiven)
        race.alpha = o.settings.alphaEarly;
    race.samples = o.samples;
    race.epochs = o.epochs;
    race.threads = o.threads;
    race.fromContact = o.fromContact;
    return race;
}

// With --end-races, self-play stops at the first race, valued by the table and the race network.
// False (told) when either cannot be read.
bool loadEndRaces(Options& o) {
    if (o.endRaces.empty())
        return true;
    if (o.bearoff.empty())
        tools::usageError("--end-races needs --bearoff", usage);
    auto raceNetwork = evaluatorNetwork(o.endRaces);
    if (!raceNetwork)
        return false;
    std::string error;
    auto table = tools::loadBearoffTable(o.bearoff, &error);
    if (!table) {
        std::cerr << o.bearoff << ": " << error << "\n";
        return false;
    }
    o.settings.races = std::make_shared<const bgtrainer::RaceEvaluator>(
        std::make_shared<const backgammon::BackgammonBearoffTable>(std::move(*table)),
        std::move(*raceNetwork));
    return true;
}

// The checkpoint a run resumes from, widened to the hidden units and inputs asked for. False
// (told) when it cannot be read or has more hidden units than asked.
bool loadResumed(const Options& o, std::optional<host::DenseNetwork>& resumed) {
    const auto& settings = o.settings;
    resumed = evaluatorNetwork(o.resume);
    if (!resumed)
        return false;
    const int hidden = resumed->layers()[0].outputs;
    if (hidden > settings.hiddenUnits) {
        std::cerr << o.resume << ": not a checkpoint of a network with " << settings.hiddenUnits
                  << " hidden units\n";
        return false;
    }
    if (hidden < settings.hiddenUnits) {
        std::cout << "widened " << o.resume << " from " << hidden << " to " << settings.hiddenUnits
                  << " hidden units" << std::endl;
        resumed = bgtrainer::widenedNetwork(*resumed, settings.hiddenUnits, settings.seed);
    }
    if (o.inputsGiven && resumed->inputCount() < settings.inputCount) {
        std::cout << "extended " << o.resume << " to " << settings.inputCount << " inputs" << std::endl;
        resumed = bgtrainer::withInputs(*resumed, settings.inputCount);
    }
    return true;
}

// Self-play training from scratch or from a checkpoint, in one stream or in batches, saving a
// checkpoint every `checkpoint` games and the network at the end.
int selfPlayRun(Options& o) {
    if (!loadEndRaces(o))
        return 1;
    const auto& settings = o.settings;
    const long games = o.games;
    const long checkpoint = o.checkpoint;
    const std::string& out = o.out;
    if (o.resume.empty() != (o.resumeGames == 0))
        tools::usageError("--resume and --resume-games go together", usage);
    if (o.batch > 0 && checkpoint % o.batch != 0)
        tools::usageError("--checkpoint must be a multiple of --batch", usage);
    std::optional<host::DenseNetwork> resumed;
    if (!o.resume.empty() && !loadResumed(o, resumed))
        return 1;
    // One stream, or batches of games on several threads.
    std::optional<bgtrainer::TdTrainer> stream;
    std::optional<bgtrainer::BatchTdTrainer> batched;
    if (o.batch > 0) {
        if (resumed)
            batched.emplace(settings, o.batch, o.threads, std::move(*resumed), o.resumeGames);
        else
            batched.emplace(settings, o.batch, o.threads);
    } else {
        if (resumed)
            stream.emplace(settings, std::move(*resumed), o.resumeGames);
        else
            stream.emplace(settings);
    }
    const auto network = [&]() -> const host::DenseNetwork& {
        return batched ? batched->network() : stream->network();
    };
    const auto gamesPlayed = [&] {
        return batched ? batched->gamesPlayed() : stream->gamesPlayed();
    };
    const auto movesPlayed = [&] {
        return batched ? batched->movesPlayed() : stream->movesPlayed();
    };
    const auto start = std::chrono::steady_clock::now();
    long lightWins = 0, lastMoves = 0, lastGames = gamesPlayed();
    while (gamesPlayed() < games) {
        if (batched)
            lightWins += batched->playBatch(games);
        else
            lightWins += stream->playGame() ? 1 : 0;
        const long g = gamesPlayed();
        if (checkpoint > 0 && g % checkpoint == 0) {
            const auto seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const auto path = out + "." + std::to_string(g);
            std::string error;
            if (!network().save(path, &error)) {
                std::cerr << error << "\n";
                return 1;
            }
            const auto played = static_cast<double>(g - lastGames);
            std::cout << "games " << g << " seconds " << seconds << " light wins "
                      << static_cast<double>(lightWins) / played << " moves per game "
                      << static_cast<double>(movesPlayed() - lastMoves) / played << " -> " << path
                      << std::endl;
            lightWins = 0;
            lastMoves = movesPlayed();
            lastGames = g;
        }
    }
    std::string error;
    if (!network().save(out, &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "trained " << games << " games in " << seconds << " s, seed " << settings.seed << ", hidden "
              << settings.hiddenUnits << " -> " << out << std::endl;
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    if (!options.average.empty())
        return averageRun(options.average, options.out);
    if (!options.raceContact.empty()) {
        if (options.bearoff.empty())
            tools::usageError("--race needs --bearoff", usage);
        return raceRun(options.raceContact, options.bearoff, raceSettings(options), options.checked,
                       options.out);
    }
    if (!options.teacher.empty())
        return distillRun(options.teacher,
                          {options.settings.seed, options.games, options.epochs, options.settings.alphaEarly,
                           options.threads},
                          options.out);
    return selfPlayRun(options);
}
