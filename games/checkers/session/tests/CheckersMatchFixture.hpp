#pragma once

// One checkers match on one device (see platform/headless/LocalMatchFixture.hpp); its bots
// search briefly and answer after a second of the match clock.

#include "games/checkers/session/CheckersHeadlessMatch.hpp"
#include "games/checkers/session/CheckersNetworkReceiver.hpp"

#include "platform/headless/LocalMatchFixture.hpp"
#include "platform/headless/LocalSeats.hpp"

#include <vector>

namespace checkers::testing {

using RecordingSaveService = platform::RecordingSaveService<Checkers>;

inline const platform::LocalSeat<Checkers> localSeat{};
// A hard bot in red unless told otherwise.
inline const platform::BotSeat<Checkers> botSeat{};

struct CheckersMatchFixture : platform::LocalMatchFixture<CheckersMatchTraits> {
    explicit CheckersMatchFixture(std::vector<platform::PlayerSlotState<Checkers>> seats = {localSeat(),
                                                                                            botSeat()})
        : LocalMatchFixture(std::move(seats), headlessBots(0.02, 1.0)) {}

    CheckersGame& game() { return *instance->game; }

    // A new match, played on until its pieces have dropped onto the board and the turn begins.
    void startNewMatch() {
        start(Checkers::newGameCreationData(configuration));
        playUntil([this] { return game().isIdle(); }, 10.0);
        // and the turn's glows come up.
        play(0.2);
    }

    static CheckersCreateSessionMessageData
    running(std::vector<CheckersMoveData> moves,
            CheckersForcedEndingReason ending = CheckersForcedEndingReason::none,
            host::UUID id = host::UUID::random()) {
        return {CheckersCreateSessionMessageData::runningGame{CheckersGameStateData{std::move(moves), ending},
                                                              id}};
    }
};

} // namespace checkers::testing
