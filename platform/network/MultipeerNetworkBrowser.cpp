/*
 * Finds nearby devices, invites them all into one session and completes with the first that
 * connects. Each browse() call sets up a delegate for a fresh session and the shared browser, then
 * suspends. Either a connected peer or a cancellation calls the delegate's finish(), whose
 * callback detaches the delegate, stops browsing and resumes the coroutine.
 */
#include "platform/network/MultipeerNetworkBrowser.hpp"

#include "host/async/Cancellation.hpp"
#include "host/async/CheckedContinuation.hpp"
#include "host/async/MainLoop.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/network/MultipeerLog.hpp"

namespace platform {

namespace {

const char* stateText(host::PeerSessionState state) {
    switch (state) {
    case host::PeerSessionState::connected:
        return " got new state: connected";
    case host::PeerSessionState::connecting:
        return " got new state: connecting";
    case host::PeerSessionState::notConnected:
        return " got new state: not connected";
    }
    // Reached only by a value outside the three listed states.
    return " got new state: unknown";
}

} // namespace

MultipeerBrowserDelegate::MultipeerBrowserDelegate(std::shared_ptr<host::PeerSession> session,
                                                   std::weak_ptr<host::PeerBrowser> browser,
                                                   std::shared_ptr<NetworkParticipantDatabase> participants)
    : session(std::move(session)), browser_(std::move(browser)), participants_(std::move(participants)) {}

void MultipeerBrowserDelegate::foundPeer(const host::PeerId& peer,
                                         const std::map<std::string, std::string>&) {
    logNetwork("Found a new browsed peer " + emojiOf(peer) + " so invite it");
    // The browser is held weakly, so a peer reported after it is gone is logged but not invited.
    // Every invitation offers the same session, so several devices may end up joining it.
    if (auto browser = browser_.lock())
        browser->invitePeer(peer, session, {}, 10.0);
}

void MultipeerBrowserDelegate::lostPeer(const host::PeerId& peer) {
    logNetwork("Lost browsed peer " + emojiOf(peer));
}

void MultipeerBrowserDelegate::peerDidChangeState(const host::PeerId& peer, host::PeerSessionState state) {
    logNetwork("SessionBrowser: " + emojiOf(peer) + stateText(state));
    if (state == host::PeerSessionState::connected) {
        // The participant is added before finish(), so whoever resumes from browse() already finds
        // the peer in the database.
        participants_->addParticipant(participantFromPeer(peer.displayName));
        finish(MultipeerConnection{session});
    } else if (state == host::PeerSessionState::notConnected) {
        if (peer == session->myPeerId())
            logNetwork("multipeer lost session connection while browsing for peers");
        participants_->removeParticipant(participantFromPeer(peer.displayName));
    }
}

void MultipeerBrowserDelegate::finish(std::optional<MultipeerConnection> connection) {
    if (!callback)
        return;
    // The callback is moved out and the member emptied before the call, so a second connection, a
    // late cancellation or a nested call finds nothing to run and the continuation is resumed
    // once.
    auto call = std::move(*callback);
    callback.reset();
    call(std::move(connection));
}

MultipeerNetworkBrowser::MultipeerNetworkBrowser(std::shared_ptr<host::PeerToPeerService> service,
                                                 std::shared_ptr<NetworkParticipantDatabase> participants,
                                                 MultipeerServiceName serviceName, host::PeerId localPeerId)
    : service_(std::move(service)), localPeerId_(std::move(localPeerId)),
      serviceName_(std::move(serviceName)), participants_(std::move(participants)) {
    // The member is read here because the parameter has been moved from. This device is in the
    // database from construction on, before any browsing.
    participants_->addParticipant(participantFromPeer(localPeerId_.displayName));
    nearbyServiceBrowser_ = service_->makeBrowser(localPeerId_, serviceName_.serviceType());
}

host::Task<MultipeerConnection> MultipeerNetworkBrowser::browse() {
    // Our radios carry sessions unencrypted; asking for more would only pretend.
    auto session = service_->makeSession(localPeerId_, host::PeerEncryption::none);
    auto delegate = std::make_shared<MultipeerBrowserDelegate>(session, nearbyServiceBrowser_, participants_);
    auto browser = nearbyServiceBrowser_;

    // Cancellation may be reported from another thread: the callback is taken out on the main loop.
    auto& loop = host::MainLoop::current();
    // Held weakly so that a cancellation posted just as browse() ends does not prolong the
    // delegate's life; if the delegate is gone, the posted call does nothing.
    std::weak_ptr<MultipeerBrowserDelegate> weakDelegate = delegate;
    host::CancellationHandler onCancel([&loop, weakDelegate] {
        loop.post([weakDelegate] {
            if (auto d = weakDelegate.lock())
                d->finish(std::nullopt);
        });
    });

    using Result = std::optional<MultipeerConnection>;
    Result connection = co_await host::withCheckedContinuation<Result>(
        "browse()", [&](host::CheckedContinuation<Result> continuation) {
            delegate->callback = [continuation, session, browser](Result result) {
                // Delegates are detached before the coroutine resumes, leaving the session free
                // for the network to install its own. Peers that connect in the gap are picked up
                // when the network is created. The browser is shared by all calls, so it must be
                // stopped as well.
                session->setDelegate({});
                browser->setDelegate({});
                browser->stopBrowsing();
                continuation.resume(std::move(result));
            };
            // Both delegates are set before browsing starts, so the first peer found is not
            // missed.
            session->setDelegate(delegate);
            browser->setDelegate(delegate);
            browser->startBrowsing();
        });
    // Empty only after a cancellation, since a connecting peer always brings a session.
    if (!connection)
        throw FailedConnectError();
    co_return *connection;
}

} // namespace platform
