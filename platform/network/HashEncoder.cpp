/*
 * Turns an encoded value tree into a 64-bit number in three steps: flatten, sort, hash. A
 * recursive walk appends one component per leaf to a single shared vector, passing the path down
 * as it goes. Sorting by path then removes the influence of the order in which object keys were
 * encoded. The hash reads only the component bytes, so the text forms can change without altering
 * a fingerprint, while any change to byte widths, byte order or sorting alters it.
 */
#include "platform/network/HashEncoder.hpp"

#include "host/crypto/Sha256.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

namespace platform {

namespace {

// The low `bits` bits of the value, least significant byte first.
std::vector<std::uint8_t> littleEndian(std::uint64_t value, int bits) {
    // Higher bits are cut off: 0x1234 at 16 bits gives 34 12, at 8 bits just 34.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(bits / 8));
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

int byteWidth(int bits) {
    // The tree only holds 8, 16, 32 or 64; anything else is read as the full width.
    return bits == 8 || bits == 16 || bits == 32 ? bits : 64;
}

template <class Real> std::string shortestText(Real value) {
    char buffer[64];
    // The shortest form of a double needs at most 24 characters, so the buffer always suffices. No
    // terminator is written, hence the explicit end pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

HashComponent realComponent(std::string path, double value, int bits) {
    if (bits == 32) {
        // Narrowing comes before formatting, so a 32-bit 0.1 reads "0.1" and not the longer digits
        // of its double value.
        const auto narrow = static_cast<float>(value);
        return {std::move(path), littleEndian(std::bit_cast<std::uint32_t>(narrow), 32),
                shortestText(narrow)};
    }
    return {std::move(path), littleEndian(std::bit_cast<std::uint64_t>(value), 64), shortestText(value)};
}

std::string childPath(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

void collect(const host::CodingValue& node, const std::string& path, std::vector<HashComponent>& out) {
    using Kind = host::CodingValue::Kind;
    switch (node.kind()) {
    case Kind::null:
        out.push_back({path,
                       littleEndian(static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()), 64),
                       "nil"});
        break;
    case Kind::boolean:
        out.push_back({path,
                       {static_cast<std::uint8_t>(node.boolValue() ? 1 : 0)},
                       node.boolValue() ? "true" : "false"});
        break;
    case Kind::signedInteger:
        // The cast keeps the two's complement pattern, so -2 at 16 bits becomes FE FF.
        out.push_back({path,
                       littleEndian(static_cast<std::uint64_t>(node.signedValue()), byteWidth(node.bits())),
                       std::to_string(node.signedValue())});
        break;
    case Kind::unsignedInteger:
        out.push_back({path, littleEndian(node.unsignedValue(), byteWidth(node.bits())),
                       std::to_string(node.unsignedValue())});
        break;
    case Kind::real:
        out.push_back(realComponent(path, node.realValue(), node.bits()));
        break;
    case Kind::string: {
        const auto& text = node.stringValue();
        out.push_back({path, std::vector<std::uint8_t>(text.begin(), text.end()), text});
        break;
    }
    case Kind::data: {
        // Bytes encode themselves as an array of 8-bit numbers.
        const auto& bytes = node.dataValue();
        // An empty buffer adds no component, just like an empty array or object, so it leaves the
        // fingerprint untouched.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            out.push_back({childPath(path, std::to_string(i)), {bytes[i]}, std::to_string(bytes[i])});
        }
        break;
    }
    case Kind::date:
        out.push_back(realComponent(path, node.dateValue().timeIntervalSinceReferenceDate, 64));
        break;
    case Kind::array:
        for (std::size_t i = 0; i < node.size(); ++i) {
            collect(node.element(i), childPath(path, std::to_string(i)), out);
        }
        break;
    case Kind::object:
        for (std::size_t i = 0; i < node.size(); ++i) {
            collect(node.valueAt(i), childPath(path, node.keyAt(i)), out);
        }
        break;
    }
}

} // namespace

std::vector<HashComponent> HashEncoder::components(const host::CodingValue& tree) {
    std::vector<HashComponent> result;
    collect(tree, "", result);
    // Paths compare as text, not by number: "a.10" comes before "a.2". Devices must share this
    // order to agree on the hash.
    std::stable_sort(result.begin(), result.end(), [](const HashComponent& a, const HashComponent& b) {
        return a.codingPath < b.codingPath;
    });
    return result;
}

std::uint64_t HashEncoder::fingerprint(const host::CodingValue& tree) {
    host::Sha256 hasher;
    for (const auto& component : components(tree)) {
        hasher.update(std::span<const std::uint8_t>(component.value));
    }
    const auto digest = hasher.finish();
    std::uint64_t result = 0;
    // Runs from byte 7 down so that digest[0] ends up in the lowest eight bits.
    for (int i = 7; i >= 0; --i) {
        result = (result << 8) | digest[static_cast<std::size_t>(i)];
    }
    return result;
}

} // namespace platform
