#pragma once

// One sea battle on one device: the shared local match fixture over the game's headless traits.

#include "games/seabattle/session/SeaBattleHeadlessMatch.hpp"

#include "platform/headless/LocalMatchFixture.hpp"
#include "platform/headless/LocalSeats.hpp"

namespace seabattle::testing {

inline const platform::LocalSeat<SeaBattle> localSeat{};
// A hard bot in red unless told otherwise.
inline const platform::BotSeat<SeaBattle> botSeat{};

struct SeaBattleMatchFixture : platform::LocalMatchFixture<SeaBattleMatchTraits> {
    explicit SeaBattleMatchFixture(std::vector<platform::PlayerSlotState<SeaBattle>> seats = {localSeat(),
                                                                                              botSeat()})
        : LocalMatchFixture(std::move(seats)) {}

    SeaBattleGameInstance::Slots gameSlots() const { return SeaBattleGameInstance::Slots{slots}; }
};

} // namespace seabattle::testing
