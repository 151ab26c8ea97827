#pragma once

#include "host/async/Task.hpp"

// The one list of the games that play on the table. Everything generic over a game's type
// (starting a match, its main menu, its lobby) is made once per game, in a file of its own
// under tables/ (each compiles on its own), and reached here by the game's id.

#include "app/AnyLobby.hpp"
#include "app/GameList.hpp"
#include "app/Path.hpp"
#include "host/session/GroupSession.hpp"
#include "host/ui/View.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "runner/SessionServices.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

struct MainMenuContext;

struct TableGame {
    // A match alone against the bots, with the game's default configuration and seating. A
    // start that cannot be made (a shipped file the game reads is damaged) throws.
    std::function<Path(const platform::AppDatabase&, const runner::SessionServices&)> startSingleplayer;
    // The game's own main menu, in the main menu's card.
    std::function<host::ui::View(const MainMenuContext&)> mainMenu;
    // Today's daily challenge of a game that has one (from the daily challenges menu), done when
    // the start is made; none for the others.
    std::function<host::Task<void>(MainMenuContext)> startDaily;
    // The route a link asking to resume the game in a language leads to (the word game's
    // daily puzzle saved today in that language); nothing (and a log line saying why) where
    // there is none to resume. Only the word game has it.
    std::function<std::optional<Path>(const std::string& language, const platform::AppDatabase&,
                                      const runner::SessionServices&)>
        resumeFromLink;
    // The lobby of a group session of the game.
    std::function<std::shared_ptr<AnyLobby>(std::shared_ptr<host::GroupSession>, const platform::AppDatabase&,
                                            std::optional<std::string>)>
        lobby;
};

// The table of a game, or nothing for a game that has none.
const TableGame* tableGame(GameId game);

} // namespace app
