#pragma once

#include "games/chess/session/ChessGameInstance.hpp"
#include "games/chess/session/SilentChessTable.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "platform/network/tests/TwoDeviceTables.hpp"

#include <gtest/gtest.h>

#include <array>

namespace chess::testing {

// The square of a file and a rank, each counted from 0: a1 is at(0, 0).
inline chesswright::BoardLocation at(int file, int rank) {
    return chesswright::BoardLocation::initWithXY(file, rank);
}

// Two devices of one group session over the in-process hub: white is played on device 0 (which
// arbitrates), black on 1. The pieces stand up (the classic set), so a carried piece pushes its
// neighbours.
struct TwoTables : platform::testing::TwoDeviceTables<Chess, ChessBoardPresentation, ChessGameInstance> {
    TwoTables()
        : TwoDeviceTables(
              27,
              [](const auto& first, const auto& second) {
                  return std::vector<Seat>{Seat::player(platform::NetworkPlayer{first, {}}),
                                           Seat::player(platform::NetworkPlayer{second, {}})};
              },
              [start = makeNewGameCreationData()](Device& device, std::size_t, const auto& sender,
                                                  const auto& slots) {
                  ChessAssetManifest models = testing::emptyModels();
                  models.configuration.cosmeticID = 0;
                  ChessBoardServices services;
                  services.pickupSynchronizer = device.synchronizer;
                  device.table = ChessBoardPresentation::make(models, device.root, services);
                  device.instance = ChessGameInstance::create({models.configuration,
                                                               platform::GamePlayerSlots<Chess>{slots},
                                                               ChessNetworkSender<Chess>{sender},
                                                               device.table,
                                                               std::make_shared<SilentChessPages>(),
                                                               nullptr,
                                                               nullptr,
                                                               {}},
                                                              start);
              }) {
        play(2.1); // every piece of the new boards arrives on its square, and the opening hold passes
    }

    int tagOn(const Device& device, chesswright::BoardLocation square) const {
        return *device.instance->controller().game().board.pieceAt(square)->tag;
    }
    // The mover's player carries the piece of `from` to `point` (root space); the other table
    // is given time to follow.
    std::shared_ptr<host::Entity> carry(Device& mover, chesswright::BoardLocation from, host::Vec3 point) {
        auto held = mover.table->pieceEntity(tagOn(mover, from));
        EXPECT_TRUE(mover.table->picksUp(*held));
        mover.table->pickedUp(*held);
        held->setPosition(point, mover.table->root().get());
        return held;
    }
    // The move from `from` to `to` made by dragging on the mover's table, played to its end.
    void move(Device& mover, chesswright::BoardLocation from, chesswright::BoardLocation to) {
        const int tag = tagOn(mover, from);
        auto held = carry(mover, from, geometry::squareCentre(to, 0.03f));
        mover.table->dropped(*held);
        ASSERT_TRUE(playUntil(
            [&] { return devices[0].table->squareOf(tag) == to && devices[1].table->squareOf(tag) == to; },
            5.0));
        play(3.0);
    }
};

} // namespace chess::testing
