/*
 * Sets up one local reversi match for tests and supplies the creation data of a running match from
 * a plain list of moves. Without arguments the seats are a local player in seat 0 and a bot in
 * seat 1.
 */
#pragma once

// One reversi match on one device (see platform/headless/LocalMatchFixture.hpp).

#include "games/reversi/session/ReversiHeadlessMatch.hpp"
#include "games/reversi/session/ReversiNetworkReceiver.hpp"

#include "platform/headless/LocalMatchFixture.hpp"
#include "platform/headless/LocalSeats.hpp"

#include <vector>

namespace reversi::testing {

using RecordingSaveService = platform::RecordingSaveService<Reversi>;

inline const platform::LocalSeat<Reversi> localSeat{};
// A hard bot in red unless told otherwise.
inline const platform::BotSeat<Reversi> botSeat{};

struct ReversiMatchFixture : platform::LocalMatchFixture<ReversiMatchTraits> {
    explicit ReversiMatchFixture(std::vector<platform::PlayerSlotState<Reversi>> seats = {localSeat(),
                                                                                          botSeat()})
        : LocalMatchFixture(std::move(seats)) {}

    // The id is random unless given, so pass one when two calls have to describe the same match.
    static ReversiGameCreationData running(std::vector<PlayerMoveData> moves,
                                           host::UUID id = host::UUID::random()) {
        return {ReversiGameCreationData::runningGame{ReversiNetworkedData{std::move(moves)}, id}};
    }
};

} // namespace reversi::testing
