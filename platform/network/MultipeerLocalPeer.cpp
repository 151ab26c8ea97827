/*
 * Builds this device's peer id once per process from a stored install identifier and a fresh
 * random suffix.
 */
#include "platform/network/MultipeerLocalPeer.hpp"

#include "host/random/SecureRandom.hpp"
#include "host/storage/UserDefaults.hpp"
#include "platform/network/MultipeerServiceName.hpp"

#include <algorithm>

namespace platform {

namespace {

bool isIdentifier(const std::string& text) {
    return text.size() >= 8 && text.size() <= 13 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
           });
}

} // namespace

std::string MultipeerLocalPeer::installIdentifier(host::KeyValueStore& store) {
    // A stored value of the wrong form counts as missing and is overwritten below.
    if (auto stored = store.stringValue(identifierKey); stored && isIdentifier(*stored))
        return *stored;
    std::string made;
    // A 64-bit number has at most 13 base-36 digits, so only the lower bound can force another
    // draw: values under 36^7 give fewer than 8 digits.
    do {
        made = base36(host::secureRandomUInt64());
    } while (!isIdentifier(made));
    store.setString(identifierKey, made);
    return made;
}

std::string MultipeerLocalPeer::displayName(const std::string& deviceName, std::uint64_t randomBits) {
    // Unsigned arithmetic gives the most negative value its magnitude too (2^63).
    const std::uint64_t magnitude = (randomBits >> 63) != 0 ? ~randomBits + 1 : randomBits;
    // With all 64 bits set the value reads as -1, its magnitude is 1 and the suffix is just "1".
    return deviceName + "-" + base36(magnitude).substr(0, 3);
}

const host::PeerId& MultipeerLocalPeer::peerId() {
    static const host::PeerId peer = host::PeerId::make(
        displayName(installIdentifier(*host::UserDefaults::standard()), host::secureRandomUInt64()));
    return peer;
}

} // namespace platform
