// Trains the backgammon evaluator by self-play and writes its weights file.
//   bgtrainer --seed S --games N [--hidden H] [--checkpoint K] [--alpha A]
//             [--resume FILE --resume-games G] --out path.pdnn
// The result depends on the seed, N, H and A; a run resumed from its own checkpoint of game G
// ends exactly as the run that never stopped.
#include "tools/CommandLine.hpp"
#include "tools/bgtrainer/TdTrainer.hpp"
#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {
constexpr const char* usage =
    "bgtrainer --seed S --games N [--hidden H] [--checkpoint K] [--alpha A] "
    "[--resume FILE --resume-games G] --out path.pdnn";
}

int main(int argc, char** argv)
{
    bgtrainer::TdTrainerSettings settings;
    long games = 1200;
    long checkpoint = 0;
    std::string out = "TDGammon.pdnn", resume;
    long resumeGames = 0;
    if (argc % 2 == 0)
        tools::usageError("every option takes a value", usage);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--seed") settings.seed = tools::numberOption<long long>(flag, value, LLONG_MIN, LLONG_MAX, usage);
        else if (flag == "--games") games = tools::numberOption<long>(flag, value, 1, LONG_MAX / 2, usage);
        else if (flag == "--hidden") settings.hiddenUnits = tools::numberOption<int>(flag, value, 1, 4096, usage);
        else if (flag == "--checkpoint") checkpoint = tools::numberOption<long>(flag, value, 0, LONG_MAX / 2, usage);
        else if (flag == "--alpha") {
            // The learning rate in thousandths, halved after the switch game.
            const int thousandths = tools::numberOption<int>(flag, value, 1, 1000, usage);
            settings.alphaEarly = static_cast<float>(thousandths) / 1000.0f;
            settings.alphaLate = settings.alphaEarly / 2.0f;
        }
        else if (flag == "--resume") resume = value;
        else if (flag == "--resume-games") resumeGames = tools::numberOption<long>(flag, value, 0, LONG_MAX / 2, usage);
        else if (flag == "--out") out = value;
        else tools::usageError("unknown option " + flag, usage);
    }
    if (resume.empty() != (resumeGames == 0))
        tools::usageError("--resume and --resume-games go together", usage);
    std::optional<bgtrainer::TdTrainer> resumed;
    if (!resume.empty()) {
        auto loaded = host::DenseNetwork::load(resume);
        if (!loaded.network) {
            std::cerr << loaded.error << "\n";
            return 1;
        }
        const auto& layers = loaded.network->layers();
        if (layers.size() != 2 || layers[0].inputs != static_cast<int>(backgammon::BackgammonEvaluatorInputs::count) ||
            layers[0].outputs != settings.hiddenUnits || layers[1].outputs != 1) {
            std::cerr << resume << ": not a checkpoint of a network with " << settings.hiddenUnits << " hidden units\n";
            return 1;
        }
        resumed.emplace(settings, std::move(*loaded.network), resumeGames);
    }
    bgtrainer::TdTrainer trainer = resumed ? std::move(*resumed) : bgtrainer::TdTrainer(settings);
    const auto start = std::chrono::steady_clock::now();
    long lightWins = 0, lastMoves = 0, lastGames = trainer.gamesPlayed();
    while (trainer.gamesPlayed() < games) {
        lightWins += trainer.playGame() ? 1 : 0;
        const long g = trainer.gamesPlayed();
        if (checkpoint > 0 && g % checkpoint == 0) {
            const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const auto path = out + "." + std::to_string(g);
            std::string error;
            if (!trainer.network().save(path, &error)) {
                std::cerr << error << "\n";
                return 1;
            }
            const auto played = static_cast<double>(g - lastGames);
            std::cout << "games " << g << " seconds " << seconds << " light wins "
                      << static_cast<double>(lightWins) / played << " moves per game "
                      << static_cast<double>(trainer.movesPlayed() - lastMoves) / played << " -> " << path << std::endl;
            lightWins = 0;
            lastMoves = trainer.movesPlayed();
            lastGames = g;
        }
    }
    std::string error;
    if (!trainer.network().save(out, &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "trained " << games << " games in " << seconds << " s, seed " << settings.seed << ", hidden "
              << settings.hiddenUnits << " -> " << out << std::endl;
    return 0;
}
