/*
 * Describes one presentation step as a value that can be compared. Each alternative carries the
 * data of its step, or nothing, and defines its own equality, which the comparison of the variant,
 * and so of Animation, relies on. The buttons helper builds the setButtonEnabled alternative.
 */
#pragma once

#include "games/wordgamecore/Models.hpp"
#include "games/wordgamecore/Word.hpp"

#include <map>
#include <string>
#include <variant>

namespace wordgamecore {

// What the presentation plays after an action, in order.
template <Letter L> struct Animation {
    struct setButtonEnabled {
        std::map<WordGameButton, bool> _0;
        friend bool operator==(const setButtonEnabled&, const setButtonEnabled&) = default;
    };
    struct addLetter {
        L _0{};
        friend bool operator==(const addLetter&, const addLetter&) = default;
    };
    struct removeLetter {
        L _0{};
        friend bool operator==(const removeLetter&, const removeLetter&) = default;
    };
    struct foundWord {
        Word<L> _0;
        friend bool operator==(const foundWord&, const foundWord&) = default;
    };
    struct invalidWord {
        std::string _0;
        InvalidWordReason _1{};
        friend bool operator==(const invalidWord&, const invalidWord&) = default;
    };
    struct gameOver {
        EndingReason _0{};
        friend bool operator==(const gameOver&, const gameOver&) = default;
    };
    struct showPanel {
        Panel _0;
        friend bool operator==(const showPanel&, const showPanel&) = default;
    };
    struct shuffleLetters {
        friend bool operator==(const shuffleLetters&, const shuffleLetters&) = default;
    };
    struct reloadState {
        friend bool operator==(const reloadState&, const reloadState&) = default;
    };
    struct hidePanel {
        friend bool operator==(const hidePanel&, const hidePanel&) = default;
    };
    struct useHint {
        friend bool operator==(const useHint&, const useHint&) = default;
    };

    std::variant<setButtonEnabled, addLetter, removeLetter, foundWord, invalidWord, gameOver, showPanel,
                 shuffleLetters, reloadState, hidePanel, useHint>
        value;

    // Both buttons listed, with the same flag.
    static Animation buttons(bool enabled) {
        // The map keeps its entries sorted by key, not in the order written here. buttons(false)
        // maps both submit and erase to false.
        return {setButtonEnabled{{{WordGameButton::submit, enabled}, {WordGameButton::erase, enabled}}}};
    }

    // Equal means the same alternative holding equal data: addLetter and removeLetter differ even
    // for the same letter, while two hidePanel values are always equal.
    friend bool operator==(const Animation&, const Animation&) = default;
};

} // namespace wordgamecore
