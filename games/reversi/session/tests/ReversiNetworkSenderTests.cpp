/*
 * Checks that the sender turns each move into one request message, and that the message goes out
 * later from the main loop, not from the call itself. The recording network keeps what was sent
 * and to how many recipients.
 */
#include "games/reversi/session/ReversiNetworkSender.hpp"

#include "games/reversi/rules/ReversiGameConfiguration.hpp"
#include "platform/contract/tests/RecordingNetwork.hpp"
#include "platform/contract/tests/SenderTestGame.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using SenderTestGame = platform::testgame::SenderTestGame<ReversiStateUpdateMessageData,
                                                          ReversiGameCreationData, ReversiGameConfiguration>;

using RecordingNetwork = platform::testgame::RecordingNetwork<SenderTestGame>;

TEST(ReversiNetworkSender, SendsMovesAsRequestsToEveryone) {
    host::TestMainLoop loop;
    auto network = std::make_shared<RecordingNetwork>();
    const ReversiNetworkSender<SenderTestGame> sender{
        std::make_shared<platform::EmberwickGameNetworkSender<SenderTestGame>>(network)};
    sender.placeDisk(0, 19);
    sender.pass(1);
    // Must be checked before runUntilIdle, which lets the queued sends happen.
    EXPECT_TRUE(network->sent.empty()) << "nothing leaves inside the call";
    loop.runUntilIdle();
    ASSERT_EQ(network->sent.size(), 2u);
    EXPECT_EQ(network->recipientCounts, (std::vector<std::size_t>{2, 2}));
    const auto first = platform::NetworkMessage<SenderTestGame>::stateUpdate(
        platform::StateUpdateMessage<SenderTestGame>::request(
            {ReversiStateUpdateMessageData::placeDisk{0, 19}}));
    // Comparing the encoded JSON covers the whole message, so a move sent as something other than
    // a request fails too.
    EXPECT_EQ(host::encodeJson(network->sent[0]), host::encodeJson(first));
}

} // namespace
} // namespace reversi
