/*
 * Drives two simulated peer devices on one in-process radio through invitation, connection, data
 * and disconnection, on a test loop whose clock the tests move by hand. A recorder on each side
 * keeps what its delegate calls bring, so a test acts, runs the loop until idle and then reads the
 * recorders. The inviting side has its session from the start; the invited side makes one only
 * when it answers.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/session/InProcessPeerRadio.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

struct Recorder : PeerSessionDelegate, PeerAdvertiserDelegate {
    std::vector<std::pair<PeerId, PeerSessionState>> states;
    std::vector<Bytes> data;
    // Handlers are kept instead of called, so a test chooses when to answer, even after the
    // invitation has timed out.
    std::vector<PeerInvitationHandler> invitations;
    void peerDidChangeState(const PeerId& peer, PeerSessionState state) override {
        states.emplace_back(peer, state);
    }
    void didReceiveData(const Bytes& d, const PeerId&) override { data.push_back(d); }
    void didReceiveInvitation(const PeerId&, const Bytes&, PeerInvitationHandler answer) override {
        invitations.push_back(answer);
    }
};

struct Radio : ::testing::Test {
    TestMainLoop loop;
    std::shared_ptr<InProcessPeerRadio> radio = InProcessPeerRadio::create();
    std::shared_ptr<PeerToPeerService> a = radio->makeDevice(), b = radio->makeDevice();
    PeerId pa = PeerId::make("a"), pb = PeerId::make("b");
    std::shared_ptr<Recorder> ra = std::make_shared<Recorder>(), rb = std::make_shared<Recorder>();
    std::shared_ptr<PeerSession> sa = a->makeSession(pa, PeerEncryption::none);
    std::shared_ptr<PeerAdvertiser> advertiser = b->makeAdvertiser(pb, {}, "svc");
    std::shared_ptr<PeerBrowser> browser = a->makeBrowser(pa, "svc");

    // Leaves one invitation pending in rb->invitations. Delegates are set before advertising
    // starts, so no callback comes before its recorder is in place.
    void invite() {
        sa->setDelegate(ra);
        advertiser->setDelegate(rb);
        advertiser->startAdvertising();
        browser->invitePeer(pb, sa, {}, 10);
        loop.runUntilIdle();
    }
};

TEST_F(Radio, AnAcceptedInvitationConnectsBothSessionsAndCarriesDataInOrder) {
    invite();
    ASSERT_EQ(rb->invitations.size(), 1u);
    auto sb = b->makeSession(pb, PeerEncryption::none);
    // Set before the answer, so rb is already listening when data arrives.
    sb->setDelegate(rb);
    rb->invitations[0](true, sb);
    loop.runUntilIdle();
    EXPECT_EQ(sa->connectedPeers(), std::vector<PeerId>(1, pb));
    ASSERT_FALSE(ra->states.empty());
    EXPECT_EQ(ra->states.back(), std::make_pair(pb, PeerSessionState::connected));

    sa->send(Bytes{1}, {pb}, PeerSendMode::reliable);
    sa->send(Bytes{2}, {pb}, PeerSendMode::reliable);
    loop.runUntilIdle();
    EXPECT_EQ(rb->data, (std::vector<Bytes>{Bytes{1}, Bytes{2}}));
    EXPECT_THROW(sa->send(Bytes{3}, {PeerId::make("b")}, PeerSendMode::reliable), PeerSendError)
        << "a peer of the same name made apart is another peer";

    sb->disconnect();
    loop.runUntilIdle();
    EXPECT_TRUE(sa->connectedPeers().empty());
    EXPECT_EQ(ra->states.back(), std::make_pair(pb, PeerSessionState::notConnected));
}

TEST_F(Radio, DeclinedAndUnansweredInvitationsEndNotConnected) {
    invite();
    rb->invitations[0](false, nullptr);
    loop.runUntilIdle();
    // Exactly one report: the inviter hears nothing while the invitation waits, then notConnected
    // once it is declined.
    ASSERT_EQ(ra->states.size(), 1u);
    EXPECT_EQ(ra->states[0].second, PeerSessionState::notConnected);

    browser->invitePeer(pb, sa, {}, 10);
    // The timeout is 10: at 9.9 nothing has been reported, and 0.2 more makes 10.1, past the
    // limit.
    loop.advance(9.9);
    EXPECT_EQ(ra->states.size(), 1u);
    loop.advance(0.2);
    EXPECT_EQ(ra->states.size(), 2u);
    // A late answer changes nothing.
    rb->invitations[1](true, b->makeSession(pb, PeerEncryption::none));
    loop.runUntilIdle();
    EXPECT_TRUE(sa->connectedPeers().empty());
}

} // namespace
} // namespace host
