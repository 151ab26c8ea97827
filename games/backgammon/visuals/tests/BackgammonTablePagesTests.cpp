#include "games/backgammon/visuals/BackgammonTablePages.hpp"
#include "games/backgammon/visuals/tests/BackgammonTableFixture.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/StringTables.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace backgammon {
namespace {

using testing::Seat;

// Every hint and result the table's hint box shows fits the box at its full size, in every
// language: the box shrinks a longer text to fit, down to a size nobody reads.
TEST(BackgammonTablePages, EveryHintFitsTheHintBoxAtFullSize) {
    const auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    const loc::StringTables tables(bundle->path());
    const std::string keys[] = {
        "Backgammon.Hint.TapDiceToRoll",
        "Backgammon.Hint.CheckersOnBar",
        "Backgammon.Hint.PickAValidPiece",
        "Backgammon.Hint.PickAPoint",
        "Backgammon.Hint.TapCheckmarkToFinish",
        "Backgammon.Hint.NoMovesTapCheckmark",
        "Backgammon.Hint.AnswerDouble",
        "Backgammon.Hint.OpponentsTurn",
        "Backgammon.Result.RoundScore",
        "Backgammon.Result.RoundScoreYou",
        "Backgammon.Result.YouWin",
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

// The table is played with a mouse: its hints ask for clicks, never for taps, in English and
// in German.
TEST(BackgammonTablePages, TheHintsAskForClicks) {
    const auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    const loc::StringTables tables(bundle->path());
    for (const std::string key :
         {"Backgammon.Hint.TapDiceToRoll", "Backgammon.Hint.TapDiceToFinish",
          "Backgammon.Hint.TapCheckmarkToFinish", "Backgammon.Hint.NoMovesTapCheckmark",
          "Backgammon.Hint.NoMovesTapDice", "Backgammon.Hint.AnswerDouble"}) {
        for (const auto& [language, tap] :
             {std::pair<std::string, std::regex>{"en", std::regex("[Tt]ap")},
              std::pair<std::string, std::regex>{"de", std::regex("[Tt]ipp")}}) {
            const auto text = tables.text(language, key);
            ASSERT_TRUE(text) << language << " " << key;
            EXPECT_FALSE(std::regex_search(*text, tap)) << language << " " << key << ": \"" << *text << "\"";
        }
    }
}

// A round's end names the players, this device's first as "you", never the colours; a round won
// with a gammon or a backgammon says so above the totals. A table where neither colour plays
// here gives both names, light's first.
TEST(BackgammonTablePages, ARoundsEndNamesThePlayersAndAGammon) {
    testing::TableFixture f; // light plays here, a bot plays dark
    f.start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), 2}});
    const auto bot = f.slots->occupant(1).displayName().description();
    const auto pages = BackgammonTablePages::make(host::Entity::make("root"), nullptr,
                                                  platform::GamePlayerSlots<Backgammon>{f.slots});
    BackgammonGameState finished(host::UUID::random(), {}, BackgammonMatchScore::five, {}, 3);
    finished.rounds =
        finished.rounds.appendingRound({{1, BackgammonColor::light, 0}, {1, BackgammonColor::dark, 2}});
    finished.endingReason = BackgammonEndingReason::darkGammon;

    const platform::QFString score = pages->roundScore(finished);
    EXPECT_EQ(score.key, "Backgammon.Result.RoundScoreYou");
    EXPECT_EQ(score.arguments,
              (std::vector<platform::QFStringArgument>{std::int64_t{0}, bot, std::int64_t{2}}));
    EXPECT_EQ(pages->roundHeader(finished).key, "Backgammon.WinOther.Gammon");
    finished.endingReason = BackgammonEndingReason::darkSingleGame;
    // In the middle of a match the heading names the round, never "final scores".
    EXPECT_EQ(pages->roundHeader(finished).key, "Backgammon.Rounds");
    EXPECT_EQ(pages->roundHeader(finished).arguments,
              (std::vector<platform::QFStringArgument>{std::int64_t{1}}));

    f.slots->setState(0, Seat::ai(platform::EmberwickAIConfiguration::easy(), platform::AIColor::blue));
    const platform::QFString watched = pages->roundScore(finished);
    EXPECT_EQ(watched.key, "Backgammon.Result.RoundScore");
    ASSERT_EQ(watched.arguments.size(), 4u);
    EXPECT_EQ(watched.arguments[1], platform::QFStringArgument{std::int64_t{0}});
    EXPECT_EQ(watched.arguments[3], platform::QFStringArgument{std::int64_t{2}});
}

} // namespace
} // namespace backgammon
