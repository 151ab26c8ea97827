#pragma once

#include "games/wordgame/visuals/WordGameButtonType.hpp"
#include "games/wordgame/visuals/WordGameKeyCap.hpp"

#include <memory>

namespace wordgame {

// One of the typewriter's four function keys. Its root carries its type; enter and delete are
// written on it, in one look while enabled and another while disabled (shuffle and hint have no
// text). Disabled, it still travels, clicks and is pressed: the rules decide what a press does.
// Main loop only.
class WordGameVisualButton final : public WordGameKeyCap {
public:
    WordGameVisualButton(WordGameButtonType type, const std::shared_ptr<host::Entity>& model,
                         std::shared_ptr<platform::QFAudioGroup> downSound,
                         std::shared_ptr<platform::QFAudioGroup> upSound);

    WordGameButtonType type() const { return type_; }
    bool isEnabled() const { return enabled_; }
    // Each shows the other label; on a key already so, nothing changes.
    void enable();
    void disable();
    const std::shared_ptr<platform::QFLabel>& enabledLabel() const { return enabledLabel_; }
    const std::shared_ptr<platform::QFLabel>& disabledLabel() const { return disabledLabel_; }

private:
    WordGameVisualButton(WordGameButtonType type, const std::shared_ptr<host::Entity>& model,
                         std::shared_ptr<platform::QFLabel> enabledLabel,
                         std::shared_ptr<platform::QFLabel> disabledLabel,
                         std::shared_ptr<platform::QFAudioGroup> downSound,
                         std::shared_ptr<platform::QFAudioGroup> upSound);

    WordGameButtonType type_;
    bool enabled_ = true;
    std::shared_ptr<platform::QFLabel> enabledLabel_, disabledLabel_;
};

} // namespace wordgame
