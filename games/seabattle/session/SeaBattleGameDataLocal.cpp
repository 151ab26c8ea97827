/*
 * Creates the local boards and looks up per-seat objects, ending the program when one is missing
 * so that callers need no null check.
 */
#include "games/seabattle/session/SeaBattleGameDataLocal.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>
#include <utility>

namespace seabattle {

SeaBattleGameDataLocal::SeaBattleGameDataLocal(platform::GamePlayerSlots<SeaBattle> playerSlots,
                                               std::int64_t seatCount)
    : playerSlots(std::move(playerSlots)) {
    for (std::int64_t seat = 0; seat < seatCount; ++seat)
        boards.push_back(std::make_shared<SeaBattleGameBoardLocal>(seat));
}

SeaBattleGameBoardLocal& SeaBattleGameDataLocal::board(std::int64_t seat) const {
    // Matches the stored seat, not the index; walking backwards finds the last match first.
    for (auto it = boards.rbegin(); it != boards.rend(); ++it) {
        if ((*it)->seat == seat)
            return **it;
    }
    platform::fatalError("No board for seat " + std::to_string(seat));
}

SeaBattleSeatInstance& SeaBattleGameDataLocal::seat(std::int64_t id) const {
    const auto found = seats.find(id);
    // A null pointer stored under the seat counts as missing too.
    if (found == seats.end() || !found->second)
        platform::fatalError("No seat for ID " + std::to_string(id));
    return *found->second;
}

SeaBattleBotVisuals& SeaBattleGameDataLocal::botVisualsForSeat(std::int64_t seat) {
    // as_const picks the const overload, without which this would call itself forever; dropping
    // const again is legal because this object is not const here.
    return const_cast<SeaBattleBotVisuals&>(std::as_const(*this).botVisualsForSeat(seat));
}

const SeaBattleBotVisuals& SeaBattleGameDataLocal::botVisualsForSeat(std::int64_t seat) const {
    const auto found = botVisuals.find(seat);
    if (found == botVisuals.end())
        platform::fatalError("No bot visuals for seat " + std::to_string(seat));
    return found->second;
}

} // namespace seabattle
