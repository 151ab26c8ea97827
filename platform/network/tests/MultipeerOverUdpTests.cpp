/*
 * Runs one pairing and one short exchange over real loopback sockets, from discovery to departure.
 * The listener's task yields a connector, the connector's task yields B's connection, and the
 * browser's task yields A's; a network is then built on each with that side's participant
 * database. Because packets arrive in their own time, the steps wait on a condition with a limit
 * instead of draining the loop once.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/session/UdpPeerRadio.hpp"
#include "platform/network/MultipeerNetwork.hpp"
#include "platform/network/MultipeerNetworkBrowser.hpp"
#include "platform/network/MultipeerNetworkListener.hpp"
#include "platform/network/tests/NetworkTestGame.hpp"

#include <gtest/gtest.h>

namespace platform::nettest {
namespace {

using Envelope = NetworkMessage<NetTestGame>;

// Agrees at once and counts the questions, so the test can tell that one pairing asked exactly
// once.
struct AlwaysConfirm : PairingConfirmation {
    int asked = 0;
    host::Task<bool> confirmPairing(const NetworkParticipant&) override {
        ++asked;
        co_return true;
    }
};

// Two devices on 127.0.0.1, each with its own radio: A browses, B listens, and a match's
// messages then travel between their networks over the radios' session link.
TEST(MultipeerOverUdp, PairedDevicesExchangeMessagesWithTheirRealSender) {
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    // Gives up after 5.0 and returns false, so a lost packet fails the ASSERT around the call
    // instead of hanging the test.
    auto waitFor = [&loop](const std::function<bool()>& done) {
        return loop.loop().runUntil(done, 5.0);
    };
    auto radioA = host::UdpPeerRadio::create(host::UdpPeerRadioConfig::loopback());
    auto radioB = host::UdpPeerRadio::create(host::UdpPeerRadioConfig::loopback());
    // Each radio is given the other's discovery address, because the two are separate objects with
    // no shared medium that would introduce them.
    radioA->addDestination(radioB->discoveryAddress());
    radioB->addDestination(radioA->discoveryAddress());
    const auto peerA = host::PeerId::make("aaaa1111"), peerB = host::PeerId::make("bbbb2222");
    auto participantsA = std::make_shared<NetworkParticipantDatabase>();
    auto participantsB = std::make_shared<NetworkParticipantDatabase>();
    auto confirmation = std::make_shared<AlwaysConfirm>();
    MultipeerNetworkBrowser browser(radioA, participantsA, MultipeerServiceName{"game"}, peerA);
    MultipeerNetworkListener listener(radioB, participantsB, MultipeerServiceName{"game"}, confirmation,
                                      peerB);

    auto listening = host::spawn([&] { return listener.listen(); });
    // Lets listen() get going before the browse starts.
    loop.runUntilIdle();
    auto browsing = host::spawn([&] { return browser.browse(); });
    ASSERT_TRUE(waitFor([&] { return listening.isFinished(); }));
    auto connector = listening.get();
    auto accepting = host::spawn([connector] { return connector->connect(); });
    ASSERT_TRUE(waitFor([&] { return accepting.isFinished(); }));
    auto networkB = MultipeerNetwork<NetTestGame>::create(accepting.get(), participantsB);
    ASSERT_TRUE(waitFor([&] { return browsing.isFinished(); }));
    auto networkA = MultipeerNetwork<NetTestGame>::create(browsing.get(), participantsA);
    // Two means the device itself and its peer; B's entry for A may come after both connections
    // are made, hence the wait.
    ASSERT_TRUE(waitFor([&] { return participantsB->currentParticipants().size() == 2; }));
    EXPECT_EQ(confirmation->asked, 1);
    EXPECT_EQ(participantsA->currentParticipants().size(), 2u);

    const auto move = Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{2, 3}));
    auto sendingA = host::spawn([&] { return networkA->send(move, networkA->currentParticipants()); });
    ASSERT_TRUE(waitFor([&] { return received(networkB).size() == 1; }));
    const auto onB = received(networkB)[0];
    // The sender B sees must be A's own participant, not an identity made up on the receiving
    // side.
    EXPECT_EQ(onB.sender.id, networkA->localParticipant().id);
    auto state = std::get_if<Envelope::StateUpdate>(&onB.message.type);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->_0.update(), (TestMove{2, 3}));
    EXPECT_EQ(received(networkA).size(), 1u) << "the local copy once";

    const auto loaded = Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading());
    auto sendingB = host::spawn([&] { return networkB->send(loaded, networkB->currentParticipants()); });
    // received() keeps earlier entries: A's local copy of its move is entry 0, so B's notice makes
    // the size 2 and is read at index 1.
    ASSERT_TRUE(waitFor([&] { return received(networkA).size() == 2; }));
    EXPECT_EQ(received(networkA)[1].sender.id, networkB->localParticipant().id);

    // Leaving reaches the other side as a departure.
    auto leaving = host::spawn([&] { return networkB->disconnect(); });
    ASSERT_TRUE(waitFor([&] { return participantsA->currentParticipants().size() == 1; }));
    // Checked last so that it covers the whole exchange; the text stops before the verb to match
    // more than one such failure.
    EXPECT_FALSE(log.contains("message could not be"));
}

} // namespace
} // namespace platform::nettest
