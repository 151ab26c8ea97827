/*
 * Runs two radios in one process over loopback and checks how they discover, invite, connect,
 * exchange data and refuse bad input. The fixture points each radio at the other and gives each
 * side a recorder, whose lists the tests poll while the loop runs. Discovery comes first, since an
 * invitation needs a found peer, and a session connects only once the invited side answers with a
 * session of its own. Two clocks are in play: waiting uses real time for network traffic, while
 * timeouts move only when a test advances the manual clock. Some tests bypass one radio and write
 * raw datagrams or frames to reach the refusal paths.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"
#include "host/session/PeerRadioWire.hpp"
#include "host/session/UdpPeerRadio.hpp"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <unistd.h>

namespace host {
namespace {

// Appends every callback to a list and never removes anything, so a test that waits for the same
// event twice must clear the list first or wait for a larger size.
struct Recorder : PeerSessionDelegate, PeerAdvertiserDelegate, PeerBrowserDelegate {
    std::vector<std::pair<PeerId, PeerSessionState>> states;
    std::vector<std::pair<Bytes, PeerId>> data;
    std::vector<std::pair<PeerId, PeerInvitationHandler>> invitations;
    std::vector<std::pair<PeerId, std::map<std::string, std::string>>> found;
    std::vector<PeerId> lost;
    void peerDidChangeState(const PeerId& peer, PeerSessionState state) override {
        states.emplace_back(peer, state);
    }
    void didReceiveData(const Bytes& d, const PeerId& peer) override { data.emplace_back(d, peer); }
    // Keeps the answer handler instead of calling it, so the test decides when to answer, or
    // leaves the invitation to run out.
    void didReceiveInvitation(const PeerId& peer, const Bytes&, PeerInvitationHandler answer) override {
        invitations.emplace_back(peer, answer);
    }
    void foundPeer(const PeerId& peer, const std::map<std::string, std::string>& info) override {
        found.emplace_back(peer, info);
    }
    void lostPeer(const PeerId& peer) override { lost.push_back(peer); }
    // Searches the whole history, not the latest state: after a connect and a disconnect it is
    // true for both. A false result therefore proves the state was never reported since the last
    // clear.
    bool has(const PeerId& peer, PeerSessionState state) const {
        return std::find(states.begin(), states.end(), std::make_pair(peer, state)) != states.end();
    }
};

asio::ip::udp::endpoint udpEndpoint(const PeerRadioAddress& a) {
    return {asio::ip::make_address(a.address), a.port};
}
asio::ip::tcp::endpoint tcpEndpoint(const PeerRadioAddress& a) {
    return {asio::ip::make_address(a.address), a.port};
}

// Two devices on 127.0.0.1 that tell each other: A browses, B advertises.
struct UdpRadio : ::testing::Test {
    TestMainLoop loop;
    ScopedLogCapture log;
    std::shared_ptr<UdpPeerRadio> a = UdpPeerRadio::create(UdpPeerRadioConfig::loopback());
    std::shared_ptr<UdpPeerRadio> b = UdpPeerRadio::create(UdpPeerRadioConfig::loopback());
    // Making an id twice from one name gives two different peers, so tests must reuse these two
    // values rather than make them again.
    PeerId pa = PeerId::make("a7k2m9x0q1"), pb = PeerId::make("b3n8p4r6t2");
    std::shared_ptr<Recorder> ra = std::make_shared<Recorder>(), rb = std::make_shared<Recorder>();
    // Members are initialized in declaration order, so the radios and ids above must stay ahead of
    // the session, browser and advertiser built from them.
    std::shared_ptr<PeerSession> sa = a->makeSession(pa, PeerEncryption::none);
    std::shared_ptr<PeerBrowser> browser = a->makeBrowser(pa, "qlf-a-14rdn");
    std::shared_ptr<PeerAdvertiser> advertiser = b->makeAdvertiser(pb, {{"v", "1"}}, "qlf-a-14rdn");
    asio::io_context io;

    UdpRadio() {
        // Each radio needs the other's address, so this can only happen once both exist.
        a->addDestination(b->discoveryAddress());
        b->addDestination(a->discoveryAddress());
        sa->setDelegate(ra);
        browser->setDelegate(ra);
        advertiser->setDelegate(rb);
    }

    // Waits on the real clock for what the radios' thread delivers; never moves the manual clock.
    bool waitFor(const std::function<bool()>& done, double seconds = 20.0) {
        return loop.loop().runUntil(done, seconds);
    }

    // A finds B and invites it; B holds the invitation.
    void invite() {
        advertiser->startAdvertising();
        browser->startBrowsing();
        ASSERT_TRUE(waitFor([&] { return !ra->found.empty(); }));
        browser->invitePeer(pb, sa, {}, 10);
        ASSERT_TRUE(waitFor([&] { return !rb->invitations.empty(); }));
    }

    std::shared_ptr<PeerSession> connect() {
        invite();
        auto sb = b->makeSession(pb, PeerEncryption::none);
        // The delegate is set before the answer, so no state change of the new session can be
        // missed.
        sb->setDelegate(rb);
        rb->invitations[0].second(true, sb);
        // A non-fatal check, because a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(waitFor([&] {
            return ra->has(pb, PeerSessionState::connected) && rb->has(pa, PeerSessionState::connected);
        }));
        return sb;
    }

    void sendDatagram(const Bytes& bytes, const PeerRadioAddress& to) {
        // Port 0 lets the system pick a free port. The bound address is the one the refusal log
        // line is expected to name.
        asio::ip::udp::socket raw(io, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        raw.send_to(asio::buffer(bytes), udpEndpoint(to));
    }
};

TEST_F(UdpRadio, ABrowserFindsTheAdvertiserOfItsServiceAndLosesItWhenItStops) {
    // Runs on the same radio as the real advertiser and starts first, so only the service type
    // keeps it out of the browser's results.
    auto other = b->makeAdvertiser(PeerId::make("c0c0c0c0"), {}, "qlf-a-other");
    other->startAdvertising();
    advertiser->startAdvertising();
    browser->startBrowsing();
    ASSERT_TRUE(waitFor([&] { return !ra->found.empty(); }));
    EXPECT_EQ(ra->found[0].first, pb);
    EXPECT_EQ(ra->found[0].second, (std::map<std::string, std::string>{{"v", "1"}}));
    advertiser->stopAdvertising();
    ASSERT_TRUE(waitFor([&] { return !ra->lost.empty(); }));
    EXPECT_EQ(ra->lost[0], pb);
    EXPECT_EQ(ra->found.size(), 1u) << "another service type is never reported";
}

TEST_F(UdpRadio, AnAcceptedInvitationConnectsBothSessionsAndCarriesDataInOrderFromThePeer) {
    auto sb = connect();
    EXPECT_EQ(rb->invitations[0].first, pa);
    EXPECT_EQ(sa->connectedPeers(), std::vector<PeerId>(1, pb));
    EXPECT_EQ(sb->connectedPeers(), std::vector<PeerId>(1, pa));

    // Each message holds its own index, 0 to 49, so comparing payload with position checks both
    // order and completeness.
    for (std::uint8_t i = 0; i < 50; ++i)
        sa->send(Bytes{i}, {pb}, PeerSendMode::reliable);
    // 70000 bytes is more than one UDP datagram can carry, so even the unreliable mode must
    // deliver a message of this size whole.
    sb->send(Bytes(70000, 9), {pa}, PeerSendMode::unreliable);
    ASSERT_TRUE(waitFor([&] { return rb->data.size() == 50 && ra->data.size() == 1; }));
    for (std::uint8_t i = 0; i < 50; ++i)
        EXPECT_EQ(rb->data[i], std::make_pair(Bytes{i}, pa));
    EXPECT_EQ(ra->data[0].first.size(), 70000u);
    EXPECT_EQ(ra->data[0].second, pb);

    EXPECT_THROW(sa->send(Bytes{1}, {PeerId::make("b3n8p4r6t2")}, PeerSendMode::reliable), PeerSendError)
        << "a peer of the same name made apart is another peer";
    // One byte over the limit must throw at the call itself, not fail later.
    EXPECT_THROW(sa->send(Bytes(maxPeerDataSize + 1, 0), {pb}, PeerSendMode::reliable), PeerSendError);

    sb->disconnect();
    ASSERT_TRUE(waitFor([&] { return ra->has(pb, PeerSessionState::notConnected); }));
    EXPECT_TRUE(sa->connectedPeers().empty());
    EXPECT_TRUE(rb->has(pa, PeerSessionState::notConnected));
}

TEST_F(UdpRadio, DeclinedAndUnansweredInvitationsEndNotConnected) {
    invite();
    rb->invitations[0].second(false, nullptr);
    ASSERT_TRUE(waitFor([&] { return ra->has(pb, PeerSessionState::notConnected); }));
    EXPECT_TRUE(sa->connectedPeers().empty());

    // Without this the decline recorded above would satisfy the checks below at once.
    ra->states.clear();
    browser->invitePeer(pb, sa, {}, 10);
    ASSERT_TRUE(waitFor([&] { return rb->invitations.size() == 2; }));
    // The invitation's limit is 10 seconds on the manual clock: 9.9 leaves it open, and 0.2 more
    // makes 10.1 and ends it.
    loop.advance(9.9);
    EXPECT_TRUE(ra->states.empty());
    loop.advance(0.2);
    EXPECT_TRUE(ra->has(pb, PeerSessionState::notConnected));
    // A late answer connects nothing.
    auto late = b->makeSession(pb, PeerEncryption::none);
    late->setDelegate(rb);
    rb->invitations[1].second(true, late);
    // The result is deliberately unused: this only gives a wrong connection up to 5 real seconds
    // to show itself before the checks below.
    waitFor([&] { return rb->has(pa, PeerSessionState::notConnected); }, 5.0);
    EXPECT_TRUE(late->connectedPeers().empty());
    EXPECT_TRUE(sa->connectedPeers().empty());

    // Nobody listening: declined at once.
    advertiser->setDelegate({});
    ra->states.clear();
    browser->invitePeer(pb, sa, {}, 10);
    // At once: the manual clock never reaches the invitation's 10 s limit here. (Which side
    // ends the link first, the refusal or the late attempt's teardown, is a race.)
    ASSERT_TRUE(waitFor([&] { return ra->has(pb, PeerSessionState::notConnected); }));
    EXPECT_TRUE(sa->connectedPeers().empty());
}

TEST_F(UdpRadio, MalformedOversizedAndSilentAnnouncementsAreHandled) {
    // The advertiser is never started here, so whatever the browser finds comes from the raw
    // datagrams.
    browser->startBrowsing();
    sendDatagram(Bytes{'{', 'x'}, a->discoveryAddress());
    // The expected log text says 1025 bytes although 4000 are sent, so the figure is not the sent
    // length.
    sendDatagram(Bytes(4000, '{'), a->discoveryAddress());
    ASSERT_TRUE(waitFor([&] {
        return log.contains("refused a discovery datagram from 127.0.0.1: not a JSON object") &&
               log.contains("oversized (1025 bytes)");
    }));

    // A stranger that announces once and falls silent is lost after the timeout.
    const PeerId stranger{"s1l3nt00", 5};
    sendDatagram(encodeDiscoveryDatagram({DiscoveryDatagram::Kind::here, 99, "qlf-a-14rdn", stranger, 9, {}}),
                 a->discoveryAddress());
    ASSERT_TRUE(waitFor([&] { return !ra->found.empty(); }));
    EXPECT_EQ(ra->found[0].first, stranger);
    // Still present at 3.5 seconds of silence and lost by 4.5, so the timeout lies between the
    // two.
    loop.advance(3.5);
    EXPECT_TRUE(ra->lost.empty());
    loop.advance(1.0);
    EXPECT_EQ(ra->lost, std::vector<PeerId>(1, stranger));
    // A peer no longer heard is not invited.
    browser->invitePeer(stranger, sa, {}, 10);
    // The manual clock stays put, so this end cannot come from the invitation's 10 second limit.
    ASSERT_TRUE(waitFor([&] { return ra->has(stranger, PeerSessionState::notConnected); }));
}

TEST_F(UdpRadio, ConnectionsThatSkipTheHandshakeOrSendOversizedFramesAreClosed) {
    advertiser->startAdvertising();
    // Paired by index with the log texts below; keep both lists in the same order. The last case
    // is well formed but invites a peer nobody advertises.
    const Bytes cases[] = {
        encodePeerFrame(PeerFrameKind::data, Bytes{1, 2, 3}),              // data before any invitation
        Bytes{0xff, 0xff, 0xff, 0xff, 4},                                  // oversized frame
        encodePeerFrame(PeerFrameKind::invite, Bytes{'n', 'o', 'p', 'e'}), // malformed invitation
        encodePeerFrame(PeerFrameKind::invite,
                        encodePeerInvite({"qlf-a-14rdn", pa, PeerId::make("n0b0dy00"), {}})),
    };
    const char* logged[] = {"unexpected frame", "oversized frame", "refused an invitation",
                            "nobody is listening"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A fresh connection for each case, since the radio closes the previous one.
        asio::ip::tcp::socket raw(io);
        raw.connect(tcpEndpoint(b->sessionAddress()));
        asio::write(raw, asio::buffer(cases[i]));
        ASSERT_TRUE(waitFor([&] { return log.contains(logged[i]); })) << logged[i];
        // The radio hangs up (after a decline at most).
        std::array<std::uint8_t, 64> buffer{};
        std::error_code error;
        std::size_t total = 0;
        // The error-code overload does not throw, so the loop drains what was sent until the close
        // arrives, as end of stream or as a reset.
        while (!error)
            total += raw.read_some(asio::buffer(buffer), error);
        EXPECT_TRUE(error == asio::error::eof || error == asio::error::connection_reset)
            << logged[i] << ": " << error.message();
        EXPECT_LE(total, 5u);
    }
    EXPECT_TRUE(rb->invitations.empty());
    EXPECT_TRUE(rb->data.empty());
}

TEST_F(UdpRadio, AnAcceptanceFromAnotherPeerThanTheInvitedOneIsRefused) {
    // A fake device: announces itself, then answers the invitation in someone else's name.
    asio::ip::tcp::acceptor fake(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const PeerId fakePeer{"f4k3f4k3", 7};
    // Announces the port of the acceptor above, so the invitation connects to this test. It is
    // sent once, before browsing starts, and must still be reported.
    sendDatagram(
        encodeDiscoveryDatagram(
            {DiscoveryDatagram::Kind::here, 98, "qlf-a-14rdn", fakePeer, fake.local_endpoint().port(), {}}),
        a->discoveryAddress());
    browser->startBrowsing();
    ASSERT_TRUE(waitFor([&] { return !ra->found.empty(); }));
    browser->invitePeer(fakePeer, sa, {}, 10);
    asio::ip::tcp::socket inviter(io);
    // Blocks this thread without running the main loop, so the radio has to connect from its own
    // thread.
    fake.accept(inviter);
    // A well-formed acceptance whose only flaw is that it names a peer other than the invited one.
    asio::write(inviter, asio::buffer(encodePeerFrame(PeerFrameKind::accept,
                                                      encodePeerAccept(PeerId{"0th3rp33r", 8}))));
    ASSERT_TRUE(waitFor([&] { return ra->has(fakePeer, PeerSessionState::notConnected); }));
    EXPECT_FALSE(ra->has(fakePeer, PeerSessionState::connected));
    EXPECT_TRUE(log.contains("refused an acceptance"));
    EXPECT_TRUE(sa->connectedPeers().empty());
}

TEST_F(UdpRadio, TheHostNameIsNeverAdvertised) {
    char hostName[256] = {};
    // Passing one byte less than the zeroed buffer keeps a terminator even if the name is cut
    // short.
    ASSERT_EQ(gethostname(hostName, sizeof hostName - 1), 0);
    auto named = b->makeAdvertiser(PeerId::make(hostName), {}, "qlf-a-14rdn");
    named->startAdvertising();
    // Checked without waiting: the refusal must be logged before the start call returns.
    EXPECT_TRUE(log.contains("refused to advertise peer name"));
    auto badName = b->makeAdvertiser(PeerId::make("Kim's phone"), {}, "qlf-a-14rdn");
    badName->startAdvertising();
    // One line for each refused advertiser, so the second name is refused as well, although it is
    // not the host name.
    EXPECT_EQ(countLogLines(log, "refused to advertise peer name"), 2u);
}

} // namespace
} // namespace host
