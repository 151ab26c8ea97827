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

namespace {

const Logger radioLog("com.playden.session", "peer-radio");

// A peer that stops reading is cut off rather than allowed to fill this device's memory.
constexpr std::size_t maxQueuedBytes = 16 * maxPeerDataSize;
constexpr std::size_t maxInviteContext = 1024;

std::string describe(const PeerId& peer) { return peer.displayName; }

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// True when `name` would tell a stranger this machine's name.
bool revealsHostName(const std::string& name)
{
    char buffer[256] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0 || buffer[0] == '\0') return false;
    const std::string host = lowered(buffer);
    const std::string candidate = lowered(name);
    return candidate == host || (host.size() >= 4 && candidate.find(host) != std::string::npos);
}

template <class Delegate, class Call> void postTo(MainLoop& loop, const std::weak_ptr<Delegate>& delegate, Call call)
{
    loop.post([delegate, call] {
        if (auto d = delegate.lock()) call(*d);
    });
}

using DiscoveryKey = std::tuple<std::string, std::string, std::uint64_t>; // service, name, token

} // namespace

// One TCP connection to a peer: an invitation on its way, or an established session link.
// The socket side belongs to the radio's thread; the rest to the main loop.
struct UdpPeerRadio::Link : std::enable_shared_from_this<Link> {
    enum class State { inviting, awaitingInvite, invited, connected, closed };

    Link(Impl& impl, asio::io_context& io, bool outbound) : impl(impl), socket(io), outbound(outbound) {}

    Impl& impl;

    // Radio thread.
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, peerFrameHeaderSize> header{};
    Bytes body;
    std::deque<Bytes> outbox;
    std::size_t queuedBytes = 0;
    bool ready = false;
    bool closing = false;
    bool socketClosed = false;

    // Main loop.
    const bool outbound;
    State state = State::closed;
    PeerId peer; // the remote peer, once the handshake named it
    std::weak_ptr<Session> session;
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
    explicit Impl(UdpPeerRadioConfig c) : config(std::move(c)), loop(MainLoop::current()), instance(secureRandomUInt64()) {}

    UdpPeerRadioConfig config;
    MainLoop& loop;
    const std::uint64_t instance;
    std::weak_ptr<UdpPeerRadio> self;

    // Radio thread (and creation, before it starts).
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    asio::ip::udp::socket discoverySocket{io};
    asio::ip::tcp::acceptor acceptor{io};
    std::array<std::uint8_t, maxDiscoveryDatagramSize + 1> datagram{};
    asio::ip::udp::endpoint datagramSender;
    std::vector<std::weak_ptr<Link>> ioLinks;
    std::thread thread;

    // Main loop.
    PeerRadioAddress boundDiscovery, boundSessions;
    std::vector<asio::ip::udp::endpoint> destinations;
    std::vector<std::weak_ptr<Browser>> browsers;
    std::vector<std::weak_ptr<Advertiser>> advertisers;
    struct Discovered {
        asio::ip::tcp::endpoint sessionEndpoint;
        std::map<std::string, std::string> info;
        double lastSeen = 0;
    };
    std::map<DiscoveryKey, Discovered> discovered;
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
    void answerInvitation(const std::shared_ptr<Link>& link, bool accept, const std::shared_ptr<PeerSession>& session);
    void failLink(const std::shared_ptr<Link>& link);
    void connect(const std::shared_ptr<Link>& link, const asio::ip::tcp::endpoint& endpoint);

    // Radio thread.
    void receiveDatagram();
    void acceptNext();

    // Posts `job` to the main loop, run only while the radio lives.
    template <class Job> void toMain(Job job)
    {
        loop.post([radio = self, job = std::move(job)]() mutable {
            if (auto alive = radio.lock()) job(*alive->impl_);
        });
    }
};

class UdpPeerRadio::Session final : public PeerSession, public std::enable_shared_from_this<Session> {
public:
    Session(std::shared_ptr<UdpPeerRadio> radio, PeerId me) : radio(std::move(radio)), me(std::move(me)) {}
    ~Session() override
    {
        for (const auto& link : links) link->close();
    }

    PeerId myPeerId() const override { return me; }
    std::vector<PeerId> connectedPeers() const override
    {
        std::vector<PeerId> result;
        for (const auto& link : links) {
            if (link->state == Link::State::connected) result.push_back(link->peer);
        }
        return result;
    }
    void setDelegate(std::weak_ptr<PeerSessionDelegate> d) override { delegate = std::move(d); }

    void send(const Bytes& data, const std::vector<PeerId>& peers, PeerSendMode) override
    {
        if (data.size() > maxPeerDataSize) throw PeerSendError("the packet is larger than " + std::to_string(maxPeerDataSize) + " bytes");
        std::vector<std::shared_ptr<Link>> targets;
        for (const auto& peer : peers) {
            auto link = connectedLink(peer);
            if (!link) throw PeerSendError("peer " + describe(peer) + " is not connected");
            targets.push_back(link);
        }
        // Both modes travel on the reliable link.
        for (const auto& link : targets) link->write(encodePeerFrame(PeerFrameKind::data, data));
    }

    void disconnect() override
    {
        auto all = std::move(links);
        links.clear();
        for (const auto& link : all) {
            const bool wasConnected = link->state == Link::State::connected || link->state == Link::State::inviting;
            if (link->state == Link::State::connected) link->write(encodePeerFrame(PeerFrameKind::bye));
            link->state = Link::State::closed;
            link->timer.cancel();
            link->close();
            if (wasConnected) notify(link->peer, PeerSessionState::notConnected);
        }
    }

    std::shared_ptr<Link> linkTo(const PeerId& peer) const
    {
        for (const auto& link : links) {
            if (link->peer == peer && link->state != Link::State::closed) return link;
        }
        return nullptr;
    }
    std::shared_ptr<Link> connectedLink(const PeerId& peer) const
    {
        auto link = linkTo(peer);
        return link && link->state == Link::State::connected ? link : nullptr;
    }
    void forget(const std::shared_ptr<Link>& link) { std::erase(links, link); }

    // Delegate calls go through the loop, to whichever delegate is set when they run.
    void notify(const PeerId& peer, PeerSessionState state)
    {
        std::weak_ptr<Session> weak = weak_from_this();
        radio->impl_->loop.post([weak, peer, state] {
            auto s = weak.lock();
            if (auto d = s ? s->delegate.lock() : nullptr) d->peerDidChangeState(peer, state);
        });
    }
    void deliver(const Bytes& data, const PeerId& peer)
    {
        std::weak_ptr<Session> weak = weak_from_this();
        radio->impl_->loop.post([weak, data, peer] {
            auto s = weak.lock();
            if (auto d = s ? s->delegate.lock() : nullptr) d->didReceiveData(data, peer);
        });
    }

    const std::shared_ptr<UdpPeerRadio> radio;
    const PeerId me;
    std::weak_ptr<PeerSessionDelegate> delegate;
    std::vector<std::shared_ptr<Link>> links;
};

class UdpPeerRadio::Advertiser final : public PeerAdvertiser {
public:
    Advertiser(std::shared_ptr<UdpPeerRadio> radio, PeerId me, std::map<std::string, std::string> info, std::string type)
        : radio(std::move(radio)), me(std::move(me)), info(std::move(info)), serviceType(std::move(type))
    {
    }
    ~Advertiser() override { stopAdvertising(); }

    void setDelegate(std::weak_ptr<PeerAdvertiserDelegate> d) override { delegate = std::move(d); }
    void startAdvertising() override
    {
        if (advertising) return;
        if (!isValidPeerName(me.displayName) || revealsHostName(me.displayName)) {
            radioLog.error("refused to advertise peer name \"" + me.displayName + "\": only a random identifier may be announced");
            return;
        }
        if (!isValidServiceType(serviceType)) {
            radioLog.error("refused to advertise malformed service type \"" + serviceType + "\"");
            return;
        }
        advertising = true;
        radio->impl_->announce(*this);
        radio->impl_->armTick();
    }
    void stopAdvertising() override
    {
        if (!advertising) return;
        advertising = false;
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
        : radio(std::move(radio)), me(std::move(me)), serviceType(std::move(type))
    {
    }

    void setDelegate(std::weak_ptr<PeerBrowserDelegate> d) override { delegate = std::move(d); }
    void startBrowsing() override
    {
        if (browsing) return;
        browsing = true;
        auto& impl = *radio->impl_;
        for (const auto& [key, found] : impl.discovered) {
            if (std::get<0>(key) != serviceType) continue;
            const PeerId peer{std::get<1>(key), std::get<2>(key)};
            if (peer == me) continue;
            postTo(impl.loop, delegate, [peer, info = found.info](PeerBrowserDelegate& d) { d.foundPeer(peer, info); });
        }
        DiscoveryDatagram query;
        query.kind = DiscoveryDatagram::Kind::query;
        query.serviceType = serviceType;
        impl.sendDatagram(query);
    }
    void stopBrowsing() override { browsing = false; }

    void invitePeer(const PeerId& peer, const std::shared_ptr<PeerSession>& session, const Bytes& context, double timeoutSeconds) override
    {
        auto& impl = *radio->impl_;
        auto inviter = std::dynamic_pointer_cast<Session>(session);
        if (!inviter || inviter->radio.get() != radio.get()) {
            radioLog.error("cannot invite " + describe(peer) + " into a session of another service");
            return;
        }
        if (inviter->linkTo(peer)) {
            radioLog.info("not inviting " + describe(peer) + " again: it is already in the session or invited");
            return;
        }
        auto found = impl.discovered.find(DiscoveryKey{serviceType, peer.displayName, peer.token});
        if (found == impl.discovered.end() || context.size() > maxInviteContext) {
            radioLog.error("cannot invite " + describe(peer) + ": " + (found == impl.discovered.end() ? "not found" : "context too large"));
            inviter->notify(peer, PeerSessionState::notConnected);
            return;
        }
        auto link = std::make_shared<Link>(impl, impl.io, true);
        link->state = Link::State::inviting;
        link->peer = peer;
        link->session = inviter;
        inviter->links.push_back(link);
        std::weak_ptr<Link> weak = link;
        link->timer = impl.loop.postAfter(std::max(0.0, timeoutSeconds), [radio = std::weak_ptr<UdpPeerRadio>(radio), weak] {
            auto r = radio.lock();
            auto l = weak.lock();
            if (!r || !l || l->state != Link::State::inviting) return;
            radioLog.info("invitation to " + describe(l->peer) + " timed out");
            r->impl_->failLink(l);
        });
        link->write(encodePeerFrame(PeerFrameKind::invite, encodePeerInvite(PeerInvite{serviceType, inviter->me, peer, context})));
        impl.connect(link, found->second.sessionEndpoint);
    }

    const std::shared_ptr<UdpPeerRadio> radio;
    const PeerId me;
    const std::string serviceType;
    std::weak_ptr<PeerBrowserDelegate> delegate;
    bool browsing = false;
};

// ---- Link: socket side ----

void UdpPeerRadio::Link::write(Bytes frame)
{
    asio::post(impl.io, [self = shared_from_this(), frame = std::move(frame)]() mutable {
        if (self->socketClosed || self->closing) return;
        self->queuedBytes += frame.size();
        if (self->queuedBytes > maxQueuedBytes) {
            radioLog.error("closed the link to a peer that stopped reading");
            self->closeNow();
            return;
        }
        self->outbox.push_back(std::move(frame));
        if (self->ready && self->outbox.size() == 1) self->flush();
    });
}

void UdpPeerRadio::Link::close()
{
    asio::post(impl.io, [self = shared_from_this()] {
        self->closing = true;
        if (self->outbox.empty() || !self->ready) self->closeNow();
    });
}

void UdpPeerRadio::Link::flush()
{
    asio::async_write(socket, asio::buffer(outbox.front()), [self = shared_from_this()](std::error_code error, std::size_t) {
        if (error) return self->closeNow();
        self->queuedBytes -= self->outbox.front().size();
        self->outbox.pop_front();
        if (!self->outbox.empty()) {
            self->flush();
        } else if (self->closing) {
            self->closeNow();
        }
    });
}

void UdpPeerRadio::Link::closeNow()
{
    if (socketClosed) return;
    socketClosed = true;
    std::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

void UdpPeerRadio::Link::startReading()
{
    auto self = shared_from_this();
    asio::async_read(socket, asio::buffer(header), [self](std::error_code error, std::size_t) {
        auto ended = [self] { self->impl.toMain([link = self](Impl& impl) { impl.onLinkClosed(link); }); };
        if (error) return ended();
        auto size = peerFrameBodySize(std::span<const std::uint8_t, peerFrameHeaderSize>(self->header));
        if (!size) {
            radioLog.error("closed a peer link that sent an empty or oversized frame");
            self->closeNow();
            return ended();
        }
        self->body.resize(*size);
        asio::async_read(self->socket, asio::buffer(self->body), [self, ended](std::error_code error, std::size_t) {
            if (error) return ended();
            const auto kind = static_cast<PeerFrameKind>(self->body[0]);
            Bytes payload(self->body.begin() + 1, self->body.end());
            self->impl.toMain([link = self, kind, payload = std::move(payload)](Impl& impl) { impl.onFrame(link, kind, payload); });
            self->startReading();
        });
    });
}

// ---- Impl: main loop ----

void UdpPeerRadio::Impl::sendDatagram(const DiscoveryDatagram& message)
{
    DiscoveryDatagram stamped = message;
    stamped.instance = instance;
    auto bytes = std::make_shared<Bytes>(encodeDiscoveryDatagram(stamped));
    if (bytes->size() > maxDiscoveryDatagramSize) {
        radioLog.error("not announcing " + message.serviceType + ": the discovery information is too large");
        return;
    }
    asio::post(io, [this, bytes, targets = destinations] {
        for (const auto& target : targets) {
            std::error_code error;
            discoverySocket.send_to(asio::buffer(*bytes), target, 0, error);
            if (error) radioLog.debug("discovery datagram to " + target.address().to_string() + " not sent: " + error.message());
        }
    });
}

void UdpPeerRadio::Impl::announce(const Advertiser& advertiser)
{
    DiscoveryDatagram here;
    here.kind = DiscoveryDatagram::Kind::here;
    here.serviceType = advertiser.serviceType;
    here.peer = advertiser.me;
    here.sessionPort = boundSessions.port;
    here.info = advertiser.info;
    sendDatagram(here);
}

void UdpPeerRadio::Impl::armTick()
{
    if (tick.isPending()) return;
    tick = loop.postAfter(config.announceInterval, [radio = self] {
        if (auto r = radio.lock()) r->impl_->onTick();
    });
}

// Repeats the announcements and forgets peers that went silent.
void UdpPeerRadio::Impl::onTick()
{
    bool busy = false;
    std::erase_if(advertisers, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : advertisers) {
        auto advertiser = weak.lock();
        if (advertiser && advertiser->advertising) {
            announce(*advertiser);
            busy = true;
        }
    }
    const double now = loop.now();
    for (auto it = discovered.begin(); it != discovered.end();) {
        if (now - it->second.lastSeen < config.peerTimeout) {
            ++it;
            continue;
        }
        const auto [service, name, token] = it->first;
        it = discovered.erase(it);
        const PeerId peer{name, token};
        for (const auto& weak : browsers) {
            auto browser = weak.lock();
            if (browser && browser->browsing && browser->serviceType == service) {
                postTo(loop, browser->delegate, [peer](PeerBrowserDelegate& d) { d.lostPeer(peer); });
            }
        }
    }
    if (busy || !discovered.empty()) armTick();
}

void UdpPeerRadio::Impl::onDatagram(const Bytes& bytes, const asio::ip::udp::endpoint& from)
{
    std::string why;
    auto message = decodeDiscoveryDatagram(bytes, why);
    if (!message) {
        radioLog.error("refused a discovery datagram from " + from.address().to_string() + ": " + why);
        return;
    }
    if (message->instance == instance) return;
    std::erase_if(browsers, [](const auto& weak) { return weak.expired(); });
    auto tellBrowsers = [&](auto call) {
        for (const auto& weak : browsers) {
            auto browser = weak.lock();
            if (browser && browser->browsing && browser->serviceType == message->serviceType && !(browser->me == message->peer)) {
                postTo(loop, browser->delegate, call);
            }
        }
    };
    const DiscoveryKey key{message->serviceType, message->peer.displayName, message->peer.token};
    switch (message->kind) {
    case DiscoveryDatagram::Kind::query:
        for (const auto& weak : advertisers) {
            auto advertiser = weak.lock();
            if (advertiser && advertiser->advertising && advertiser->serviceType == message->serviceType) announce(*advertiser);
        }
        break;
    case DiscoveryDatagram::Kind::here: {
        // Invitations go to the address the announcement came from, never to one it names.
        const asio::ip::tcp::endpoint endpoint(from.address(), message->sessionPort);
        auto [entry, isNew] = discovered.try_emplace(key);
        entry->second.sessionEndpoint = endpoint;
        entry->second.info = message->info;
        entry->second.lastSeen = loop.now();
        if (isNew) {
            const PeerId peer = message->peer;
            tellBrowsers([peer, info = message->info](PeerBrowserDelegate& d) { d.foundPeer(peer, info); });
        }
        armTick();
        break;
    }
    case DiscoveryDatagram::Kind::gone: {
        auto entry = discovered.find(key);
        if (entry == discovered.end() || entry->second.sessionEndpoint.address() != from.address()) return;
        discovered.erase(entry);
        const PeerId peer = message->peer;
        tellBrowsers([peer](PeerBrowserDelegate& d) { d.lostPeer(peer); });
        break;
    }
    }
}

void UdpPeerRadio::Impl::connect(const std::shared_ptr<Link>& link, const asio::ip::tcp::endpoint& endpoint)
{
    asio::post(io, [this, link, endpoint] {
        ioLinks.push_back(link);
        link->socket.async_connect(endpoint, [link](std::error_code error) {
            if (error || link->socketClosed) {
                link->closeNow();
                link->impl.toMain([link](Impl& impl) { impl.onLinkClosed(link); });
                return;
            }
            std::error_code ignored;
            link->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            link->ready = true;
            if (link->closing && link->outbox.empty()) return link->closeNow();
            if (!link->outbox.empty()) link->flush();
            link->startReading();
        });
    });
}

void UdpPeerRadio::Impl::onInboundLink(const std::shared_ptr<Link>& link)
{
    std::erase_if(pendingInbound, [](const auto& l) { return l->state == Link::State::closed; });
    if (pendingInbound.size() >= config.maxPendingInvitations) {
        radioLog.error("refused a connection: too many invitations are waiting");
        link->close();
        return;
    }
    link->state = Link::State::awaitingInvite;
    pendingInbound.push_back(link);
    std::weak_ptr<Link> weak = link;
    link->timer = loop.postAfter(config.handshakeTimeout, [radio = self, weak] {
        auto r = radio.lock();
        auto l = weak.lock();
        if (!r || !l || l->state != Link::State::awaitingInvite) return;
        radioLog.error("closed a connection that sent no invitation");
        r->impl_->failLink(l);
    });
}

void UdpPeerRadio::Impl::onFrame(const std::shared_ptr<Link>& link, PeerFrameKind kind, const Bytes& payload)
{
    using State = Link::State;
    switch (link->state) {
    case State::closed: return;
    case State::awaitingInvite:
        if (kind == PeerFrameKind::invite) return onInvite(link, payload);
        break;
    case State::invited: break;
    case State::inviting:
        if (kind == PeerFrameKind::decline) {
            radioLog.info(describe(link->peer) + " declined the invitation");
            return failLink(link);
        }
        if (kind == PeerFrameKind::accept) {
            std::string why;
            auto accepted = decodePeerAccept(payload, why);
            if (!accepted || !(*accepted == link->peer)) {
                radioLog.error("refused an acceptance that does not come from the invited peer " + describe(link->peer) +
                               (accepted ? "" : ": " + why));
                return failLink(link);
            }
            auto session = link->session.lock();
            if (!session) return failLink(link);
            link->state = State::connected;
            link->timer.cancel();
            session->notify(link->peer, PeerSessionState::connecting);
            session->notify(link->peer, PeerSessionState::connected);
            return;
        }
        break;
    case State::connected: {
        auto session = link->session.lock();
        if (!session) return failLink(link);
        // The sender is the peer this link's handshake named, whatever the packet says.
        if (kind == PeerFrameKind::data) return session->deliver(payload, link->peer);
        if (kind == PeerFrameKind::bye) return failLink(link);
        break;
    }
    }
    radioLog.error("closed the link to " + (link->peer.displayName.empty() ? std::string("an unknown peer") : describe(link->peer)) +
                   ": unexpected frame of kind " + std::to_string(static_cast<int>(kind)));
    failLink(link);
}

void UdpPeerRadio::Impl::onInvite(const std::shared_ptr<Link>& link, const Bytes& payload)
{
    std::string why;
    auto invite = decodePeerInvite(payload, why);
    if (!invite) {
        radioLog.error("refused an invitation: " + why);
        return failLink(link);
    }
    std::shared_ptr<PeerAdvertiserDelegate> delegate;
    for (const auto& weak : advertisers) {
        auto advertiser = weak.lock();
        if (advertiser && advertiser->advertising && advertiser->serviceType == invite->serviceType && advertiser->me == invite->to) {
            delegate = advertiser->delegate.lock();
        }
    }
    link->timer.cancel();
    link->peer = invite->from;
    if (!delegate) {
        radioLog.info("declined an invitation from " + describe(invite->from) + ": nobody is listening for it");
        link->write(encodePeerFrame(PeerFrameKind::decline));
        return failLink(link);
    }
    link->state = Link::State::invited;
    auto answered = std::make_shared<bool>(false);
    PeerInvitationHandler answer = [radio = self, weak = std::weak_ptr<Link>(link), answered](bool accept, std::shared_ptr<PeerSession> session) {
        if (*answered) return;
        *answered = true;
        auto r = radio.lock();
        auto l = weak.lock();
        if (r && l) {
            r->impl_->answerInvitation(l, accept, session);
        } else if (auto s = std::dynamic_pointer_cast<Session>(session); s && l) {
            s->notify(l->peer, PeerSessionState::notConnected);
        }
    };
    const PeerId from = invite->from;
    postTo(loop, std::weak_ptr<PeerAdvertiserDelegate>(delegate),
           [from, context = invite->context, answer](PeerAdvertiserDelegate& d) { d.didReceiveInvitation(from, context, answer); });
}

void UdpPeerRadio::Impl::answerInvitation(const std::shared_ptr<Link>& link, bool accept, const std::shared_ptr<PeerSession>& joining)
{
    std::erase(pendingInbound, link);
    auto session = std::dynamic_pointer_cast<Session>(joining);
    if (link->state != Link::State::invited) {
        // The inviter gave up meanwhile.
        if (accept && session) session->notify(link->peer, PeerSessionState::notConnected);
        return;
    }
    const bool usable = session && session->radio->impl_.get() == this && !session->linkTo(link->peer);
    if (!accept || !usable) {
        if (accept) radioLog.error("declined an invitation from " + describe(link->peer) + ": the session cannot take it");
        link->write(encodePeerFrame(PeerFrameKind::decline));
        link->state = Link::State::closed;
        link->close();
        if (accept && session) session->notify(link->peer, PeerSessionState::notConnected);
        return;
    }
    link->state = Link::State::connected;
    link->session = session;
    session->links.push_back(link);
    link->write(encodePeerFrame(PeerFrameKind::accept, encodePeerAccept(session->me)));
    session->notify(link->peer, PeerSessionState::connecting);
    session->notify(link->peer, PeerSessionState::connected);
}

// Ends a link for good and tells its session, when it had one, that the peer is gone.
void UdpPeerRadio::Impl::failLink(const std::shared_ptr<Link>& link)
{
    const auto previous = link->state;
    link->state = Link::State::closed;
    link->timer.cancel();
    link->close();
    std::erase(pendingInbound, link);
    if (auto session = link->session.lock()) {
        session->forget(link);
        if (previous == Link::State::connected || previous == Link::State::inviting) {
            session->notify(link->peer, PeerSessionState::notConnected);
        }
    }
}

void UdpPeerRadio::Impl::onLinkClosed(const std::shared_ptr<Link>& link)
{
    if (link->state == Link::State::closed) return;
    failLink(link);
}

// ---- Impl: radio thread ----

void UdpPeerRadio::Impl::receiveDatagram()
{
    discoverySocket.async_receive_from(asio::buffer(datagram), datagramSender, [this](std::error_code error, std::size_t size) {
        if (error == asio::error::operation_aborted || !discoverySocket.is_open()) return;
        if (!error) {
            // A datagram that fills the buffer was cut short: it is larger than any valid one.
            Bytes bytes(datagram.begin(), datagram.begin() + static_cast<std::ptrdiff_t>(size));
            toMain([bytes = std::move(bytes), from = datagramSender](Impl& impl) { impl.onDatagram(bytes, from); });
        }
        receiveDatagram();
    });
}

void UdpPeerRadio::Impl::acceptNext()
{
    auto link = std::make_shared<Link>(*this, io, false);
    acceptor.async_accept(link->socket, [this, link](std::error_code error) {
        if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (!error) {
            std::error_code ignored;
            link->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            link->ready = true;
            ioLinks.push_back(link);
            std::erase_if(ioLinks, [](const auto& weak) { return weak.expired(); });
            // Told before any of its frames, which are posted after this.
            toMain([link](Impl& impl) { impl.onInboundLink(link); });
            link->startReading();
        }
        acceptNext();
    });
}

// ---- UdpPeerRadio ----

UdpPeerRadioConfig UdpPeerRadioConfig::loopback()
{
    UdpPeerRadioConfig config;
    config.discovery = {"127.0.0.1", 0};
    config.destinations.clear();
    config.multicastGroup.clear();
    config.sessions = {"127.0.0.1", 0};
    return config;
}

UdpPeerRadio::UdpPeerRadio(UdpPeerRadioConfig config) : impl_(std::make_unique<Impl>(std::move(config)))
{
    auto& impl = *impl_;
    const auto& c = impl.config;
    const asio::ip::udp::endpoint discovery(asio::ip::make_address(c.discovery.address), c.discovery.port);
    impl.discoverySocket.open(discovery.protocol());
    impl.discoverySocket.set_option(asio::socket_base::reuse_address(true));
    impl.discoverySocket.bind(discovery);
    if (!c.multicastGroup.empty()) {
        const auto group = asio::ip::make_address(c.multicastGroup);
        // One hop: announcements stay on the local network.
        impl.discoverySocket.set_option(asio::ip::multicast::hops(1));
        impl.discoverySocket.set_option(asio::ip::multicast::enable_loopback(true));
        std::error_code error;
        impl.discoverySocket.set_option(asio::ip::multicast::join_group(group), error);
        if (error) radioLog.error("cannot join the discovery group " + c.multicastGroup + ": " + error.message());
    }
    for (const auto& destination : c.destinations) {
        impl.destinations.emplace_back(asio::ip::make_address(destination.address), destination.port);
    }
    const asio::ip::tcp::endpoint sessions(asio::ip::make_address(c.sessions.address), c.sessions.port);
    impl.acceptor.open(sessions.protocol());
    impl.acceptor.set_option(asio::socket_base::reuse_address(true));
    impl.acceptor.bind(sessions);
    impl.acceptor.listen();
    impl.boundDiscovery = {impl.discoverySocket.local_endpoint().address().to_string(), impl.discoverySocket.local_endpoint().port()};
    impl.boundSessions = {impl.acceptor.local_endpoint().address().to_string(), impl.acceptor.local_endpoint().port()};
}

std::shared_ptr<UdpPeerRadio> UdpPeerRadio::create(UdpPeerRadioConfig config)
{
    std::shared_ptr<UdpPeerRadio> radio(new UdpPeerRadio(std::move(config)));
    auto& impl = *radio->impl_;
    impl.self = radio;
    impl.work.emplace(asio::make_work_guard(impl.io));
    impl.receiveDatagram();
    impl.acceptNext();
    impl.thread = std::thread([&impl] { impl.io.run(); });
    return radio;
}

UdpPeerRadio::~UdpPeerRadio()
{
    auto& impl = *impl_;
    if (impl.thread.joinable()) {
        asio::post(impl.io, [&impl] {
            std::error_code ignored;
            impl.discoverySocket.close(ignored);
            impl.acceptor.close(ignored);
            for (const auto& weak : impl.ioLinks) {
                if (auto link = weak.lock()) link->closeNow();
            }
            impl.work.reset();
        });
        impl.thread.join();
    }
    for (const auto& link : impl.pendingInbound) link->timer.cancel();
    impl.tick.cancel();
}

std::shared_ptr<PeerSession> UdpPeerRadio::makeSession(const PeerId& me, PeerEncryption encryption)
{
    if (encryption != PeerEncryption::none) radioLog.error("this radio cannot encrypt: the session is sent in the clear");
    return std::make_shared<Session>(shared_from_this(), me);
}

std::shared_ptr<PeerBrowser> UdpPeerRadio::makeBrowser(const PeerId& me, const std::string& serviceType)
{
    auto browser = std::make_shared<Browser>(shared_from_this(), me, serviceType);
    impl_->browsers.push_back(browser);
    return browser;
}

std::shared_ptr<PeerAdvertiser> UdpPeerRadio::makeAdvertiser(const PeerId& me, std::map<std::string, std::string> discoveryInfo,
                                                            const std::string& serviceType)
{
    auto advertiser = std::make_shared<Advertiser>(shared_from_this(), me, std::move(discoveryInfo), serviceType);
    impl_->advertisers.push_back(advertiser);
    return advertiser;
}

PeerRadioAddress UdpPeerRadio::discoveryAddress() const { return impl_->boundDiscovery; }
PeerRadioAddress UdpPeerRadio::sessionAddress() const { return impl_->boundSessions; }

void UdpPeerRadio::addDestination(const PeerRadioAddress& destination)
{
    std::error_code error;
    const auto address = asio::ip::make_address(destination.address, error);
    if (error) {
        radioLog.error("ignored a discovery destination that is not an address: " + destination.address);
        return;
    }
    impl_->destinations.emplace_back(address, destination.port);
}

} // namespace host
