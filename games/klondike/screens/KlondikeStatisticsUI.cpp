/*
 * Builds the statistics pages: a title over one header and body pair for daily challenges, or over
 * a fold-out for each draw mode for custom games. The row builders are wrapped by onWorker into
 * functions that give a task, so building a view runs none of these queries itself. The closures
 * hold their own copies of the database handle and the game mode, because they run after the
 * function that made them has returned. KlondikeStatisticsUI puts the chosen page into a scrolling
 * bottom panel.
 */
#include "games/klondike/screens/KlondikeStatisticsUI.hpp"

#include "games/klondike/screens/KlondikeAssets.hpp"

#include "games/klondike/screens/KlondikeStatisticsRows.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/StatsViews.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/InGameOverlayManager.hpp"
#include "uicomponents/menus/StatisticsPanel.hpp"
#include "uicomponents/menus/UnrecordedResultNotice.hpp"

namespace klondike {

using namespace host::ui;

namespace {

using Rows = std::vector<ui::LabelDataInstance>;

// The queries block on the database: they run on a worker and the rows come back here.
ui::StatsBuilder onWorker(std::function<Rows()> rows) {
    // The coroutine reads rows through the closure object and not from its own frame, so the
    // builder has to be alive when the body of its task runs.
    return [rows]() -> host::Task<Rows> {
        co_return co_await host::runOnWorker(rows);
    };
}

// Both statistics pages pass through here, which keeps their heading and spacing the same. The
// content is taken by value and moved into the inner stack.
View titled(const platform::QFString& title, View content) {
    return VStack(HorizontalAlignment::center, 20,
                  {ui::textStyle(ui::QFText(title), ui::TextStyle::title),
                   ui::textStyle(ui::QFText(loc::QFString::Menu::StatsText()), ui::TextStyle::statsTitle),
                   VStack(HorizontalAlignment::center, 0, {std::move(content)})});
}

// The database comes in by reference but is captured by value at both levels: the outer closure
// builds the view later, and each inner one travels on to a worker.
View customFoldout(const platform::QFString& title, KlondikeGameMode gameMode,
                   const platform::AppDatabase& database) {
    return ui::StatsFoldout(title, [gameMode, database] {
        return ui::BaseStatsView(onWorker([gameMode, database] {
                                     return KlondikeStatisticsRows::customHeader(gameMode, database);
                                 }),
                                 onWorker([gameMode, database] {
                                     return KlondikeStatisticsRows::customBody(gameMode, database);
                                 }));
    });
}

} // namespace

View KlondikeCustomStatisticsView(platform::AppDatabase appDatabase) {
    return titled(loc::QFString::Menu::Klondike::CustomTitle(),
                  VStack(HorizontalAlignment::center, 0,
                         {customFoldout(loc::QFString::Menu::Klondike::DrawOne(),
                                        KlondikeGameMode::oneCardDraw, appDatabase),
                          customFoldout(loc::QFString::Menu::Klondike::DrawThree(),
                                        KlondikeGameMode::threeCardDraw, appDatabase)}))
        .accessibilityIdentifier("klondike.statistics.custom");
}

// Header and body are two separate jobs, so neither waits for the other's rows in this code, and
// each does its own reading.
View KlondikeDailyStatisticsView(platform::AppDatabase appDatabase) {
    return titled(loc::QFString::Klondike::Daily::Title(),
                  ui::BaseStatsView(
                      onWorker([appDatabase] { return KlondikeStatisticsRows::dailyHeader(appDatabase); }),
                      onWorker([appDatabase] { return KlondikeStatisticsRows::dailyBody(appDatabase); })))
        .accessibilityIdentifier("klondike.statistics.daily");
}

View KlondikeStatisticsUI(KlondikeStatisticsPath path, std::shared_ptr<KlondikePageStack> navigation,
                          platform::AppDatabase appDatabase) {
    // The notice has to be made before the next statement, which moves appDatabase away. Only one
    // branch of the conditional below is evaluated, so the handle is moved once.
    View notice = ui::UnrecordedResultNotice(appDatabase);
    View statistics = VStack(HorizontalAlignment::center, 0,
                             {std::move(notice), path == KlondikeStatisticsPath::daily
                                                     ? KlondikeDailyStatisticsView(std::move(appDatabase))
                                                     : KlondikeCustomStatisticsView(std::move(appDatabase))});
    FrameBounds limit;
    limit.maxHeight = 800;
    // The notice sits inside the scrolling part and moves with the figures, while the icon and the
    // closing action belong to the panel around it.
    View content = ScrollView(std::move(statistics), Axis::vertical, true).frame(limit);
    View panel = ui::BottomPanel(KlondikeIcon(), std::move(content), ui::poppingPage(navigation));
    return ui::raiseOverlayLayerOrder(ui::ignoreCustomBottomSafeArea(std::move(panel)));
}

// The picture is fitted into 50 by 50 with its proportions kept, so one that is not square leaves
// part of the frame empty.
View KlondikeIcon() {
    return KlondikeAssets::icon.image().resizable().scaledToFit().frame(50, 50).accessibilityIdentifier(
        "klondike.icon");
}

} // namespace klondike
