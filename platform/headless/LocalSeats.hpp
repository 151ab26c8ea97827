#pragma once
// The seats a one-device match is set up with in tests and benchmarks, one maker for every game:
// a test's fixture header names them once (`inline const platform::LocalSeat<Reversi> localSeat;`)
// and its tests call `localSeat()` and `botSeat()` as plain functions.
#include "platform/contract/AiConfiguration.hpp"
#include "platform/contract/PlayerSlotState.hpp"

namespace platform {

// The player of this device.
template <typename G> struct LocalSeat {
    PlayerSlotState<G> operator()() const { return PlayerSlotState<G>::localSingleplayer(); }
};

// A bot of the given difficulty (the maker's own when none is given) in the given colour (the
// maker's own when none is given).
template <typename G> struct BotSeat {
    EmberwickAIConfiguration level = EmberwickAIConfiguration::hard();
    AIColor color = AIColor::red;

    PlayerSlotState<G> operator()() const { return (*this)(level, color); }
    PlayerSlotState<G> operator()(EmberwickAIConfiguration seatLevel) const {
        return (*this)(seatLevel, color);
    }
    PlayerSlotState<G> operator()(AIColor seatColor) const { return (*this)(level, seatColor); }
    PlayerSlotState<G> operator()(EmberwickAIConfiguration seatLevel, AIColor seatColor) const {
        return PlayerSlotState<G>::ai(seatLevel, seatColor);
    }
};

} // namespace platform
