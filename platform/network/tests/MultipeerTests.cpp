/*
 * Checks pairing and messaging between two devices on an in-process radio, along with the naming
 * rules that pairing rests on. The first tests call the naming helpers directly. The others share
 * a fixture that holds a browser on device A, a listener on device B and one participant database
 * for each; its connect() takes them from discovery to a pair of networks. Since radio and loop
 * live in the test, draining the loop settles all pending work, and time moves on only when a test
 * advances it.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/session/InProcessPeerRadio.hpp"
#include "platform/network/MultipeerNetwork.hpp"
#include "platform/network/MultipeerNetworkBrowser.hpp"
#include "platform/network/MultipeerNetworkListener.hpp"
#include "platform/network/tests/NetworkTestGame.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include <filesystem>
#include <unistd.h>

namespace platform::nettest {
namespace {

using Envelope = NetworkMessage<NetTestGame>;

TEST(MultipeerServiceName, DerivesAShortServiceTypeFromTheChannel) {
    EXPECT_EQ(MultipeerServiceName{"abc"}.serviceType(), "qlf-a-14rdn");
    for (const std::string channel : {"", "com.playden.reversi", "Ünïcode ✓"}) {
        const auto type = MultipeerServiceName{channel}.serviceType();
        // rfind with position 0 is a prefix test. The prefix takes 6 characters, which leaves at
        // most 5 for the part derived from the channel: "14rdn" above fills the limit of 11
        // exactly.
        EXPECT_EQ(type.rfind("qlf-a-", 0), 0u);
        EXPECT_LE(type.size(), 11u);
        // The set is the hyphen, the digits and the lowercase letters, so accents, dots and
        // symbols from the channel must not show through.
        EXPECT_EQ(type.find_first_not_of("qlf-a0123456789bcdeghijkmnoprstuvwxyz"), std::string::npos) << type;
    }
    EXPECT_EQ(MultipeerServiceName{"x"}.description(), "MultipeerServiceName(channel: \"x\")");
    // Short magnitudes keep their short form.
    EXPECT_EQ(base36(0), "0");
    EXPECT_EQ(base36(35), "z");
    // 35 is the last single digit, "z"; 36 is 1 * 36 + 0 and so needs two.
    EXPECT_EQ(base36(36), "10");
    // The largest 64-bit value takes 13 digits, which guards against a buffer that is too short or
    // a signed conversion.
    EXPECT_EQ(base36(~0ULL), "3w5e11264sgsf");
}

TEST(MultipeerLocalPeer, TheInstallIdentifierIsRandomStoredAndRepairedWhenMalformed) {
    const host::testing::TemporaryFolder folder{"playden-peer"};
    const auto file = folder / "peer.json";
    {
        // The inner scope destroys this store before the same file is opened again, so the last
        // check reads what reached the disk.
        host::KeyValueStore store(file);
        const auto first = MultipeerLocalPeer::installIdentifier(store);
        EXPECT_EQ(MultipeerLocalPeer::installIdentifier(store), first);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
        // The array starts zeroed and gethostname is told one byte less, so the text stays
        // terminated even if a long name is cut.
        char hostName[256] = {};
        gethostname(hostName, sizeof hostName - 1);
        // A random identifier holds a short name such as "vm" by chance now and then; a longer one
        // found in it would mean the identifier is made from the device's name.
        if (std::string_view(hostName).size() >= 6) {
            EXPECT_EQ(first.find(hostName), std::string::npos) << "the device's name is never part of it";
        }

        // The capital, the apostrophe and the space lie outside the alphabet checked above. Such a
        // value must be replaced, and the replacement stored, or the next call would give yet
        // another identifier.
        store.setString(MultipeerLocalPeer::identifierKey, "Kim's phone");
        const auto repaired = MultipeerLocalPeer::installIdentifier(store);
        EXPECT_NE(repaired, "Kim's phone");
        EXPECT_EQ(store.stringValue(MultipeerLocalPeer::identifierKey), repaired);
    }
    host::KeyValueStore reopened(file);
    EXPECT_TRUE(reopened.stringValue(MultipeerLocalPeer::identifierKey).has_value());
}

TEST(MultipeerLocalPeer, TheNameIsTheDevicesNameAndThreeDigitsOfTheRandomNumbersMagnitude) {
    struct Case {
        std::uint64_t bits;
        const char* name;
    };
    // 36^3 = 46656 has the digits "1000"; a negative number's magnitude is taken, the most
    // negative one included; a short form is not filled up.
    for (const Case& c : {Case{46656, "dev-100"}, Case{~std::uint64_t{46656} + 1, "dev-100"},
                          Case{35, "dev-z"}, Case{0, "dev-0"}, Case{std::uint64_t{1} << 63, "dev-1y2"}}) {
        // ~46656 + 1 is the bit pattern of -46656, so it gives the same "100" as 46656. 1 << 63 is
        // the most negative signed value; its magnitude, 2^63, does not fit a signed 64-bit
        // integer, so it must be worked out unsigned to give "1y2".
        EXPECT_EQ(MultipeerLocalPeer::displayName("dev", c.bits), c.name) << c.bits;
    }
}

// Says yes or no to every invitation and counts the questions.
struct ScriptedConfirmation : PairingConfirmation {
    // Read when the question is asked, so a test must set it before the connector's connect()
    // runs.
    bool answer = true;
    std::vector<NetworkParticipant> asked;
    host::Task<bool> confirmPairing(const NetworkParticipant& peer) override {
        asked.push_back(peer);
        co_return answer;
    }
};

// Two nearby devices: A browses, B listens.
struct Pairing : ::testing::Test {
    // Members are built in this order and destroyed in reverse. The loop comes first to outlive
    // the rest, and the devices, databases, peers and confirmation must precede the browser and
    // listener that are built from them.
    host::TestMainLoop loop;
    host::ScopedLogCapture log;
    std::shared_ptr<host::InProcessPeerRadio> radio = host::InProcessPeerRadio::create();
    std::shared_ptr<host::PeerToPeerService> deviceA = radio->makeDevice(), deviceB = radio->makeDevice();
    host::PeerId peerA = host::PeerId::make("aaaaaaaaaa"), peerB = host::PeerId::make("bbbbbbbbbb");
    std::shared_ptr<NetworkParticipantDatabase> participantsA =
        std::make_shared<NetworkParticipantDatabase>();
    std::shared_ptr<NetworkParticipantDatabase> participantsB =
        std::make_shared<NetworkParticipantDatabase>();
    std::shared_ptr<ScriptedConfirmation> confirmation = std::make_shared<ScriptedConfirmation>();
    MultipeerNetworkBrowser browser{deviceA, participantsA, MultipeerServiceName{"game"}, peerA};
    MultipeerNetworkListener listener{deviceB, participantsB, MultipeerServiceName{"game"}, confirmation,
                                      peerB};

    // Sorted, so that two databases can be compared whatever order they learnt their participants
    // in.
    static std::vector<std::int64_t> ids(const NetworkParticipantDatabase& db) {
        std::vector<std::int64_t> result;
        for (const auto& p : db.currentParticipants())
            result.push_back(p.id);
        std::sort(result.begin(), result.end());
        return result;
    }
    // The expected ids come from the display names alone, which is why both devices can arrive at
    // the same id for a peer.
    std::vector<std::int64_t> both() const {
        std::vector<std::int64_t> result = {participantFromPeer(peerA.displayName).id,
                                            participantFromPeer(peerB.displayName).id};
        std::sort(result.begin(), result.end());
        return result;
    }

    // Pairs the two devices and puts a network of the test game on each side.
    std::pair<std::shared_ptr<MultipeerNetwork<NetTestGame>>, std::shared_ptr<MultipeerNetwork<NetTestGame>>>
    connect() {
        auto browsing = host::spawn([this] { return browser.browse(); });
        auto listening = host::spawn([this] { return listener.listen(); });
        loop.runUntilIdle();
        // EXPECT rather than ASSERT, because gtest's fatal macros return void and cannot be used
        // in a method that returns a value.
        EXPECT_TRUE(listening.isFinished());
        auto connector = listening.get();
        // The listener's question is put and answered in this step; only after it can the
        // browser's task finish, once the loop has run again.
        auto accepted = loop.run([connector] { return connector->connect(); });
        auto networkB = MultipeerNetwork<NetTestGame>::create(accepted, participantsB);
        loop.runUntilIdle();
        EXPECT_TRUE(browsing.isFinished());
        // Both networks exist before connect() returns, because a session delegate without one
        // drops the messages it gets.
        auto networkA = MultipeerNetwork<NetTestGame>::create(browsing.get(), participantsA);
        loop.runUntilIdle();
        return {networkA, networkB};
    }
};

TEST_F(Pairing, TheListenerAsksBeforeJoiningAndBothSidesEndUpInOneSession) {
    EXPECT_EQ(participantsA->currentParticipants().size(), 1u) << "each side holds itself from the start";
    auto [a, b] = connect();
    ASSERT_EQ(confirmation->asked.size(), 1u);
    EXPECT_EQ(confirmation->asked[0].id, participantFromPeer(peerA.displayName).id);
    EXPECT_EQ(ids(*participantsA), both());
    EXPECT_EQ(ids(*participantsB), both());
    EXPECT_TRUE(
        log.contains("start listening for multipeeer on service MultipeerServiceName(channel: \"game\")"));
    EXPECT_TRUE(log.contains("accepting invite"));
    EXPECT_TRUE(log.contains("got new state: connected"));
    EXPECT_EQ(a->localParticipant().id, participantFromPeer(peerA.displayName).id);
    EXPECT_TRUE(a->isNetworked());
}

TEST_F(Pairing, MessagesTravelAsPropertyListsWithTheirSenderAndTheLocalCopyOnce) {
    auto [a, b] = connect();
    const auto request = Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{1, 5}));
    // a is a structured binding, which a lambda cannot capture by plain name before C++20; a = a
    // copies the shared pointer instead.
    loop.run([a = a, request] { return a->send(request, a->currentParticipants()); });
    loop.runUntilIdle();
    ASSERT_EQ(received(a).size(), 1u);
    EXPECT_EQ(received(a)[0].sender, a->localParticipant());
    const auto onB = received(b);
    ASSERT_EQ(onB.size(), 1u);
    EXPECT_EQ(onB[0].sender.id, a->localParticipant().id);
    auto state = std::get_if<Envelope::StateUpdate>(&onB[0].message.type);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->_0.update(), (TestMove{1, 5}));

    // Only the local recipient: no packet; nobody: nothing; an unknown recipient is skipped.
    std::vector<NetworkParticipant> onlyA(1, a->localParticipant());
    loop.run([a = a, request, onlyA] { return a->send(request, onlyA); });
    loop.run([a = a, request] { return a->send(request, std::vector<NetworkParticipant>()); });
    std::vector<NetworkParticipant> strangerAndB = {participantFromId(77), b->localParticipant()};
    loop.run([a = a, request, strangerAndB] { return a->send(request, strangerAndB); });
    loop.runUntilIdle();
    // A counts 1 from the first send and 1 from the send to itself alone. B counts 1 from the
    // first send and 1 from the last, where the stranger ahead of it in the list must not stop
    // delivery.
    EXPECT_EQ(received(a).size(), 2u);
    EXPECT_EQ(received(b).size(), 2u);
}

TEST_F(Pairing, ForgedPacketsAndPacketsWithoutANetworkAreDropped) {
    auto [a, b] = connect();
    // Opens with the header of a binary property list and goes on with rubbish, so the failure has
    // to come from decoding the body and not from a missing header.
    const host::Bytes junk = {'b', 'p', 'l', 'i', 's', 't', '0', '0', 1, 2, 3};
    radio->injectData(b->connection().session, peerA, junk);
    loop.runUntilIdle();
    EXPECT_TRUE(received(b).empty());
    EXPECT_TRUE(log.contains("message could not be decoded"));

    // A delegate whose network is gone delivers nothing.
    MultipeerSessionDelegate<NetTestGame> orphan(participantsA);
    // This message is well formed, which leaves the missing network as the reason for dropping it.
    orphan.didReceiveData(
        host::encodePropertyList(Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading())), peerB);
    EXPECT_TRUE(log.contains("cannot receive messages without network set"));

    // Connecting is not yet connected; a peer that leaves is removed.
    const auto before = participantsA->currentParticipants().size();
    orphan.peerDidChangeState(host::PeerId::make("cccccccccc"), host::PeerSessionState::connecting);
    EXPECT_EQ(participantsA->currentParticipants().size(), before);
    // The orphan shares participantsA, so its state changes show there: A and B make 2, and B's
    // departure leaves 1.
    orphan.peerDidChangeState(peerB, host::PeerSessionState::notConnected);
    EXPECT_EQ(participantsA->currentParticipants().size(), before - 1);
}

TEST_F(Pairing, WaitingForLoadedPlayersEndsAtTheirNoticesAndKeepsOtherMessages) {
    auto [a, b] = connect();
    std::vector<NetworkPlayer> players = {NetworkPlayer{b->localParticipant(), {}}};
    // With nobody to wait for, the result is done at once, without any message.
    EXPECT_TRUE(loop.run([a = a] { return a->waitForParticipantsLoaded({}); }).isDone());
    auto waiting = host::spawn([a = a, players] { return a->waitForParticipantsLoaded(players); });
    loop.runUntilIdle();
    EXPECT_FALSE(waiting.isFinished());
    const auto move = Envelope::stateUpdate(StateUpdateMessage<NetTestGame>::request(TestMove{0, 1}));
    loop.run([b = b, move] { return b->send(move, b->currentParticipants()); });
    loop.runUntilIdle();
    // A move from the awaited player is not a loading notice, so it must not end the wait.
    EXPECT_FALSE(waiting.isFinished());
    const auto loaded = Envelope::lobby(LobbyMessage<NetTestGame>::finishedLoading());
    loop.run([b = b, loaded] { return b->send(loaded, b->currentParticipants()); });
    loop.runUntilIdle();
    ASSERT_TRUE(waiting.isFinished());
    EXPECT_TRUE(waiting.get().isDone());
    // The move and the notice are both still there, so the wait took neither away from later
    // readers.
    EXPECT_EQ(received(a).size(), 2u) << "the move waits in the stream for the game";
}

TEST_F(Pairing, ADeclinedInvitationLeavesTheBrowserWaitingUntilCancelled) {
    confirmation->answer = false;
    auto browsing = host::spawn([this] { return browser.browse(); });
    auto listening = host::spawn([this] { return listener.listen(); });
    loop.runUntilIdle();
    auto connector = listening.get();
    // listen() has already succeeded; the refusal only surfaces here, as an exception from the
    // connector.
    EXPECT_THROW(loop.run([connector] { return connector->connect(); }), FailedConnectError);
    loop.runUntilIdle();
    EXPECT_FALSE(browsing.isFinished());
    EXPECT_EQ(participantsA->currentParticipants().size(), 1u);
    EXPECT_TRUE(log.contains("got new state: not connected"));

    browsing.cancel();
    loop.runUntilIdle();
    ASSERT_TRUE(browsing.isFinished());
    // Cancelling ends the browse with the same error type as a refused connection, so callers need
    // only one handler.
    EXPECT_THROW(browsing.get(), FailedConnectError);
}

TEST_F(Pairing, APeerFoundTwiceIsInvitedTwiceAndWaitsEndByCancellation) {
    // A bare advertiser replaces the listener, so B can be found but nobody answers the
    // invitations.
    auto advertiser = deviceB->makeAdvertiser(peerB, {}, MultipeerServiceName{"game"}.serviceType());
    auto browsing = host::spawn([this] { return browser.browse(); });
    loop.runUntilIdle();
    advertiser->startAdvertising();
    loop.runUntilIdle();
    // Stopping and starting again makes the browser lose the peer and find it anew. Each find
    // sends an invitation, hence the count of 2.
    advertiser->stopAdvertising();
    advertiser->startAdvertising();
    loop.runUntilIdle();
    EXPECT_EQ(radio->invitationCount(), 2u);
    EXPECT_TRUE(log.contains("Lost browsed peer"));
    // Nobody listens on B (its advertiser has no delegate): the invitations time out.
    loop.advance(10.0);
    // Unanswered invitations do not end the browse; it goes on until it is cancelled.
    EXPECT_FALSE(browsing.isFinished());
    browsing.cancel();
    loop.runUntilIdle();
    EXPECT_THROW(browsing.get(), FailedConnectError);

    auto listening = host::spawn([this] { return listener.listen(); });
    // Cancelled before the loop is run again, so the wait must also end properly when it has
    // barely begun.
    listening.cancel();
    loop.runUntilIdle();
    EXPECT_THROW(listening.get(), FailedConnectError);
}

} // namespace
} // namespace platform::nettest
