#pragma once

// One chess match on one device (see platform/headless/LocalMatchFixture.hpp).

#include "games/chess/session/ChessHeadlessMatch.hpp"
#include "games/chesswright/Human.hpp"
#include "games/chesswright/Perft.hpp"

#include "platform/headless/LocalMatchFixture.hpp"
#include "platform/headless/LocalSeats.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace chess::testing {

using RecordingSaveService = platform::RecordingSaveService<Chess>;

inline const platform::LocalSeat<Chess> localSeat{};
// An easy bot in red unless told otherwise.
inline const platform::BotSeat<Chess> botSeat{platform::EmberwickAIConfiguration::easy()};

// Creation data of a position written as FEN (pieces and side to move), between two people.
inline ChessCreateSessionMessageData creationFromFen(std::string_view fen) {
    auto position = chesswright::boardFromFen(fen);
    EXPECT_TRUE(position.has_value()) << fen;
    auto game = chesswright::Game::init(std::make_shared<chesswright::Human>(chesswright::Color::white),
                                        std::make_shared<chesswright::Human>(chesswright::Color::black),
                                        position->board, position->sideToMove, 0);
    ChessCreateSessionMessageData data;
    data.state = positionFromGame(*game);
    data.seed = 42;
    data.matchId = "match";
    return data;
}

inline HumanMove humanMove(chesswright::BoardLocation from, chesswright::BoardLocation to) {
    return HumanMove{from.x(),     from.y(),     to.x(),       to.y(),
                     {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0.1f, 0.02f, 0.2f, 1}};
}

struct ChessMatchFixture : platform::LocalMatchFixture<ChessMatchTraits> {
    explicit ChessMatchFixture(std::vector<platform::PlayerSlotState<Chess>> seats = {localSeat(), botSeat()})
        : LocalMatchFixture(std::move(seats)) {}

    // The local player drops the piece of `from` on `to`; the loop-back returns the execute.
    void drop(chesswright::GridPosition from, chesswright::GridPosition to) {
        instance->pieceDropped(chesswright::BoardLocation(from), chesswright::BoardLocation(to),
                               host::Transform{});
        loop.runUntilSettled();
    }

    const chesswright::Board& board() const { return instance->controller().game().board; }
    const chesswright::Piece* at(chesswright::GridPosition square) const {
        return board().pieceAt(chesswright::BoardLocation(square));
    }
    void execute(ChessStateUpdateType update) { instance->receiveStateUpdate({std::move(update)}); }
};

} // namespace chess::testing
