#pragma once

// The layout check every bottom sheet of statistics passes: at the window sizes a player can
// have, the sheet's dismiss chevron is in view, its first row reads without scrolling where the
// window is large enough, and scrolling over the page reaches its last row.

#include "host/ui/tests/TestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace host::ui::testing {

struct SheetLayout {
    std::string firstRow; // text of the first row, seen without scrolling at roomy sizes
    double firstRowHeight = 28;
    std::string page;    // identifier of the sheet's page, scrolled over
    std::string lastRow; // text of the last row, reached by scrolling
    double lastRowHeight = 28;
    std::string pictureName; // pictures kept as "<pictureName>-<window width>.png"
};

// `show` makes the sheet's view (fresh for each size); `settle` lets it come to rest.
inline void expectSheetFitsOrScrolls(TestMainLoop& loop, const SheetLayout& sheet,
                                     const std::function<View()>& show,
                                     const std::function<void(ViewHost&)>& settle) {
    struct Case {
        Size window;
        bool firstRowWithoutScrolling;
    };
    // The default window, the smallest the program allows, and a tall one.
    for (const Case& c : {Case{{1280, 800}, true}, Case{{320, 320}, false}, Case{{1024, 1366}, true}}) {
        SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
        ViewHost view(show(), c.window);
        settle(view);
        const Rect window{0, 0, c.window.width, c.window.height};
        const auto chevron = view.frameOf("bottomPanel.dismiss");
        ASSERT_TRUE(chevron);
        EXPECT_TRUE(window.contains(chevron->center()));
        if (c.firstRowWithoutScrolling) {
            const auto seen = visibleText(view, sheet.firstRow);
            EXPECT_TRUE(seen && seen->height >= sheet.firstRowHeight) << sheet.firstRow;
        }
        const auto page = view.frameOf(sheet.page);
        ASSERT_TRUE(page) << sheet.page;
        const Point inside{window.midX(), std::min(window.maxY(), page->maxY()) - 60};
        EXPECT_TRUE(scrollUntilVisible(view, loop, inside, sheet.lastRow, sheet.lastRowHeight))
            << sheet.lastRow;
        keepPicture(view, sheet.pictureName + "-" + std::to_string(int(c.window.width)) + ".png");
    }
}

} // namespace host::ui::testing
