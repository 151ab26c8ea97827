#pragma once

#include "games/chess/session/ChessGameInstance.hpp"
#include "games/chess/session/SilentChessTable.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "platform/network/tests/TwoDeviceTables.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace chess::testing {

// The square of a file and a rank, each counted from 0: a1 is at(0, 0).
inline chesswright::BoardLocation at(int file, int rank) {
    return chesswright::BoardLocation::initWithXY(file, rank);
}

// Two devices of one group session over the in-process hub: white is played on device 0 (which
// arbitrates), black on 1. The pieces stand up (the classic set), so a carried piece pushes its
// neighbours.
struct TwoTables : platform::testing::TwoDeviceTables<Chess, ChessBoardPresentation, ChessGameInstance> {
    // `equip(device index, game root, services)` may add services to a device's board before it
    // is made; `skin` is the piece set of both boards.
    using Equip = std::function<void(std::size_t, const std::shared_ptr<host::Entity>&, ChessBoardServices&)>;
    explicit TwoTables(Equip equip = {}, std::int64_t skin = 0)
        : TwoDeviceTables(
              27,
              [](const auto& first, const auto& second) {
                  return std::vector<Seat>{Seat::player(platform::NetworkPlayer{first, {}}),
                                           Seat::player(platform::NetworkPlayer{second, {}})};
              },
              [start = makeNewGameCreationData(), equip, skin](Device& device, std::size_t index,
                                                               const auto& sender, const auto& slots) {
                  ChessAssetManifest models = testing::emptyModels();
                  models.configuration.cosmeticID = skin;
                  ChessBoardServices services;
                  services.pickupSynchronizer = device.synchronizer;
                  if (equip)
                      equip(index, device.root, services);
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
