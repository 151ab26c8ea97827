#pragma once

// One reversi match on one device (see platform/headless/LocalMatchFixture.hpp).

#include "games/reversi/session/ReversiHeadlessMatch.hpp"
#include "games/reversi/session/ReversiNetworkReceiver.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

#include <vector>

namespace reversi::testing {

using RecordingSaveService = platform::RecordingSaveService<Reversi>;

inline platform::PlayerSlotState<Reversi> localSeat() {
    return platform::PlayerSlotState<Reversi>::localSingleplayer();
}
inline platform::PlayerSlotState<Reversi>
botSeat(platform::EmberwickAIConfiguration level = platform::EmberwickAIConfiguration::hard()) {
    return platform::PlayerSlotState<Reversi>::ai(level, platform::AIColor::red);
}

struct ReversiMatchFixture : platform::LocalMatchFixture<ReversiMatchTraits> {
    explicit ReversiMatchFixture(std::vector<platform::PlayerSlotState<Reversi>> seats = {localSeat(),
                                                                                          botSeat()})
        : LocalMatchFixture(std::move(seats)) {}

    static ReversiGameCreationData running(std::vector<PlayerMoveData> moves,
                                           host::UUID id = host::UUID::random()) {
        return {ReversiGameCreationData::runningGame{ReversiNetworkedData{std::move(moves)}, id}};
    }
};

} // namespace reversi::testing
