// Trains the backgammon evaluator by self-play and writes its weights file.
//   bgtrainer --seed S --games N [--hidden H] [--round R] [--threads T] [--checkpoint K] --out path.pdnn
// N and K are multiples of R. The result depends on the seed, N, H and R, not on T.
#include "tools/CommandLine.hpp"
#include "tools/bgtrainer/TdTrainer.hpp"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
constexpr const char* usage =
    "bgtrainer --seed S --games N [--hidden H] [--round R] [--threads T] [--checkpoint K] --out path.pdnn";
}

int main(int argc, char** argv)
{
    bgtrainer::TdTrainerSettings settings;
    long games = 1200;
    long checkpoint = 0;
    std::string out = "TDGammon.pdnn";
    if (argc % 2 == 0)
        tools::usageError("every option takes a value", usage);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--seed") settings.seed = tools::numberOption<long long>(flag, value, LLONG_MIN, LLONG_MAX, usage);
        else if (flag == "--games") games = tools::numberOption<long>(flag, value, 1, LONG_MAX / 2, usage);
        else if (flag == "--hidden") settings.hiddenUnits = tools::numberOption<int>(flag, value, 1, 4096, usage);
        else if (flag == "--round") settings.gamesPerRound = tools::numberOption<int>(flag, value, 1, 4096, usage);
        else if (flag == "--threads") settings.threads = tools::numberOption<int>(flag, value, 1, 256, usage);
        else if (flag == "--checkpoint") checkpoint = tools::numberOption<long>(flag, value, 0, LONG_MAX / 2, usage);
        else if (flag == "--out") out = value;
        else tools::usageError("unknown option " + flag, usage);
    }
    if (games % settings.gamesPerRound != 0 || checkpoint % settings.gamesPerRound != 0)
        tools::usageError("--games and --checkpoint must be multiples of --round", usage);
    bgtrainer::TdTrainer trainer(settings);
    const auto start = std::chrono::steady_clock::now();
    long lastWins = 0, lastMoves = 0, lastGames = 0;
    while (trainer.gamesPlayed() < games) {
        trainer.playRound();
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
                      << static_cast<double>(trainer.lightWins() - lastWins) / played << " moves per game "
                      << static_cast<double>(trainer.movesPlayed() - lastMoves) / played << " -> " << path << std::endl;
            lastWins = trainer.lightWins();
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
              << settings.hiddenUnits << ", round " << settings.gamesPerRound << " -> " << out << std::endl;
    return 0;
}
