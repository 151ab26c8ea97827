/*
 * Turns discovery datagrams, invitations and acceptances into JSON bytes and back, and puts the
 * length header on link frames. Decoding goes from the outside in: size first, then JSON syntax,
 * then each field through the small helpers, so a value is read only once its type is known. The
 * encoders check neither sizes nor names, so a value outside the limits encodes without complaint
 * and is refused by the receiver. A reader of the link passes the four header bytes to
 * peerFrameBodySize, reads that many bytes, and hands what follows the kind byte to the matching
 * decoder. No state is kept between calls.
 */
#include "host/session/PeerRadioWire.hpp"

#include "host/json/Base64.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

namespace host {

namespace {

using nlohmann::json;

constexpr const char* discoveryMagic = "playden-peer-radio";
constexpr int discoveryVersion = 1;
constexpr std::size_t maxInfoEntries = 8;
constexpr std::size_t maxInfoText = 255;

// Written as text of fixed width so that all 64 bits survive JSON whatever the reader does with
// large numbers: 255 becomes "00000000000000ff". The buffer holds 16 digits and the closing null.
std::string hex64(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Accepts just what hex64 writes: a string of exactly 16 lower-case digits. The fixed length also
// means the shifts below cannot push a digit out of the 64 bits.
std::optional<std::uint64_t> parseHex64(const json& value) {
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() != 16)
        return std::nullopt;
    std::uint64_t result = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return std::nullopt;
        // For a text ending in "ff" after zeros, the first f gives 15 and the second (15 << 4) |
        // 15 = 255.
        result = (result << 4) | static_cast<std::uint64_t>(digit);
    }
    return result;
}

json peerJson(const PeerId& peer) {
    return json{{"name", peer.displayName}, {"token", hex64(peer.token)}};
}

// The presence test must come first: operator[] on a const JSON object requires the key to exist.
// Name and token must both be valid, or there is no peer at all.
std::optional<PeerId> peerFrom(const json& value) {
    if (!value.is_object() || !value.contains("name") || !value.contains("token"))
        return std::nullopt;
    const auto& name = value["name"];
    if (!name.is_string() || !isValidPeerName(name.get<std::string>()))
        return std::nullopt;
    auto token = parseHex64(value["token"]);
    if (!token)
        return std::nullopt;
    return PeerId{name.get<std::string>(), *token};
}

std::optional<json> parseObject(std::span<const std::uint8_t> bytes) {
    // The last argument turns exceptions off, so bad syntax gives a discarded value instead of a
    // throw. Arrays and bare values are valid JSON but are refused too, since callers look up
    // keys.
    auto parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    return parsed;
}

// dump() throws on strings that are not valid UTF-8, so free text such as the discovery
// information must be UTF-8 before it gets here.
Bytes toBytes(const json& value) {
    const auto text = value.dump();
    return Bytes(text.begin(), text.end());
}

// Treats a missing key and a value of another type alike; callers that report a reason cannot tell
// the two apart.
std::optional<std::string> stringField(const json& object, const char* key) {
    if (!object.contains(key) || !object[key].is_string())
        return std::nullopt;
    return object[key].get<std::string>();
}

} // namespace

// The ranges are spelled out in ASCII, so the locale has no say: "my-game2" passes, "My_Game" does
// not.
bool isValidServiceType(const std::string& text) {
    return !text.empty() && text.size() <= 63 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

bool isValidPeerName(const std::string& text) {
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

Bytes encodeDiscoveryDatagram(const DiscoveryDatagram& datagram) {
    json object{{"magic", discoveryMagic},
                {"v", discoveryVersion},
                {"instance", hex64(datagram.instance)},
                {"service", datagram.serviceType}};
    // The fields shrink with the kind: "here" carries peer, port and info, "gone" just the peer,
    // and "query" none of these. decodeDiscoveryDatagram asks for the same sets, so a change here
    // needs one there.
    switch (datagram.kind) {
    case DiscoveryDatagram::Kind::here:
        object["kind"] = "here";
        object["peer"] = peerJson(datagram.peer);
        object["port"] = datagram.sessionPort;
        object["info"] = datagram.info;
        break;
    case DiscoveryDatagram::Kind::gone:
        object["kind"] = "gone";
        object["peer"] = peerJson(datagram.peer);
        break;
    case DiscoveryDatagram::Kind::query:
        object["kind"] = "query";
        break;
    }
    return toBytes(object);
}

// On success `why` is left as it was, so callers should go by the result and not by the text. Keys
// it does not know are ignored.
std::optional<DiscoveryDatagram> decodeDiscoveryDatagram(std::span<const std::uint8_t> bytes,
                                                         std::string& why) {
    if (bytes.size() > maxDiscoveryDatagramSize) {
        why = "oversized (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    auto object = parseObject(bytes);
    if (!object) {
        why = "not a JSON object";
        return std::nullopt;
    }
    // A missing field is an empty optional, which differs from the expected string, so it is
    // refused here as well.
    if (stringField(*object, "magic") != std::string(discoveryMagic)) {
        why = "not a peer radio datagram";
        return std::nullopt;
    }
    // Checked before the remaining fields, so that a datagram of another version is reported as
    // such and not as malformed. The number must be an integer: 1.0 is refused.
    if (!object->contains("v") || !(*object)["v"].is_number_integer() ||
        (*object)["v"].get<std::int64_t>() != discoveryVersion) {
        why = "unknown version";
        return std::nullopt;
    }
    DiscoveryDatagram result;
    auto instance = object->contains("instance") ? parseHex64((*object)["instance"]) : std::nullopt;
    auto service = stringField(*object, "service");
    auto kind = stringField(*object, "kind");
    if (!instance || !service || !isValidServiceType(*service) || !kind) {
        why = "missing or malformed instance, service or kind";
        return std::nullopt;
    }
    result.instance = *instance;
    result.serviceType = *service;
    // A query names no peer, so it returns here with peer, port and info at their defaults, even
    // if the datagram held such fields.
    if (*kind == "query") {
        result.kind = DiscoveryDatagram::Kind::query;
        return result;
    }
    if (*kind != "here" && *kind != "gone") {
        why = "unknown kind";
        return std::nullopt;
    }
    result.kind = *kind == "here" ? DiscoveryDatagram::Kind::here : DiscoveryDatagram::Kind::gone;
    auto peer = object->contains("peer") ? peerFrom((*object)["peer"]) : std::nullopt;
    if (!peer) {
        why = "missing or malformed peer";
        return std::nullopt;
    }
    result.peer = *peer;
    if (result.kind == DiscoveryDatagram::Kind::gone)
        return result;

    // A missing port becomes a null value and fails the same test as a wrong type. Parsed negative
    // numbers are not unsigned, so they fail too. The range is checked at 64 bits, before the
    // cast: 65536 would otherwise become 0.
    const json port = object->contains("port") ? (*object)["port"] : json();
    if (!port.is_number_unsigned() || port.get<std::uint64_t>() == 0 || port.get<std::uint64_t>() > 65535) {
        why = "missing or out-of-range port";
        return std::nullopt;
    }
    result.sessionPort = static_cast<std::uint16_t>(port.get<std::uint64_t>());
    // Information is optional, but one bad entry refuses the whole datagram. Lengths count bytes,
    // not characters.
    if (object->contains("info")) {
        const auto& info = (*object)["info"];
        if (!info.is_object() || info.size() > maxInfoEntries) {
            why = "malformed discovery information";
            return std::nullopt;
        }
        for (const auto& [key, value] : info.items()) {
            // The type test must stay first, since get_ref throws when the value is not a string.
            if (!value.is_string() || key.size() > maxInfoText ||
                value.get_ref<const std::string&>().size() > maxInfoText) {
                why = "malformed discovery information";
                return std::nullopt;
            }
            result.info[key] = value.get<std::string>();
        }
    }
    return result;
}

Bytes encodePeerFrame(PeerFrameKind kind, std::span<const std::uint8_t> payload) {
    // The announced length covers the kind byte as well as the payload: a 300-byte payload gives
    // 301, sent as 00 00 01 2D. An empty payload still gives a body of 1.
    const std::size_t body = 1 + payload.size();
    Bytes frame;
    frame.reserve(peerFrameHeaderSize + body);
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.push_back(static_cast<std::uint8_t>(body >> shift));
    frame.push_back(static_cast<std::uint8_t>(kind));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// Zero is refused because a body holds at least its kind byte. Checking the upper bound here lets
// a reader refuse a frame before making room for it. The header 00 00 01 2D gives 301.
std::optional<std::size_t> peerFrameBodySize(std::span<const std::uint8_t, peerFrameHeaderSize> header) {
    const std::size_t size = (std::size_t{header[0]} << 24) | (std::size_t{header[1]} << 16) |
                             (std::size_t{header[2]} << 8) | header[3];
    if (size == 0 || size > maxPeerFrameBody)
        return std::nullopt;
    return size;
}

// The context is arbitrary bytes, which JSON text cannot hold, hence base64. That makes it about a
// third longer, and the whole text counts against maxHandshakeSize at the receiver.
Bytes encodePeerInvite(const PeerInvite& invite) {
    return toBytes(json{{"service", invite.serviceType},
                        {"from", peerJson(invite.from)},
                        {"to", peerJson(invite.to)},
                        {"context", base64Encode(invite.context)}});
}

std::optional<PeerInvite> decodePeerInvite(std::span<const std::uint8_t> payload, std::string& why) {
    if (payload.size() > maxHandshakeSize) {
        why = "oversized invitation";
        return std::nullopt;
    }
    auto object = parseObject(payload);
    if (!object) {
        why = "invitation is not a JSON object";
        return std::nullopt;
    }
    auto service = stringField(*object, "service");
    auto from = object->contains("from") ? peerFrom((*object)["from"]) : std::nullopt;
    auto to = object->contains("to") ? peerFrom((*object)["to"]) : std::nullopt;
    auto contextText = stringField(*object, "context");
    auto context = contextText ? base64Decode(*contextText) : std::nullopt;
    // The optionals are tested before they are read below; a single bad part refuses the
    // invitation, with one reason for all of them.
    if (!service || !isValidServiceType(*service) || !from || !to || !context) {
        why = "malformed invitation";
        return std::nullopt;
    }
    return PeerInvite{*service, *from, *to, *context};
}

Bytes encodePeerAccept(const PeerId& peer) {
    return toBytes(json{{"peer", peerJson(peer)}});
}

// Oversized input is not parsed; it ends in the same empty peer, and the same reason, as bad JSON
// or a missing peer.
std::optional<PeerId> decodePeerAccept(std::span<const std::uint8_t> payload, std::string& why) {
    auto object = payload.size() <= maxHandshakeSize ? parseObject(payload) : std::nullopt;
    auto peer = object && object->contains("peer") ? peerFrom((*object)["peer"]) : std::nullopt;
    if (!peer)
        why = "malformed acceptance";
    return peer;
}

} // namespace host
