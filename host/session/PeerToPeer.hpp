#pragma once

#include "host/json/Base64.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

// A device as nearby devices see it. Two peer identities made apart are different peers even
// with equal names; `token` tells them apart.
struct PeerId {
    std::string displayName;
    std::uint64_t token = 0;
    friend bool operator==(const PeerId&, const PeerId&) = default;

    // A new identity with this name.
    static PeerId make(std::string displayName);
};

enum class PeerSessionState { notConnected, connecting, connected };
enum class PeerSendMode { reliable, unreliable };
enum class PeerEncryption { none, optional, required };

// A refused send (the peer is not connected, or the session is gone).
class PeerSendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Told about the peers of a session and the data they send. Called on the main loop.
class PeerSessionDelegate {
public:
    virtual ~PeerSessionDelegate() = default;
    virtual void peerDidChangeState(const PeerId& peer, PeerSessionState state) = 0;
    virtual void didReceiveData(const Bytes& data, const PeerId& peer) = 0;
};

// A session of nearby devices: the link data travels over once devices are paired. Holds its
// delegate weakly. Main loop only.
class PeerSession {
public:
    virtual ~PeerSession() = default;
    virtual PeerId myPeerId() const = 0;
    virtual std::vector<PeerId> connectedPeers() const = 0;
    virtual void setDelegate(std::weak_ptr<PeerSessionDelegate> delegate) = 0;
    // Sends to exactly these peers; throws PeerSendError when one of them is not connected.
    virtual void send(const Bytes& data, const std::vector<PeerId>& peers, PeerSendMode mode) = 0;
    virtual void disconnect() = 0;
};

// Told about advertising peers of the service type browsed for. Called on the main loop.
class PeerBrowserDelegate {
public:
    virtual ~PeerBrowserDelegate() = default;
    virtual void foundPeer(const PeerId& peer, const std::map<std::string, std::string>& discoveryInfo) = 0;
    virtual void lostPeer(const PeerId& peer) = 0;
};

// Looks for advertising peers of one service type and invites them into a session.
class PeerBrowser {
public:
    virtual ~PeerBrowser() = default;
    virtual void setDelegate(std::weak_ptr<PeerBrowserDelegate> delegate) = 0;
    virtual void startBrowsing() = 0;
    virtual void stopBrowsing() = 0;
    // An unanswered invitation ends after `timeoutSeconds` with the peer not connected.
    virtual void invitePeer(const PeerId& peer, const std::shared_ptr<PeerSession>& session,
                            const Bytes& context, double timeoutSeconds) = 0;
};

// The answer to one invitation: accept with the session to join, or decline (null session).
using PeerInvitationHandler = std::function<void(bool accept, std::shared_ptr<PeerSession> session)>;

class PeerAdvertiserDelegate {
public:
    virtual ~PeerAdvertiserDelegate() = default;
    virtual void didReceiveInvitation(const PeerId& peer, const Bytes& context,
                                      PeerInvitationHandler answer) = 0;
};

// Makes this device findable under one service type and hears invitations.
class PeerAdvertiser {
public:
    virtual ~PeerAdvertiser() = default;
    virtual void setDelegate(std::weak_ptr<PeerAdvertiserDelegate> delegate) = 0;
    virtual void startAdvertising() = 0;
    virtual void stopAdvertising() = 0;
};

// The nearby-devices service of one device.
class PeerToPeerService {
public:
    virtual ~PeerToPeerService() = default;
    virtual std::shared_ptr<PeerSession> makeSession(const PeerId& me, PeerEncryption encryption) = 0;
    virtual std::shared_ptr<PeerBrowser> makeBrowser(const PeerId& me, const std::string& serviceType) = 0;
    virtual std::shared_ptr<PeerAdvertiser> makeAdvertiser(const PeerId& me,
                                                           std::map<std::string, std::string> discoveryInfo,
                                                           const std::string& serviceType) = 0;
};

} // namespace host
