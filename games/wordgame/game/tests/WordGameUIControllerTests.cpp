/*
 * Drives the page controller and the hint notices on a test main loop. The controller looks at the
 * interface in two ways: at once when a state is handed to show, and on a later loop turn after
 * the interface publishes a change. The tests call runUntilIdle to let those later looks happen,
 * and count published pages to tell a rebuild from a state that was skipped.
 */
#include "games/wordgame/game/WordGameHintNotices.hpp"
#include "games/wordgame/game/WordGameUIController.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace wordgame {
namespace {

using wordgamecore::AllLanguageState;
using wordgamecore::Panel;
using Showing = platform::InGameUI<WordGame>::Showing;

// The loop is the first member, so it exists before the controller is made and is destroyed after
// it.
struct WordGameUIControllerTest : ::testing::Test {
    host::TestMainLoop loop;
    // The controller holds the interface weakly; this pointer keeps it alive, and without it show
    // would store states and put up no page.
    std::shared_ptr<platform::InGameUI<WordGame>> inGameUI = std::make_shared<platform::InGameUI<WordGame>>(
        platform::InGameUI<WordGame>::AssetMode{}, nullptr, nullptr, nullptr);
    std::shared_ptr<WordGameUIController> controller = WordGameUIController::create(inGameUI);

    static AllLanguageState withPanel(std::optional<Panel> panel, bool over = false) {
        AllLanguageState state;
        state.showingPanel = std::move(panel);
        state.isGameOver = over;
        return state;
    }
    // The state of the page in front, or nullopt when something else shows, such as a menu, a
    // notice or nothing.
    std::optional<AllLanguageState> shownPage() const {
        if (const auto* page = std::get_if<Showing::inGameUi>(&inGameUI->showing().value))
            return page->page.state;
        return std::nullopt;
    }
};

// Every state shows its page; a running puzzle's page is empty. Equal states show it once.
TEST_F(WordGameUIControllerTest, EveryStateShowsItsPageARunningPuzzlesAnEmptyOne) {
    int shown = 0;
    auto counting = inGameUI->showingPublisher().sink(
        [&](const Showing& showing) { shown += showing.is<Showing::inGameUi>(); });
    controller->show(withPanel(Panel{Panel::confirmHint{1}}));
    ASSERT_TRUE(shownPage());
    EXPECT_TRUE(shownPage()->showingPanel);
    controller->show(withPanel(std::nullopt));
    loop.runUntilIdle();
    ASSERT_TRUE(shownPage());
    EXPECT_FALSE(shownPage()->showingPanel);
    EXPECT_FALSE(shownPage()->isGameOver);
    // The first show goes from nothing to a page (1). The second finds a page where the last look
    // found nothing, and has a new state (2). The posted looks then find the same kind and an
    // equal state, and build nothing.
    EXPECT_EQ(shown, 2);
    controller->show(withPanel(std::nullopt));
    loop.runUntilIdle();
    EXPECT_EQ(shown, 2) << "an equal state is not shown again";
    controller->show(withPanel(std::nullopt, true));
    ASSERT_TRUE(shownPage());
    EXPECT_TRUE(shownPage()->isGameOver);
}

// The page coming on is a change of what the interface shows: the page is built once more from
// the same state, and then not again until the state or what shows changes. Under a notice
// nothing is built; its going builds the page.
TEST_F(WordGameUIControllerTest, WhatTheInterfaceShowsChangingBuildsThePageOnceMore) {
    int shown = 0;
    auto counting = inGameUI->showingPublisher().sink(
        [&](const Showing& showing) { shown += showing.is<Showing::inGameUi>(); });
    controller->show(withPanel(std::nullopt));
    loop.runUntilIdle();
    // One call, two builds: show puts up the page (1), and the look posted by that change sees the
    // kind go from nothing to page and builds it again (2). The second build leaves the kind as it
    // was, which ends the cycle.
    EXPECT_EQ(shown, 2);
    loop.runUntilIdle();
    EXPECT_EQ(shown, 2);
    inGameUI->showNetworkError();
    // This turn lets the controller record the notice as the last kind seen, so that its going
    // counts as a change.
    loop.runUntilIdle();
    controller->show(withPanel(Panel{Panel::confirmHint{1}}));
    loop.runUntilIdle();
    EXPECT_EQ(shown, 2) << "nothing over the notice";
    inGameUI->dismiss();
    loop.runUntilIdle();
    ASSERT_TRUE(shownPage());
    EXPECT_TRUE(shownPage()->showingPanel);
}

// The puzzle ends while the options menu is open: the end-of-day screen shows once it closes.
TEST_F(WordGameUIControllerTest, AStateThatArrivesUnderTheOptionsMenuShowsWhenItCloses) {
    controller->show(withPanel(Panel{Panel::weeklyStatistics{}}));
    // The loop has not run yet, so the look posted by the first page is still waiting. It reads
    // what shows when it runs, not the page it was posted for.
    inGameUI->showIngameHamburger();
    // The state is stored before the cover is noticed, so it replaces the statistics panel as the
    // newest one although no page is built.
    controller->show(withPanel(std::nullopt, true));
    EXPECT_TRUE(inGameUI->isShowingIngameHamburger()) << "the menu stays in front";
    inGameUI->dismiss();
    loop.runUntilIdle();
    ASSERT_TRUE(shownPage());
    EXPECT_TRUE(shownPage()->isGameOver);
    EXPECT_FALSE(shownPage()->showingPanel);
}

// The notices read the time through a lambda over `now`, so the test moves the clock by assigning
// it. The reminder is due 2 seconds after the start: the first tick comes at 0 and shows nothing,
// the later ones at 3 and raise the banner.
TEST(WordGameHintNotices, ADueReminderBecomesTheBannerOnce) {
    host::TestMainLoop loop;
    const host::testing::TemporaryFolder folder{"playden-wordgame"};
    const auto file = folder / "notices.json";
    auto reminders = std::make_shared<LocalNotificationCenter>(file);
    auto banner = std::make_shared<platform::PlatformNotificationController>();
    host::Date now{800000000};
    ASSERT_TRUE(reminders->add(
        {"a", "Playden | Word Puzzle", "Your next hint is ready!", std::nullopt, now.addingTimeInterval(2)}));
    WordGameHintNotices notices(reminders, banner, [&] { return now; });
    notices.tick(1.0 / 60);
    loop.runUntilIdle();
    EXPECT_FALSE(banner->showing());
    now = now.addingTimeInterval(3);
    for (int frame = 0; frame < 60; ++frame)
        notices.tick(1.0 / 60);
    loop.runUntilIdle();
    ASSERT_TRUE(banner->showing());
    EXPECT_EQ(banner->showing()->text().description(), "Your next hint is ready!");
    EXPECT_EQ(banner->showing()->symbolName(), "bell.fill");
    // A reminder that has become a banner must leave the pending list, or it would still be due at
    // a later tick.
    EXPECT_TRUE(reminders->pendingRequests().empty());
}

} // namespace
} // namespace wordgame
