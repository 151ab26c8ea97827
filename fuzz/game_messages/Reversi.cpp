/*
 * Replays the move list of a running reversi game from its start, and plays a string of updates on
 * a referee made new for each input, so inputs share no state. The referee judges each update
 * before it is carried out.
 */
#include "fuzz/game_messages/Receivers.hpp"

#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"

namespace fuzz::messages {

void reversiCreation(std::string_view json) {
    forRunningGame<reversi::ReversiGameCreationData>(
        json, [](const reversi::ReversiGameCreationData::runningGame& running) {
            (void)reversi::ReversiMatchReferee::replayed(running.data.moves);
        });
}

void reversiUpdates(std::string_view input) {
    reversi::ReversiMatchReferee referee;
    forEachUpdate<reversi::ReversiStateUpdateMessageData>(
        input, [&](const reversi::ReversiStateUpdateMessageData& update) {
            if (referee.refusalOf(update))
                return;
            using Update = reversi::ReversiStateUpdateMessageData;
            // The casts to int come after refusalOf has seen the update with its values as
            // decoded, so keep that order.
            if (const auto* place = std::get_if<Update::placeDisk>(&update.value))
                referee.place(static_cast<int>(place->seat), static_cast<int>(place->tileIndex));
            else if (const auto* pass = std::get_if<Update::pass>(&update.value))
                referee.pass(static_cast<int>(pass->seat));
        });
}

} // namespace fuzz::messages
