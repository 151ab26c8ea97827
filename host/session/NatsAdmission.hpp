#pragma once

#include "host/session/NatsKey.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace host {

// Who may store records in a session's stream on a server with a guard (see NatsApiGuard).
// The stream captures only its members' own subjects ("pd.SESSION.USER", one per member), so an
// outsider's records go nowhere. A member proves it may be added by signing its user key with
// the session's admission key, which every holder of the session code derives from the code's
// key; the stream's description names the public half, so the guard can check without the code.
class NatsAdmission {
public:
    // The admission key of the session whose code holds this key.
    static NatsAdmission forSessionKey(const std::array<std::uint8_t, 32>& sessionKey);

    std::string publicKey() const { return key_.publicKey(); }
    // The description of a stream whose members this key admits.
    std::string streamDescription() const;
    // The body of the request that adds `user` to `stream`: {"signature":"..."}.
    std::string requestBody(const std::string& stream, const std::string& user) const;

private:
    explicit NatsAdmission(NatsKey key) : key_(std::move(key)) {}
    NatsKey key_;
};

// The admission key a stream's description names, when it names one.
std::optional<std::string> natsAdmissionKeyOf(const std::string& description);
// Whether an admission request's body holds the admission key's signature of `user` in `stream`.
bool natsAdmissionChecks(const std::string& admissionKey, const std::string& stream, const std::string& user,
                         const std::string& body);

// A session stream's members at most (devices coming back with a fresh key count again).
inline constexpr std::size_t natsStreamMaxMembers = 64;
// The guard's own request that adds the asker to a stream: "pdj.USER.PLAYDEN.ADMIT.<stream>".
inline constexpr const char* natsAdmitRequest = "PLAYDEN.ADMIT.";

} // namespace host
