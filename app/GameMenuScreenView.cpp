/*
 * Turns a GameId known at run time into the game type that trackScreenView needs as a template
 * argument. trackGameMenuScreenView is the fixed case for the game menu's own screen and goes
 * through the general function, so the mapping from id to type exists once.
 */
#include "app/GameMenuScreenView.hpp"

#include "games/backgammon/session/Backgammon.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/chess/session/Chess.hpp"
#include "games/hearts/session/Hearts.hpp"
#include "games/klondike/session/Klondike.hpp"
#include "games/reversi/session/Reversi.hpp"
#include "games/seabattle/session/SeaBattle.hpp"
#include "games/wordgame/session/WordGame.hpp"
#include "games/yacht/session/Yacht.hpp"

namespace app {

void trackGameMenuScreenView(platform::AnalyticsSessionContext& analytics, GameId game) {
    trackGameScreenView(analytics, game, platform::AnalyticsScreen{platform::AnalyticsScreen::gameMenu{}});
}

void trackGameScreenView(platform::AnalyticsSessionContext& analytics, GameId game,
                         const platform::AnalyticsScreen& screen) {
    // There is one case per GameId and deliberately no default label: compilers can then warn when
    // a new id is left out, whereas at run time a value without a case would pass through and
    // report nothing.
    switch (game) {
    case GameId::klondike:
        return analytics.trackScreenView<klondike::Klondike>(screen);
    case GameId::chess:
        return analytics.trackScreenView<chess::Chess>(screen);
    case GameId::wordGame:
        return analytics.trackScreenView<wordgame::WordGame>(screen);
    case GameId::hearts:
        return analytics.trackScreenView<hearts::Hearts>(screen);
    case GameId::reversi:
        return analytics.trackScreenView<reversi::Reversi>(screen);
    case GameId::checkers:
        return analytics.trackScreenView<checkers::Checkers>(screen);
    case GameId::backgammon:
        return analytics.trackScreenView<backgammon::Backgammon>(screen);
    case GameId::seaBattle:
        return analytics.trackScreenView<seabattle::SeaBattle>(screen);
    case GameId::yacht:
        return analytics.trackScreenView<yacht::Yacht>(screen);
    }
}

} // namespace app
