#pragma once

#include "games/wordgame/screens/LocalNotificationCenter.hpp"

#include "host/json/Date.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/View.hpp"

#include <functional>
#include <memory>
#include <string>

namespace wordgame {

// What the word game's screens read besides their game: the reminders and the clock. The
// application's are the standard ones; a test puts its own in the view environment.
struct WordGameScreenServices {
    std::shared_ptr<LocalNotificationCenter> reminders;
    std::function<host::Date()> now = [] {
        return host::Date::now();
    };

    // The process's reminders file and the system clock, made once.
    static std::shared_ptr<WordGameScreenServices> standard();
    // The environment's services, or the standard ones.
    static std::shared_ptr<WordGameScreenServices> of(const host::ui::Context& context);
};

// The word game's icon (its bundle's "Icon") at that size.
host::ui::View WordGameIcon(double size = 50);

// The word game's wide tile in the game list: its title and subtitle over its box picture, with
// its icon.
host::ui::View WordGameGameBox();

// The teal of must-use letters, and the light red of missed words.
host::Rgba mustUseColor();
host::Rgba missedWordColor();
// The dark plate under a day's answers, on which both, and the card's light text, read at 4.5:1
// at the least.
host::Rgba answerPlateColor();

// The puzzle database's file, as the player is told it when a puzzle cannot open.
inline constexpr const char* puzzleDatabaseFile = "word_game_data.db";
// One error line: what cannot open (today's puzzle, a day's answers), the puzzle database's
// file and why.
void logCannotOpen(const std::string& what, const std::string& reason);

} // namespace wordgame
