#pragma once

#include "host/session/PeerToPeer.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

struct PeerRadioAddress {
    std::string address;
    std::uint16_t port = 0;
    friend bool operator==(const PeerRadioAddress&, const PeerRadioAddress&) = default;
};

// Where a radio listens and whom it tells. The defaults reach the devices of the local
// network: discovery on an administratively scoped multicast group with a hop limit of one,
// sessions on an ephemeral TCP port of every interface.
struct UdpPeerRadioConfig {
    PeerRadioAddress discovery{"0.0.0.0", 47077};
    // Every discovery datagram goes to each of these.
    std::vector<PeerRadioAddress> destinations{{"239.255.77.77", 47077}};
    // Joined when not empty; datagrams sent to it also reach the other radios of this machine.
    std::string multicastGroup = "239.255.77.77";
    // Where invitations and session data arrive.
    PeerRadioAddress sessions{"0.0.0.0", 0};
    // Advertisers repeat themselves this often; a peer silent for `peerTimeout` is lost.
    double announceInterval = 1.0;
    double peerTimeout = 4.0;
    // A connection that has not invited within this time is closed.
    double handshakeTimeout = 10.0;
    // At most this many connections wait for their invitation to be answered.
    std::size_t maxPendingInvitations = 16;

    // 127.0.0.1 only, ephemeral ports, no multicast and no destinations (add them later).
    static UdpPeerRadioConfig loopback();
};

// The nearby-devices service of this device between processes. Advertisers announce their
// service type in UDP datagrams; browsers hear them and invite over TCP to the address the
// announcement came from; an accepted invitation keeps that TCP connection as the session's
// link to the peer, and every packet on it is reported as coming from the peer that the
// handshake named. The inviting session is the hub: each accepting device sees the inviter only.
//
// A radio announces only the peer identity it is given: callers pass the random per-install
// identifier, and a name equal to this machine's host name is refused. Malformed or oversized
// datagrams and frames are logged and dropped (a bad frame closes its link). Socket work runs on
// a thread of the radio's own; every callback reaches the main loop that was current at creation.
// Sessions do not encrypt their data.
class UdpPeerRadio final : public PeerToPeerService, public std::enable_shared_from_this<UdpPeerRadio> {
public:
    // Throws std::system_error when a socket cannot be opened or bound.
    static std::shared_ptr<UdpPeerRadio> create(UdpPeerRadioConfig config = {});
    ~UdpPeerRadio() override;
    UdpPeerRadio(const UdpPeerRadio&) = delete;
    UdpPeerRadio& operator=(const UdpPeerRadio&) = delete;

    std::shared_ptr<PeerSession> makeSession(const PeerId& me, PeerEncryption encryption) override;
    std::shared_ptr<PeerBrowser> makeBrowser(const PeerId& me, const std::string& serviceType) override;
    std::shared_ptr<PeerAdvertiser> makeAdvertiser(const PeerId& me,
                                                   std::map<std::string, std::string> discoveryInfo,
                                                   const std::string& serviceType) override;

    // The bound ports (useful with ephemeral ones).
    PeerRadioAddress discoveryAddress() const;
    PeerRadioAddress sessionAddress() const;
    // Tells one more address about this radio's advertisers and queries. Main loop.
    void addDestination(const PeerRadioAddress& destination);

    struct Impl;

private:
    class Session;
    class Browser;
    class Advertiser;
    struct Link;
    friend struct Impl;

    explicit UdpPeerRadio(UdpPeerRadioConfig config);
    std::unique_ptr<Impl> impl_;
};

} // namespace host
