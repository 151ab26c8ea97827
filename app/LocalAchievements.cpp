/*
 * Turns achievement identifiers into the words a player reads and hands them to the game service.
 * A constant table ties identifiers to functions that give their texts; achievementTexts searches
 * it for one identifier, localizedAchievementDescriptions does so for the platform's list of them,
 * and declareLocalizedAchievements passes the result to the service at once and again on each
 * language change. The finished strings are not kept here: each declaration builds the list
 * afresh, which is what lets a new language reach the service.
 */
#include "app/LocalAchievements.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/ingame/AppLanguage.hpp"

#include <array>

namespace app {

namespace {

namespace Keys = loc::QFString::Achievement;
using Accessor = platform::QFString (*)();

// Holds functions rather than finished texts: their addresses are constants, so the table can be
// constexpr, and a text is made only when its row is picked. The three accessors have the same
// type, so the compiler does not notice two of them swapped in a row; their order must be title,
// before earning, after earning.
struct AchievementKeys {
    platform::AchievementIdentifier id;
    Accessor title;
    Accessor preEarnedDescription;
    Accessor earnedDescription;
};

// Each achievement's three texts in the catalogue; a few are named otherwise than the achievement.
using platform::AchievementIdentifier;
// The platform's count fixes the size, so a row too many does not compile. A row too few does: the
// array is then filled up with null accessors, and the gap shows only when the left-out identifier
// is looked up. A new achievement therefore needs its row here along with its enumerator. Where
// the names differ, the pairing is made by hand, as with wordGamePlayEveryDayWeek, whose texts
// stand under WordgameWeekStreak.
constexpr std::array<AchievementKeys, platform::achievementIdentifierCount> achievementKeys{{
    {AchievementIdentifier::chessWinEasy, &Keys::ChessWinEasy::Title,
     &Keys::ChessWinEasy::PreEarnedDescription, &Keys::ChessWinEasy::EarnedDescription},
    {AchievementIdentifier::chessWinEasy10, &Keys::ChessEasyWin10::Title,
     &Keys::ChessEasyWin10::PreEarnedDescription, &Keys::ChessEasyWin10::EarnedDescription},
    {AchievementIdentifier::chessEnPassant, &Keys::ChessEnPassant::Title,
     &Keys::ChessEnPassant::PreEarnedDescription, &Keys::ChessEnPassant::EarnedDescription},
    {AchievementIdentifier::chessMultiplayerCompleted, &Keys::ChessMultiplayerCompleted::Title,
     &Keys::ChessMultiplayerCompleted::PreEarnedDescription,
     &Keys::ChessMultiplayerCompleted::EarnedDescription},
    {AchievementIdentifier::chessMultiplayerCompleted10, &Keys::ChessMultiplayerCompleted10::Title,
     &Keys::ChessMultiplayerCompleted10::PreEarnedDescription,
     &Keys::ChessMultiplayerCompleted10::EarnedDescription},
    {AchievementIdentifier::klondikeWin, &Keys::KlondikeWin::Title, &Keys::KlondikeWin::PreEarnedDescription,
     &Keys::KlondikeWin::EarnedDescription},
    {AchievementIdentifier::klondikeFlipDeck100Times, &Keys::KlondikeFlipDeck100Times::Title,
     &Keys::KlondikeFlipDeck100Times::PreEarnedDescription,
     &Keys::KlondikeFlipDeck100Times::EarnedDescription},
    {AchievementIdentifier::heartsWin, &Keys::HeartsWin::Title, &Keys::HeartsWin::PreEarnedDescription,
     &Keys::HeartsWin::EarnedDescription},
    {AchievementIdentifier::heartsShootTheMoon, &Keys::HeartsShootTheMoon::Title,
     &Keys::HeartsShootTheMoon::PreEarnedDescription, &Keys::HeartsShootTheMoon::EarnedDescription},
    {AchievementIdentifier::yachtWin, &Keys::YachtWin::Title, &Keys::YachtWin::PreEarnedDescription,
     &Keys::YachtWin::EarnedDescription},
    {AchievementIdentifier::yachtRollFiveSixes, &Keys::YachtRollFiveSixes::Title,
     &Keys::YachtRollFiveSixes::PreEarnedDescription, &Keys::YachtRollFiveSixes::EarnedDescription},
    {AchievementIdentifier::checkers100Captures, &Keys::Checkers100Captures::Title,
     &Keys::Checkers100Captures::PreEarnedDescription, &Keys::Checkers100Captures::EarnedDescription},
    {AchievementIdentifier::checkersDoubleCapture, &Keys::CheckersDoubleCapture::Title,
     &Keys::CheckersDoubleCapture::PreEarnedDescription, &Keys::CheckersDoubleCapture::EarnedDescription},
    {AchievementIdentifier::checkersTripleCapture, &Keys::CheckersTripleCapture::Title,
     &Keys::CheckersTripleCapture::PreEarnedDescription, &Keys::CheckersTripleCapture::EarnedDescription},
    {AchievementIdentifier::checkersQuadrupleCapture, &Keys::CheckersQuadrupleCapture::Title,
     &Keys::CheckersQuadrupleCapture::PreEarnedDescription,
     &Keys::CheckersQuadrupleCapture::EarnedDescription},
    {AchievementIdentifier::backgammonWin, &Keys::BackgammonWin::Title,
     &Keys::BackgammonWin::PreEarnedDescription, &Keys::BackgammonWin::EarnedDescription},
    {AchievementIdentifier::backgammonWin10, &Keys::BackgammonWin10::Title,
     &Keys::BackgammonWin10::PreEarnedDescription, &Keys::BackgammonWin10::EarnedDescription},
    {AchievementIdentifier::backgammonHardWin, &Keys::BackgammonHardWin::Title,
     &Keys::BackgammonHardWin::PreEarnedDescription, &Keys::BackgammonHardWin::EarnedDescription},
    {AchievementIdentifier::backgammonWinGammon, &Keys::BackgammonWinGammon::Title,
     &Keys::BackgammonWinGammon::PreEarnedDescription, &Keys::BackgammonWinGammon::EarnedDescription},
    {AchievementIdentifier::backgammonWinBackgammon, &Keys::BackgammonWinBackgammon::Title,
     &Keys::BackgammonWinBackgammon::PreEarnedDescription, &Keys::BackgammonWinBackgammon::EarnedDescription},
    {AchievementIdentifier::backgammonMultiplayerCompleted, &Keys::BackgammonMultiplayerCompleted::Title,
     &Keys::BackgammonMultiplayerCompleted::PreEarnedDescription,
     &Keys::BackgammonMultiplayerCompleted::EarnedDescription},
    {AchievementIdentifier::vantorWin, &Keys::VantorWin::Title, &Keys::VantorWin::PreEarnedDescription,
     &Keys::VantorWin::EarnedDescription},
    {AchievementIdentifier::vantor1000Flips, &Keys::Vantor1000Flips::Title,
     &Keys::Vantor1000Flips::PreEarnedDescription, &Keys::Vantor1000Flips::EarnedDescription},
    {AchievementIdentifier::vantorCapture10Corners, &Keys::VantorCapture10Corners::Title,
     &Keys::VantorCapture10Corners::PreEarnedDescription, &Keys::VantorCapture10Corners::EarnedDescription},
    {AchievementIdentifier::vantorSixfold, &Keys::VantorSixfold::Title,
     &Keys::VantorSixfold::PreEarnedDescription, &Keys::VantorSixfold::EarnedDescription},
    {AchievementIdentifier::vantorTwelvefold, &Keys::VantorTwelvefold::Title,
     &Keys::VantorTwelvefold::PreEarnedDescription, &Keys::VantorTwelvefold::EarnedDescription},
    {AchievementIdentifier::vantorEighteenfold, &Keys::VantorEighteenfold::Title,
     &Keys::VantorEighteenfold::PreEarnedDescription, &Keys::VantorEighteenfold::EarnedDescription},
    {AchievementIdentifier::wordGamePlayEveryDayWeek, &Keys::WordgameWeekStreak::Title,
     &Keys::WordgameWeekStreak::PreEarnedDescription, &Keys::WordgameWeekStreak::EarnedDescription},
    {AchievementIdentifier::wordGameCompleted, &Keys::Wordgame::Win::Title,
     &Keys::Wordgame::Win::PreEarnedDescription, &Keys::Wordgame::Win::EarnedDescription},
    {AchievementIdentifier::wordGameCompletedWithoutHints, &Keys::Wordgame::NoHints::Title,
     &Keys::Wordgame::NoHints::PreEarnedDescription, &Keys::Wordgame::NoHints::EarnedDescription},
    {AchievementIdentifier::wordGamePangram, &Keys::Wordgame::Pangram::Title,
     &Keys::Wordgame::Pangram::PreEarnedDescription, &Keys::Wordgame::Pangram::EarnedDescription},
    {AchievementIdentifier::finishAnyGame, &Keys::FinishAnyGame::Title,
     &Keys::FinishAnyGame::PreEarnedDescription, &Keys::FinishAnyGame::EarnedDescription},
}};

} // namespace

// Searches the table from the front by identifier, so the order of the rows need not follow the
// enumeration; were an identifier listed twice, the first row would win. The accessors of the
// matching row alone are called.
AchievementTexts achievementTexts(platform::AchievementIdentifier id) {
    for (const auto& keys : achievementKeys) {
        if (keys.id == id)
            return {keys.title(), keys.preEarnedDescription(), keys.earnedDescription()};
    }
    // Reached when no row carries the identifier. There is nothing to return here, so the function
    // relies on this call not coming back.
    platform::fatalError("an achievement without its texts in the catalogue");
}

// The result follows the order of the platform's list, not that of the table above. Since it looks
// up each listed identifier, one without a row stops the program at the first declaration, not
// later when that achievement is earned.
std::vector<host::AchievementDescription> localizedAchievementDescriptions() {
    std::vector<host::AchievementDescription> descriptions;
    for (const auto id : platform::allAchievementIdentifiers()) {
        const AchievementTexts texts = achievementTexts(id);
        // The identifier's raw value goes in untranslated, so it stays the same in whatever
        // language the texts are. The earned text comes before the pre-earned one here, the
        // reverse of AchievementTexts; both are strings, so an exchange would compile and show the
        // wrong one.
        descriptions.push_back({std::string(platform::rawValue(id)), texts.title.description(), false,
                                texts.earnedDescription.description(),
                                texts.preEarnedDescription.description()});
    }
    return descriptions;
}

// Needs a non-null service, since it is used straight away. The first declaration does not wait
// for a language change, so the service has its achievements by the time this returns.
host::AnyCancellable declareLocalizedAchievements(const std::shared_ptr<host::LocalGameService>& service) {
    service->declareAchievements(localizedAchievementDescriptions());
    // The subscription holds the service weakly, so that listening for language changes does not
    // keep it alive.
    std::weak_ptr<host::LocalGameService> weakService = service;
    return platform::AppLanguage::changes().sink([weakService](const std::string&) {
        // Once the service is gone the lock gives null and a language change does nothing;
        // otherwise the lock keeps it alive during the call.
        if (auto kept = weakService.lock())
            kept->declareAchievements(localizedAchievementDescriptions());
    });
}

} // namespace app
