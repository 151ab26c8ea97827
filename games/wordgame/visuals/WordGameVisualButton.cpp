/*
 * Builds a function key with two labels made in advance, one for each look, and swaps them as the
 * key is enabled or disabled. The public constructor makes both labels and delegates to the
 * private one, which shows the enabled label first and keeps both. Later changes touch only the
 * label and the flag.
 */
#include "games/wordgame/visuals/WordGameVisualButton.hpp"

#include "games/wordgame/visuals/WordGameTexts.hpp"

#include "localizations/QFStringKeys.hpp"

namespace wordgame {

namespace {

// Enter and delete are written on their keys; shuffle and hint have no text.
std::shared_ptr<platform::QFLabel> buttonLabel(WordGameButtonType type, const platform::QFLabelStyle& style) {
    const platform::QFString text =
        type == WordGameButtonType::submit  ? loc::QFString::WordGame::Button::Enter()
        : type == WordGameButtonType::erase ? loc::QFString::WordGame::Button::Delete()
                                            : platform::QFString::empty();
    // Both looks get the same text and the same 0.05 by 0.02 metre space, so a swap changes only
    // the style.
    return platform::QFLabel::initWithStyledString(text, style, WordGameTexts::within(0.05f, 0.02f));
}

} // namespace

WordGameVisualButton::WordGameVisualButton(WordGameButtonType type,
                                           const std::shared_ptr<host::Entity>& model,
                                           std::shared_ptr<platform::QFAudioGroup> downSound,
                                           std::shared_ptr<platform::QFAudioGroup> upSound)
    : WordGameVisualButton(type, model, buttonLabel(type, WordGameTexts::wordGameKeyButton()),
                           buttonLabel(type, WordGameTexts::wordGameKeyButtonDisabled()),
                           std::move(downSound), std::move(upSound)) {}

// The base is initialised before the members, so the key cap receives enabledLabel before it is
// moved into enabledLabel_.
WordGameVisualButton::WordGameVisualButton(WordGameButtonType type,
                                           const std::shared_ptr<host::Entity>& model,
                                           std::shared_ptr<platform::QFLabel> enabledLabel,
                                           std::shared_ptr<platform::QFLabel> disabledLabel,
                                           std::shared_ptr<platform::QFAudioGroup> downSound,
                                           std::shared_ptr<platform::QFAudioGroup> upSound)
    : WordGameKeyCap(model, HitShape::bounds, enabledLabel, topOf(*model), std::move(downSound),
                     std::move(upSound)),
      type_(type), enabledLabel_(std::move(enabledLabel)), disabledLabel_(std::move(disabledLabel)) {
    // WordGameTypewriter::pressed() reads this type from the root to choose the action; without it
    // the press would be looked up among the letter keys.
    root()->set(type_);
}

// A new key already counts as enabled, so calling this first returns at once.
void WordGameVisualButton::enable() {
    if (enabled_)
        return;
    setLabel(enabledLabel_);
    enabled_ = true;
}

void WordGameVisualButton::disable() {
    if (!enabled_)
        return;
    setLabel(disabledLabel_);
    enabled_ = false;
}

} // namespace wordgame
