/*
 * Tests the short and the full configuration screen by drawing them in a view host, tapping
 * options by identifier and looking at the pixels and frames that result. The fixture plays the
 * owner: it records each update a screen sends but never applies it, so a screen keeps showing the
 * configuration it was built with. Each test settles the view before it measures or taps. What
 * counts as chosen is read from the drawn layer, so the tests cover the look as well as the
 * events.
 */
#include "games/klondike/screens/KlondikeConfigScreens.hpp"
#include "games/klondike/session/Klondike.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using namespace host::ui;
using Update = KlondikeGameConfigurationUpdate;
using Theme = cards::CardAssetDatabase::Theme;

// A screen over a recording owner, as a menu or the lobby shows it.
struct KlondikeConfigScreensTest : ::testing::Test {
    host::TestMainLoop loop;
    // Updates in the order they arrived. Tests that loop over several screens clear this first, or
    // the updates of earlier rounds would be compared too.
    std::vector<Update> updates;

    // The localizer is global to the process, so the destructor takes it out again and later tests
    // do not inherit it. The real texts matter here, because one test measures the labels.
    KlondikeConfigScreensTest() { loc::installLocalizations(); }
    ~KlondikeConfigScreensTest() override { platform::installQFStringLocalizer(nullptr); }

    // The callback holds a pointer to the fixture, so a view made here must not outlive the test.
    // Both screens get the same callback and the same remaining arguments, which lets a test run
    // over either by a flag.
    View screen(bool full, const KlondikeGameConfiguration& config) {
        auto update = [this](const Update& u) {
            updates.push_back(u);
        };
        return full ? KlondikeConfigUI::body(config, update, {}, nullptr)
                    : KlondikeShortConfigUI::body(config, update, {}, nullptr);
    }
    void settle(host::ui::ViewHost& view) { host::ui::testing::settle(view, loop); }
    bool tap(host::ui::ViewHost& view, const std::string& id) {
        return host::ui::testing::tapAndSettle(view, loop, id);
    }
    // A chosen option lies on the picker's light fill; the others on nothing.
    static bool chosen(ViewHost& view, const std::string& id) {
        // An option that is not on the screen counts as not chosen. An EXPECT_FALSE on this alone
        // therefore does not prove that the option exists.
        auto frame = view.frameOf(id);
        if (!frame)
            return false;
        // The sample is taken one point inside the top left corner of the option, so that it meets
        // the fill and not the label's text.
        const host::Rgba under =
            view.layer().pixel(static_cast<int>(frame->x + 1), static_cast<int>(frame->y + 1));
        // Both limits are needed: alpha rules out an option with nothing drawn beneath it, red
        // rules out a dark fill. Alpha 1 with red 0.9 counts as chosen, alpha 0 or red 0.3 does
        // not.
        return under.a > 0.5f && under.r > 0.6f;
    }
    // Starts from the default configuration, so the difficulty is the only thing that differs from
    // the other tests.
    static KlondikeGameConfiguration withDifficulty(KlondikeDifficulty difficulty) {
        KlondikeGameConfiguration config = Klondike::defaultConfiguration();
        config.initialDifficulty = difficulty;
        return config;
    }
};

TEST_F(KlondikeConfigScreensTest, TheDefaultConfigurationShowsItsChoices) {
    // The draw mode and the difficulty have to look the same on both screens; the flag is printed
    // on failure to tell which one was wrong.
    for (const bool full : {false, true}) {
        ViewHost view(screen(full, Klondike::defaultConfiguration()), {800, 900});
        settle(view);
        EXPECT_TRUE(chosen(view, "klondike.config.draw.oneCardDraw")) << full;
        EXPECT_FALSE(chosen(view, "klondike.config.draw.threeCardDraw")) << full;
        EXPECT_TRUE(chosen(view, "klondike.config.difficulty.easy")) << full;
        EXPECT_FALSE(chosen(view, "klondike.config.difficulty.hard")) << full;
        // Compared with the flag itself, so this checks both ways: tap mode and theme must be
        // present on the full screen and absent from the short one.
        EXPECT_EQ(view.frameOf("klondike.config.tapMode").has_value(), full);
        EXPECT_EQ(view.frameOf("klondike.theme.thickBold").has_value(), full);
        if (full) {
            EXPECT_TRUE(chosen(view, "klondike.config.tapMode.autoMove"));
            EXPECT_FALSE(chosen(view, "klondike.config.tapMode.select"));
        }
    }
}

// A difficulty the pickers do not offer shows nothing chosen, and a tap still chooses one.
// Every option reads on one line, in the smallest window and the default one: no word is broken.
TEST_F(KlondikeConfigScreensTest, EveryOptionKeepsItsLabelOnOneLine) {
    const std::vector<std::string> rows = {"klondike.config.draw", "klondike.config.difficulty"};
    const std::vector<std::string> options = {
        "klondike.config.draw.oneCardDraw", "klondike.config.draw.threeCardDraw",
        "klondike.config.difficulty.easy", "klondike.config.difficulty.medium",
        "klondike.config.difficulty.hard"};
    const std::vector<std::string> tapModes = {"klondike.config.tapMode.select",
                                               "klondike.config.tapMode.autoMove"};
    // The short screen of the game's menu and the full one, in the default window, the
    // narrowest one and a narrow tall one.
    for (const bool full : {true, false}) {
        for (const host::Size size : {host::Size{1280, 800}, host::Size{320, 320}, host::Size{320, 700}}) {
            SCOPED_TRACE(std::string(full ? "full" : "short") + " at " + std::to_string(int(size.width)) +
                         "x" + std::to_string(int(size.height)));
            // The padding takes part of the width away, so at 320 points the pickers have to fit
            // into less than that.
            ViewHost view(screen(full, Klondike::defaultConfiguration()).padding(), size);
            settle(view);
            std::vector<std::string> ids = options;
            if (full)
                ids.insert(ids.end(), tapModes.begin(), tapModes.end());
            for (const auto& id : ids) {
                auto frame = view.frameOf(id);
                // Has to be an assertion that stops the test, because the frame is dereferenced
                // right below.
                ASSERT_TRUE(frame) << id;
                // The height stands in for the number of lines: a label that wraps makes its
                // option taller, and 32 points is the limit for one line. The two checks after it
                // cover only the left and right edges, so content may still be taller than the 320
                // point window.
                EXPECT_LT(frame->height, 32.0) << id << ": more than one line";
                EXPECT_GE(frame->x, 0.0) << id;
                EXPECT_LE(frame->maxX(), size.width) << id;
            }
            // Each row's label stays whole inside the window beside its picker.
            for (const auto& id : rows) {
                auto label = view.frameOf(id + ".label");
                ASSERT_TRUE(label) << id;
                EXPECT_GE(label->x, 0.0) << id;
                EXPECT_LE(label->maxX(), size.width) << id;
            }
        }
    }
}

TEST_F(KlondikeConfigScreensTest, AnUnofferedDifficultyShowsNoChoice) {
    // The daily case is a difficulty that carries a day number, here 20801, so it covers one with
    // a value inside as well as two without.
    for (const KlondikeDifficulty& difficulty :
         {KlondikeDifficulty{KlondikeDifficulty::random{}}, KlondikeDifficulty{KlondikeDifficulty::any{}},
          KlondikeDifficulty::makeDaily(20801)}) {
        updates.clear();
        ViewHost view(screen(false, withDifficulty(difficulty)), {800, 600});
        settle(view);
        // All three offered options are looked at, so a fallback to any one of them would be
        // noticed.
        for (const char* option : {"easy", "medium", "hard"}) {
            EXPECT_FALSE(chosen(view, std::string("klondike.config.difficulty.") + option))
                << difficulty.textValue();
        }
        ASSERT_TRUE(tap(view, "klondike.config.difficulty.hard"));
        // Comparing the whole list also proves that showing the screen sent nothing on its own,
        // since the tap's update is the only entry.
        EXPECT_EQ(updates, (std::vector<Update>{Update::initialDifficulty({KlondikeDifficulty::hard{}})}));
    }
}

// Every tap sends exactly its one update, also for what is chosen already; the screen itself
// changes nothing and never touches the scoring, the seats or bots.
TEST_F(KlondikeConfigScreensTest, EachChoiceSendsItsOneUpdate) {
    struct Case {
        bool full;
        const char* control;
        Update expected;
    };
    // One card, easy and automatic moves are the defaults, so those cases tap an option that is
    // already chosen and still expect its update.
    const std::vector<Case> cases = {
        {false, "klondike.config.draw.threeCardDraw", Update::gameMode(KlondikeGameMode::threeCardDraw)},
        {false, "klondike.config.draw.oneCardDraw", Update::gameMode(KlondikeGameMode::oneCardDraw)},
        {false, "klondike.config.difficulty.medium",
         Update::initialDifficulty({KlondikeDifficulty::medium{}})},
        {true, "klondike.config.draw.threeCardDraw", Update::gameMode(KlondikeGameMode::threeCardDraw)},
        {true, "klondike.config.difficulty.easy", Update::initialDifficulty({KlondikeDifficulty::easy{}})},
        {true, "klondike.theme.artsy", Update::theme(Theme::artsy)},
        {true, "klondike.theme.classic", Update::theme(Theme::classic)},
        {true, "klondike.config.tapMode.select", Update::singleClickMode(KlondikeSingleClickMode::select)},
        {true, "klondike.config.tapMode.autoMove",
         Update::singleClickMode(KlondikeSingleClickMode::autoMove)},
    };
    for (const Case& c : cases) {
        updates.clear();
        ViewHost view(screen(c.full, Klondike::defaultConfiguration()), {800, 900});
        settle(view);
        ASSERT_TRUE(tap(view, c.control)) << c.control;
        // The second tap shows that the first one neither disabled the control nor made the screen
        // swallow a repeated choice: two taps have to give two equal updates.
        ASSERT_TRUE(tap(view, c.control)) << c.control;
        EXPECT_EQ(updates, (std::vector<Update>{c.expected, c.expected})) << c.control;
        // Holds even after two taps on three cards, because the fixture never builds the screen
        // again with the new value. A screen that kept a selection of its own would fail here.
        EXPECT_TRUE(chosen(view, "klondike.config.draw.oneCardDraw"))
            << "the screen shows what it was built with";
    }
}

} // namespace
} // namespace klondike
