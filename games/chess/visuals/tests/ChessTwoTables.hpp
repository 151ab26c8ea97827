#pragma once

#include "games/chess/session/ChessNetwork.hpp"
#include "games/chess/session/SilentChessTable.hpp"
#include "games/chess/visuals/ChessBoardGeometry.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/NetworkedPickupSynchronizer.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <gtest/gtest.h>

#include <array>

namespace chess::testing {

// Two devices of one group session over the in-process hub, each with its own table, pick-up
// synchroniser and game instance: white is played on device 0 (which arbitrates), black on 1.
// The pieces stand up (the classic set), so a carried piece pushes its neighbours.
struct TwoTables {
    struct Device {
        std::shared_ptr<host::GroupSession> session;
        std::shared_ptr<platform::ShareplayNetwork<Chess>> network;
        std::shared_ptr<platform::NetworkedPickupSynchronizer> synchronizer;
        std::shared_ptr<host::Entity> root = host::Entity::make("Game Root");
        std::shared_ptr<ChessBoardPresentation> board;
        std::shared_ptr<ChessNetwork> instance;
        host::TaskHandle<platform::ConnectionReturnReason> receiving;
        bool present = true;
    };
    static constexpr double frameSeconds = 1.0 / 30.0;

    host::TestMainLoop loop;
    std::shared_ptr<host::InProcessSessionHub> hub = host::InProcessSessionHub::create(27);
    std::array<Device, 2> devices;

    TwoTables() {
        hub->setAutomaticDelivery(true, 0.03);
        for (auto& device : devices) {
            device.session = hub->makeDevice();
            device.network = platform::ShareplayNetwork<Chess>::create(device.session);
        }
        loop.runUntilIdle();
        std::vector<platform::PlayerSlotState<Chess>> seats;
        for (auto& device : devices)
            seats.push_back(platform::PlayerSlotState<Chess>::player(platform::NetworkPlayer{device.network->localParticipant(), {}}));
        const auto arbitrator = devices[0].network->localParticipant();
        const ChessCreateSessionMessageData start = makeNewGameCreationData();
        ChessAssetManifest models = testing::emptyModels();
        models.configuration.cosmeticID = 0;
        for (std::size_t i = 0; i < devices.size(); ++i) {
            Device& device = devices[i];
            auto sender = std::make_shared<platform::EmberwickGameNetworkSender<Chess>>(device.network);
            const auto slots = platform::HeadlessSeatTable<Chess>::make(sender, seats, i == 0).slots;
            device.synchronizer = platform::makeNetworkedPickupSynchronizer<Chess>(device.network, arbitrator);
            ChessBoardServices services;
            services.pickupSynchronizer = device.synchronizer;
            device.board = ChessBoardPresentation::make(models, device.root, services);
            device.instance = ChessNetwork::create({models.configuration, platform::GamePlayerSlots<Chess>{slots},
                                                    ChessNetworkActions<Chess>{sender}, device.board,
                                                    std::make_shared<SilentChessPages>(), nullptr, nullptr, {}},
                                                   start);
            platform::InGameReceiveContext<Chess> context{Chess::makeNetworkReceiver(device.instance),
                                                          arbitrator,
                                                          device.synchronizer,
                                                          slots,
                                                          nullptr,
                                                          nullptr,
                                                          nullptr};
            std::shared_ptr<platform::Network<Chess>> transport = device.network;
            device.receiving = host::spawn([transport, context] { return platform::receiveInGame<Chess>(transport, context); });
        }
        loop.runUntilIdle();
        play(2.0); // every piece of the new boards arrives on its square
    }
    ~TwoTables() {
        for (auto& device : devices)
            device.receiving.cancel();
        loop.runUntilSettled();
    }
    TwoTables(const TwoTables&) = delete;
    TwoTables& operator=(const TwoTables&) = delete;

    void frame() {
        loop.advance(frameSeconds);
        loop.runUntilSettled();
        for (auto& device : devices) {
            if (device.present) {
                device.synchronizer->tick(frameSeconds);
                device.instance->tick(frameSeconds);
            }
        }
        loop.runUntilIdle();
    }
    template <typename Predicate> bool playUntil(Predicate done, double seconds) {
        for (double t = 0; t < seconds; t += frameSeconds) {
            if (done())
                return true;
            frame();
        }
        return done();
    }
    void play(double seconds) {
        playUntil([] { return false; }, seconds);
    }

    int tagOn(const Device& device, chesswright::BoardLocation square) const {
        return *device.instance->controller().game().board.pieceAt(square)->tag;
    }
    // The mover's player carries the piece of `from` to `point` (root space); the other table
    // is given time to follow.
    std::shared_ptr<host::Entity> carry(Device& mover, chesswright::BoardLocation from, host::Vec3 point) {
        auto held = mover.board->pieceEntity(tagOn(mover, from));
        EXPECT_TRUE(mover.board->picksUp(*held));
        mover.board->pickedUp(*held);
        held->setPosition(point, mover.board->root().get());
        return held;
    }
    // The move from `from` to `to` made by dragging on the mover's table, played to its end.
    void move(Device& mover, chesswright::BoardLocation from, chesswright::BoardLocation to) {
        const int tag = tagOn(mover, from);
        auto held = carry(mover, from, geometry::squareCentre(to, 0.03f));
        mover.board->dropped(*held);
        ASSERT_TRUE(playUntil([&] { return devices[0].board->squareOf(tag) == to && devices[1].board->squareOf(tag) == to; }, 5.0));
        play(3.0);
    }
};

} // namespace chess::testing
