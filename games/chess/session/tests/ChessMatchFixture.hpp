#pragma once

// One chess match on one device: the loop-back network of a single-player game, the seat table
// with the bot executor, the in-game receive loop, and a silent table and pages.

#include "games/chess/session/ChessNetwork.hpp"
#include "games/chess/session/ChessSeatTable.hpp"
#include "games/chess/session/SilentChessTable.hpp"
#include "games/chesswright/Human.hpp"
#include "games/chesswright/Perft.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace chess::testing {

struct RecordingSaveService final : platform::GameSaveService<Chess> {
    int saves = 0;
    int finishes = 0;
    void save() override { ++saves; }
    void finish() override { ++finishes; }
    void setInstance(const std::shared_ptr<ChessNetwork>&) override {}
};

inline platform::PlayerSlotState<Chess> localSeat() {
    return platform::PlayerSlotState<Chess>::localSingleplayer();
}
inline platform::PlayerSlotState<Chess> botSeat(platform::EmberwickAIConfiguration level = platform::EmberwickAIConfiguration::easy()) {
    return platform::PlayerSlotState<Chess>::ai(level, platform::AIColor::red);
}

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
    return HumanMove{from.x(), from.y(), to.x(), to.y(), {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0.1f, 0.02f, 0.2f, 1}};
}

struct ChessMatchFixture {
    host::TestMainLoop loop;
    std::shared_ptr<platform::SingleplayerNetwork<Chess>> network = std::make_shared<platform::SingleplayerNetwork<Chess>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Chess>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Chess>>(network);
    std::shared_ptr<platform::BotExecutor<Chess>> bots;
    std::shared_ptr<platform::PlayerSlots<Chess>> slots;
    std::shared_ptr<SilentChessTable> table = std::make_shared<SilentChessTable>();
    // What the instance shows on: the silent table unless a test brings its own.
    std::shared_ptr<ChessTable> presentation = table;
    std::shared_ptr<SilentChessPages> pages = std::make_shared<SilentChessPages>();
    std::shared_ptr<RecordingSaveService> saves = std::make_shared<RecordingSaveService>();
    std::vector<platform::Analytics::Result> results;
    std::shared_ptr<ChessNetwork> instance;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;

    explicit ChessMatchFixture(std::vector<platform::PlayerSlotState<Chess>> seats = {localSeat(), botSeat()}) {
        auto seating = ChessSeatTable::make(sender, std::move(seats), true);
        bots = seating.bots;
        slots = seating.slots;
    }

    ~ChessMatchFixture() {
        bots->cancelAll();
        receiving.cancel();
        loop.runUntilSettled();
    }

    void start(const ChessCreateSessionMessageData& data) {
        ChessNetwork::Dependencies deps{ChessGameConfiguration{},
                                        platform::GamePlayerSlots<Chess>{slots},
                                        ChessNetworkActions<Chess>{sender},
                                        presentation,
                                        pages,
                                        saves,
                                        nullptr,
                                        [this](platform::Analytics::Result r) { results.push_back(r); }};
        instance = ChessNetwork::create(std::move(deps), data);
        platform::InGameReceiveContext<Chess> context{Chess::makeNetworkReceiver(instance), network->localParticipant(),
                                                      nullptr, slots, nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Chess>> transport = network;
        receiving = host::spawn([transport, context] { return platform::receiveInGame<Chess>(transport, context); });
        loop.runUntilIdle();
    }

    // Frames of 1/60 s on the loop's clock, the instance ticking in each.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            loop.advance(1.0 / 60.0);
            loop.runUntilSettled();
            instance->tick(1.0 / 60.0);
            loop.runUntilIdle();
        }
    }

    // The local player drops the piece of `from` on `to`; the loop-back returns the execute.
    void drop(chesswright::GridPosition from, chesswright::GridPosition to) {
        instance->pieceDropped(chesswright::BoardLocation(from), chesswright::BoardLocation(to), host::Transform{});
        loop.runUntilSettled();
    }

    const chesswright::Board& board() const { return instance->controller().game().board; }
    const chesswright::Piece* at(chesswright::GridPosition square) const {
        return board().pieceAt(chesswright::BoardLocation(square));
    }
    void execute(ChessStateUpdateType update) { instance->receiveStateUpdate({std::move(update)}); }
};

} // namespace chess::testing
