/*
 * Shows the answers of one day's puzzle and, where a result is stored, the level reached and the
 * words missed. The component reads the day's words and letters while it is being built. Its task
 * then runs loadResult, which reads the stored match on a worker and puts it into the component's
 * state, and the next build uses it. Both reads end in an empty optional when nothing can be had,
 * so the view also has a form without a result and one with the date alone.
 */
#include "games/wordgame/screens/DaySummaryView.hpp"

#include "games/wordgame/rules/WordGameStartStates.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "games/wordgame/screens/WordGameSummaryViews.hpp"
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/QFString.hpp"

#include <algorithm>
#include <set>

namespace wordgame {

using namespace host::ui;

namespace {

// Words are compared in this form, so both sides of a comparison must pass through it under the
// same locale.
std::string upper(const std::string& text) {
    return host::uppercased(text, host::Locale::current());
}

// A coroutine of its own, so that what it works on lives in its frame, not in a closure that
// may be gone before it resumes.
host::Task<void> loadResult(State<std::optional<DaySummaryResult>> result, platform::AppDatabase database,
                            std::optional<DaySummary> summary) {
    // Without the day's words there is nothing to match the found words against.
    if (!summary)
        co_return;
    // The job is a named local: a temporary in a co_await expression is destroyed twice by this
    // compiler.
    const auto job = [database, s = *summary] {
        return DaySummaryResult::read(database, s);
    };
    auto read = co_await host::runOnWorker(job);
    // When there is no stored result the state is left alone, and the view stays as first drawn.
    if (read)
        result.set(std::move(read));
}

} // namespace

std::vector<std::string> DaySummary::sorted(std::vector<std::string> words) {
    std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        const auto la = host::graphemeCount(a);
        const auto lb = host::graphemeCount(b);
        return la != lb ? la < lb : a < b;
    });
    return words;
}

std::variant<DaySummary, std::string> DaySummary::read(Language language, std::int64_t dayNumber) {
    // Building the state may throw, for example when the language has no puzzles; the message
    // becomes the variant's second alternative, and no standard exception gets out.
    try {
        const auto state = WordGameDailyPuzzles::startState(language, dayNumber).allLanguageState();
        return DaySummary{dayNumber, language, sorted(state.scoringWordTexts), state.mustUseLetterTexts,
                          state.normalLetterTexts};
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

std::optional<DaySummary> DaySummary::of(Language language, std::int64_t dayNumber) {
    auto read = DaySummary::read(language, dayNumber);
    // Once a summary is ruled out, the variant can only hold the error text, so the std::get in
    // the log call below cannot fail.
    if (auto* summary = std::get_if<DaySummary>(&read))
        return std::move(*summary);
    platform::logGameMessage("[WORDGAME] - the day's answers cannot be read: " + std::get<std::string>(read),
                             platform::SessionType::wordGame);
    return std::nullopt;
}

std::optional<DaySummaryResult> DaySummaryResult::read(const platform::AppDatabase& database,
                                                       const DaySummary& summary) {
    const auto stored = database.readOr(
        [&](host::Database& db) {
            return WordGameDatabaseStatistics::matchWonStatistics(db, summary.dayNumber, summary.language);
        },
        [](const std::exception&) {});
    // There are two layers to check: the read may have given nothing, or it may have worked and
    // found no match. Both count as no result.
    if (!stored || !*stored)
        return std::nullopt;
    const auto& match = **stored;
    std::set<std::string> found;
    for (const auto& word : match.foundWords)
        found.insert(upper(word));
    DaySummaryResult result;
    result.highestLevel = match.highestLevel;
    result.foundWordsCount = static_cast<std::int64_t>(match.foundWords.size());
    // The flags run parallel to allWords, one for each word in the same order. If allWords is
    // abcd, cdef and only CDEF was found, they are true, false. Any reordering of the words after
    // this point would mark the wrong ones.
    for (const auto& word : summary.allWords)
        result.missed.push_back(!found.contains(upper(word)));
    return result;
}

std::string DaySummaryResult::levelLine(std::int64_t totalWords) const {
    return levelName(highestLevel).description() + " " + std::string(levelEmoji(highestLevel)) + " " +
           loc::QFString::WordGame::WordsFound(
               platform::QFString::initNumber(foundWordsCount, platform::QFNumberStyle::decimal, 0)
                   .description(),
               platform::QFString::initNumber(totalWords, platform::QFNumberStyle::decimal, 0).description())
               .description();
}

View DaySummaryView(std::int64_t dayNumber, Language language, platform::AppDatabase database) {
    // The closure holds copies, because it runs after this function has returned and again at
    // later redraws.
    return Component("DaySummaryView", [dayNumber, language, database](Context& ctx) {
        // Read once for the day and language shown, not at every redraw.
        struct Read {
            bool done = false;
            std::int64_t dayNumber = 0;
            Language language = Language::americanEnglish;
            std::optional<DaySummary> summary;
        };
        auto read = ctx.stateObject<Read>([] { return std::make_shared<Read>(); });
        // A failed read is marked as done too, so it is neither repeated nor logged again at every
        // redraw. Another day or language replaces the whole record.
        if (!read->done || read->dayNumber != dayNumber || read->language != language)
            *read = {true, dayNumber, language, DaySummary::of(language, dayNumber)};
        const auto& summary = read->summary;
        auto result = ctx.state(std::optional<DaySummaryResult>{});
        std::vector<View> top{Text(puzzleDateText(dayNumber))
                                  .font(host::Font::named("Courier New", 26))
                                  .padding(Edge::bottom, 10)};
        std::vector<View> rows;
        if (summary) {
            top.push_back(View(markedText(WordGameSummaryText::letterLine(summary->mustUseLetters,
                                                                          summary->normalLetters, " "),
                                          35, true))
                              .textCaseUppercase());
            // The letter line belongs to the top block, so the block is added only after that line
            // is in it; the other branch adds it with the date alone.
            rows.push_back(VStack(HorizontalAlignment::center, 5, top));
            const auto total = static_cast<std::int64_t>(summary->allWords.size());
            // Until a result arrives, every word is flagged as missed. The vector has one entry
            // for each word, as the stored result's flags do, so either can be passed to wordList.
            std::vector<bool> missed(summary->allWords.size(), true);
            double size = 21;
            if (*result) {
                rows.push_back(Text((*result)->levelLine(total))
                                   .font(host::Font::named("Courier New Bold", 22))
                                   .accessibilityIdentifier("wordgame.summary.level"));
                missed = (*result)->missed;
                size = 22;
            }
            rows.push_back(View(wordList(summary->allWords, summary->mustUseLetters, size, missed))
                               .multilineTextAlignment(host::TextAlignment::center)
                               .textCaseUppercase()
                               .maxWidth()
                               .fixedSize(false, true)
                               .minimumScaleFactor(0.7)
                               .accessibilityIdentifier("wordgame.summary.words"));
        } else {
            rows.push_back(VStack(HorizontalAlignment::center, 5, top));
        }
        // On a dark plate of its own: the light red of missed words and the teal of must-use
        // letters could hardly be read on the menu's teal card.
        return VStack(HorizontalAlignment::center, 15, std::move(rows))
            .shadow(host::Rgba::black(), 2, 0, 2)
            .padding(16)
            .background(RoundedRectangle(14).fill(answerPlateColor()))
            .task([result, database, summary] { return loadResult(result, database, summary); })
            .accessibilityIdentifier("wordgame.summary");
    });
}

} // namespace wordgame
