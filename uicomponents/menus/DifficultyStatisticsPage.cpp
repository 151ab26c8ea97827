/*
 * Turns optional database figures into label rows and assembles the statistics panel from them.
 * The page moves its content once into a shared constant object, and the builders capture that
 * pointer, so the readers stay alive after the page function has returned. Each reader is wrapped
 * by onWorker before a stats view gets it; nothing here calls a reader directly while the page is
 * being put together.
 */
#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"
#include "uicomponents/menus/UnrecordedResultNotice.hpp"

#include <memory>

namespace ui {

using namespace host::ui;
using platform::EmberwickAIConfiguration;
using platform::QFNumberStyle;
using platform::QFString;
using StatisticsRows::Rows;

namespace StatisticsRows {

void appendCount(Rows& rows, const QFString& title, std::optional<std::int64_t> figure) {
    // Only an absent figure is skipped: a count of 0 is present and still gets its row.
    if (figure)
        rows.emplace_back(title, QFString::initNumber(*figure, QFNumberStyle::decimal, 2));
}

void appendPercentage(Rows& rows, const QFString& title, std::optional<float> figure) {
    // percentFigure is given a fraction, so a figure of 45 is passed on as 0.45.
    if (figure)
        rows.emplace_back(title, ui::percentFigure(static_cast<double>(*figure) / 100.0));
}

void appendPercentageNumber(Rows& rows, const QFString& title, std::optional<float> figure) {
    // Not divided by 100, unlike appendPercentage: 45 stays 45 and is written with no decimals.
    if (figure)
        rows.emplace_back(title,
                          QFString::initNumber(static_cast<double>(*figure), QFNumberStyle::decimal, 0));
}

QFString difficultyTitle(const EmberwickAIConfiguration& difficulty) {
    namespace Difficulty = loc::QFString::Game::Difficulty;
    if (difficulty == EmberwickAIConfiguration::easy())
        return Difficulty::Easy();
    if (difficulty == EmberwickAIConfiguration::medium())
        return Difficulty::Medium();
    // Whatever equals neither easy nor medium ends here, so a further level added to allCases()
    // would also be titled Hard.
    return Difficulty::Hard();
}

} // namespace StatisticsRows

namespace {

// The queries block on the database: a builder runs them on a worker and resumes on the main loop.
StatsBuilder onWorker(std::function<Rows()> read) {
    return [read]() -> host::Task<Rows> {
        co_return co_await host::runOnWorker(read);
    };
}

} // namespace

View DifficultyStatisticsPage(View icon, DifficultyStatisticsContent content, std::function<void()> close,
                              std::string accessibilityIdentifier) {
    auto shared = std::make_shared<const DifficultyStatisticsContent>(std::move(content));
    std::vector<View> sections{
        textStyle(QFText(shared->title), TextStyle::title),
        UnrecordedResultNotice(shared->database),
        BaseStatsView(onWorker([shared] { return shared->totalsHeader(); }),
                      onWorker([shared] { return shared->totals(); })),
    };
    for (const auto& level : EmberwickAIConfiguration::allCases()) {
        // The level is captured by value because the builders can run after the loop, when its
        // reference is gone.
        sections.push_back(StatsFoldout(StatisticsRows::difficultyTitle(level), [shared, level] {
            return BaseStatsView(onWorker([shared, level] { return shared->difficultyHeader(level); }),
                                 onWorker([shared, level] { return shared->difficulty(level); }));
        }));
    }
    return scrollingStatisticsPanel(std::move(icon),
                                    VStack(HorizontalAlignment::center, 15, std::move(sections)), 850,
                                    std::move(close), accessibilityIdentifier);
}

} // namespace ui
