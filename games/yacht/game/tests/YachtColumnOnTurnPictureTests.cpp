#include "games/yacht/game/tests/YachtPictureFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace yacht::testing {
namespace {

// The column on turn lies under its translucent highlight, and the pencilled scores over its open
// cells over that: in the game's window as its camera frames the pad for choosing, in 1280 x 800
// and 640 x 800 windows under the table's light, in both languages, the numbers the player has
// scored in it, its total and every pencilled score stand at least 11 pixels high, and a typical
// stroke reads at 4.5 to 1 on the highlight round it. (A dash, nothing to score, is a mark, not a
// text: it need only show.) Measured so, the pencilled numbers drawn before the column's
// translucent highlight (those farther from the camera than its middle) read at 2.3 to 2.6 : 1,
// and the numbers written in the column under it at 3.7 : 1.
TEST(YachtTablePicture, TheColumnOnTurnReadsUnderItsHighlight) {
    using L = YachtScoreSheetLayout;
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{640, 800}}) {
        for (const char* locale : {"en_US", "de_DE"}) {
            WindowedMatch windowed(locale, width, height);
            SCOPED_TRACE(windowed.shown());
            auto& match = windowed.match;
            ASSERT_TRUE(match.startAndThrow());
            auto& pad = *match.game().scorePad();
            ASSERT_TRUE(match.scoreAndThrowAgainAfterTheBot());
            match.play(5.0); // the pencilled scores' pulse is over
            const auto image = windowed.take("yacht-column-on-turn");
            if (!image)
                PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here");
            const auto judge = [&](const host::Entity& plane, const std::string& what, bool dash) {
                const auto drawn =
                    runner::legibility::measureDrawnText(*image, *windowed.window.view.camera(), plane);
                ASSERT_TRUE(drawn) << what << ": in the window";
                if (dash)
                    return;
                EXPECT_GE(drawn->heightPixels, runner::legibility::minimumTextPixels) << what;
                EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast)
                    << what << ", strongest " << drawn->strongestContrast;
            };
            const auto measureCell = [&](double rowTop, const std::string& what, bool dash) {
                const auto plane = cellPlane(pad, 0, rowTop);
                pad.entity()->addChild(plane);
                judge(*plane, what, dash);
                pad.entity()->removeChild(*plane);
            };
            const auto& data = pad.data();
            ASSERT_EQ(data.activeSeat, 0) << "the player's column is on turn";
            for (const auto& [category, points] : data.scores.at(0))
                measureCell(L::rowTop(category), "scored " + std::string(rawValue(category)), points == 0);
            measureCell(L::totalTop(), "total", false);
            int pencilled = 0;
            for (const auto& [category, points] : data.possibleScores) {
                const auto& label = pad.possibleScoreLabel(category);
                if (!label->entity()->isEnabledInHierarchy())
                    continue;
                // The label's shown plane: of its planes (the text before a change fades out in
                // one), the enabled one whose ink stands tallest.
                std::shared_ptr<host::Entity> shown;
                float tallest = 0;
                for (const auto& plane : label->entity()->children()) {
                    if (!plane->isEnabled())
                        continue;
                    const auto drawn =
                        runner::legibility::measureDrawnText(*image, *windowed.window.view.camera(), *plane);
                    if (drawn && drawn->heightPixels > tallest)
                        tallest = drawn->heightPixels, shown = plane;
                }
                ASSERT_TRUE(shown) << "pencilled " << rawValue(category) << ": in the window";
                judge(*shown, "pencilled " + std::string(rawValue(category)), points == 0);
                ++pencilled;
            }
            EXPECT_GE(pencilled, 10) << "every open cell pencilled";
        }
    }
}

} // namespace
} // namespace yacht::testing
