/*
 * Holds one event of a puzzle as a tagged value and converts it to and from its coded form. The
 * alternatives are structs in a variant: the two that carry data write and read it under the key
 * "_0", the others are empty. The variant's index ties a value to its name, and the free
 * encodeCoded and decodeCoded hand the same name table to the host helpers.
 */
#pragma once

#include "games/wordgamecore/State.hpp"

#include "host/json/CaseCoding.hpp"

#include <array>
#include <string_view>
#include <variant>

namespace wordgamecore {

// Everything that can happen to a puzzle: the player's presses, a whole state arriving
// (`reloadState`) and the end of the day (`timeOver`).
template <Letter L> struct Action {
    struct didPressLetter {
        L _0{};
        friend void encodeCoded(host::Encoder& encoder, const didPressLetter& c) {
            encoder.keyed().encode("_0", c._0);
        }
        friend void decodeCoded(const host::Decoder& decoder, didPressLetter& c) {
            decoder.keyed().decode("_0", c._0);
        }
    };
    struct didPressErase {};
    struct didPressSubmit {};
    struct didPressShuffle {};
    struct didPressUseHint {};
    struct didPressConfirmUseHint {};
    struct didPressShowStatistics {};
    struct didPressDismissPanel {};
    struct reloadState {
        State<L> _0;
        friend void encodeCoded(host::Encoder& encoder, const reloadState& c) {
            encoder.keyed().encode("_0", c._0);
        }
        friend void decodeCoded(const host::Decoder& decoder, reloadState& c) {
            decoder.keyed().decode("_0", c._0);
        }
    };
    struct timeOver {};

    using Value = std::variant<didPressLetter, didPressErase, didPressSubmit, didPressShuffle,
                               didPressUseHint, didPressConfirmUseHint, didPressShowStatistics,
                               didPressDismissPanel, reloadState, timeOver>;
    // A default-made Action holds the first alternative, didPressLetter, with the enumerator whose
    // value is 0.
    Value value;

    // Entry i names alternative i of Value, so both lists must change together and keep the same
    // order: reloadState is alternative 8 and caseNames[8] is "reloadState". Swapping two entries
    // would still compile but pair values with the wrong names.
    static constexpr std::array<std::string_view, 10> caseNames{"didPressLetter",
                                                                "didPressErase",
                                                                "didPressSubmit",
                                                                "didPressShuffle",
                                                                "didPressUseHint",
                                                                "didPressConfirmUseHint",
                                                                "didPressShowStatistics",
                                                                "didPressDismissPanel",
                                                                "reloadState",
                                                                "timeOver"};

    std::string_view caseName() const { return caseNames[value.index()]; }
};

// The case form: {"didPressLetter": {"_0": ...}}, {"didPressErase": {}}, ...
template <Letter L> void encodeCoded(host::Encoder& encoder, const Action<L>& action) {
    host::encodeTaggedVariant(encoder, action.value, Action<L>::caseNames);
}

template <Letter L> void decodeCoded(const host::Decoder& decoder, Action<L>& action) {
    // The new value is built in full before it is assigned, so a decode that throws leaves the
    // action as it was.
    action.value =
        host::decodeTaggedVariant<typename Action<L>::Value>(decoder, Action<L>::caseNames, "Action");
}

} // namespace wordgamecore
