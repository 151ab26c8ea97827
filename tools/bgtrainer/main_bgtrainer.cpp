// Trains the backgammon evaluator by self-play and writes its weights file.
//   bgtrainer --seed S --games N [--hidden H] [--checkpoint K] --out path.pdnn
#include "tools/bgtrainer/TdTrainer.hpp"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    bgtrainer::TdTrainerSettings settings;
    long games = 1000;
    long checkpoint = 0;
    std::string out = "TDGammon.pdnn";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--seed") settings.seed = std::stoll(value);
        else if (flag == "--games") games = std::stol(value);
        else if (flag == "--hidden") settings.hiddenUnits = std::stoi(value);
        else if (flag == "--checkpoint") checkpoint = std::stol(value);
        else if (flag == "--out") out = value;
        else {
            std::cerr << "unknown option " << flag << "\n";
            return 2;
        }
    }
    if (games < 1 || settings.hiddenUnits < 1 || settings.hiddenUnits > 4096) {
        std::cerr << "games and hidden units must be positive\n";
        return 2;
    }
    bgtrainer::TdTrainer trainer(settings);
    const auto start = std::chrono::steady_clock::now();
    long lightWins = 0;
    for (long g = 1; g <= games; ++g) {
        lightWins += trainer.playGame() ? 1 : 0;
        if (checkpoint > 0 && g % checkpoint == 0) {
            const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const auto path = out + "." + std::to_string(g);
            std::string error;
            if (!trainer.network().save(path, &error)) {
                std::cerr << error << "\n";
                return 1;
            }
            std::cout << "games " << g << " seconds " << seconds << " light wins " << lightWins << " -> " << path
                      << std::endl;
            lightWins = 0;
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
