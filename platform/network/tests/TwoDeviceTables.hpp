#pragma once

// Two devices of one group session over the in-process hub, each with its own game table, pick-up
// synchroniser, game instance and in-game receive loop, driven frame by frame on the manual
// clock: what a game needs to show that a drag on one device is seen on the other. Device 0
// arbitrates. The game's fixture says who sits where and builds each device's table and
// instance.

#include "host/async/TestMainLoop.hpp"
#include "host/scene/Entity.hpp"
#include "host/session/InProcessSessionHub.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/NetworkedPickupSynchronizer.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::testing {

template <typename Game, typename Table, typename Instance> struct TwoDeviceTables {
    using Seat = PlayerSlotState<Game>;
    using Sender = EmberwickGameNetworkSender<Game>;

    struct Device {
        std::shared_ptr<host::GroupSession> session;
        std::shared_ptr<ShareplayNetwork<Game>> network;
        std::shared_ptr<NetworkedPickupSynchronizer> synchronizer;
        std::shared_ptr<host::Entity> root = host::Entity::make("Game Root");
        std::shared_ptr<Table> table;
        std::shared_ptr<Instance> instance;
        host::TaskHandle<ConnectionReturnReason> receiving;
        // A device that left ticks no more.
        bool present = true;

        // The player leaves the session: the device ticks and receives no more.
        void leave() {
            present = false;
            receiving.cancel();
            session->leave();
        }
    };
    static constexpr double frameSeconds = 1.0 / 30.0;

    host::TestMainLoop loop;
    std::shared_ptr<host::InProcessSessionHub> hub;
    std::array<Device, 2> devices;

    // `seats(first, second)` gives the match's seats from the two devices' participants;
    // `build(device, index, sender, slots)` makes the device's table and instance.
    template <typename Seats, typename Build>
    TwoDeviceTables(std::uint64_t hubSeed, Seats seats, Build build)
        : hub(host::InProcessSessionHub::create(hubSeed)) {
        hub->setAutomaticDelivery(true, 0.03);
        for (auto& device : devices) {
            device.session = hub->makeDevice();
            device.network = ShareplayNetwork<Game>::create(device.session);
        }
        loop.runUntilIdle();
        const auto arbitrator = devices[0].network->localParticipant();
        const std::vector<Seat> seated = seats(arbitrator, devices[1].network->localParticipant());
        for (std::size_t i = 0; i < devices.size(); ++i) {
            Device& device = devices[i];
            auto sender = std::make_shared<Sender>(device.network);
            const auto slots = HeadlessSeatTable<Game>::make(sender, seated, i == 0).slots;
            device.synchronizer = makeNetworkedPickupSynchronizer<Game>(device.network, arbitrator);
            build(device, i, sender, slots);
            InGameReceiveContext<Game> context{Game::makeNetworkReceiver(device.instance),
                                               arbitrator,
                                               device.synchronizer,
                                               slots,
                                               nullptr,
                                               nullptr,
                                               nullptr};
            device.receiving = host::spawn(receiveInGame<Game>(device.network, context));
        }
        loop.runUntilIdle();
    }
    ~TwoDeviceTables() {
        for (auto& device : devices) {
            device.receiving.cancel();
        }
        loop.runUntilSettled();
    }
    TwoDeviceTables(const TwoDeviceTables&) = delete;
    TwoDeviceTables& operator=(const TwoDeviceTables&) = delete;

    // One frame: the clock, what arrives, then each present device's synchroniser and instance.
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
            if (done()) {
                return true;
            }
            frame();
        }
        return done();
    }
    void play(double seconds) {
        playUntil([] { return false; }, seconds);
    }
};

} // namespace platform::testing
