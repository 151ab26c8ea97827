#include "games/checkers/screens/CheckersDebugUI.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/stats/CheckersDatabaseStatistics.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

using namespace host::ui;
using Event = platform::InGameUiEvent<Checkers>;

// Each button closes the sheet before its first write, and writes one match per date: today
// and the five days before, or the seven fixed moments. The writes are waited for with a
// deadline.
TEST(CheckersDebugUI, eachButtonClosesTheSheetAndWritesItsMatches) {
    struct Case {
        const char* button;
        std::int64_t matches;
    };
    for (const Case& c : {Case{"debugStatistics.2", 6}, Case{"debugStatistics.6", 7}}) {
        SCOPED_TRACE(c.button);
        host::TestMainLoop loop;
        auto database = platform::statisticsTestDatabase<CheckersDatabaseStatistics>();
        std::vector<std::int64_t> playedWhenClosed;
        auto dependencies = std::make_shared<platform::InGameUIDependencies<Checkers>>(
            nullptr,
            [&](Event e) {
                if (std::holds_alternative<Event::dismissMenu>(e.value))
                    playedWhenClosed.push_back(CheckersDatabaseStatistics::matchesPlayed(database).value_or(-1));
            },
            Checkers::defaultConfiguration(), database, [] { return CheckersCreateSessionMessageData{}; });
        ViewHost view(CheckersDebugUI(dependencies), {600, 900});
        view.render();
        auto frame = view.frameOf(c.button);
        ASSERT_TRUE(frame);
        host::ui::testing::click(view, frame->center());
        ASSERT_TRUE(loop.runUntil([&] { return CheckersDatabaseStatistics::matchesPlayed(database) == c.matches; }, 30.0));
        EXPECT_EQ(playedWhenClosed, std::vector<std::int64_t>{0});
    }
}

} // namespace
} // namespace checkers
