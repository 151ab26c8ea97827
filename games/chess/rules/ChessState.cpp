#include "games/chess/rules/ChessState.hpp"

#include "platform/foundation/Logging.hpp"

namespace chess {

// Hand-written for the two capitalised player keys and the declared reading order.
void encodeCoded(host::Encoder& encoder, const ChessState& state) {
    auto container = encoder.keyed();
    container.encode("PlayerOne", state.playerOne);
    container.encode("PlayerTwo", state.playerTwo);
    container.encode("blackPlayerType", state.blackPlayerType);
    container.encode("whitePlayerType", state.whitePlayerType);
    container.encode("currentPlayerColor", state.currentPlayerColor);
    container.encode("board", state.board);
    container.encode("clock", state.clock);
    container.encode("state", state.state);
}

void decodeCoded(const host::Decoder& decoder, ChessState& state) {
    auto container = decoder.keyed();
    container.decode("PlayerOne", state.playerOne);
    container.decode("PlayerTwo", state.playerTwo);
    container.decode("blackPlayerType", state.blackPlayerType);
    container.decode("whitePlayerType", state.whitePlayerType);
    container.decode("currentPlayerColor", state.currentPlayerColor);
    container.decode("board", state.board);
    container.decode("clock", state.clock);
    container.decode("state", state.state);
}

ChessState positionFromGame(const chesswright::Game& game) {
    return host::decodeJson<ChessState>(game.dictionaryRepresentation().dump());
}

std::shared_ptr<chesswright::Game> gameFromPosition(const ChessState& state, std::int64_t seed) {
    chesswright::Dictionary dictionary;
    try {
        dictionary = chesswright::Dictionary::parse(host::encodeJson(state));
    } catch (const std::exception& error) {
        platform::logGameMessage(std::string("Could not turn the chess position into JSON: ") + error.what(),
                                 platform::SessionType::chess);
        return nullptr;
    }
    if (!dictionary.is_object()) {
        platform::logGameMessage("Could not decode Json to Chess!!", platform::SessionType::chess);
        return nullptr;
    }
    auto game = chesswright::Game::initWithDictionary(dictionary, seed);
    if (!game) {
        platform::logGameMessage("Invalid initial chess state data.", platform::SessionType::chess);
    }
    return game;
}

} // namespace chess
