/*
 * Advertises this device, waits for one invitation and turns it into a connector that can accept
 * or decline it. listen() suspends until the advertiser's delegate receives an invitation or the
 * task is cancelled; either way advertising stops. The invitation is still unanswered when the
 * connector is handed out: its connect() asks for confirmation, then answers and returns the
 * session. Pairing therefore takes two steps, listen() followed by connect().
 */
#include "platform/network/MultipeerNetworkListener.hpp"

#include "host/async/Cancellation.hpp"
#include "host/async/CheckedContinuation.hpp"
#include "host/async/MainLoop.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/network/MultipeerLog.hpp"

#include <functional>
#include <optional>

namespace platform {

// The advertiser's delegate while listen() waits.
class MultipeerAdvertismentDelegate final : public host::PeerAdvertiserDelegate {
public:
    using Callback = std::function<void(std::shared_ptr<MultiPeerSessionConnector>)>;

    // Keeps its own copies and shared pointers of all that a connector needs, so a connector can
    // be used after the listener is gone.
    MultipeerAdvertismentDelegate(MultipeerServiceName serviceName, host::PeerId myPeerId,
                                  std::shared_ptr<host::PeerToPeerService> service,
                                  std::shared_ptr<PairingConfirmation> confirmation)
        : serviceName(std::move(serviceName)), myPeerId(std::move(myPeerId)), service(std::move(service)),
          confirmation(std::move(confirmation)) {}

    // The first invitation while a callback is set ends the wait. The bytes sent along with the
    // invitation are ignored.
    void didReceiveInvitation(const host::PeerId& peer, const host::Bytes&,
                              host::PeerInvitationHandler answer) override {
        if (!callback) {
            // An invitation is a peer's doing, never a reason to stop: decline it.
            logNetwork("declined an invitation from " + emojiOf(peer) + " that arrived while not listening");
            answer(false, nullptr);
            return;
        }
        // The answer handler moves into the connector, which from now on is the one to reply to
        // the inviting peer.
        finish(std::make_shared<MultiPeerSessionConnector>(std::move(answer), myPeerId, serviceName, peer,
                                                           service, confirmation));
    }

    void finish(std::shared_ptr<MultiPeerSessionConnector> connector) {
        if (!callback)
            return;
        // Emptying the member before the call means that a second invitation arriving during it is
        // declined above instead of resuming the continuation again.
        auto call = std::move(*callback);
        callback.reset();
        call(std::move(connector));
    }

    const MultipeerServiceName serviceName;
    const host::PeerId myPeerId;
    const std::shared_ptr<host::PeerToPeerService> service;
    const std::shared_ptr<PairingConfirmation> confirmation;
    std::optional<Callback> callback;
};

MultiPeerSessionConnector::MultiPeerSessionConnector(host::PeerInvitationHandler acceptInvite,
                                                     host::PeerId myPeerId, MultipeerServiceName serviceName,
                                                     host::PeerId invitingPeer,
                                                     std::shared_ptr<host::PeerToPeerService> service,
                                                     std::shared_ptr<PairingConfirmation> confirmation)
    : acceptInvite_(std::move(acceptInvite)), myPeerId_(std::move(myPeerId)),
      serviceName_(std::move(serviceName)), invitingPeer_(std::move(invitingPeer)),
      service_(std::move(service)), confirmation_(std::move(confirmation)) {}

void MultiPeerSessionConnector::answer(bool accept, std::shared_ptr<host::PeerSession> session) {
    // The first answer wins: a later one is dropped, even if it decides differently.
    if (answered_)
        return;
    // Set before the handler runs, so that a call back into this method from there returns at
    // once.
    answered_ = true;
    acceptInvite_(accept, std::move(session));
}

host::Task<MultipeerConnection> MultiPeerSessionConnector::connect() {
    const NetworkParticipant inviter = participantFromPeer(invitingPeer_.displayName);
    // The order matters: an invitation already answered does not ask the player again, and without
    // a confirmation object nothing is awaited and the invitation is declined. A second connect()
    // therefore fails, whatever the first one decided.
    const bool confirmed = !answered_ && confirmation_ && co_await confirmation_->confirmPairing(inviter);
    if (!confirmed) {
        logNetwork("declined invitation from " + emojiOf(invitingPeer_));
        answer(false, nullptr);
        throw FailedConnectError();
    }
    // The session is made only after the player has agreed, so a declined invitation creates none.
    auto session = service_->makeSession(myPeerId_, host::PeerEncryption::none);
    logNetwork("SessionConnector: " + emojiOf(myPeerId_) + " accepts invitation from " +
               emojiOf(invitingPeer_) + " on serviceName: " + serviceName_.serviceType());
    logNetwork("accepting invite");
    answer(true, session);
    // Returned as soon as the invitation is accepted, without waiting for the peer to reach the
    // connected state. No delegate is set here; the network attaches one later and adds peers that
    // have connected by then.
    MultipeerConnection connection;
    connection.session = session;
    co_return connection;
}

MultipeerNetworkListener::MultipeerNetworkListener(std::shared_ptr<host::PeerToPeerService> service,
                                                   std::shared_ptr<NetworkParticipantDatabase> participants,
                                                   MultipeerServiceName serviceName,
                                                   std::shared_ptr<PairingConfirmation> confirmation,
                                                   host::PeerId localPeerId)
    : service_(std::move(service)), localPeerId_(std::move(localPeerId)),
      serviceName_(std::move(serviceName)), participants_(std::move(participants)),
      confirmation_(std::move(confirmation)) {
    // This device joins the participants at construction, whether or not listen() is ever called.
    // The advertiser made next is reused by every listen() call.
    participants_->addParticipant(participantFromPeer(localPeerId_.displayName));
    nearbyServiceAdvertiser_ = service_->makeAdvertiser(localPeerId_, {}, serviceName_.serviceType());
}

host::Task<std::shared_ptr<MultiPeerSessionConnector>> MultipeerNetworkListener::listen() {
    auto delegate =
        std::make_shared<MultipeerAdvertismentDelegate>(serviceName_, localPeerId_, service_, confirmation_);
    auto advertiser = nearbyServiceAdvertiser_;
    logNetwork("start listening for multipeeer on service " + serviceName_.description());

    // A cancellation may come from another thread, so the work is posted to the main loop, where
    // the invitation callback also runs; the two then cannot both take the callback out.
    auto& loop = host::MainLoop::current();
    std::weak_ptr<MultipeerAdvertismentDelegate> weakDelegate = delegate;
    host::CancellationHandler onCancel([&loop, weakDelegate] {
        loop.post([weakDelegate] {
            if (auto d = weakDelegate.lock())
                d->finish(nullptr);
        });
    });

    using Result = std::shared_ptr<MultiPeerSessionConnector>;
    Result connector = co_await host::withCheckedContinuation<Result>(
        "listen()", [&](host::CheckedContinuation<Result> continuation) {
            // The advertiser is captured as a shared pointer, so it can still be stopped if the
            // listener itself is destroyed during the wait.
            delegate->callback = [continuation, advertiser](Result result) {
                advertiser->setDelegate({});
                advertiser->stopAdvertising();
                continuation.resume(std::move(result));
            };
            // The callback and the delegate are in place before advertising starts, otherwise an
            // early invitation would be declined or go unnoticed.
            advertiser->setDelegate(delegate);
            advertiser->startAdvertising();
        });
    delegate->callback.reset();
    advertiser->setDelegate({});
    advertiser->stopAdvertising();
    // Null comes only from the cancellation path; an invitation always brings a connector.
    if (!connector)
        throw FailedConnectError();
    co_return connector;
}

} // namespace platform
