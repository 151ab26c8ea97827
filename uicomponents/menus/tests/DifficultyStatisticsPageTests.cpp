#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/DifficultyStatisticsPage.hpp"

#include "MenuTestSupport.hpp"

#include <algorithm>
#include <cctype>

namespace ui {
namespace {

using namespace host::ui;
using host::ui::testing::visibleText;
using platform::EmberwickAIConfiguration;
using platform::QFString;
using StatisticsRows::Rows;

const char* const page = "statistics.page";

std::string levelName(const EmberwickAIConfiguration& level) {
    return StatisticsRows::difficultyTitle(level).description();
}

// "<name> 1" ... "<name> <count>", each with its number as its figure.
Rows numbered(const std::string& name, int count) {
    Rows rows;
    for (int i = 1; i <= count; ++i)
        rows.emplace_back(QFString::verbatim(name + " " + std::to_string(i)), QFString::initInt(i));
    return rows;
}

// As many rows as the reversi page shows: one card and five lines for the totals, one card and
// three lines per difficulty.
DifficultyStatisticsContent content() {
    DifficultyStatisticsContent c;
    c.title = loc::QFString::Games::ReversiTitle();
    c.totalsHeader = [] {
        return numbered("All played", 1);
    };
    c.totals = [] {
        return numbered("Totals row", 5);
    };
    c.difficultyHeader = [](const EmberwickAIConfiguration& level) {
        return numbered(levelName(level) + " played", 1);
    };
    c.difficulty = [](const EmberwickAIConfiguration& level) {
        return numbered(levelName(level) + " row", 3);
    };
    return c;
}

// Every text of the page's rows and cards, top to bottom; with `open`, those of the sections too.
std::vector<std::string> rowTexts(bool open) {
    std::vector<std::string> texts{"All played 1"};
    for (int i = 1; i <= 5; ++i)
        texts.push_back("Totals row " + std::to_string(i));
    if (!open)
        return texts;
    for (const auto& level : EmberwickAIConfiguration::allCases()) {
        texts.push_back(levelName(level) + " played 1");
        for (int i = 1; i <= 3; ++i)
            texts.push_back(levelName(level) + " row " + std::to_string(i));
    }
    return texts;
}

std::string sectionTitle(const EmberwickAIConfiguration& level) {
    std::string title = levelName(level); // the bars show their titles in capitals
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return title;
}

struct DifficultyStatisticsPageTest : testing::MenuFixture {
    // The text shown whole (at least `height` of it) inside the list's frame.
    static bool seenInList(const ViewHost& view, const std::string& text, double height) {
        const auto list = view.frameOf(std::string(page) + ".list");
        const auto seen = visibleText(view, text);
        return list && seen && seen->height >= height && list->contains(seen->center());
    }
    void settle(ViewHost& view) {
        host::ui::testing::settle(view, loop, host::ui::testing::Workers::awaited);
    }
    void wheel(ViewHost& view, double dy) {
        host::ScrollEvent event;
        const Rect list = *view.frameOf(std::string(page) + ".list");
        event.x = static_cast<float>(list.midX());
        event.y = static_cast<float>(list.midY());
        event.dy = static_cast<float>(dy);
        view.handle(event);
        view.render();
        loop.advance(0.1);
        view.render();
    }
    // Turns the wheel down over the list until the text is in it whole; false when it never is.
    bool scrollTo(ViewHost& view, const std::string& text, double height) {
        for (int notch = 0; notch <= 80; ++notch) {
            if (seenInList(view, text, height))
                return true;
            wheel(view, 40);
        }
        return false;
    }
    void scrollToTop(ViewHost& view) {
        for (int notch = 0; notch < 80; ++notch)
            wheel(view, -40);
        settle(view);
    }
};

// The list has all the room the sheet can give it: where a row lies hidden below, the list
// reaches down to the sheet's bottom padding and either up to the header at the top of the
// window or to its own limit; and every row can be scrolled into it, with the sections shut
// and with all three open.
TEST_F(DifficultyStatisticsPageTest, EveryRowShowsOrScrollsIntoTheSheetsWholeHeight) {
    for (host::Size size :
         {host::Size{1280, 800}, host::Size{640, 800}, host::Size{1000, 1500}, host::Size{1000, 700}}) {
        const std::string name = std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
        SCOPED_TRACE(name);
        ViewHost view(onBackdrop(DifficultyStatisticsPage(
                          Image::symbol("star.fill"), content(), [] {}, page)),
                      size);
        settle(view);
        for (const bool open : {false, true}) {
            SCOPED_TRACE(open ? "sections open" : "sections shut");
            if (open) {
                for (const auto& level : EmberwickAIConfiguration::allCases()) {
                    ASSERT_TRUE(scrollTo(view, sectionTitle(level), 20)) << sectionTitle(level);
                    host::ui::testing::click(view, visibleText(view, sectionTitle(level))->center());
                    settle(view);
                }
                scrollToTop(view);
            }
            const auto list = view.frameOf(std::string(page) + ".list");
            ASSERT_TRUE(list);
            const bool hidesRows = std::ranges::any_of(
                rowTexts(open), [&](const std::string& text) { return !seenInList(view, text, 28); });
            if (hidesRows) {
                EXPECT_GE(list->maxY(), size.height - 60) << "the list ends above the sheet's bottom";
                EXPECT_TRUE(list->minY() <= 120 || list->height >= 849)
                    << "the list starts at " << list->minY() << ", " << list->height << " high";
            }
            picture(view, "statistics-page-" + name + (open ? "-open" : ""));
            for (const std::string& text : rowTexts(open))
                EXPECT_TRUE(scrollTo(view, text, 28)) << text;
        }
    }
}

} // namespace
} // namespace ui
