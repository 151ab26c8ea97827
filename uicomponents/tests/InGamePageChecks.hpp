#pragma once

#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui::testing {

// Checks of the pages every game shows in its in-game sheet, over a game's InGamePageFixture.

// The shared win page buttons (`ui::winScreenRestartButton` / `winScreenHomeButton`) as a game's
// pages host them: with the win page alone on the stack, the page `<game>.win` (and every id of
// `shown`) is drawn, restart and home lie whole inside the 1280 × 800 window, and each button
// takes the page off the stack and sends its choice ("restart", "quit"), then "dismissMenu" once
// the emptied stack lets the sheet close. Each button is as tall as its content. `fixture` is the game's
// InGamePageFixture; the page is kept as the picture "<game>-win-page.png".
template <typename Fixture, typename Stack, typename Page>
void expectTheWinPageSendsItsChoiceThenDismisses(Fixture& fixture, const std::string& game, Stack& stack,
                                                 const Page& win,
                                                 const std::function<host::ui::View()>& pages,
                                                 const std::vector<std::string>& shown = {}) {
    const host::Rect window{0, 0, 1280, 800};
    for (const auto& [button, event] :
         {std::pair{".win.restart", "restart"}, std::pair{".win.home", "quit"}}) {
        SCOPED_TRACE(game + button);
        fixture.events.clear();
        stack.setStack({win});
        host::ui::ViewHost view(pages(), window.size());
        fixture.settle(view);
        ASSERT_TRUE(view.frameOf(game + ".win"));
        for (const auto& id : shown)
            EXPECT_TRUE(view.frameOf(id)) << id;
        host::ui::testing::keepPicture(view, game + "-win-page.png");
        for (const char* id : {".win.restart", ".win.home"}) {
            const auto frame = view.frameOf(game + id);
            ASSERT_TRUE(frame) << id;
            EXPECT_TRUE(frame->minX() >= 0 && frame->minY() >= 0 && frame->maxX() <= window.maxX() &&
                        frame->maxY() <= window.maxY())
                << game << id << " at " << frame->x << "," << frame->y << " size " << frame->width << "x"
                << frame->height;
            // As tall as its content: its slab, not a share of the window.
            EXPECT_LE(frame->height, 90) << game << id;
        }
        ASSERT_TRUE(fixture.tap(view, game + button));
        EXPECT_TRUE(stack.stack().empty());
        EXPECT_EQ(fixture.events, (std::vector<std::string>{event, "dismissMenu"}));
    }
}

// The statistics page over the shared bottom panel, closed by its chevron ("bottomPanel.dismiss"):
// over the win page it pops itself, the win page `<game>.win` shows again and nothing is sent;
// alone, closing it empties the stack and lets the sheet close ("dismissMenu"), once. The page is
// `statisticsId`, kept as the picture "<game>-statistics-page.png".
template <typename Fixture, typename Stack, typename Page>
void expectTheStatisticsPageDismissesOnlyWhenNothingIsLeft(Fixture& fixture, const std::string& game,
                                                           Stack& stack, const Page& win,
                                                           const Page& statistics,
                                                           const std::string& statisticsId,
                                                           const std::function<host::ui::View()>& pages) {
    for (const bool winBeneath : {true, false}) {
        SCOPED_TRACE(winBeneath ? "over the win page" : "the only page");
        fixture.events.clear();
        if (winBeneath)
            stack.setStack({win, statistics});
        else
            stack.setStack({statistics});
        host::ui::ViewHost view(pages(), {1280, 800});
        fixture.settle(view);
        ASSERT_TRUE(view.frameOf(statisticsId));
        if (!winBeneath)
            host::ui::testing::keepPicture(view, game + "-statistics-page.png");
        ASSERT_TRUE(fixture.tap(view, "bottomPanel.dismiss"));
        EXPECT_EQ(stack.stack().size(), winBeneath ? 1u : 0u);
        if (winBeneath) {
            EXPECT_TRUE(view.frameOf(game + ".win"));
            EXPECT_TRUE(fixture.events.empty());
        } else {
            EXPECT_EQ(fixture.events, std::vector<std::string>{"dismissMenu"});
        }
    }
}

// With nothing on the stack the pages draw none of the page ids `absent` and send nothing.
template <typename Fixture>
void expectAnEmptyStackDrawsNothing(Fixture& fixture, host::ui::View pages,
                                    const std::vector<std::string>& absent) {
    host::ui::ViewHost view(std::move(pages), {1280, 800});
    fixture.settle(view);
    for (const auto& id : absent)
        EXPECT_FALSE(view.frameOf(id)) << id;
    EXPECT_TRUE(fixture.events.empty());
}

} // namespace ui::testing
