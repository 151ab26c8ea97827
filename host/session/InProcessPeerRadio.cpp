/*
 * Simulates nearby devices by passing calls between objects that share one radio. Browsers and
 * advertisers register with the radio, which matches them by service type and reports finds and
 * losses; an accepted invitation then links two sessions, which from there on talk to each other
 * directly. The radio, the sessions and the delegates are all held weakly, so whoever uses them
 * must keep them alive, and work posted for an object that is gone is dropped. A delegate has to
 * be set before the call that causes its callback, except for received data, where it is looked up
 * on delivery.
 */
#include "host/session/InProcessPeerRadio.hpp"

#include "host/async/MainLoop.hpp"
#include "host/random/SecureRandom.hpp"

#include <algorithm>

namespace host {

// Draws a new random number on every call, so making a peer again from the same name does not give
// the same peer.
PeerId PeerId::make(std::string displayName) {
    return PeerId{std::move(displayName), secureRandomUInt64()};
}

namespace {

// Captures the delegate as it is now: one set later does not get this call, and one destroyed
// before the loop gets to it is skipped. Posting also means that a delegate is not entered in the
// middle of the call that caused the event.
template <class Delegate, class Call> void postTo(const std::weak_ptr<Delegate>& delegate, Call call) {
    MainLoop::current().post([delegate, call] {
        if (auto d = delegate.lock())
            call(*d);
    });
}

} // namespace

class InProcessPeerRadio::Session final : public PeerSession, public std::enable_shared_from_this<Session> {
public:
    explicit Session(PeerId me) : me_(std::move(me)) {}

    PeerId myPeerId() const override { return me_; }
    std::vector<PeerId> connectedPeers() const override {
        std::vector<PeerId> result;
        for (const auto& weak : connected_) {
            if (auto s = weak.lock())
                result.push_back(s->me_);
        }
        return result;
    }
    void setDelegate(std::weak_ptr<PeerSessionDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }

    // Finds every recipient before posting anything, so one unconnected peer makes the whole send
    // throw and nobody gets the data. With B connected and C not, sending to {B, C} leaves B
    // without the message.
    void send(const Bytes& data, const std::vector<PeerId>& peers, PeerSendMode) override {
        std::vector<std::shared_ptr<Session>> targets;
        for (const auto& peer : peers) {
            auto target = find(peer);
            if (!target)
                throw PeerSendError("peer " + peer.displayName + " is not connected");
            targets.push_back(target);
        }
        for (const auto& target : targets) {
            std::weak_ptr<Session> weak = target;
            const PeerId from = me_;
            // The data and the sender are copied into the task, which may run after the caller's
            // buffers or this session are gone.
            MainLoop::current().post([weak, data, from] {
                if (auto s = weak.lock())
                    s->deliver(data, from);
            });
        }
    }

    // Cuts each link from both ends. If A is linked to B and C, then B and C each forget A and
    // hear that it is gone, and A hears the same of both; a link between B and C stays.
    void disconnect() override {
        // The list is taken out first, so the session already counts as unconnected during the
        // loop and a second call finds nothing to do.
        auto peers = std::move(connected_);
        connected_.clear();
        for (const auto& weak : peers) {
            auto other = weak.lock();
            if (!other)
                continue;
            other->forget(me_);
            other->notify(me_, PeerSessionState::notConnected);
            notify(other->me_, PeerSessionState::notConnected);
        }
    }

    // Both lists are filled before any state is posted, so a delegate that sends as soon as it
    // hears `connected` finds its peer. The links are weak, as two sessions owning each other
    // would never be freed.
    static void link(const std::shared_ptr<Session>& a, const std::shared_ptr<Session>& b) {
        a->connected_.push_back(b);
        b->connected_.push_back(a);
        for (auto state : {PeerSessionState::connecting, PeerSessionState::connected}) {
            a->notify(b->me_, state);
            b->notify(a->me_, state);
        }
    }

    void notify(const PeerId& peer, PeerSessionState state) {
        postTo(delegate_, [peer, state](PeerSessionDelegate& d) { d.peerDidChangeState(peer, state); });
    }

    // Runs inside an already posted task, so it calls the delegate directly; posting again would
    // let later events overtake the data.
    void deliver(const Bytes& data, const PeerId& from) {
        if (auto d = delegate_.lock())
            d->didReceiveData(data, from);
    }

private:
    std::shared_ptr<Session> find(const PeerId& peer) const {
        for (const auto& weak : connected_) {
            auto s = weak.lock();
            if (s && s->me_ == peer)
                return s;
        }
        return nullptr;
    }
    // Drops entries of destroyed sessions along with the named peer.
    void forget(const PeerId& peer) {
        std::erase_if(connected_, [&](const std::weak_ptr<Session>& weak) {
            auto s = weak.lock();
            return !s || s->me_ == peer;
        });
    }

    PeerId me_;
    std::weak_ptr<PeerSessionDelegate> delegate_;
    std::vector<std::weak_ptr<Session>> connected_;
};

class InProcessPeerRadio::Advertiser final : public PeerAdvertiser,
                                             public std::enable_shared_from_this<Advertiser> {
public:
    Advertiser(std::weak_ptr<InProcessPeerRadio> radio, PeerId me, std::map<std::string, std::string> info,
               std::string type)
        : radio(std::move(radio)), me(std::move(me)), discoveryInfo(std::move(info)),
          serviceType(std::move(type)) {}
    void setDelegate(std::weak_ptr<PeerAdvertiserDelegate> d) override { delegate = std::move(d); }
    void startAdvertising() override { change(true); }
    void stopAdvertising() override { change(false); }

    std::weak_ptr<InProcessPeerRadio> radio;
    PeerId me;
    std::map<std::string, std::string> discoveryInfo;
    std::string serviceType;
    std::weak_ptr<PeerAdvertiserDelegate> delegate;
    bool advertising = false;

private:
    // Starting or stopping twice is reported once, as only a real change reaches the radio.
    void change(bool on) {
        if (advertising == on)
            return;
        advertising = on;
        if (auto r = radio.lock())
            r->advertiserChanged(*this, on);
    }
};

class InProcessPeerRadio::Browser final : public PeerBrowser, public std::enable_shared_from_this<Browser> {
public:
    Browser(std::weak_ptr<InProcessPeerRadio> radio, PeerId me, std::string type)
        : radio(std::move(radio)), me(std::move(me)), serviceType(std::move(type)) {}
    void setDelegate(std::weak_ptr<PeerBrowserDelegate> d) override { delegate = std::move(d); }
    // Starting again after a stop reports every matching advertiser anew; starting while already
    // browsing reports nothing.
    void startBrowsing() override {
        if (browsing)
            return;
        browsing = true;
        if (auto r = radio.lock())
            r->browserStarted(*this);
    }
    void stopBrowsing() override { browsing = false; }

    // Ends in either a link or one `notConnected` for the inviter, whichever comes first. The
    // shared `answered` flag decides: with a timeout of 10 seconds, an acceptance after 2 links
    // the sessions and the timer then does nothing, while one after 12 finds the flag set and
    // links nothing.
    void invitePeer(const PeerId& peer, const std::shared_ptr<PeerSession>& session, const Bytes& context,
                    double timeoutSeconds) override {
        auto r = radio.lock();
        auto inviter = std::dynamic_pointer_cast<Session>(session);
        if (!r || !inviter)
            return;
        ++r->invitations_;
        auto answered = std::make_shared<bool>(false);
        std::weak_ptr<Session> weakInviter = inviter;
        auto refuse = [answered, weakInviter, peer] {
            if (*answered)
                return;
            *answered = true;
            if (auto s = weakInviter.lock())
                s->notify(peer, PeerSessionState::notConnected);
        };
        // Started before the advertiser is looked up, so that an invitation to nobody still ends.
        MainLoop::current().postAfter(timeoutSeconds, refuse);

        std::shared_ptr<Advertiser> target;
        for (const auto& weak : r->advertisers_) {
            auto a = weak.lock();
            if (a && a->advertising && a->me == peer && a->serviceType == serviceType)
                target = a;
        }
        if (!target)
            return; // gone: the invitation times out
        // Declining, accepting with no session or one of another kind, and an inviter that is gone
        // all count as a refusal. After an answer or the timeout, `refuse` returns at once, so
        // calling the handler again changes nothing.
        PeerInvitationHandler answer = [answered, weakInviter, refuse](bool accept,
                                                                       std::shared_ptr<PeerSession> joining) {
            auto accepted = std::dynamic_pointer_cast<Session>(joining);
            auto inviterSession = weakInviter.lock();
            if (*answered || !accept || !accepted || !inviterSession) {
                refuse();
                return;
            }
            *answered = true;
            Session::link(inviterSession, accepted);
        };
        const PeerId from = inviter->myPeerId();
        postTo(target->delegate, [from, context, answer](PeerAdvertiserDelegate& d) {
            d.didReceiveInvitation(from, context, answer);
        });
    }

    std::weak_ptr<InProcessPeerRadio> radio;
    PeerId me;
    std::string serviceType;
    std::weak_ptr<PeerBrowserDelegate> delegate;
    bool browsing = false;
};

class InProcessPeerRadio::Service final : public PeerToPeerService {
public:
    explicit Service(std::weak_ptr<InProcessPeerRadio> radio) : radio_(std::move(radio)) {}

    std::shared_ptr<PeerSession> makeSession(const PeerId& me, PeerEncryption) override {
        return std::make_shared<Session>(me);
    }
    std::shared_ptr<PeerBrowser> makeBrowser(const PeerId& me, const std::string& serviceType) override {
        // Registered weakly, so the caller owns the browser. If the radio is gone the object is
        // still returned, but it finds nothing.
        auto browser = std::make_shared<Browser>(radio_, me, serviceType);
        if (auto r = radio_.lock())
            r->browsers_.push_back(browser);
        return browser;
    }
    std::shared_ptr<PeerAdvertiser> makeAdvertiser(const PeerId& me,
                                                   std::map<std::string, std::string> discoveryInfo,
                                                   const std::string& serviceType) override {
        auto advertiser = std::make_shared<Advertiser>(radio_, me, std::move(discoveryInfo), serviceType);
        if (auto r = radio_.lock())
            r->advertisers_.push_back(advertiser);
        return advertiser;
    }

private:
    std::weak_ptr<InProcessPeerRadio> radio_;
};

std::shared_ptr<InProcessPeerRadio> InProcessPeerRadio::create() {
    // The constructor is private, which std::make_shared cannot reach. The radio has to be owned
    // by a shared pointer for `makeDevice` to hand out weak ones.
    return std::shared_ptr<InProcessPeerRadio>(new InProcessPeerRadio());
}

std::shared_ptr<PeerToPeerService> InProcessPeerRadio::makeDevice() {
    return std::make_shared<Service>(weak_from_this());
}

// Tells the browsers that are running now; those that start later learn of the advertiser from
// `browserStarted`, so the order in which the two start does not matter.
void InProcessPeerRadio::advertiserChanged(Advertiser& advertiser, bool advertising) {
    // Copied because the posted calls may run after the advertiser is destroyed.
    const PeerId peer = advertiser.me;
    const auto info = advertiser.discoveryInfo;
    for (const auto& weak : browsers_) {
        auto b = weak.lock();
        if (!b || !b->browsing || b->serviceType != advertiser.serviceType)
            continue;
        if (advertising) {
            postTo(b->delegate, [peer, info](PeerBrowserDelegate& d) { d.foundPeer(peer, info); });
        } else {
            postTo(b->delegate, [peer](PeerBrowserDelegate& d) { d.lostPeer(peer); });
        }
    }
}

void InProcessPeerRadio::browserStarted(Browser& browser) {
    for (const auto& weak : advertisers_) {
        auto a = weak.lock();
        if (!a || !a->advertising || a->serviceType != browser.serviceType)
            continue;
        const PeerId peer = a->me;
        const auto info = a->discoveryInfo;
        postTo(browser.delegate, [peer, info](PeerBrowserDelegate& d) { d.foundPeer(peer, info); });
    }
}

// Skips the check that the sender is connected, so `from` may be any peer.
void InProcessPeerRadio::injectData(const std::shared_ptr<PeerSession>& to, const PeerId& from, Bytes data) {
    std::weak_ptr<Session> weak = std::dynamic_pointer_cast<Session>(to);
    MainLoop::current().post([weak, from, data] {
        if (auto s = weak.lock())
            s->deliver(data, from);
    });
}

// Only the delegate hears of the state; the list of connected peers stays as it is.
void InProcessPeerRadio::injectState(const std::shared_ptr<PeerSession>& to, const PeerId& peer,
                                     PeerSessionState state) {
    if (auto s = std::dynamic_pointer_cast<Session>(to))
        s->notify(peer, state);
}

} // namespace host
