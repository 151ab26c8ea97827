#include "games/seabattle/screens/SeaBattleDebugUI.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using namespace host::ui;
using Event = platform::InGameUiEvent<SeaBattle>;
using Stats = SeaBattleDatabaseStatistics;

// Each button closes the sheet before its first write, and writes one match per date: today
// and the five days before, or the seven fixed moments. The writes are waited for with a
// deadline.
TEST(SeaBattleDebugUI, eachButtonClosesTheSheetAndWritesItsMatches) {
    struct Case {
        const char* button;
        std::int64_t matches;
    };
    for (const Case& c : {Case{"debugStatistics.2", 6}, Case{"debugStatistics.6", 7}}) {
        SCOPED_TRACE(c.button);
        host::TestMainLoop loop;
        auto database = platform::statisticsTestDatabase<Stats>();
        std::vector<std::int64_t> playedWhenClosed;
        auto dependencies = std::make_shared<platform::InGameUIDependencies<SeaBattle>>(
            nullptr,
            [&](Event e) {
                if (std::holds_alternative<Event::dismissMenu>(e.value))
                    playedWhenClosed.push_back(Stats::matchesPlayed(database).value_or(-1));
            },
            SeaBattleConfiguration{}, database, [] { return SeaBattleCreateSessionMessageData{}; });
        ViewHost view(SeaBattleDebugUI(dependencies), {600, 900});
        view.render();
        auto frame = view.frameOf(c.button);
        ASSERT_TRUE(frame);
        host::ui::testing::click(view, frame->center());
        ASSERT_TRUE(loop.runUntil([&] { return Stats::matchesPlayed(database) == c.matches; }, 30.0));
        EXPECT_EQ(playedWhenClosed, std::vector<std::int64_t>{0});
    }
}

} // namespace
} // namespace seabattle
