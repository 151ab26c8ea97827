#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"

namespace wordgame {

// The typewriter's three sound groups: the click of a key going down, the click of it coming
// back up, and the bell of an accepted word. Each is made once, at first use, from any thread;
// within one run every reader gets the same identity. They share one tuning and differ only
// in their recordings.
struct WordGameAudioGroups {
    static platform::QFAudioGroupAsset keyUp();
    static platform::QFAudioGroupAsset keyDown();
    static platform::QFAudioGroupAsset foundWord();
};

} // namespace wordgame
