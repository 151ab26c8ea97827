/*
 * Codes a dropped-piece move and builds the data a match begins with. A move passes through one
 * table of keyed fields in both directions, and reading adds checks once the fields are filled.
 * Both creation functions go through startingPosition, which sets up an engine game, takes its
 * position and adds a newly drawn seed and id.
 */
#include "games/chess/rules/ChessMessages.hpp"

#include "games/chesswright/Human.hpp"
#include "host/json/KeyedFields.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <cmath>

namespace chess {

namespace {
constexpr host::KeyedFields humanMoveFields{host::keyedField("currentX", &HumanMove::currentX),
                                            host::keyedField("currentY", &HumanMove::currentY),
                                            host::keyedField("newX", &HumanMove::newX),
                                            host::keyedField("newY", &HumanMove::newY),
                                            host::keyedField("c0", &HumanMove::c0),
                                            host::keyedField("c1", &HumanMove::c1),
                                            host::keyedField("c2", &HumanMove::c2),
                                            host::keyedField("c3", &HumanMove::c3)};
} // namespace

void encodeCoded(host::Encoder& encoder, const HumanMove& move) {
    humanMoveFields.encode(encoder, move);
}

// The fields are filled first and checked afterwards, so when this throws, `move` already holds
// the rejected values and must not be used.
void decodeCoded(const host::Decoder& decoder, HumanMove& move) {
    humanMoveFields.decode(decoder, move);
    // These checks run before from() and to() narrow the values to int, so a decoded move converts
    // without loss; -1 or 8 is refused here.
    for (std::int64_t coordinate : {move.currentX, move.currentY, move.newX, move.newY}) {
        if (coordinate < 0 || coordinate > 7) {
            decoder.throwDataCorrupted("Square coordinate outside 0 to 7: " + std::to_string(coordinate));
        }
    }
    // isfinite refuses NaN as well as both infinities. The loop takes pointers, so the columns are
    // not copied.
    for (const auto* column : {&move.c0, &move.c1, &move.c2, &move.c3}) {
        for (float value : *column) {
            if (!std::isfinite(value)) {
                decoder.throwDataCorrupted("Drop transform holds a value that is not finite.");
            }
        }
    }
}

std::int64_t drawMatchSeed() {
    platform::PsuedoRandomNumberGenerator generator;
    return static_cast<std::int64_t>(platform::randomBelow(generator, 10'000'000));
}

std::string makeMatchId() {
    return host::UUID::random().uuidString();
}

namespace {

// `engineSeed` goes only to the temporary engine game; the seed that travels in the message is a
// separate draw. The statistics keep their default, empty value.
ChessCreateSessionMessageData startingPosition(std::int64_t engineSeed) {
    auto white = std::make_shared<chesswright::Human>(chesswright::Color::white);
    auto black = std::make_shared<chesswright::Human>(chesswright::Color::black);
    auto game =
        chesswright::Game::init(white, black, chesswright::Board(chesswright::Board::InitialState::newGame),
                                chesswright::Color::white, engineSeed);
    ChessCreateSessionMessageData data;
    data.state = positionFromGame(*game);
    data.seed = drawMatchSeed();
    data.matchId = makeMatchId();
    return data;
}

} // namespace

ChessCreateSessionMessageData makeNewGameCreationData() {
    return startingPosition(0);
}

ChessCreateSessionMessageData makeRestartCreationData() {
    // The engine seed is not part of the position; it is drawn only to mirror a new game.
    return startingPosition(drawMatchSeed());
}

} // namespace chess
