#include "games/hearts/screens/YachtButtonLayout.hpp"
#include "games/hearts/screens/HeartsInGameUI.hpp"
#include "games/hearts/session/Hearts.hpp"
#include "games/hearts/stats/tests/HeartsStatsFixture.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/SheetLayoutCheck.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "uicomponents/tests/StatisticsButtonChecks.hpp"
#include "uicomponents/tests/InGamePageChecks.hpp"
#include "localizations/Localizations.hpp"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace hearts {
namespace {

using namespace host::ui;

// The page host and the bar's button over a recording event sink, as the in-game overlay draws
// them.
struct HeartsInGameUITest : ui::testing::InGamePageStackFixture<Hearts, HeartsInGamePage> {
    std::shared_ptr<platform::InGameUIDependencies<Hearts>> dependencies =
        recordingDefaultDependencies(namingGameEvent(HeartsInGameEvent::stats, "stats"));
    // The sound player every page of the match finds above it (the win page's jingle).
    host::testing::TemporaryFolder folder{"hearts-in-game"};
    std::shared_ptr<platform::AudioEnginePlayer> audio = platform::AudioEnginePlayer::make(
        std::make_unique<host::AudioEngine>(std::make_shared<host::ClockAudioOutput>(loop.loop(), true),
                                            loop.loop()),
        std::make_shared<platform::AppSettings>(
            std::make_shared<host::KeyValueStore>(folder / "defaults.json"), &loop.loop()),
        loop.loop());

    host::ui::View pages() { return HeartsInGameUI{stack}.body(dependencies).environmentObject(audio); }

    static HeartsInGamePage win() {
        ScoreLedgerRoundup roundup;
        roundup.rounds = {{{3, false, false}, {10, false, false}, {13, false, true}, {0, false, false}},
                          {{0, false, false}, {26, true, false}, {0, false, false}, {0, false, false}},
                          {{5, false, false}, {4, false, false}, {2, false, false}, {15, false, true}},
                          {{1, false, false}, {16, false, true}, {7, false, false}, {2, false, false}}};
        roundup.totals = {9, 56, 22, 17};
        return {HeartsInGamePage::winScreen{roundup,
                                            {0},
                                            {platform::PlayerSlotOccupant::localPlayer({}),
                                             platform::PlayerSlotOccupant::ai(platform::AIColor::red),
                                             platform::PlayerSlotOccupant::ai(platform::AIColor::yellow),
                                             platform::PlayerSlotOccupant::ai(platform::AIColor::blue)}}};
    }
};

// Closing the statistics page over the win page shows the win page again and sends nothing;
// closing the only page sends `dismissMenu` once.
TEST_F(HeartsInGameUITest, ClosingTheStatisticsDismissesOnlyWhenNoPageIsLeft) {
    ui::testing::expectTheStatisticsPageDismissesOnlyWhenNothingIsLeft(
        *this, "hearts", *stack, win(), {HeartsInGamePage::stats{}}, "hearts.stats.page",
        [this] { return pages(); });
}

// The statistics sheet fits the window: its dismiss chevron is in view, the first rows of the
// table show under the header band at the default size, and scrolling reaches the last row at
// the smallest window the program allows.
TEST_F(HeartsInGameUITest, TheStatisticsSheetFitsOrScrollsAtEveryWindowSize) {
    dependencies = std::make_shared<platform::InGameUIDependencies<Hearts>>(
        nullptr, [](Event) {}, HeartsGameConfiguration{}, testing::heartsDatabase(),
        [] { return HeartsCreateSessionMessageData{}; });
    host::ui::testing::SheetLayout sheet{"Games played", 28, "hearts.stats.page",
                                         "Tricks taken", 28, "hearts-statistics"};
    host::ui::testing::expectSheetFitsOrScrolls(
        loop, sheet,
        [&] {
            stack->setStack({HeartsInGamePage{HeartsInGamePage::stats{}}});
            return HeartsInGameUI{stack}.body(dependencies);
        },
        [&](ViewHost& view) { settle(view); });
}

TEST_F(HeartsInGameUITest, TheWinPageGoesHome) {
    stack->setStack({win()});
    ViewHost view(pages(), {1280, 800});
    settle(view);
    host::ui::testing::keepPicture(view, "hearts-win-page.png");
    EXPECT_TRUE(view.frameOf("hearts.win"));
    ASSERT_TRUE(tap(view, "hearts.win.home"));
    EXPECT_EQ(events, std::vector<std::string>{"quit"});
}

// The win page plays its jingle through the sound player above it; a page built where none was
// put is a programming error and stops the program.
TEST_F(HeartsInGameUITest, AWinPageWithoutASoundPlayerAboveItStops) {
    stack->setStack({win()});
    EXPECT_DEATH(
        {
            ViewHost view(HeartsInGameUI{stack}.body(dependencies), {1280, 800});
            settle(view);
        },
        "No environment object");
}

// The bar's statistics button sends the game event at every press; the controller's table
// disables it only with an entry false.
TEST_F(HeartsInGameUITest, TheStatisticsButtonFollowsTheController) {
    ui::testing::expectTheStatisticsButtonFollowsTheController<YachtButtonLayout>(*this, dependencies,
                                                                                  "stats");
}

} // namespace
} // namespace hearts
