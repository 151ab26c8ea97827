// Generates the word game's puzzle database from the Debian word lists, or checks one.
//
//   puzzlebuilder [--dictionaries /usr/share/dict] [--days 366] [--out resources/wordgame/word_game_data.db]
//   puzzlebuilder --check resources/wordgame/word_game_data.db
//
// The output depends only on the word lists and the fixed seeds, so running it again with the
// same lists gives the same file contents.

#include "tools/puzzlebuilder/PuzzleChecker.hpp"
#include "tools/puzzlebuilder/PuzzleDatabaseWriter.hpp"
#include "tools/puzzlebuilder/PuzzleGenerator.hpp"
#include "tools/puzzlebuilder/WordList.hpp"

#include "games/wordgamecore/Letters.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

using namespace wordgamecore;

// One fixed seed per language.
std::uint64_t seedFor(LetterLanguage language) {
    // The enum's numeric value is part of the seed, so renumbering LetterLanguage changes which
    // puzzles are drawn.
    return 0x57'6F'72'64'47'61'6D'65ull + static_cast<std::uint64_t>(language);
}

// Prints a summary per language and turns the result into the exit code: 0 when no language has a
// problem, 1 otherwise. The empty braces select the default PuzzleRules, the same ones
// generatePuzzles uses below. The days value is the minimum number of puzzles per language.
int report(const std::filesystem::path& file, std::int64_t days) {
    bool ok = true;
    for (const auto& language : puzzlebuilder::checkPuzzleDatabase(file, {}, days)) {
        std::cout << languageCode(language.language) << ": " << language.puzzleCount << " puzzles, "
                  << language.fewestWords << " to " << language.mostWords << " words per puzzle\n";
        for (const std::string& problem : language.problems) {
            std::cout << "  " << problem << '\n';
            ok = false;
        }
    }
    std::cout << (ok ? "every puzzle passes\n" : "PROBLEMS FOUND\n");
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path dictionaries = "/usr/share/dict";
    std::filesystem::path out = "resources/wordgame/word_game_data.db";
    std::int64_t days = 366;
    std::optional<std::filesystem::path> check;
    // Options are read as name and value pairs, so the index moves by two.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--dictionaries")
            dictionaries = argv[i + 1];
        else if (option == "--out")
            out = argv[i + 1];
        else if (option == "--days")
            days = std::atoll(argv[i + 1]);
        else if (option == "--check")
            check = argv[i + 1];
        else {
            std::cerr << "unknown option " << option << '\n';
            return 2;
        }
    }
    // Check mode ends here, before a word list is opened or the output file is touched. Without
    // --days it expects at least 366 puzzles per language.
    if (check)
        return report(*check, days);
    try {
        std::map<LetterLanguage, std::vector<puzzlebuilder::GeneratedPuzzle>> puzzles;
        for (LetterLanguage language : allLetterLanguages) {
            const std::filesystem::path list = puzzlebuilder::wordListFile(language, dictionaries);
            std::ifstream lines(list);
            if (!lines) {
                std::cerr << "cannot read " << list << '\n';
                return 1;
            }
            // The callback runs with the language's letter type, so reading and generating are
            // compiled separately for each alphabet while the result type stays the same.
            puzzles[language] = withLetterType(language, [&](auto sample) {
                using L = decltype(sample);
                const auto words = puzzlebuilder::readPlayableWords<L>(lines);
                std::cout << languageCode(language) << ": " << words.size() << " playable words\n";
                // Throws when the list yields fewer puzzles than days, which ends the run through
                // the catch below.
                return puzzlebuilder::generatePuzzles<L>(words, static_cast<std::size_t>(days),
                                                         seedFor(language));
            });
        }
        // Writing waits until all languages have succeeded, because it begins by deleting the old
        // file. A missing list or too few puzzles therefore leaves the previous database in place.
        puzzlebuilder::writePuzzleDatabase(out, puzzles);
    } catch (const std::exception& e) {
        std::cerr << "puzzlebuilder: " << e.what() << '\n';
        return 1;
    }
    // Reads the new file back through the checker, so a generated database must pass the same test
    // as --check for the program to exit with 0.
    return report(out, days);
}
