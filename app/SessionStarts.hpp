#pragma once

#include "app/GameView.hpp"

#include <stdexcept>
#include <string>

namespace app {

// A game that cannot start because a file it needs cannot be read; `file` names it for the
// player.
class GameCannotOpen : public std::runtime_error {
public:
    explicit GameCannotOpen(std::string file)
        : std::runtime_error("the game cannot open: " + file + " cannot be read"), file_(std::move(file)) {}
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
