/*
 * Runs the one-device network through what a game does with it: asking who is present, sending,
 * disconnecting, reading the event stream and playing a match. The coroutines are driven by hand
 * on a TestMainLoop, so each test decides when waiting work goes on. The first two tests use the
 * network alone; the last puts a table, a sender, a receiver and the in-game receive loop around
 * it and follows two moves until both are applied.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"
#include "platform/network/tests/MatchTable.hpp"

#include <gtest/gtest.h>

namespace platform::nettest {
namespace {

using Envelope = NetworkMessage<NetTestGame>;

TEST(SingleplayerNetwork, HoldsOnlyTheLocalParticipantWhoArbitrates) {
    host::TestMainLoop loop;
    SingleplayerNetwork<NetTestGame> network;
    EXPECT_EQ(network.localParticipant().id, 0);
    EXPECT_EQ(network.localParticipant().emoji, "\U0001F4AF");
    const auto list = network.participants()->currentParticipantsAndLoaded();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].loaded);
    EXPECT_FALSE(network.isNetworked());
    EXPECT_EQ(network.analyticsContext(), AnalyticsContext::singleplayer);
    // The list above reports participant 0 as not loaded, and no finished-loading message is sent,
    // yet the wait for that seat has to complete.
    auto wait = loop.run(
        [&network] { return network.waitForParticipantsLoaded({seatedPerson(participantFromId(0))}); });
    EXPECT_TRUE(wait.isDone());
}

TEST(SingleplayerNetwork, EverythingComesBackInOrderFromTheLocalParticipant) {
    host::TestMainLoop loop;
    auto network = std::make_shared<SingleplayerNetwork<NetTestGame>>();
    // Both sends finish before anything reads the stream, so the messages have to be kept until a
    // reader comes. The second one leaves after disconnect and is addressed to participant 9
    // alone, and it must come back all the same.
    loop.run([network]() -> host::Task<void> {
        co_await network->send(
            Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{0, 1})), {});
        co_await network->disconnect();
        std::vector<NetworkParticipant> someoneElse(1, participantFromId(9));
        co_await network->send(
            Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{0, 2})), someoneElse);
    });
    std::vector<std::int64_t> cells;
    loop.run([network, &cells]() -> host::Task<void> {
        auto events = network->stream()->events();
        for (int i = 0; i < 2; ++i) {
            auto m = co_await events.next();
            EXPECT_EQ(m->sender.id, 0);
            // std::get throws if the message is anything but a state update, so a wrong kind of
            // message cannot pass as a cell.
            cells.push_back(std::get<Envelope::StateUpdate>(m->message.type)._0.update().cell);
        }
    });
    EXPECT_EQ(cells, (std::vector<std::int64_t>{1, 2}));
}

// A bot's move travels the whole road: the game contract's sender, the loop-back, the
// arbitrator's loop turning the request into an execute, and the receiver.
TEST(SingleplayerNetwork, BotMovesComeBackAsExecutes) {
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    auto network = std::make_shared<SingleplayerNetwork<NetTestGame>>();
    auto table = makeTable(network,
                           {PlayerSlotState<NetTestGame>::player(seatedPerson(network->localParticipant())),
                            PlayerSlotState<NetTestGame>::ai(EmberwickAIConfiguration::easy(), AIColor::red)},
                           true);
    ASSERT_NE(table, nullptr);
    auto receiver = std::make_shared<NetTestReceiver>();
    auto sender = std::make_shared<EmberwickGameNetworkSender<NetTestGame>>(network);
    // The finished-loading notice waits in the stream for the in-game loop, which drops it.
    loop.run([network]() -> host::Task<void> {
        co_await network->send(Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading()),
                               network->currentParticipants());
    });
    // The local participant stands in the arbitrator's place, and the null after it means there is
    // no pick-up synchroniser.
    InGameReceiveContext<NetTestGame> context{
        receiver, network->localParticipant(), nullptr, table, nullptr, nullptr, nullptr};
    auto running = host::spawn(receiveInGame<NetTestGame>(network, context));
    sender->send(TestMove{0, 3});
    table->executeBotTurn(1, TestCreationData{"m", {-1, -1}, 1, {}});
    // The person's move is sent before the bot's turn starts, and the checks by index rely on that
    // order. The bot sits at slot index 1, which is why its move comes back as TestMove{1, 0}.
    loop.runUntil([&] { return receiver->applied.size() == 2; });
    EXPECT_EQ(receiver->applied[0], (TestMove{0, 3}));
    EXPECT_EQ(receiver->applied[1], (TestMove{1, 0}));
    EXPECT_TRUE(log.contains("cannot receive lobby messages while in game view"));
    // The receive loop is still running here. After the cancel the main loop runs until idle, so
    // that the task can finish before get() reads its result.
    running.cancel();
    loop.runUntilIdle();
    EXPECT_TRUE(running.get().isDone());
}

} // namespace
} // namespace platform::nettest
