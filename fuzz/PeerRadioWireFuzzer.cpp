// What the nearby-devices radio receives: discovery datagrams, frame headers and the invite and
// accept payloads, each decoded as the radio does.
#include "fuzz/FuzzSupport.hpp"
#include "host/session/PeerRadioWire.hpp"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    const auto input = fuzz::bytes(data, size);
    std::string why;
    (void)host::decodeDiscoveryDatagram(input, why);
    (void)host::decodePeerInvite(input, why);
    (void)host::decodePeerAccept(input, why);
    if (size >= host::peerFrameHeaderSize) {
        std::array<std::uint8_t, host::peerFrameHeaderSize> header{};
        std::copy_n(data, header.size(), header.begin());
        (void)host::peerFrameBodySize(header);
    }
    return 0;
}
