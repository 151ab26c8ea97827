/*
 * Finds peers by UDP datagrams and exchanges framed messages with them over TCP links. A radio
 * thread runs the asio context and owns the sockets and each link's outbox, while the main loop
 * owns the advertisers, the browsers and the table of discovered peers. Work crosses over by
 * posting: asio::post towards the sockets, toMain towards the main loop. A timer on the main loop
 * repeats announcements and drops silent peers. Receiving and accepting each start their next
 * round from their own handler until their socket is closed.
 */
#include "host/session/UdpPeerRadioImpl.hpp"

namespace host {

// ---- Link: socket side ----

void UdpPeerRadio::Link::write(Bytes frame) {
    // The outbox and its flags are touched on the radio thread only, so they need no lock. Holding
    // self keeps the link alive until the handler has run.
    asio::post(impl.io, [self = shared_from_this(), frame = std::move(frame)]() mutable {
        if (self->socketClosed || self->closing)
            return;
        // Counts the frame now being written too, as flush() subtracts a frame only once it is
        // fully sent. A peer that reads too slowly therefore reaches the limit and loses its link
        // instead of using up memory.
        self->queuedBytes += frame.size();
        if (self->queuedBytes > maxQueuedBytes) {
            radioLog.error("closed the link to a peer that stopped reading");
            self->closeNow();
            return;
        }
        self->outbox.push_back(std::move(frame));
        // A size of 1 means nothing was being written. With more in the outbox a write is already
        // under way, and its handler goes on to this frame.
        if (self->ready && self->outbox.size() == 1)
            self->flush();
    });
}

// Lets queued frames go out first: closing makes write() refuse new ones, and flush() closes the
// socket after the last. A link that is not ready has no write running that could do this, so it
// closes at once.
void UdpPeerRadio::Link::close() {
    asio::post(impl.io, [self = shared_from_this()] {
        self->closing = true;
        if (self->outbox.empty() || !self->ready)
            self->closeNow();
    });
}

// One write at a time, since overlapping ones could mix their bytes. The frame stays at the front
// until the handler runs because the buffer only points into it.
void UdpPeerRadio::Link::flush() {
    asio::async_write(socket, asio::buffer(outbox.front()),
                      [self = shared_from_this()](std::error_code error, std::size_t) {
                          if (error)
                              return self->closeNow();
                          self->queuedBytes -= self->outbox.front().size();
                          self->outbox.pop_front();
                          if (!self->outbox.empty()) {
                              self->flush();
                          } else if (self->closing) {
                              self->closeNow();
                          }
                      });
}

// May be called repeatedly. Closing makes the pending read finish with an error, and that is how
// the main loop hears of the end.
void UdpPeerRadio::Link::closeNow() {
    if (socketClosed)
        return;
    socketClosed = true;
    std::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

// Each round reads a header, then a body, then starts again. A round that fails reports the end
// and starts no other, so this chain reports it once.
void UdpPeerRadio::Link::startReading() {
    auto self = shared_from_this();
    asio::async_read(socket, asio::buffer(header), [self](std::error_code error, std::size_t) {
        auto ended = [self] {
            self->impl.toMain([link = self](Impl& impl) { impl.onLinkClosed(link); });
        };
        if (error)
            return ended();
        auto size = peerFrameBodySize(std::span<const std::uint8_t, peerFrameHeaderSize>(self->header));
        if (!size) {
            radioLog.error("closed a peer link that sent an empty or oversized frame");
            self->closeNow();
            return ended();
        }
        self->body.resize(*size);
        asio::async_read(self->socket, asio::buffer(self->body),
                         [self, ended](std::error_code error, std::size_t) {
                             if (error)
                                 return ended();
                             // The first body byte is the kind. It exists because empty frames
                             // were refused above.
                             const auto kind = static_cast<PeerFrameKind>(self->body[0]);
                             // Copied out because the next round reuses body, perhaps before the
                             // main loop has looked at this frame.
                             Bytes payload(self->body.begin() + 1, self->body.end());
                             self->impl.toMain([link = self, kind, payload = std::move(payload)](Impl& impl) {
                                 impl.onFrame(link, kind, payload);
                             });
                             self->startReading();
                         });
    });
}

// ---- Impl: main loop ----

void UdpPeerRadio::Impl::sendDatagram(const DiscoveryDatagram& message) {
    DiscoveryDatagram stamped = message;
    // Marks the datagram as this radio's own, so that onDatagram() can ignore it when the network
    // hands it back.
    stamped.instance = instance;
    auto bytes = std::make_shared<Bytes>(encodeDiscoveryDatagram(stamped));
    if (bytes->size() > maxDiscoveryDatagramSize) {
        radioLog.error("not announcing " + message.serviceType + ": the discovery information is too large");
        return;
    }
    // Takes a copy of the destinations: addDestination() may change the list while the radio
    // thread is still sending.
    asio::post(io, [this, bytes, targets = destinations] {
        for (const auto& target : targets) {
            // Each target has its own error, so one that cannot be reached does not keep the
            // datagram from the others.
            std::error_code error;
            discoverySocket.send_to(asio::buffer(*bytes), target, 0, error);
            if (error)
                radioLog.debug("discovery datagram to " + target.address().to_string() +
                               " not sent: " + error.message());
        }
    });
}

void UdpPeerRadio::Impl::announce(const Advertiser& advertiser) {
    DiscoveryDatagram here;
    here.kind = DiscoveryDatagram::Kind::here;
    here.serviceType = advertiser.serviceType;
    here.peer = advertiser.me;
    // The port really bound, which differs from the configured one when that is 0.
    here.sessionPort = boundSessions.port;
    here.info = advertiser.info;
    sendDatagram(here);
}

void UdpPeerRadio::Impl::armTick() {
    // Called for each announcement heard; without this check every one would start a timer of its
    // own.
    if (tick.isPending())
        return;
    // The timer holds the radio weakly, so waiting for the next tick does not keep it alive.
    tick = loop.postAfter(config.announceInterval, [radio = self] {
        if (auto r = radio.lock())
            r->impl_->onTick();
    });
}

// Repeats the announcements and forgets peers that went silent.
void UdpPeerRadio::Impl::onTick() {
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
        // A peer is lost once its silence reaches peerTimeout. With a timeout of 10, one last seen
        // at 100 is kept at 109 and dropped at 110.
        if (now - it->second.lastSeen < config.peerTimeout) {
            ++it;
            continue;
        }
        // Copies the key's parts, since the erase below destroys the entry they come from.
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
    // With nothing to announce and nobody to watch the timer stops; the next announcement heard
    // starts it again.
    if (busy || !discovered.empty())
        armTick();
}

void UdpPeerRadio::Impl::onDatagram(const Bytes& bytes, const asio::ip::udp::endpoint& from) {
    std::string why;
    auto message = decodeDiscoveryDatagram(bytes, why);
    if (!message) {
        radioLog.error("refused a discovery datagram from " + from.address().to_string() + ": " + why);
        return;
    }
    // Announcements sent to a multicast group come back to this machine, and a radio must not
    // discover itself.
    if (message->instance == instance)
        return;
    std::erase_if(browsers, [](const auto& weak) { return weak.expired(); });
    // Reaches browsers that are running and look for this service, except one that browses under
    // the announced peer's own identity.
    auto tellBrowsers = [&](auto call) {
        for (const auto& weak : browsers) {
            auto browser = weak.lock();
            if (browser && browser->browsing && browser->serviceType == message->serviceType &&
                !(browser->me == message->peer)) {
                postTo(loop, browser->delegate, call);
            }
        }
    };
    const DiscoveryKey key{message->serviceType, message->peer.displayName, message->peer.token};
    switch (message->kind) {
    case DiscoveryDatagram::Kind::query:
        for (const auto& weak : advertisers) {
            auto advertiser = weak.lock();
            // The answer goes to all configured destinations, not just to whoever asked, so other
            // browsers there learn of it too.
            if (advertiser && advertiser->advertising && advertiser->serviceType == message->serviceType)
                announce(*advertiser);
        }
        break;
    case DiscoveryDatagram::Kind::here: {
        // Invitations go to the address the announcement came from, never to one it names.
        const asio::ip::tcp::endpoint endpoint(from.address(), message->sessionPort);
        // Browsers are told of a peer once. Repeated announcements just refresh its endpoint, its
        // information and the time it was last heard.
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
        // Only the address that announced a peer may withdraw it. Ports are not compared: the
        // stored one is the TCP session port, and this datagram came from a UDP port.
        if (entry == discovered.end() || entry->second.sessionEndpoint.address() != from.address())
            return;
        discovered.erase(entry);
        const PeerId peer = message->peer;
        tellBrowsers([peer](PeerBrowserDelegate& d) { d.lostPeer(peer); });
        break;
    }
    }
}

// ---- Impl: radio thread ----

void UdpPeerRadio::Impl::receiveDatagram() {
    // The buffer and the sender's address are members used by every receive, so both are copied
    // for the main loop before the next receive starts.
    discoverySocket.async_receive_from(
        asio::buffer(datagram), datagramSender, [this](std::error_code error, std::size_t size) {
            // The one way out of the loop: the socket was closed. Other errors drop the datagram
            // and receiving goes on.
            if (error == asio::error::operation_aborted || !discoverySocket.is_open())
                return;
            if (!error) {
                // A datagram that fills the buffer was cut short: it is larger than any valid one.
                Bytes bytes(datagram.begin(), datagram.begin() + static_cast<std::ptrdiff_t>(size));
                toMain([bytes = std::move(bytes), from = datagramSender](Impl& impl) {
                    impl.onDatagram(bytes, from);
                });
            }
            receiveDatagram();
        });
}

void UdpPeerRadio::Impl::acceptNext() {
    // The link is made before there is a connection because the accept fills in its socket; the
    // handler's copy keeps it alive until then.
    auto link = std::make_shared<Link>(*this, io, false);
    acceptor.async_accept(link->socket, [this, link](std::error_code error) {
        if (error == asio::error::operation_aborted || !acceptor.is_open())
            return;
        if (!error) {
            std::error_code ignored;
            link->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            link->ready = true;
            // Held weakly: the list lets the destructor close links that still exist, without
            // keeping any alive.
            ioLinks.push_back(link);
            std::erase_if(ioLinks, [](const auto& weak) { return weak.expired(); });
            // Told before any of its frames, which are posted after this.
            toMain([link](Impl& impl) { impl.onInboundLink(link); });
            link->startReading();
        }
        // Also reached after a failed accept, so one bad connection does not stop later ones.
        acceptNext();
    });
}

// ---- UdpPeerRadio ----

UdpPeerRadioConfig UdpPeerRadioConfig::loopback() {
    UdpPeerRadioConfig config;
    // Port 0 lets the system pick a free port, so several radios can run side by side. They find
    // each other only after addDestination() is given the address another one reports.
    config.discovery = {"127.0.0.1", 0};
    config.destinations.clear();
    config.multicastGroup.clear();
    config.sessions = {"127.0.0.1", 0};
    return config;
}

// Opens and binds both sockets but starts no thread. An invalid address or a failed bind throws,
// whereas failing to join the multicast group is just logged, since the listed destinations can
// still be used.
UdpPeerRadio::UdpPeerRadio(UdpPeerRadioConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {
    auto& impl = *impl_;
    const auto& c = impl.config;
    const asio::ip::udp::endpoint discovery(asio::ip::make_address(c.discovery.address), c.discovery.port);
    impl.discoverySocket.open(discovery.protocol());
    // Has to be set before the bind to have an effect on it.
    impl.discoverySocket.set_option(asio::socket_base::reuse_address(true));
    impl.discoverySocket.bind(discovery);
    if (!c.multicastGroup.empty()) {
        const auto group = asio::ip::make_address(c.multicastGroup);
        // One hop: announcements stay on the local network.
        impl.discoverySocket.set_option(asio::ip::multicast::hops(1));
        // Lets other radios on this same machine hear the announcements.
        impl.discoverySocket.set_option(asio::ip::multicast::enable_loopback(true));
        std::error_code error;
        impl.discoverySocket.set_option(asio::ip::multicast::join_group(group), error);
        if (error)
            radioLog.error("cannot join the discovery group " + c.multicastGroup + ": " + error.message());
    }
    for (const auto& destination : c.destinations) {
        impl.destinations.emplace_back(asio::ip::make_address(destination.address), destination.port);
    }
    const asio::ip::tcp::endpoint sessions(asio::ip::make_address(c.sessions.address), c.sessions.port);
    impl.acceptor.open(sessions.protocol());
    impl.acceptor.set_option(asio::socket_base::reuse_address(true));
    impl.acceptor.bind(sessions);
    impl.acceptor.listen();
    // Read after binding, when a port configured as 0 has become a real one.
    impl.boundDiscovery = {impl.discoverySocket.local_endpoint().address().to_string(),
                           impl.discoverySocket.local_endpoint().port()};
    impl.boundSessions = {impl.acceptor.local_endpoint().address().to_string(),
                          impl.acceptor.local_endpoint().port()};
}

// Starting is kept out of the constructor because self needs a shared_ptr that already owns the
// radio. The first receive and accept are queued before the thread runs, and the work guard keeps
// that thread going when nothing is pending.
std::shared_ptr<UdpPeerRadio> UdpPeerRadio::create(UdpPeerRadioConfig config) {
    std::shared_ptr<UdpPeerRadio> radio(new UdpPeerRadio(std::move(config)));
    auto& impl = *radio->impl_;
    impl.self = radio;
    impl.work.emplace(asio::make_work_guard(impl.io));
    impl.receiveDatagram();
    impl.acceptNext();
    impl.thread = std::thread([&impl] { impl.io.run(); });
    return radio;
}

UdpPeerRadio::~UdpPeerRadio() {
    auto& impl = *impl_;
    if (impl.thread.joinable()) {
        // The sockets are closed on the thread that uses them. Their pending handlers then finish
        // with errors and queue nothing new, and once the guard is gone run() returns and the join
        // ends.
        asio::post(impl.io, [&impl] {
            std::error_code ignored;
            impl.discoverySocket.close(ignored);
            impl.acceptor.close(ignored);
            for (const auto& weak : impl.ioLinks) {
                if (auto link = weak.lock())
                    link->closeNow();
            }
            impl.work.reset();
        });
        impl.thread.join();
    }
    // These timers belong to the main loop and are cancelled after the join, when no radio handler
    // runs any more.
    for (const auto& link : impl.pendingInbound)
        link->timer.cancel();
    impl.tick.cancel();
}

std::shared_ptr<PeerSession> UdpPeerRadio::makeSession(const PeerId& me, PeerEncryption encryption) {
    // Asking for encryption does not fail: the session is still made, and the log is the only sign
    // that it is unencrypted.
    if (encryption != PeerEncryption::none)
        radioLog.error("this radio cannot encrypt: the session is sent in the clear");
    return std::make_shared<Session>(shared_from_this(), me);
}

std::shared_ptr<PeerBrowser> UdpPeerRadio::makeBrowser(const PeerId& me, const std::string& serviceType) {
    auto browser = std::make_shared<Browser>(shared_from_this(), me, serviceType);
    // The radio keeps only a weak reference, so the caller must hold the browser for as long as it
    // wants to hear of peers.
    impl_->browsers.push_back(browser);
    return browser;
}

std::shared_ptr<PeerAdvertiser> UdpPeerRadio::makeAdvertiser(const PeerId& me,
                                                             std::map<std::string, std::string> discoveryInfo,
                                                             const std::string& serviceType) {
    auto advertiser =
        std::make_shared<Advertiser>(shared_from_this(), me, std::move(discoveryInfo), serviceType);
    // Also held weakly: once the caller drops the advertiser, the next tick removes it from the
    // list.
    impl_->advertisers.push_back(advertiser);
    return advertiser;
}

PeerRadioAddress UdpPeerRadio::discoveryAddress() const {
    return impl_->boundDiscovery;
}
PeerRadioAddress UdpPeerRadio::sessionAddress() const {
    return impl_->boundSessions;
}

void UdpPeerRadio::addDestination(const PeerRadioAddress& destination) {
    std::error_code error;
    const auto address = asio::ip::make_address(destination.address, error);
    if (error) {
        radioLog.error("ignored a discovery destination that is not an address: " + destination.address);
        return;
    }
    // Counts from the next datagram on, as those already posted carry their own copy of the list.
    // An address added twice is sent each datagram twice.
    impl_->destinations.emplace_back(address, destination.port);
}

} // namespace host
