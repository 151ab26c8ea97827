/*
 * Turns engine games into typed positions and back, with JSON text as the bridge both ways. Going
 * out, the engine's dictionary is dumped and decoded into the struct, and an error is thrown.
 * Coming back, the struct is encoded, parsed and given to the engine with the match seed, which
 * the position does not hold; failures found there are logged and answered with null.
 */
#include "games/chess/rules/ChessState.hpp"

#include "host/json/KeyedFields.hpp"
#include "platform/foundation/Logging.hpp"

namespace chess {

namespace {
// The two capitalised player keys and the reading order are the stored form's own.
constexpr host::KeyedFields chessStateFields{
    host::keyedField("PlayerOne", &ChessState::playerOne),
    host::keyedField("PlayerTwo", &ChessState::playerTwo),
    host::keyedField("blackPlayerType", &ChessState::blackPlayerType),
    host::keyedField("whitePlayerType", &ChessState::whitePlayerType),
    host::keyedField("currentPlayerColor", &ChessState::currentPlayerColor),
    host::keyedField("board", &ChessState::board),
    host::keyedField("clock", &ChessState::clock),
    host::keyedField("state", &ChessState::state)};
} // namespace

void encodeCoded(host::Encoder& encoder, const ChessState& state) {
    chessStateFields.encode(encoder, state);
}

void decodeCoded(const host::Decoder& decoder, ChessState& state) {
    chessStateFields.decode(decoder, state);
}

ChessState positionFromGame(const chesswright::Game& game) {
    return host::decodeJson<ChessState>(game.dictionaryRepresentation().dump());
}

std::shared_ptr<chesswright::Game> gameFromPosition(const ChessState& state, std::int64_t seed,
                                                    std::string_view unencodable) {
    chesswright::Dictionary dictionary;
    // One try covers both steps, so a parse error is logged behind the same `unencodable` text as
    // an encoder error.
    try {
        dictionary = chesswright::Dictionary::parse(host::encodeJson(state));
    } catch (const std::exception& error) {
        platform::logGameMessage(std::string(unencodable) + error.what(), platform::SessionType::chess);
        return nullptr;
    }
    if (!dictionary.is_object()) {
        platform::logGameMessage("Could not decode Json to Chess!!", platform::SessionType::chess);
        return nullptr;
    }
    // The engine refuses a position by returning null, which is passed on after the log line, so
    // callers must test the result.
    auto game = chesswright::Game::initWithDictionary(dictionary, seed);
    if (!game) {
        platform::logGameMessage("Invalid initial chess state data.", platform::SessionType::chess);
    }
    return game;
}

} // namespace chess
