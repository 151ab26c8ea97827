/*
 * Checks that the sender turns moves into state update requests and hands them to the network for
 * all participants. A recording network stands in for the real one, and a test main loop decides
 * when the queued sends run.
 */
#include "games/reversi/rules/ReversiNetworkSender.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

// Just enough of a game type for the sender and its envelope.
struct SenderTestGame {
    using UpdateGameDataType = ReversiStateUpdateMessageData;
    using GameCreationDataType = ReversiGameCreationData;
};

// Keeps each message with its number of recipients, in the order of sending, so that a test can
// inspect them afterwards.
class RecordingNetwork final : public platform::Network<SenderTestGame> {
public:
    platform::NetworkParticipant localParticipant() const override { return {1, {}, ""}; }
    std::vector<platform::NetworkParticipant> currentParticipants() const override {
        return {{1, {}, ""}, {2, {}, ""}};
    }
    // Both parameters are taken by value, so the coroutine owns them even if it runs after the
    // caller has returned.
    host::Task<void> send(platform::NetworkMessage<SenderTestGame> message,
                          std::vector<platform::NetworkParticipant> recipients) override {
        sent.push_back(std::move(message));
        recipientCounts.push_back(recipients.size());
        co_return;
    }
    bool isNetworked() const override { return true; }

    std::vector<platform::NetworkMessage<SenderTestGame>> sent;
    std::vector<std::size_t> recipientCounts;
};

TEST(ReversiNetworkSender, sendsMovesAsRequestsToEveryone) {
    host::TestMainLoop loop;
    auto network = std::make_shared<RecordingNetwork>();
    const ReversiNetworkSender<SenderTestGame> sender{
        std::make_shared<platform::EmberwickGameNetworkSender<SenderTestGame>>(network)};
    sender.placeDisk(0, 19);
    sender.pass(1);
    EXPECT_TRUE(network->sent.empty()) << "nothing leaves inside the call";
    // The sends run only here, so everything about `sent` has to be checked after this call.
    loop.runUntilIdle();
    ASSERT_EQ(network->sent.size(), 2u);
    // Two recipients per message means that the local participant, 1, gets its own request as
    // well.
    EXPECT_EQ(network->recipientCounts, (std::vector<std::size_t>{2, 2}));
    const auto first = platform::NetworkMessage<SenderTestGame>::stateUpdate(
        platform::StateUpdateMessage<SenderTestGame>::request(
            {ReversiStateUpdateMessageData::placeDisk{0, 19}}));
    EXPECT_EQ(host::encodeJson(network->sent[0]), host::encodeJson(first));
}

} // namespace
} // namespace reversi
