#pragma once

#include "games/wordgamecore/Models.hpp"

#include "platform/foundation/QFString.hpp"
#include "platform/widgets3d/QFLabel.hpp"
#include "platform/widgets3d/QFLabelStyle.hpp"

#include <cstdint>

namespace wordgame {

// The typewriter's texts and their looks.
struct WordGameTexts {
    // A letter on its key cap, slate.
    static platform::QFLabelStyle wordGameKeyLetter();
    // A function key's word while the key is enabled, dark gold, and while disabled, lavender grey.
    static platform::QFLabelStyle wordGameKeyButton();
    static platform::QFLabelStyle wordGameKeyButtonDisabled();
    // The rejection box's text, light on the box's dark green.
    static platform::QFLabelStyle panel();
    // The level meter's level name and points, dark on the plate.
    static platform::QFLabelStyle meterText();
    // A label's text fitted within `width` by `height` metres.
    static platform::QFLabel::Options within(float width, float height);

    static platform::QFString levelName(wordgamecore::LevelType level);
    static platform::QFString rejection(wordgamecore::InvalidWordReason reason);
};

} // namespace wordgame
