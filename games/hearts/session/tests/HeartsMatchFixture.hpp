#pragma once

// One hearts match on one device (see platform/headless/LocalMatchFixture.hpp), in frames of
// 1/30 s.

#include "games/hearts/session/HeartsHeadlessMatch.hpp"
#include "games/hearts/session/HeartsNetworkReceiver.hpp"

#include "platform/headless/LocalMatchFixture.hpp"
#include "platform/headless/LocalSeats.hpp"

#include <memory>
#include <vector>

namespace hearts::testing {

using RecordingSaveService = platform::RecordingSaveService<Hearts>;

inline const platform::LocalSeat<Hearts> localSeat{};
// A hard bot in red unless told otherwise.
inline const platform::BotSeat<Hearts> botSeat{};
inline std::vector<platform::PlayerSlotState<Hearts>> playerAndThreeBots() {
    return {localSeat(), botSeat(platform::AIColor::red), botSeat(platform::AIColor::yellow),
            botSeat(platform::AIColor::blue)};
}

// A table played to its end with the first card each acting seat may move.
inline HeartsMatchReferee playedOut(std::int64_t seed) {
    HeartsMatchReferee table(seed);
    while (!table.isMatchOver()) {
        const std::int64_t seat = table.seatsToAct().front();
        table.drop({table.movableCards(seat).front()}, *table.nextPileFor(seat));
    }
    return table;
}

struct HeartsMatchFixture : platform::LocalMatchFixture<HeartsMatchTraits> {
    explicit HeartsMatchFixture(std::vector<platform::PlayerSlotState<Hearts>> seats = playerAndThreeBots())
        : LocalMatchFixture(std::move(seats)) {
        frameSeconds = 1.0 / 30.0;
    }

    const HeartsGame& game() const { return *instance->game; }

    static HeartsCreateSessionMessageData newGame(std::int64_t seed) {
        return {HeartsCreateSessionMessageData::newGame{host::UUID::random(), seed}};
    }
    static HeartsCreateSessionMessageData running(const HeartsGameStateData& state,
                                                  host::UUID id = host::UUID::random()) {
        return {HeartsCreateSessionMessageData::runningGame{id, state}};
    }
};

} // namespace hearts::testing
