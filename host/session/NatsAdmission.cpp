/*
 * Derives a session's admission key pair from its session key, then signs and checks admissions
 * with it. The public half travels in the stream's description, where the checking side reads it
 * back and verifies the signature over the same text the signer built.
 */
#include "host/session/NatsAdmission.hpp"

#include "host/crypto/Sha256.hpp"

#include <nlohmann/json.hpp>

namespace host {
namespace {

// Written by streamDescription and matched exactly by natsAdmissionKeyOf: after a change here,
// descriptions of existing streams name no key.
constexpr const char* descriptionHead = "Playden session, members admitted by ";

// What the admission key signs: the stream and the user, so a signature admits that user to
// that stream alone.
std::string signedText(const std::string& stream, const std::string& user) {
    return "playden admit\n" + stream + "\n" + user;
}

// The span borrows the text's bytes, so the text must outlive it; the temporary in
// natsAdmissionChecks lasts until verify returns.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

NatsAdmission NatsAdmission::forSessionKey(const std::array<std::uint8_t, 32>& sessionKey) {
    Sha256 hasher;
    // This prefix is part of the seed, so devices that hash a different one derive different keys
    // and their signatures fail.
    hasher.update(std::string_view("playden session admission key\n"));
    hasher.update(std::span<const std::uint8_t>(sessionKey));
    return NatsAdmission(NatsKey::fromSeedBytes(NatsKey::Kind::user, hasher.finish()));
}

std::string NatsAdmission::streamDescription() const {
    return descriptionHead + key_.publicKey();
}

std::string NatsAdmission::requestBody(const std::string& stream, const std::string& user) const {
    const std::string text = signedText(stream, user);
    return nlohmann::json{{"signature", base64UrlEncode(key_.sign(bytesOf(text)))}}.dump();
}

std::optional<std::string> natsAdmissionKeyOf(const std::string& description) {
    const std::string head = descriptionHead;
    if (description.compare(0, head.size(), head) != 0)
        return std::nullopt;
    const std::string key = description.substr(head.size());
    const auto decoded = base32Decode(key);
    if (key.size() != 56 || key[0] != 'U' || !decoded)
        return std::nullopt;
    return key;
}

bool natsAdmissionChecks(const std::string& admissionKey, const std::string& stream, const std::string& user,
                         const std::string& body) {
    // Without exceptions, a malformed body becomes a discarded value and is answered with false.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("signature") ||
        !json["signature"].is_string())
        return false;
    const auto signature = base64UrlDecode(json["signature"].get<std::string>());
    return signature && NatsKey::verify(admissionKey, bytesOf(signedText(stream, user)), *signature);
}

} // namespace host
