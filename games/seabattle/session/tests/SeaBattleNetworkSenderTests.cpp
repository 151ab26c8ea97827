/*
 * Calls the sender once for each kind of change and checks what reaches a recording network.
 * Requests go out only when the main loop runs, so the test looks at the record both before and
 * after draining it.
 */
#include "games/seabattle/session/SeaBattleNetworkSender.hpp"

#include "games/seabattle/rules/SeaBattleConfiguration.hpp"
#include "games/seabattle/rules/SeaBattleMessages.hpp"
#include "platform/contract/tests/RecordingNetwork.hpp"
#include "platform/contract/tests/SenderTestGame.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using Update = SeaBattleStateUpdateMessageData;

using SenderTestGame =
    platform::testgame::SenderTestGame<Update, SeaBattleCreateSessionMessageData, SeaBattleConfiguration>;

using RecordingNetwork = platform::testgame::RecordingNetwork<SenderTestGame>;

TEST(SeaBattleNetworkSender, SendsEachChangeAsARequestAndAppliesNothing) {
    host::TestMainLoop loop;
    auto network = std::make_shared<RecordingNetwork>();
    const SeaBattleNetworkSender<SenderTestGame> sender{
        std::make_shared<platform::EmberwickGameNetworkSender<SenderTestGame>>(network)};
    sender.placeShip(1, SeaBattleShipType::cruiser, {{3, 4}, SeaBattleOrientation::westEast});
    sender.removeShip(1, SeaBattleShipType::cruiser);
    sender.setBoardShipsLockState(0, true);
    sender.attackPosition(0, 1, {2, 2});
    EXPECT_TRUE(network->sent.empty()) << "nothing leaves inside the call";
    loop.runUntilIdle();
    // Fatal on a mismatch, since the fourth entry is read next.
    ASSERT_EQ(network->sent.size(), 4u);
    // Requests keep the order of the calls, so index 3 is the attack. Its cell is encoded as a
    // plain array, [2,2], and the attacker comes before the target.
    const std::string json = host::encodeJson(network->sent[3]);
    EXPECT_NE(json.find(R"("attackerSeat":0,"targetSeat":1,"position":[2,2])"), std::string::npos) << json;
}

} // namespace
} // namespace seabattle
