/*
 * Pins down the peer radio's wire format from both ends: what is encoded must decode to an equal
 * value, and broken or oversized input must be refused. The discovery tests also check the reason
 * text, which the decoders hand back through a string argument. Size limits are tried at the limit
 * and one step beyond it.
 */
#include "host/session/PeerRadioWire.hpp"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

TEST(PeerRadioWire, DiscoveryDatagramsRoundTrip) {
    // The instance has its top bit set and the next datagram's token is all ones, so a codec that
    // passed 64-bit values through a signed or floating type would fail here.
    DiscoveryDatagram here{DiscoveryDatagram::Kind::here,
                           0xfedcba9876543210ULL,
                           "qlf-a-14rdn",
                           PeerId{"k3x9q2m1", 42},
                           5000,
                           {{"v", "1"}}};
    DiscoveryDatagram gone{DiscoveryDatagram::Kind::gone, 1, "qlf-a-14rdn", PeerId{"k3x9q2m1", ~0ULL}, 0, {}};
    DiscoveryDatagram query{DiscoveryDatagram::Kind::query, 2, "svc", PeerId{}, 0, {}};
    // The gone datagram has port 0 and the query also has an empty peer. Both must decode, though
    // a here datagram with port 0 is refused in the next test.
    for (const auto& datagram : {here, gone, query}) {
        std::string why;
        auto decoded = decodeDiscoveryDatagram(encodeDiscoveryDatagram(datagram), why);
        ASSERT_TRUE(decoded) << why;
        EXPECT_EQ(*decoded, datagram);
    }
}

TEST(PeerRadioWire, MalformedDiscoveryDatagramsAreRefusedWithAReason) {
    // Ends after a comma with the object still open; each case that uses it adds the remaining
    // fields and the closing brace.
    const std::string head =
        R"({"magic":"playden-peer-radio","v":1,"instance":"0000000000000001","service":"svc",)";
    const std::string peer = R"("peer":{"name":"abc","token":"00000000000000ff"})";
    // Each pair holds an input and a piece of text the reason must contain. The match is by
    // substring, so a reason may say more, but these words must stay in it.
    const std::pair<std::string, std::string> cases[] = {
        {"not json", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {R"({"magic":"other","v":1})", "not a peer radio datagram"},
        {R"({"magic":"playden-peer-radio","v":2})", "unknown version"},
        {R"({"magic":"playden-peer-radio","v":1,"instance":"1","service":"svc","kind":"query"})",
         "malformed instance"},
        {head + R"("kind":"shout"})", "unknown kind"},
        {R"({"magic":"playden-peer-radio","v":1,"instance":"0000000000000001","service":"Bad Type!","kind":"query"})",
         "malformed"},
        {head + R"("kind":"here","peer":{"name":"Kim's phone","token":"00000000000000ff"},"port":80})",
         "malformed peer"},
        {head + R"("kind":"here","peer":{"name":"abc","token":"xyz"},"port":80})", "malformed peer"},
        {head + R"("kind":"here",)" + peer + R"(,"port":0})", "port"},
        {head + R"("kind":"here",)" + peer + R"(,"port":70000})", "port"},
        {head + R"("kind":"here",)" + peer + R"(,"port":-5})", "port"},
        {head + R"("kind":"here",)" + peer + R"(,"port":80,"info":{"a":1}})", "discovery information"},
        {head + R"("kind":"here",)" + peer + R"(,"port":80,"info":[]})", "discovery information"},
    };
    for (const auto& [input, reason] : cases) {
        std::string why;
        EXPECT_FALSE(decodeDiscoveryDatagram(text(input), why)) << input;
        EXPECT_NE(why.find(reason), std::string::npos) << input << " -> " << why;
    }
    std::string why;
    // One byte over the limit. Spaces are not a JSON object either, so getting "oversized" as the
    // reason shows that the size is checked before the content is parsed.
    EXPECT_FALSE(decodeDiscoveryDatagram(Bytes(maxDiscoveryDatagramSize + 1, ' '), why));
    EXPECT_NE(why.find("oversized"), std::string::npos);
}

TEST(PeerRadioWire, FramesInvitationsAndAcceptancesAreBounded) {
    const Bytes frame = encodePeerFrame(PeerFrameKind::data, Bytes{7, 8});
    // The length is four bytes, highest first, and counts the kind byte as well as the payload: 1
    // + 2 = 3. Then come the kind, 4, and the payload.
    EXPECT_EQ(frame, (Bytes{0, 0, 0, 3, 4, 7, 8}));
    using Header = std::array<std::uint8_t, peerFrameHeaderSize>;
    EXPECT_EQ(peerFrameBodySize(Header{0, 0, 0, 3}), 3u);
    // A body holds at least its kind byte, so a length of zero is malformed.
    EXPECT_FALSE(peerFrameBodySize(Header{0, 0, 0, 0}));
    EXPECT_FALSE(peerFrameBodySize(Header{0xff, 0xff, 0xff, 0xff}));
    // 0x00100001 is 1048577, a payload of 1 MiB plus the kind byte. That is the largest body
    // accepted; one more is refused.
    EXPECT_EQ(peerFrameBodySize(Header{0, 0x10, 0, 1}), maxPeerFrameBody);
    EXPECT_FALSE(peerFrameBodySize(Header{0, 0x10, 0, 2}));

    const PeerInvite invite{"svc", PeerId{"from1", 1}, PeerId{"to2", 2}, Bytes{1, 2, 3}};
    std::string why;
    EXPECT_EQ(decodePeerInvite(encodePeerInvite(invite), why), invite);
    // Names a sender but no receiver, so it is refused.
    EXPECT_FALSE(
        decodePeerInvite(text(R"({"service":"svc","from":{"name":"a","token":"0000000000000001"}})"), why));
    EXPECT_FALSE(decodePeerInvite(Bytes(maxHandshakeSize + 1, ' '), why));
    EXPECT_EQ(decodePeerAccept(encodePeerAccept(PeerId{"to2", 2}), why), (PeerId{"to2", 2}));
    EXPECT_FALSE(decodePeerAccept(text(R"({"peer":{"name":"","token":"0000000000000001"}})"), why));
}

} // namespace
} // namespace host
