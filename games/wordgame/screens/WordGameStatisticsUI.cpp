/*
 * Reads the statistics of one language and shows them in a bottom panel that fills up as they
 * arrive. The view's task runs `loadFigures`, which sends four loaders to a worker in turn and
 * merges each result into the `figures` state, so the panel is drawn again with more in it. A part
 * not yet read is an empty optional or an empty list, and both the merge and the view go by that.
 * `WordGameStatisticsFigures::load` runs the same loaders in one blocking call.
 */
#include "games/wordgame/screens/WordGameStatisticsUI.hpp"

#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "games/wordgame/session/WordGame.hpp"
#include "games/wordgame/stats/WordGameDatabaseStatistics.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/analytics/DailyLeaderboardHelpers.hpp"
#include "platform/foundation/Logging.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/UnrecordedResultNotice.hpp"

#include <algorithm>

namespace wordgame {

using namespace host::ui;
using platform::QFString;
using Rows = WordGameStatisticsFigures::Rows;
using Stats = WordGameDatabaseStatistics;

namespace {

using Event = platform::InGameUiEvent<WordGame>;

QFString whole(std::int64_t value) {
    return QFString::initNumber(value, platform::QFNumberStyle::decimal, 0);
}

// Gives one row per entry, in the order the weekly statistics list them. `day` picks the week and
// need not be its first day.
Rows weekRows(const platform::AppDatabase& database, Language language, std::int64_t day) {
    Rows rows;
    for (const auto& entry : Stats::weeklyStatistics(database, day, language).days) {
        // Wraps the number into the range 0 to 6: a weekday number of 7 becomes 0, while 1 to 6
        // stay as they are.
        const auto name = platform::DailyLeaderboardHelpers::weekdaySymbol(entry.weekdayNumber % 7);
        rows.emplace_back(QFString::verbatim(name),
                          WordGameWeeklyStatistics::DayStatistics::valueText(entry));
    }
    return rows;
}

std::int64_t levelCount(const platform::AppDatabase& database, wordgamecore::LevelType level,
                        Language language) {
    // A read that fails leaves no value and counts as 0, so the level keeps its row either way.
    return database
        .readOr([&](host::Database& db) { return Stats::levelMatchCount(db, level, language); },
                [](const std::exception&) {})
        .value_or(0);
}

ui::LabelDataInstance levelRow(const platform::AppDatabase& database, wordgamecore::LevelType level,
                               Language language) {
    // The row carries two labels, the level's name and its emoji, before the count.
    return ui::LabelDataInstance(
        std::vector<QFString>{levelName(level), QFString::verbatim(std::string(levelEmoji(level)))},
        whole(levelCount(database, level, language)));
}

// A coroutine of its own, so that what it works on lives in its frame, not in a closure that
// may be gone before it resumes. The four parts are read one after another, each shown as soon
// as it is read: this week, last week, the header, the highlights.
host::Task<void> loadFigures(State<std::optional<WordGameStatisticsFigures>> figures,
                             platform::AppDatabase database, Language language,
                             std::shared_ptr<WordGameScreenServices> services) {
    // Taken once, before the first read, so that all four parts speak of the same day even if
    // midnight passes between them.
    const auto today = platform::DailyLeaderboardHelpers::dayNumber(services->now());
    using Part = void (*)(WordGameStatisticsFigures&, const platform::AppDatabase&, Language, std::int64_t);
    // A loader added here also needs a merge step below, or its figures are read and then dropped.
    const Part parts[] = {&WordGameStatisticsFigures::loadThisWeek, &WordGameStatisticsFigures::loadLastWeek,
                          &WordGameStatisticsFigures::loadHeader, &WordGameStatisticsFigures::loadHighlights};
    for (const Part part : parts) {
        // The job is a named local: a temporary in a co_await expression is destroyed twice by
        // this compiler.
        const auto job = [database, language, today, part] {
            // The worker fills a fresh object of its own and does not touch the view's state; the
            // merge happens after the await.
            WordGameStatisticsFigures read;
            part(read, database, language, today);
            return read;
        };
        auto read = co_await host::runOnWorker(job);
        // Starts from what is already shown, so earlier parts survive. After the second pass it
        // holds this week from the first and last week from the second.
        WordGameStatisticsFigures shown = figures->value_or(WordGameStatisticsFigures{});
        // Each pass fills one part and leaves the others empty, so only a filled one is taken
        // over; copying them all would wipe what earlier passes brought.
        if (read.thisWeek)
            shown.thisWeek = std::move(read.thisWeek);
        if (read.lastWeek)
            shown.lastWeek = std::move(read.lastWeek);
        // The header and the highlights are plain lists, so being empty is what marks them as not
        // read in this pass.
        if (!read.header.empty())
            shown.header = std::move(read.header);
        if (!read.highlights.empty())
            shown.highlights = std::move(read.highlights);
        // Set inside the loop, not after it, which is what lets the panel show each part without
        // waiting for the slower ones.
        figures.set(std::move(shown));
    }
}

// What the panel around the rows takes of the window's height: its title, dismiss button,
// paddings and a margin above.
constexpr double panelChrome = 150;

// A window 800 high gives 650, and one 1200 high gives 850, since 1050 is over the cap. A height
// of 150 or less, such as 0, also gives 850, so the limit never becomes zero or negative.
double scrollHeightLimit(double windowHeight) {
    return windowHeight > panelChrome ? std::min(850.0, windowHeight - panelChrome) : 850.0;
}

} // namespace

// Blocks on the database for all four parts. Each loader writes a field of its own, so their order
// does not affect the result.
WordGameStatisticsFigures WordGameStatisticsFigures::load(const platform::AppDatabase& database,
                                                          Language language, std::int64_t today) {
    WordGameStatisticsFigures figures;
    loadThisWeek(figures, database, language, today);
    loadLastWeek(figures, database, language, today);
    loadHeader(figures, database, language, today);
    loadHighlights(figures, database, language, today);
    return figures;
}

void WordGameStatisticsFigures::loadThisWeek(WordGameStatisticsFigures& figures,
                                             const platform::AppDatabase& database, Language language,
                                             std::int64_t today) {
    figures.thisWeek = weekRows(database, language, today);
}

void WordGameStatisticsFigures::loadLastWeek(WordGameStatisticsFigures& figures,
                                             const platform::AppDatabase& database, Language language,
                                             std::int64_t today) {
    // The same weekday a week earlier lies in the week before: for day 1000 this asks for the week
    // of day 993.
    figures.lastWeek = weekRows(database, language, today - 7);
}

// The day has no name because these figures are asked for by language alone; it stays in the
// signature so that the function fits the `Part` pointer in `loadFigures`.
void WordGameStatisticsFigures::loadHeader(WordGameStatisticsFigures& figures,
                                           const platform::AppDatabase& database, Language language,
                                           std::int64_t) {
    // A figure without a value gets no entry, so the header holds from none to three. Entries are
    // appended, so running this twice on one object would list them twice.
    auto add = [&](QFString name, std::optional<std::int64_t> value) {
        if (value)
            figures.header.emplace_back(std::move(name),
                                        QFString::initNumber(*value, platform::QFNumberStyle::decimal, 2));
    };
    add(QFString::verbatim("Games Played"), Stats::matchesPlayed(database, language));
    add(loc::QFString::Menu::Streak::CurrentStreak(), Stats::currentStreak(database, language));
    add(QFString::verbatim("Max streak"), Stats::longestStreak(database, language));
}

void WordGameStatisticsFigures::loadHighlights(WordGameStatisticsFigures& figures,
                                               const platform::AppDatabase& database, Language language,
                                               std::int64_t) {
    std::optional<std::string> longest;
    // Caught here so that a failure costs only this row: it is logged, the word shows as "-", just
    // as when there is none, and the other highlights are still read.
    try {
        longest = Stats::longestFoundWord(database, language);
    } catch (const std::exception& error) {
        platform::logMessage(std::string("failed reading the longest word (") + error.what() + ")",
                             platform::LogCategory::statistics);
    }
    // Asked without a language, unlike the other highlights. A failed read shows as 0.
    const auto found = database.readOr([](host::Database& db) { return Stats::foundWordCount(db); },
                                       [](const std::exception&) {});
    // Assigned as a whole, so a repeated call replaces the rows. There are five of them even when
    // every read failed, so this part is never taken for one not yet read.
    figures.highlights = {
        ui::LabelDataInstance(loc::QFString::Menu::LongestWord(),
                              QFString::verbatim(longest ? host::uppercased(*longest, host::Locale::current())
                                                         : std::string("-"))),
        levelRow(database, wordgamecore::LevelType::genius, language),
        levelRow(database, wordgamecore::LevelType::amazing, language),
        levelRow(database, wordgamecore::LevelType::great, language),
        ui::LabelDataInstance(loc::QFString::WordGame::WinScreen::wordsFound(), whole(found.value_or(0))),
    };
}

View WordGameStatisticsUI(platform::AppDatabase database, Language language,
                          std::shared_ptr<platform::InGameUIDependencies<WordGame>> dependencies) {
    return Component("WordGameStatisticsUI", [database, language, dependencies](Context& ctx) {
        auto services = WordGameScreenServices::of(ctx);
        auto figures = ctx.state(std::optional<WordGameStatisticsFigures>{});
        std::vector<View> sections{
            ui::textStyle(ui::QFText(loc::QFString::Games::WordGameTitle()), ui::TextStyle::title),
            ui::UnrecordedResultNotice(database),
            ui::textStyle(Text("Stats"), ui::TextStyle::statsTitle),
        };
        // Before the first part arrives this is an empty set of figures: the panel opens at once
        // with its titles and empty tables, and without the week foldouts.
        const WordGameStatisticsFigures shown = figures->value_or(WordGameStatisticsFigures{});
        std::vector<View> tables{
            ui::StatiticsHeader(shown.header)
                .frame(std::nullopt, 140)
                .padding(Edges(Edge::top) | Edge::bottom, 15)
                .background(host::Rgba::black(0.2f)),
            ui::LabelDataTabel(shown.highlights, ""),
        };
        // The foldout's closure keeps its own copy of the rows and dereferences it without a
        // check, so call this only with a filled optional, as the two tests below make sure.
        auto week = [](const char* label, const std::optional<Rows>& rows) {
            return ui::StatsFoldout(QFString::verbatim(label),
                                    [rows] { return ui::LabelDataTabel(*rows, ":"); })
                .accessibilityIdentifier(std::string("wordgame.stats.") + label);
        };
        // Tests whether the week has been read, not whether it has rows: a week read without any
        // days still gets its foldout.
        if (shown.thisWeek)
            tables.push_back(week("This Week", shown.thisWeek));
        if (shown.lastWeek)
            tables.push_back(week("Last Week", shown.lastWeek));
        sections.push_back(VStack(HorizontalAlignment::center, 0, std::move(tables)));
        // The panel is as tall as its rows, up to what the window holds under its header; beyond
        // that the rows scroll.
        FrameBounds bounds;
        // Worked out from the current window on each run of the body, not kept in the state.
        bounds.maxHeight = scrollHeightLimit(ctx.environment().windowSize.height);
        View content =
            ScrollView(VStack(HorizontalAlignment::center, 15, std::move(sections)), Axis::vertical, true)
                .frame(bounds)
                .task([figures, database, language, services] {
                    return loadFigures(figures, database, language, services);
                });
        // Dismissing only sends the event; the panel goes once the game's view is built for a
        // state whose `showingPanel` is empty.
        auto send = dependencies->sendEvent;
        View panel = ui::BottomPanel(
            WordGameIcon(), content, [send] { send(Event{Event::gameEvent{WordGameUIEvent::dismissMenu}}); },
            true);
        return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(panel))
            .accessibilityIdentifier("wordgame.stats");
    });
}

} // namespace wordgame
