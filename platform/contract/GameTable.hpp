#pragma once

#include "platform/foundation/UpdateTicker.hpp"

namespace platform {

// What every game's table interface shares with the instance that draws through it: a step a
// frame for what moves by itself, when that step is next due (unknown unless the table says:
// see Tickable), and a tear-down at the end of the match. A game's table interface derives
// from it, adds what it shows, and says what its tearDown removes.
class GameTable : public Tickable {
public:
    // Takes off what the table added around its own entities (the camera's framing, input
    // registrations, shadows): each game's table says which.
    virtual void tearDown() = 0;
};

} // namespace platform
