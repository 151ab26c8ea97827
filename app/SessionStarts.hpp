#pragma once

#include "app/GameView.hpp"

#include <stdexcept>
#include <string>

namespace app {

// A game that cannot start because a file it needs cannot be read; `file` names it for the
// player. Empty, it is a saved game that cannot be read and is kept.
class GameCannotOpen : public std::runtime_error {
public:
    explicit GameCannotOpen(std::string file)
        : std::runtime_error(file.empty() ? "the game cannot open: its saved game cannot be read"
                                          : "the game cannot open: " + file + " cannot be read"),
          file_(std::move(file)) {}
    static GameCannotOpen unreadableSave() { return GameCannotOpen(std::string()); }
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// Starts a single-player match of a game with its default configuration and seating, for the
// games whose table exists; nothing for the others. Throws GameCannotOpen when a file the
// game needs cannot be read.
std::optional<Path> startSingleplayerSession(GameId game, const platform::AppDatabase& appDatabase,
                                             const runner::SessionServices& services);

} // namespace app
