#include "games/backgammon/visuals/BackgammonTablePages.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/StringTables.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace backgammon {
namespace {

// Every hint and result the table's hint box shows fits the box at its full size, in every
// language: the box shrinks a longer text to fit, down to a size nobody reads.
TEST(BackgammonTablePages, EveryHintFitsTheHintBoxAtFullSize) {
    const auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    const loc::StringTables tables(bundle->path());
    const std::string keys[] = {
        "Backgammon.Hint.TapDiceToRoll",        "Backgammon.Hint.CheckersOnBar",
        "Backgammon.Hint.PickAValidPiece",      "Backgammon.Hint.PickAPoint",
        "Backgammon.Hint.TapCheckmarkToFinish", "Backgammon.Hint.NoMovesTapCheckmark",
        "Backgammon.Hint.AnswerDouble",         "Backgammon.Hint.OpponentsTurn",
        "Backgammon.Result.RoundScore",         "Backgammon.Result.YouWin",
        "Backgammon.Result.OpponentWins",
    };
    const auto languages = tables.languages();
    ASSERT_FALSE(languages.empty());
    for (const auto& language : languages) {
        for (const auto& key : keys) {
            const auto text = tables.text(language, key);
            ASSERT_TRUE(text) << language << " " << key;
            // A score reads as two digits at most.
            const std::string shown = std::regex_replace(*text, std::regex("%[0-9]*\\$?l*[a-z@]"), "15");
            const std::vector<platform::QFStyledString> runs{
                {platform::QFString::verbatim(shown), platform::QFLabelStyle::semiboldDarkBrown18()}};
            const auto natural = platform::QFLabel::sizeFor(runs, std::nullopt, std::nullopt, std::nullopt);
            const auto fitted =
                platform::QFLabel::sizeFor(runs, std::nullopt, BackgammonTablePages::hintMessageWidth,
                                           BackgammonTablePages::hintMessageHeight);
            EXPECT_GE(fitted.x / natural.x, 0.9f) << language << " " << key << ": \"" << shown << "\"";
        }
    }
}

} // namespace
} // namespace backgammon
