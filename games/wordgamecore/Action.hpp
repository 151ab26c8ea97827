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
    };
    struct timeOver {};

    using Value = std::variant<didPressLetter, didPressErase, didPressSubmit, didPressShuffle,
                               didPressUseHint, didPressConfirmUseHint, didPressShowStatistics,
                               didPressDismissPanel, reloadState, timeOver>;
    Value value;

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

template <Letter L> void encodeCoded(host::Encoder& encoder, const Action<L>& action) {
    host::Encoder payload = host::encodeCaseKey(encoder, action.caseName());
    if (const auto* letter = std::get_if<typename Action<L>::didPressLetter>(&action.value))
        payload.keyed().encode("_0", letter->_0);
    else if (const auto* reload = std::get_if<typename Action<L>::reloadState>(&action.value))
        payload.keyed().encode("_0", reload->_0);
    else
        payload.keyed();
}

template <Letter L> void decodeCoded(const host::Decoder& decoder, Action<L>& action) {
    using A = Action<L>;
    const std::size_t index = host::decodeCaseIndex(decoder, A::caseNames, "Action");
    const host::Decoder payload = host::caseDecoder(decoder, A::caseNames[index]);
    const auto object = payload.keyed();
    switch (index) {
    case 0:
        action.value = typename A::didPressLetter{object.template decode<L>("_0")};
        return;
    case 1:
        action.value = typename A::didPressErase{};
        return;
    case 2:
        action.value = typename A::didPressSubmit{};
        return;
    case 3:
        action.value = typename A::didPressShuffle{};
        return;
    case 4:
        action.value = typename A::didPressUseHint{};
        return;
    case 5:
        action.value = typename A::didPressConfirmUseHint{};
        return;
    case 6:
        action.value = typename A::didPressShowStatistics{};
        return;
    case 7:
        action.value = typename A::didPressDismissPanel{};
        return;
    case 8:
        action.value = typename A::reloadState{object.template decode<State<L>>("_0")};
        return;
    default:
        action.value = typename A::timeOver{};
        return;
    }
}

} // namespace wordgamecore
