#pragma once

#include "games/wordgamecore/Action.hpp"
#include "games/wordgamecore/State.hpp"

#include "host/events/InputEvent.hpp"
#include "host/text/Utf8.hpp"

#include <optional>
#include <string>

namespace wordgame {

// What a key of the physical keyboard means to a running puzzle: a letter types the puzzle's
// letter it stands for, Backspace erases, Enter submits. A letter of the language that the
// puzzle lacks types the puzzle's letter with the same base letter, as the rules fold words
// ("e" types "é" when the puzzle has "é" and no "e"). While a panel is open, Enter confirms a
// hint and Backspace closes the panel.
template <wordgamecore::Letter L> struct WordGameKeyboard {
    using Action = wordgamecore::Action<L>;

    static std::optional<Action> action(const host::KeyEvent& event, const wordgamecore::State<L>& state) {
        if (event.phase != host::KeyEvent::Phase::down || event.modifiers.control || event.modifiers.alt ||
            event.modifiers.super)
            return std::nullopt;
        if (state.showingPanel) {
            const bool confirmsHint =
                std::holds_alternative<wordgamecore::Panel::confirmHint>(state.showingPanel->value);
            if (event.key == host::Key::enter)
                return confirmsHint ? Action{typename Action::didPressConfirmUseHint{}}
                                    : Action{typename Action::didPressDismissPanel{}};
            if (event.key == host::Key::backspace)
                return Action{typename Action::didPressDismissPanel{}};
            return std::nullopt;
        }
        switch (event.key) {
        case host::Key::backspace:
            return Action{typename Action::didPressErase{}};
        case host::Key::enter:
            return event.isRepeat ? std::nullopt
                                  : std::optional<Action>(Action{typename Action::didPressSubmit{}});
        case host::Key::character:
            if (auto letter = letterFor(event.character, state))
                return Action{typename Action::didPressLetter{*letter}};
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    // The puzzle letter a typed character stands for, or nothing.
    static std::optional<L> letterFor(char32_t character, const wordgamecore::State<L>& state) {
        const auto typed = wordgamecore::letterFromText<L>(host::utf8(character));
        if (!typed)
            return std::nullopt;
        const auto letters = state.allLetters();
        if (letters.contains(*typed))
            return typed;
        for (L letter : letters) {
            if (wordgamecore::baseLetter(letter) == wordgamecore::baseLetter(*typed))
                return letter;
        }
        return std::nullopt;
    }
};

} // namespace wordgame
