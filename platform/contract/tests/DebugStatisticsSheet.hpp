#pragma once

// A game's developer statistics sheet: each button closes the sheet before its first write, and
// writes one match per date: today and the five days before, or the seven fixed moments. The
// writes are waited for with a deadline.

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace platform::testing {

// `sheet` makes the game's sheet from its in-game dependencies.
template <typename Game, typename Statistics, typename Configuration, typename CreationData>
void expectEachDebugButtonClosesTheSheetAndWritesItsMatches(
    host::ui::View (*sheet)(std::shared_ptr<InGameUIDependencies<Game>>), const Configuration& configuration,
    const CreationData& creationData) {
    using Event = InGameUiEvent<Game>;
    struct Case {
        const char* button;
        std::int64_t matches;
    };
    for (const Case& c : {Case{"debugStatistics.2", 6}, Case{"debugStatistics.6", 7}}) {
        SCOPED_TRACE(c.button);
        host::TestMainLoop loop;
        auto database = statisticsTestDatabase<Statistics>();
        std::vector<std::int64_t> playedWhenClosed;
        auto dependencies = std::make_shared<InGameUIDependencies<Game>>(
            nullptr,
            [&](Event e) {
                if (std::holds_alternative<typename Event::dismissMenu>(e.value))
                    playedWhenClosed.push_back(Statistics::matchesPlayed(database).value_or(-1));
            },
            configuration, database, [creationData] { return creationData; });
        host::ui::ViewHost view(sheet(dependencies), {600, 900});
        view.render();
        auto frame = view.frameOf(c.button);
        ASSERT_TRUE(frame);
        host::ui::testing::click(view, frame->center());
        ASSERT_TRUE(loop.runUntil([&] { return Statistics::matchesPlayed(database) == c.matches; }, 30.0));
        EXPECT_EQ(playedWhenClosed, std::vector<std::int64_t>{0});
    }
}

} // namespace platform::testing
