/*
 * Makes the creation data for a new or a restarted match and gives the three alternatives a common
 * match ID and a text form. Both factories draw a random UUID and a fresh seed on each call, so a
 * restart carries its own identity and deal. The running alternative has no factory here.
 */
#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"

#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"

namespace hearts {

HeartsCreateSessionMessageData HeartsCreateSessionMessageData::makeNewGame() {
    return {newGame{host::UUID::random(), platform::makeFreshSeed()}};
}

HeartsCreateSessionMessageData HeartsCreateSessionMessageData::makeRestart() {
    return {restart{host::UUID::random(), platform::makeFreshSeed()}};
}

const host::UUID& HeartsCreateSessionMessageData::matchID() const {
    // The return type is spelled out because a plain lambda would return a copy and leave the
    // caller with a dangling reference. The result points into this object's variant.
    return std::visit([](const auto& data) -> const host::UUID& { return data.matchID; }, value);
}

std::string description(const HeartsCreateSessionMessageData& data) {
    if (const auto* game = std::get_if<HeartsCreateSessionMessageData::newGame>(&data.value)) {
        return "HeartsCreateSessionMessageData.newGame(matchID: UUID(uuidString:" +
               game->matchID.uuidString() + "), seed: " + std::to_string(game->seed) + ")";
    }
    if (const auto* game = std::get_if<HeartsCreateSessionMessageData::restart>(&data.value)) {
        return "HeartsCreateSessionMessageData.restart(matchID:UUID(uuidString:" +
               game->matchID.uuidString() + "), seed: " + std::to_string(game->seed) + ")";
    }
    // The two returns above leave only the running alternative for this get.
    const auto& running = std::get<HeartsCreateSessionMessageData::runningGame>(data.value);
    return "HeartsCreateSessionMessageData.runningGame(matchID: UUID(uuidString:" +
           running.matchID.uuidString() + "), state: " + description(running.state) + ")";
}

} // namespace hearts
