#pragma once

#include "games/wordgame/rules/Messages.hpp"
#include "games/wordgame/session/WordGameUIEvent.hpp"

#include "host/scene/FrameDue.hpp"
#include "host/events/InputEvent.hpp"

namespace wordgame {

// The running puzzle as the entry point drives it, whatever its language: the entry point
// compiles no language's puzzle itself, each is compiled once, two languages a unit
// (WordGame*Puzzles.cpp). Main loop only.
class RunningWordPuzzle {
public:
    virtual ~RunningWordPuzzle() = default;

    virtual void tick(double deltaTime) = 0;
    virtual host::FrameDue secondsUntilDue() const = 0;
    virtual void handleInGameUIEvent(WordGameUIEvent event) = 0;
    virtual void tearDown() = 0;
    // A key of the physical keyboard; true when the puzzle took it.
    virtual bool keyPressed(const host::KeyEvent& event) = 0;
    // An executed update and a restart, both in the puzzle's language (the caller checked it).
    virtual void receive(const UpdateMessage& update) = 0;
    virtual void reload(const CreateMessage& data) = 0;
    virtual CreateMessage creationData() const = 0;
};

} // namespace wordgame
