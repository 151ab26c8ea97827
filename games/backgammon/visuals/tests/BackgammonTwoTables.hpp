/*
 * Sets up one backgammon match across two devices for tests, each device with its own board
 * presentation and game instance. The constructor hands the base two callbacks: the first turns
 * the two participants into seats, the second fills in a device's table and then its instance.
 * Both devices begin from one shared start message, so they agree on the game id and the seed.
 * Once the tables are running, tests ask moverReady which device can act.
 */
#pragma once

#include "games/backgammon/session/BackgammonGameInstance.hpp"
#include "games/backgammon/session/BackgammonNetworkReceiver.hpp"
#include "games/backgammon/session/SilentBackgammonTable.hpp"
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"
#include "games/backgammon/visuals/tests/BackgammonCatalogueModels.hpp"

#include "platform/network/tests/TwoDeviceTables.hpp"

#include <optional>
#include <vector>

namespace backgammon::testing {

using Seat = platform::PlayerSlotState<Backgammon>;

// Two devices of one group session over the in-process hub: light is played on device 0 (which
// arbitrates), dark on 1.
struct TwoTables
    : platform::testing::TwoDeviceTables<Backgammon, BackgammonBoardPresentation, BackgammonGameInstance> {
    explicit TwoTables(std::int64_t seed)
        : TwoDeviceTables(
              5,
              [](const auto& first, const auto& second) {
                  // Seat order decides the colours: index 0 is light and index 1 is dark.
                  return std::vector<Seat>{Seat::player(platform::NetworkPlayer{first, {}}),
                                           Seat::player(platform::NetworkPlayer{second, {}})};
              },
              [start = BackgammonCreateSessionMessageData{BackgammonCreateSessionMessageData::newGame{
                   host::UUID::random(), seed}}](Device& device, std::size_t, const auto& sender,
                                                 const auto& slots) {
                  BackgammonBoardServices services;
                  // The board and the instance below must share this device's synchronizer.
                  services.pickupSynchronizer = device.synchronizer;
                  // The board has to exist before the dependencies are filled in, because they
                  // take device.table as it is at that moment.
                  device.table = std::make_shared<BackgammonBoardPresentation>(
                      testing::catalogueBoardModels(), device.root, services);
                  BackgammonGameInstance::Dependencies deps{Backgammon::defaultConfiguration(),
                                                            platform::GamePlayerSlots<Backgammon>{slots},
                                                            BackgammonNetworkSender<Backgammon>{sender},
                                                            device.table,
                                                            std::make_shared<SilentBackgammonPages>(),
                                                            nullptr,
                                                            nullptr,
                                                            nullptr,
                                                            device.synchronizer,
                                                            nullptr};
                  device.instance = BackgammonGameInstance::create(std::move(deps), start);
              }) {}
    // The device whose player may pick a piece now, once there is one.
    std::optional<std::size_t> moverReady() {
        // Reads the highlights of each instance, so both must have been created. The lowest index
        // wins: if only dark has pickable pieces the answer is 1, and if neither has any, as
        // between turns, it is empty.
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (!devices[i].instance->highlights().pickable.empty()) {
                return i;
            }
        }
        return std::nullopt;
    }
};

} // namespace backgammon::testing
