// What the nearby-devices radio receives, routed as the radio routes it. The first byte picks
// the way in: even, the rest is a discovery datagram off the UDP socket; odd, the rest is what a
// link's stream delivers: a frame header, the frame's kind and its payload, which goes to the
// invitation or acceptance decoder by that kind. Each decoder sees only the inputs the radio
// would hand it, so an input costs one decode, not three.
#include "fuzz/FuzzSupport.hpp"
#include "host/session/PeerRadioWire.hpp"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    if (size == 0)
        return 0;
    const bool datagram = data[0] % 2 == 0;
    const auto input = fuzz::bytes(data + 1, size - 1);
    std::string why;
    if (datagram) {
        (void)host::decodeDiscoveryDatagram(input, why);
        return 0;
    }
    if (input.size() < host::peerFrameHeaderSize + 1)
        return 0;
    std::array<std::uint8_t, host::peerFrameHeaderSize> header{};
    std::copy_n(input.begin(), header.size(), header.begin());
    (void)host::peerFrameBodySize(header);
    const auto kind = static_cast<host::PeerFrameKind>(input[host::peerFrameHeaderSize]);
    const auto payload = input.subspan(host::peerFrameHeaderSize + 1);
    if (kind == host::PeerFrameKind::invite)
        (void)host::decodePeerInvite(payload, why);
    else if (kind == host::PeerFrameKind::accept)
        (void)host::decodePeerAccept(payload, why);
    return 0;
}
