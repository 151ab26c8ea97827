// UdpPeerRadio's links: outgoing connections, incoming ones, their frames, invitations and
// their answers, and a link's end.

#include "host/session/UdpPeerRadioImpl.hpp"

namespace host {

void UdpPeerRadio::Impl::connect(const std::shared_ptr<Link>& link, const asio::ip::tcp::endpoint& endpoint) {
    // Posted because ioLinks and the socket belong to the radio's thread. The endpoint is copied,
    // since the caller passes a reference into the discovered table, and the captured link keeps
    // its socket alive until the connect completes.
    asio::post(io, [this, link, endpoint] {
        ioLinks.push_back(link);
        link->socket.async_connect(endpoint, [link](std::error_code error) {
            if (error || link->socketClosed) {
                link->closeNow();
                // The link is still inviting unless it was ended already, so a failed connect
                // reaches the session as notConnected.
                link->impl.toMain([link](Impl& impl) { impl.onLinkClosed(link); });
                return;
            }
            // Failing to turn off Nagle's algorithm costs only latency on small frames, so the
            // link carries on without it.
            std::error_code ignored;
            link->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            link->ready = true;
            // The link was closed while connecting and has nothing left to send. With frames still
            // queued it goes on to flush them.
            if (link->closing && link->outbox.empty())
                return link->closeNow();
            if (!link->outbox.empty())
                link->flush();
            link->startReading();
        });
    });
}

void UdpPeerRadio::Impl::onInboundLink(const std::shared_ptr<Link>& link) {
    // Closed links are swept out first so they do not count towards the limit. With the default of
    // 16, a connection arriving while 16 live ones wait is refused.
    std::erase_if(pendingInbound, [](const auto& l) { return l->state == Link::State::closed; });
    if (pendingInbound.size() >= config.maxPendingInvitations) {
        radioLog.error("refused a connection: too many invitations are waiting");
        link->close();
        return;
    }
    link->state = Link::State::awaitingInvite;
    pendingInbound.push_back(link);
    std::weak_ptr<Link> weak = link;
    // Covers just the wait for the invitation; onInvite cancels it, and the state check handles a
    // timer that fires anyway.
    link->timer = loop.postAfter(config.handshakeTimeout, [radio = self, weak] {
        auto r = radio.lock();
        auto l = weak.lock();
        if (!r || !l || l->state != Link::State::awaitingInvite)
            return;
        radioLog.error("closed a connection that sent no invitation");
        r->impl_->failLink(l);
    });
}

void UdpPeerRadio::Impl::onFrame(const std::shared_ptr<Link>& link, PeerFrameKind kind,
                                 const Bytes& payload) {
    using State = Link::State;
    // A case that returns has dealt with the frame. One that breaks out of the switch falls
    // through to the end, where an unexpected frame costs the peer its link.
    switch (link->state) {
    // Frames already on their way to the main loop when the link ended still arrive here and are
    // dropped quietly.
    case State::closed:
        return;
    case State::awaitingInvite:
        if (kind == PeerFrameKind::invite)
            return onInvite(link, payload);
        break;
    // While the delegate is deciding, the inviter has nothing valid to send, so any frame ends the
    // link.
    case State::invited:
        break;
    case State::inviting:
        if (kind == PeerFrameKind::decline) {
            radioLog.info(describe(link->peer) + " declined the invitation");
            return failLink(link);
        }
        if (kind == PeerFrameKind::accept) {
            std::string why;
            auto accepted = decodePeerAccept(payload, why);
            // The acceptance must name the peer that was invited. If A was invited and the answer
            // names B, the link fails instead of joining B to the session under A's name.
            if (!accepted || !(*accepted == link->peer)) {
                radioLog.error("refused an acceptance that does not come from the invited peer " +
                               describe(link->peer) + (accepted ? "" : ": " + why));
                return failLink(link);
            }
            auto session = link->session.lock();
            // The inviting session was destroyed while the invitation was open, so there is
            // nothing to join.
            if (!session)
                return failLink(link);
            // Set before the notifications, so a delegate that sends as soon as it hears connected
            // finds the link usable.
            link->state = State::connected;
            link->timer.cancel();
            session->notify(link->peer, PeerSessionState::connecting);
            session->notify(link->peer, PeerSessionState::connected);
            return;
        }
        break;
    case State::connected: {
        auto session = link->session.lock();
        if (!session)
            return failLink(link);
        // The sender is the peer this link's handshake named, whatever the packet says.
        if (kind == PeerFrameKind::data)
            return session->deliver(payload, link->peer);
        if (kind == PeerFrameKind::bye)
            return failLink(link);
        break;
    }
    }
    radioLog.error("closed the link to " +
                   (link->peer.displayName.empty() ? std::string("an unknown peer") : describe(link->peer)) +
                   ": unexpected frame of kind " + std::to_string(static_cast<int>(kind)));
    failLink(link);
}

void UdpPeerRadio::Impl::onInvite(const std::shared_ptr<Link>& link, const Bytes& payload) {
    std::string why;
    auto invite = decodePeerInvite(payload, why);
    if (!invite) {
        radioLog.error("refused an invitation: " + why);
        return failLink(link);
    }
    std::shared_ptr<PeerAdvertiserDelegate> delegate;
    // Both the service type and the addressed identity must match an active advertiser. The loop
    // does not stop at a match, so the last one in the list decides whose delegate is asked.
    for (const auto& weak : advertisers) {
        auto advertiser = weak.lock();
        if (advertiser && advertiser->advertising && advertiser->serviceType == invite->serviceType &&
            advertiser->me == invite->to) {
            delegate = advertiser->delegate.lock();
        }
    }
    link->timer.cancel();
    // Set ahead of the branches below, so that the later log lines and notifications can name the
    // peer.
    link->peer = invite->from;
    if (!delegate) {
        radioLog.info("declined an invitation from " + describe(invite->from) +
                      ": nobody is listening for it");
        // The decline is queued before failLink closes the link, which happens once the queue is
        // written. No session is attached yet, so none is told.
        link->write(encodePeerFrame(PeerFrameKind::decline));
        return failLink(link);
    }
    link->state = Link::State::invited;
    // Shared by all copies of the handler, so the first answer counts and calling any copy again
    // does nothing.
    auto answered = std::make_shared<bool>(false);
    // Holds the radio and the link weakly: a delegate may keep the handler as long as it likes,
    // for instance while a prompt is open, without keeping either alive.
    PeerInvitationHandler answer = [radio = self, weak = std::weak_ptr<Link>(link),
                                    answered](bool accept, std::shared_ptr<PeerSession> session) {
        if (*answered)
            return;
        *answered = true;
        auto r = radio.lock();
        auto l = weak.lock();
        if (r && l) {
            r->impl_->answerInvitation(l, accept, session);
        } else if (auto s = std::dynamic_pointer_cast<Session>(session); s && l) {
            // The radio is gone but the link is not: a session offered for joining still learns
            // that it will not be connected.
            s->notify(l->peer, PeerSessionState::notConnected);
        }
    };
    const PeerId from = invite->from;
    postTo(loop, std::weak_ptr<PeerAdvertiserDelegate>(delegate),
           [from, context = invite->context, answer](PeerAdvertiserDelegate& d) {
               d.didReceiveInvitation(from, context, answer);
           });
}

void UdpPeerRadio::Impl::answerInvitation(const std::shared_ptr<Link>& link, bool accept,
                                          const std::shared_ptr<PeerSession>& joining) {
    // The caller's own pointer keeps the link alive from here until a session takes it.
    std::erase(pendingInbound, link);
    auto session = std::dynamic_pointer_cast<Session>(joining);
    if (link->state != Link::State::invited) {
        // The inviter gave up meanwhile.
        if (accept && session)
            session->notify(link->peer, PeerSessionState::notConnected);
        return;
    }
    // A session takes one live link per peer. If A and B invite each other at once, B's session
    // already has an inviting link to A, so accepting A's invitation into that same session is
    // turned into a decline.
    const bool usable = session && session->radio->impl_.get() == this && !session->linkTo(link->peer);
    if (!accept || !usable) {
        if (accept)
            radioLog.error("declined an invitation from " + describe(link->peer) +
                           ": the session cannot take it");
        link->write(encodePeerFrame(PeerFrameKind::decline));
        // Closed before the socket is, so onLinkClosed has nothing more to do for this link.
        link->state = Link::State::closed;
        link->close();
        if (accept && session)
            session->notify(link->peer, PeerSessionState::notConnected);
        return;
    }
    link->state = Link::State::connected;
    link->session = session;
    session->links.push_back(link);
    // Carries the joining session's identity, which the inviter compares with the peer it invited.
    // A session made with a different identity from the advertiser's would be refused there.
    link->write(encodePeerFrame(PeerFrameKind::accept, encodePeerAccept(session->me)));
    session->notify(link->peer, PeerSessionState::connecting);
    session->notify(link->peer, PeerSessionState::connected);
}

// Ends a link for good and tells its session, when it had one, that the peer is gone.
void UdpPeerRadio::Impl::failLink(const std::shared_ptr<Link>& link) {
    // Kept because the state is overwritten at once, which in turn makes the onLinkClosed that
    // follows a no-op. Callers must pass a pointer of their own, not an element of pendingInbound
    // or of a session's links, as both lists are erased from below.
    const auto previous = link->state;
    link->state = Link::State::closed;
    link->timer.cancel();
    link->close();
    std::erase(pendingInbound, link);
    if (auto session = link->session.lock()) {
        session->forget(link);
        // The session heard of this peer or asked for it, so it is told of the end; links that
        // were closed before stay silent.
        if (previous == Link::State::connected || previous == Link::State::inviting) {
            session->notify(link->peer, PeerSessionState::notConnected);
        }
    }
}

void UdpPeerRadio::Impl::onLinkClosed(const std::shared_ptr<Link>& link) {
    // The main loop ended this link itself and has already reported it, so only an end that began
    // at the socket continues.
    if (link->state == Link::State::closed)
        return;
    failLink(link);
}

} // namespace host
