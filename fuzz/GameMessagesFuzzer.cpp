// Every game's network messages as a peer sends them: the first byte picks the game and the
// message kind, the rest is the JSON the transport hands to the game. What decodes goes on to
// the game's referee where the rules have one, as the receive path does.
#include "fuzz/FuzzSupport.hpp"
#include "fuzz/JsonInput.hpp"
#include "fuzz/GameMessageKind.hpp"

#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonStateUpdateMessageData.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"
#include "games/chess/rules/ChessMessages.hpp"
#include "games/hearts/rules/HeartsCreateSessionMessageData.hpp"
#include "games/hearts/rules/HeartsStateUpdateMessageData.hpp"
#include "games/klondike/rules/KlondikeMessages.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"
#include "games/wordgame/rules/Messages.hpp"
#include "games/yacht/rules/YachtMessages.hpp"

#include <functional>
#include <optional>

namespace {

// A decoded message must encode again (receivers log and forward what they get).
template <typename T> void decodeAndEncode(std::string_view json) {
    if (auto value = fuzz::decoded<T>(json)) {
        try {
            (void)host::encodeJson(*value);
        } catch (const host::EncodingError&) {
        }
    }
}

void reversiCreation(std::string_view json) {
    const auto message = fuzz::decoded<reversi::ReversiGameCreationData>(json);
    if (!message)
        return;
    if (const auto* running = std::get_if<reversi::ReversiGameCreationData::runningGame>(&message->value))
        (void)reversi::ReversiMatchReferee::replayed(running->data.moves);
}

void reversiUpdate(std::string_view json) {
    const auto update = fuzz::decoded<reversi::ReversiStateUpdateMessageData>(json);
    if (!update)
        return;
    reversi::ReversiMatchReferee referee;
    if (referee.refusalOf(*update))
        return;
    if (const auto* place = std::get_if<reversi::ReversiStateUpdateMessageData::placeDisk>(&update->value))
        referee.place(static_cast<int>(place->seat), static_cast<int>(place->tileIndex));
    else if (const auto* pass = std::get_if<reversi::ReversiStateUpdateMessageData::pass>(&update->value))
        referee.pass(static_cast<int>(pass->seat));
}

// In the order of GameMessageKind.
const std::function<void(std::string_view)> handlers[] = {
    decodeAndEncode<backgammon::BackgammonCreateSessionMessageData>,
    decodeAndEncode<backgammon::BackgammonStateUpdateMessageData>,
    decodeAndEncode<checkers::CheckersCreateSessionMessageData>,
    decodeAndEncode<checkers::CheckersStateUpdateMessageData>,
    decodeAndEncode<chess::ChessCreateSessionMessageData>,
    decodeAndEncode<chess::ChessStateUpdateMessageData>,
    decodeAndEncode<hearts::HeartsCreateSessionMessageData>,
    decodeAndEncode<hearts::HeartsStateUpdateMessageData>,
    decodeAndEncode<klondike::KlondikeCreateSessionMessageData>,
    decodeAndEncode<klondike::KlondikeStateUpdateMessageData>,
    reversiCreation,
    reversiUpdate,
    decodeAndEncode<seabattle::SeaBattleCreateSessionMessageData>,
    decodeAndEncode<seabattle::SeaBattleStateUpdateMessageData>,
    decodeAndEncode<wordgame::CreateMessage>,
    decodeAndEncode<wordgame::UpdateMessage>,
    decodeAndEncode<yacht::YachtCreateSessionMessageData>,
    decodeAndEncode<yacht::YachtStateUpdateMessageData>,
};

static_assert(std::size(handlers) == fuzz::gameMessageKindCount);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    if (size < 1)
        return 0;
    const auto& handler = handlers[data[0] % std::size(handlers)];
    handler(fuzz::text(data + 1, size - 1));
    return 0;
}

