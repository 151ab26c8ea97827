#pragma once

// One sea battle on one device: the shared local match fixture over the game's headless traits.

#include "games/seabattle/session/SeaBattleHeadlessMatch.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

namespace seabattle::testing {

inline platform::PlayerSlotState<SeaBattle> localSeat() {
    return platform::PlayerSlotState<SeaBattle>::localSingleplayer();
}
inline platform::PlayerSlotState<SeaBattle>
botSeat(platform::EmberwickAIConfiguration level = platform::EmberwickAIConfiguration::hard()) {
    return platform::PlayerSlotState<SeaBattle>::ai(level, platform::AIColor::red);
}

struct SeaBattleMatchFixture : platform::LocalMatchFixture<SeaBattleMatchTraits> {
    explicit SeaBattleMatchFixture(std::vector<platform::PlayerSlotState<SeaBattle>> seats = {localSeat(),
                                                                                              botSeat()})
        : LocalMatchFixture(std::move(seats)) {}

    SeaBattleGameInstance::Slots gameSlots() const { return SeaBattleGameInstance::Slots{slots}; }
};

} // namespace seabattle::testing
