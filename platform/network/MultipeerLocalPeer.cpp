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
    if (auto stored = store.stringValue(identifierKey); stored && isIdentifier(*stored))
        return *stored;
    std::string made;
    do {
        made = base36(host::secureRandomUInt64());
    } while (!isIdentifier(made));
    store.setString(identifierKey, made);
    return made;
}

const host::PeerId& MultipeerLocalPeer::peerId() {
    static const host::PeerId peer = host::PeerId::make(installIdentifier(*host::UserDefaults::standard()));
    return peer;
}

} // namespace platform
