#include "games/backgammon/screens/BackgammonConfigViews.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/StringTables.hpp"
#include "localizations/SystemLocalizer.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

// The match lengths read in the shipped tables of each language: one point, several points.
TEST(BackgammonConfigViews, TheMatchLengthReadsInTheSingularForOnePoint) {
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
        platform::ScopedQFStringLocalizer scoped(
            std::make_shared<loc::SystemLocalizer>(tables, [&] { return host::Locale(c.locale); }));
        EXPECT_EQ(matchScoreLabel(c.score).description(), c.text) << c.locale;
    }
}

} // namespace
} // namespace backgammon
