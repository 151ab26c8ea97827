/*
 * Validates a finished puzzle database and gathers broken rules as text instead of stopping at the
 * first one. checkPuzzleDatabase goes language by language: it checks the puzzle count and the day
 * numbering, then loads the days one at a time and hands them to checkPuzzle. That template
 * compares the stored text with what the game's reader makes of it, using bit masks with one bit
 * per letter position. Both functions write to the same LanguageReport, which also tracks the
 * smallest and largest word count.
 */
#include "tools/puzzlebuilder/PuzzleChecker.hpp"

#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/database/PuzzleDatabase.hpp"

#include "host/sql/DatabaseQueue.hpp"
#include "host/text/TextTransforms.hpp"

#include <algorithm>
#include <bit>

namespace puzzlebuilder {

namespace {

using namespace wordgamecore;

template <Letter L>
void checkPuzzle(const StoredPuzzle& stored, std::int64_t day, const PuzzleRules& rules,
                 LanguageReport& report) {
    // The cap of 50 covers the whole language, including problems checkPuzzleDatabase added before
    // the first puzzle, so a badly broken file cannot flood the output.
    auto problem = [&](const std::string& text) {
        if (report.problems.size() < 50)
            report.problems.push_back("day " + std::to_string(day) + ": " + text);
    };
    // The parsed puzzle is compared with the stored text below: a character the reader does not
    // turn into its own letter shows up as a difference in size.
    const WordConfiguration<L> puzzle = StartStates::readPuzzle<L>(stored);
    if (puzzle.mustUseLetters.size() != host::graphemeCount(stored.mustUseLetters) ||
        puzzle.normalLetters.size() != host::graphemeCount(stored.normalLetters))
        problem("letters that are not distinct letters of the language");
    if (puzzle.mustUseLetters.empty())
        problem("no must-use letter");
    std::uint64_t keys = 0;
    // Filled completely before the normal letters are visited, because that loop tests them
    // against it.
    std::uint64_t mustUse = 0;
    for (L letter : puzzle.mustUseLetters)
        mustUse |= std::uint64_t{1} << position(letter);
    for (L letter : puzzle.mustUseLetters) {
        keys |= std::uint64_t{1} << position(letter);
        if (baseLetter(letter) != letter)
            problem("accented key letter " + std::string(text(letter)));
    }
    for (L letter : puzzle.normalLetters) {
        if (mustUse & (std::uint64_t{1} << position(letter)))
            problem("letter both must-use and normal");
        keys |= std::uint64_t{1} << position(letter);
        if (baseLetter(letter) != letter)
            problem("accented key letter " + std::string(text(letter)));
    }
    // Bits count distinct letters, so a repeated letter counts once: "p" with "lanets" sets seven
    // bits.
    if (static_cast<std::size_t>(std::popcount(keys)) != rules.letterCount)
        problem("not " + std::to_string(rules.letterCount) + " letters");
    if (puzzle.scoringWords.size() != stored.words.size())
        problem("words that collapse into one another when read");
    bool usesEveryLetter = false;
    // Walks the stored text rather than the parsed words, so a word the reader changed can still
    // be named as it was written.
    for (const std::string& value : stored.words) {
        const Word<L> word = Word<L>::fromText(value);
        const std::uint64_t mask = baseMask(word);
        if (word.length() != host::graphemeCount(value) || host::normalizedNFC(value) != value)
            problem("word " + value + " has characters that are no letters of the language");
        if (word.length() < minimumLetters || word.length() > maximumLetters)
            problem("word " + value + " has an unplayable length");
        // Any bit left after removing the key bits is a letter the player has no key for.
        if ((mask & ~keys) != 0)
            problem("word " + value + " uses a letter that is not in the puzzle");
        if ((mask & mustUse) == 0)
            problem("word " + value + " has no must-use letter");
        usesEveryLetter = usesEveryLetter || mask == keys;
    }
    if (!usesEveryLetter)
        problem("no word uses every letter");
    const std::size_t count = puzzle.scoringWords.size();
    if (count < rules.minimumWords || count > rules.maximumWords)
        problem(std::to_string(count) + " words is not a playable size");
    // The first day sets the minimum outright; the initial 0 would otherwise win every std::min.
    report.fewestWords = day == 0 ? count : std::min(report.fewestWords, count);
    report.mostWords = std::max(report.mostWords, count);
}

} // namespace

std::vector<LanguageReport> checkPuzzleDatabase(const std::filesystem::path& file, const PuzzleRules& rules,
                                                std::int64_t minimumPuzzles) {
    std::vector<LanguageReport> reports;
    auto queue = host::DatabaseQueue::open(file);
    for (LetterLanguage language : allLetterLanguages) {
        LanguageReport report;
        report.language = language;
        const std::int64_t count = PuzzleDatabase::puzzleCount(language, file);
        const auto days = queue->read([&](host::Database& db) {
            std::vector<std::int64_t> numbers;
            for (const host::Row& row :
                 db.fetchAll("SELECT day_number FROM puzzle WHERE language = ? ORDER BY day_number",
                             {std::string(languageCode(language))}))
                numbers.push_back(row.get<std::int64_t>("day_number"));
            return numbers;
        });
        if (count < minimumPuzzles)
            report.problems.push_back("only " + std::to_string(count) + " puzzles");
        // The query sorts by day, so index and day must agree: days 0, 1, 3 fail at index 2. One
        // message per language is enough, hence the break.
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (days[i] != static_cast<std::int64_t>(i)) {
                report.problems.push_back("day numbers are not 0 to n-1");
                break;
            }
        }
        for (std::int64_t day = 0; day < count; ++day) {
            const StoredPuzzle stored = PuzzleDatabase::loadStoredPuzzle(language, day, file);
            // The sample argument matters for its type alone, which selects the checkPuzzle
            // instantiation for this language.
            withLetterType(language,
                           [&](auto sample) { checkPuzzle<decltype(sample)>(stored, day, rules, report); });
        }
        report.puzzleCount = count;
        reports.push_back(std::move(report));
    }
    return reports;
}

} // namespace puzzlebuilder
