/*
 * Splits the work between two threads: the radio's thread owns the sockets and frame queues, the
 * main loop owns link states, sessions and the table of discovered peers, and toMain carries
 * results from the first to the second. A browser turns an entry of that table into an outbound
 * link, which the inviting session owns from the start. An inbound link waits in pendingInbound
 * until the answer to its invitation hands it to a session. Sessions, advertisers and browsers
 * hold the radio strongly and the radio refers back to them weakly, so they keep it alive without
 * an ownership cycle.
 */
#pragma once

// The inside of UdpPeerRadio, shared by its source files: the radio's state, its links, and the
// session, advertiser and browser it hands out. Nothing else includes it.

#include "host/session/UdpPeerRadio.hpp"

#include "host/async/MainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/random/SecureRandom.hpp"
#include "host/session/PeerRadioWire.hpp"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <optional>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace host {

namespace udpradio {

inline const Logger radioLog("com.playden.session", "peer-radio");

// A peer that stops reading is cut off rather than allowed to fill this device's memory.
constexpr std::size_t maxQueuedBytes = 16 * maxPeerDataSize;
// In bytes, and inclusive: invitePeer sends a context of 1024 bytes and refuses one of 1025.
constexpr std::size_t maxInviteContext = 1024;

inline std::string describe(const PeerId& peer) {
    return peer.displayName;
}

inline std::string lowered(std::string text) {
    // The cast input matters: std::tolower is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// True when `name` would tell a stranger this machine's name.
inline bool revealsHostName(const std::string& name) {
    // Zero-filled and offered one byte short, so the name is terminated even if gethostname
    // truncates it. When the host name cannot be read or is empty, no candidate counts as
    // revealing.
    char buffer[256] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0')
        return false;
    const std::string host = lowered(buffer);
    const std::string candidate = lowered(name);
    // Short host names must match exactly, because they turn up inside unrelated words: host "mac"
    // refuses "Mac" but not "stomach". From four characters on, containing the host name is
    // enough, so host "anna" refuses "Annas-phone".
    return candidate == host || (host.size() >= 4 && candidate.find(host) != std::string::npos);
}

template <class Delegate, class Call>
void postTo(MainLoop& loop, const std::weak_ptr<Delegate>& delegate, Call call) {
    // The delegate is locked when the job runs, not when it is posted, so a delegate destroyed in
    // between is skipped and a queued call does not prolong its life.
    loop.post([delegate, call] {
        if (auto d = delegate.lock())
            call(*d);
    });
}

using DiscoveryKey = std::tuple<std::string, std::string, std::uint64_t>; // service, name, token

} // namespace udpradio

using namespace udpradio;

// One TCP connection to a peer: an invitation on its way, or an established session link.
// The socket side belongs to the radio's thread; the rest to the main loop.
struct UdpPeerRadio::Link : std::enable_shared_from_this<Link> {
    // An outbound link goes from inviting to connected, an inbound one from awaitingInvite through
    // invited to connected. Each of them can drop to closed at any point, and nothing leaves
    // closed once failLink or disconnect has set it.
    enum class State { inviting, awaitingInvite, invited, connected, closed };

    Link(Impl& impl, asio::io_context& io, bool outbound) : impl(impl), socket(io), outbound(outbound) {}

    // A plain reference that does not keep the radio alive; work bound for the main loop goes
    // through toMain, which checks for that.
    Impl& impl;

    // Radio thread.
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, peerFrameHeaderSize> header{};
    Bytes body;
    std::deque<Bytes> outbox;
    std::size_t queuedBytes = 0;
    // Set by connect once the TCP connection stands. The invite frame is written before that and
    // waits in the outbox.
    bool ready = false;
    // A close was asked for. If the connection comes up with an empty outbox it is closed at once,
    // otherwise the queued frames are flushed first.
    bool closing = false;
    // Checked when a connect completes, so a link closed in the meantime is not revived by a
    // connection that succeeded late.
    bool socketClosed = false;

    // Main loop.
    const bool outbound;
    // Starts closed, so frames are ignored until invitePeer or onInboundLink gives the link its
    // role.
    State state = State::closed;
    PeerId peer; // the remote peer, once the handshake named it
    // Weak because the session owns its links; a strong pointer here would keep both alive
    // forever. Whoever locks it must handle a session that is gone.
    std::weak_ptr<Session> session;
    // Limits the wait for an answer on an outbound link and the wait for an invitation on an
    // inbound one. It is cancelled once that wait is over.
    TimerHandle timer;

    // Main loop: queue a frame / close once the queue is written.
    void write(Bytes frame);
    void close();

    // Radio thread.
    void startReading();
    void flush();
    void closeNow();
};

struct UdpPeerRadio::Impl {
    explicit Impl(UdpPeerRadioConfig c)
        : config(std::move(c)), loop(MainLoop::current()), instance(secureRandomUInt64()) {}

    UdpPeerRadioConfig config;
    MainLoop& loop;
    const std::uint64_t instance;
    // Weak, so that timers and posted jobs which capture it do not keep the radio alive.
    std::weak_ptr<UdpPeerRadio> self;

    // Radio thread (and creation, before it starts).
    asio::io_context io;
    // Keeps the io_context's run loop from returning while no socket operation is pending.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    // The sockets are built on io, so io has to stay declared above them: members are destroyed in
    // reverse order, and the sockets must go first.
    asio::ip::udp::socket discoverySocket{io};
    asio::ip::tcp::acceptor acceptor{io};
    // One byte larger than the limit, so an oversized datagram shows up as a longer read instead
    // of looking like one of exactly the permitted size.
    std::array<std::uint8_t, maxDiscoveryDatagramSize + 1> datagram{};
    asio::ip::udp::endpoint datagramSender;
    std::vector<std::weak_ptr<Link>> ioLinks;
    std::thread thread;

    // Main loop.
    PeerRadioAddress boundDiscovery, boundSessions;
    std::vector<asio::ip::udp::endpoint> destinations;
    // Weak, as are the advertisers below: the callers own these objects, so each entry must be
    // locked before use and may have expired.
    std::vector<std::weak_ptr<Browser>> browsers;
    std::vector<std::weak_ptr<Advertiser>> advertisers;
    struct Discovered {
        asio::ip::tcp::endpoint sessionEndpoint;
        std::map<std::string, std::string> info;
        double lastSeen = 0;
    };
    // The service type is part of the key, so one peer offering two services has two entries, each
    // with its own endpoint and info. All browsers of this radio share the table.
    std::map<DiscoveryKey, Discovered> discovered;
    // Owns inbound links while no session does, both before their invitation arrives and while it
    // waits for an answer. Dropping an entry early could destroy the link before it is answered.
    std::vector<std::shared_ptr<Link>> pendingInbound;
    TimerHandle tick;

    // Main loop.
    void sendDatagram(const DiscoveryDatagram& datagram);
    void announce(const Advertiser& advertiser);
    void armTick();
    void onTick();
    void onDatagram(const Bytes& bytes, const asio::ip::udp::endpoint& from);
    void onInboundLink(const std::shared_ptr<Link>& link);
    void onFrame(const std::shared_ptr<Link>& link, PeerFrameKind kind, const Bytes& payload);
    void onLinkClosed(const std::shared_ptr<Link>& link);
    void onInvite(const std::shared_ptr<Link>& link, const Bytes& payload);
    void answerInvitation(const std::shared_ptr<Link>& link, bool accept,
                          const std::shared_ptr<PeerSession>& session);
    void failLink(const std::shared_ptr<Link>& link);
    void connect(const std::shared_ptr<Link>& link, const asio::ip::tcp::endpoint& endpoint);

    // Radio thread.
    void receiveDatagram();
    void acceptNext();

    // Posts `job` to the main loop, run only while the radio lives.
    template <class Job> void toMain(Job job) {
        loop.post([radio = self, job = std::move(job)]() mutable {
            // The locked pointer also holds the radio for as long as the job runs, so the Impl
            // reference stays valid even if the last outside owner lets go meanwhile.
            if (auto alive = radio.lock())
                job(*alive->impl_);
        });
    }
};

// Holds the links of one session, both invitations still on their way and established connections.
// Each link state change it reports is posted through notify, and received packets go through
// deliver.
class UdpPeerRadio::Session final : public PeerSession, public std::enable_shared_from_this<Session> {
public:
    Session(std::shared_ptr<UdpPeerRadio> radio, PeerId me) : radio(std::move(radio)), me(std::move(me)) {}
    ~Session() override {
        // Nothing is notified here: weak pointers to the session have already expired, so a posted
        // call would find nobody.
        for (const auto& link : links)
            link->close();
    }

    PeerId myPeerId() const override { return me; }
    std::vector<PeerId> connectedPeers() const override {
        std::vector<PeerId> result;
        // The list also contains links that are still inviting, which must not be reported as
        // peers.
        for (const auto& link : links) {
            if (link->state == Link::State::connected)
                result.push_back(link->peer);
        }
        return result;
    }
    void setDelegate(std::weak_ptr<PeerSessionDelegate> d) override { delegate = std::move(d); }

    void send(const Bytes& data, const std::vector<PeerId>& peers, PeerSendMode) override {
        if (data.size() > maxPeerDataSize)
            throw PeerSendError("the packet is larger than " + std::to_string(maxPeerDataSize) + " bytes");
        // All targets are resolved before anything is written, so a failure sends nothing: with A
        // connected and B not, sending to both throws and A receives no packet either. A peer
        // listed twice gets the packet twice, and an empty list sends nothing.
        std::vector<std::shared_ptr<Link>> targets;
        for (const auto& peer : peers) {
            auto link = connectedLink(peer);
            if (!link)
                throw PeerSendError("peer " + describe(peer) + " is not connected");
            targets.push_back(link);
        }
        // Both modes travel on the reliable link.
        for (const auto& link : targets)
            link->write(encodePeerFrame(PeerFrameKind::data, data));
    }

    void disconnect() override {
        // The list is emptied first, so linkTo finds none of these peers from here on and they can
        // be invited again.
        auto all = std::move(links);
        links.clear();
        for (const auto& link : all) {
            // Read before the state is overwritten below. An unanswered invitation counts too, so
            // its peer also ends with notConnected.
            const bool wasConnected =
                link->state == Link::State::connected || link->state == Link::State::inviting;
            if (link->state == Link::State::connected)
                link->write(encodePeerFrame(PeerFrameKind::bye));
            // Set before closing, so the later onLinkClosed finds a closed link and does not
            // report the peer a second time. The bye above has to be queued before close, which
            // lets the queue drain.
            link->state = Link::State::closed;
            link->timer.cancel();
            link->close();
            if (wasConnected)
                notify(link->peer, PeerSessionState::notConnected);
        }
    }

    // Finds invitations in flight as well as connections, which is what stops a peer from being
    // invited twice into one session.
    std::shared_ptr<Link> linkTo(const PeerId& peer) const {
        for (const auto& link : links) {
            if (link->peer == peer && link->state != Link::State::closed)
                return link;
        }
        return nullptr;
    }
    std::shared_ptr<Link> connectedLink(const PeerId& peer) const {
        auto link = linkTo(peer);
        return link && link->state == Link::State::connected ? link : nullptr;
    }
    void forget(const std::shared_ptr<Link>& link) { std::erase(links, link); }

    // Delegate calls go through the loop, to whichever delegate is set when they run.
    void notify(const PeerId& peer, PeerSessionState state) {
        // A weak pointer, so news still queued when the session dies is dropped instead of
        // prolonging its life.
        std::weak_ptr<Session> weak = weak_from_this();
        radio->impl_->loop.post([weak, peer, state] {
            auto s = weak.lock();
            if (auto d = s ? s->delegate.lock() : nullptr)
                d->peerDidChangeState(peer, state);
        });
    }
    void deliver(const Bytes& data, const PeerId& peer) {
        std::weak_ptr<Session> weak = weak_from_this();
        radio->impl_->loop.post([weak, data, peer] {
            auto s = weak.lock();
            if (auto d = s ? s->delegate.lock() : nullptr)
                d->didReceiveData(data, peer);
        });
    }

    const std::shared_ptr<UdpPeerRadio> radio;
    const PeerId me;
    std::weak_ptr<PeerSessionDelegate> delegate;
    std::vector<std::shared_ptr<Link>> links;
};

class UdpPeerRadio::Advertiser final : public PeerAdvertiser {
public:
    Advertiser(std::shared_ptr<UdpPeerRadio> radio, PeerId me, std::map<std::string, std::string> info,
               std::string type)
        : radio(std::move(radio)), me(std::move(me)), info(std::move(info)), serviceType(std::move(type)) {}
    // Withdraws the announcement as well; the strong radio pointer guarantees there is still a
    // radio to send it.
    ~Advertiser() override { stopAdvertising(); }

    void setDelegate(std::weak_ptr<PeerAdvertiserDelegate> d) override { delegate = std::move(d); }
    void startAdvertising() override {
        if (advertising)
            return;
        // A refusal is only logged. The advertising flag stays false, so a later stopAdvertising
        // sends nothing.
        if (!isValidPeerName(me.displayName) || revealsHostName(me.displayName)) {
            radioLog.error("refused to advertise peer name \"" + me.displayName +
                           "\": only a random identifier may be announced");
            return;
        }
        if (!isValidServiceType(serviceType)) {
            radioLog.error("refused to advertise malformed service type \"" + serviceType + "\"");
            return;
        }
        // This flag is also what lets onInvite match the advertiser to an incoming invitation.
        advertising = true;
        radio->impl_->announce(*this);
        radio->impl_->armTick();
    }
    void stopAdvertising() override {
        if (!advertising)
            return;
        advertising = false;
        // Tells listeners right away, who would otherwise learn of it by silence, after 4 seconds
        // with the default peerTimeout. An invitation already handed to the delegate can still be
        // answered.
        DiscoveryDatagram gone;
        gone.kind = DiscoveryDatagram::Kind::gone;
        gone.serviceType = serviceType;
        gone.peer = me;
        radio->impl_->sendDatagram(gone);
    }

    const std::shared_ptr<UdpPeerRadio> radio;
    const PeerId me;
    const std::map<std::string, std::string> info;
    const std::string serviceType;
    std::weak_ptr<PeerAdvertiserDelegate> delegate;
    bool advertising = false;
};

class UdpPeerRadio::Browser final : public PeerBrowser {
public:
    Browser(std::shared_ptr<UdpPeerRadio> radio, PeerId me, std::string type)
        : radio(std::move(radio)), me(std::move(me)), serviceType(std::move(type)) {}

    void setDelegate(std::weak_ptr<PeerBrowserDelegate> d) override { delegate = std::move(d); }
    void startBrowsing() override {
        if (browsing)
            return;
        browsing = true;
        auto& impl = *radio->impl_;
        // Peers heard before this browser started are reported from the shared table. Browsing
        // again after a stop therefore reports known peers again.
        for (const auto& [key, found] : impl.discovered) {
            if (std::get<0>(key) != serviceType)
                continue;
            const PeerId peer{std::get<1>(key), std::get<2>(key)};
            if (peer == me)
                continue;
            // The info is copied into the job, because the table entry may change or vanish before
            // it runs.
            postTo(impl.loop, delegate,
                   [peer, info = found.info](PeerBrowserDelegate& d) { d.foundPeer(peer, info); });
        }
        DiscoveryDatagram query;
        query.kind = DiscoveryDatagram::Kind::query;
        query.serviceType = serviceType;
        impl.sendDatagram(query);
    }
    // Leaves the discovered table, sessions and open invitations alone; invitePeer does not
    // require browsing to be on.
    void stopBrowsing() override { browsing = false; }

    void invitePeer(const PeerId& peer, const std::shared_ptr<PeerSession>& session, const Bytes& context,
                    double timeoutSeconds) override {
        auto& impl = *radio->impl_;
        // The link will run on this radio's sockets and loop, so a session of another service or
        // another radio cannot own it. This case is logged without any state change being
        // reported.
        auto inviter = std::dynamic_pointer_cast<Session>(session);
        if (!inviter || inviter->radio.get() != radio.get()) {
            radioLog.error("cannot invite " + describe(peer) + " into a session of another service");
            return;
        }
        if (inviter->linkTo(peer)) {
            radioLog.info("not inviting " + describe(peer) +
                          " again: it is already in the session or invited");
            return;
        }
        // Searched under this browser's own service type, so a peer known only for another service
        // counts as not found. Both failures here report notConnected, giving the caller an end to
        // its attempt.
        auto found = impl.discovered.find(DiscoveryKey{serviceType, peer.displayName, peer.token});
        if (found == impl.discovered.end() || context.size() > maxInviteContext) {
            radioLog.error("cannot invite " + describe(peer) + ": " +
                           (found == impl.discovered.end() ? "not found" : "context too large"));
            inviter->notify(peer, PeerSessionState::notConnected);
            return;
        }
        auto link = std::make_shared<Link>(impl, impl.io, true);
        link->state = Link::State::inviting;
        link->peer = peer;
        link->session = inviter;
        // From here linkTo sees the peer as taken, and the session keeps the link alive while it
        // connects.
        inviter->links.push_back(link);
        std::weak_ptr<Link> weak = link;
        link->timer = impl.loop.postAfter(
            std::max(0.0, timeoutSeconds), [radio = std::weak_ptr<UdpPeerRadio>(radio), weak] {
                auto r = radio.lock();
                auto l = weak.lock();
                if (!r || !l || l->state != Link::State::inviting)
                    return;
                radioLog.info("invitation to " + describe(l->peer) + " timed out");
                r->impl_->failLink(l);
            });
        // Queued before the connection exists; the completion handler in connect flushes it.
        link->write(encodePeerFrame(PeerFrameKind::invite,
                                    encodePeerInvite(PeerInvite{serviceType, inviter->me, peer, context})));
        impl.connect(link, found->second.sessionEndpoint);
    }

    const std::shared_ptr<UdpPeerRadio> radio;
    const PeerId me;
    const std::string serviceType;
    std::weak_ptr<PeerBrowserDelegate> delegate;
    bool browsing = false;
};

} // namespace host
