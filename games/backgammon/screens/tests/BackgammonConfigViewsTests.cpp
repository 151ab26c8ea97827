/*
 * Checks the wording of the match length in English and German, and the contrast of the doubling
 * cube's title on the menu card. The first test reads the shipped string tables through a
 * localizer that it swaps for each case. The second draws the short configuration and searches the
 * display list for the title's colour.
 */
#include "games/backgammon/screens/BackgammonConfigViews.hpp"
#include "games/backgammon/session/Backgammon.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/StringTables.hpp"
#include "localizations/SystemLocalizer.hpp"
#include "uicomponents/Contrast.hpp"
#include "uicomponents/menus/MenuLook.hpp"
#include "uicomponents/tests/ConfigViewFixture.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

// The match lengths read in the shipped tables of each language: one point, several points.
TEST(BackgammonConfigViews, TheMatchLengthReadsInTheSingularForOnePoint) {
    // The tables come from the resource bundle, so the test stops here when it is absent rather
    // than ask it for a path.
    auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    auto tables = std::make_shared<loc::StringTables>(bundle->path());
    struct Case {
        std::string locale;
        BackgammonMatchScore score;
        std::string text;
    };
    for (const Case& c : {Case{"en_US", BackgammonMatchScore::one, "1 point"},
                          Case{"en_US", BackgammonMatchScore::three, "3 points"},
                          Case{"de_DE", BackgammonMatchScore::one, "1 Punkt"},
                          Case{"de_DE", BackgammonMatchScore::fifteen, "15 Punkte"}}) {
        // Lives for one pass of the loop, so each case reads in its own locale; it is gone before
        // the case it refers to.
        platform::ScopedQFStringLocalizer scoped(
            std::make_shared<loc::SystemLocalizer>(tables, [&] { return host::Locale(c.locale); }));
        EXPECT_EQ(matchScoreLabel(c.score).description(), c.text) << c.locale;
    }
}

using BackgammonConfigViewTest = ui::testing::ConfigViewFixture<Backgammon>;

// The doubling cube's row reads on the menu's card: its title stands out from the card at
// least as far as body text must.
TEST_F(BackgammonConfigViewTest, TheDoublingCubeTitleReadsOnTheMenusCard) {
    host::ui::ViewHost view(
        BackgammonShortConfigUI::body(Backgammon::defaultConfiguration(), update, {}, setSeats), {500, 200});
    settle(view);
    std::optional<host::Rgba> ink;
    for (const host::ui::DisplayItem& item : view.displayList()) {
        const auto* text = std::get_if<host::ui::draw::Text>(&item.op);
        if (!text || text->text.runs.empty()) {
            continue;
        }
        // A text may be split into several runs, so they are joined before the search.
        std::string shown;
        for (const auto& run : text->text.runs) {
            shown += run.text;
        }
        if (shown.find("DOUBLING CUBE") == std::string::npos &&
            shown.find("Doubling cube") == std::string::npos) {
            continue;
        }
        // A run's own paint takes precedence; the item's paint applies only where the run has
        // none.
        const host::Paint paint = text->text.runs.front().attributes.paint.value_or(text->paint);
        ASSERT_TRUE(std::holds_alternative<host::Rgba>(paint));
        // The loop goes on after a match, so with several matches the last one's colour is judged.
        ink = std::get<host::Rgba>(paint);
    }
    ASSERT_TRUE(ink) << "the row's title is drawn";
    EXPECT_GE(ui::contrastRatio(*ink, ui::menulook::cardColor()), ui::minimumTextContrast);
}

} // namespace
} // namespace backgammon
