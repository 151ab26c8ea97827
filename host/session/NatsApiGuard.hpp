#pragma once

#include "host/session/NatsGuardQueue.hpp"
#include "host/session/NatsTrust.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Where a player's device sends its JetStream requests on a server set up by NatsTrust:
// "pdj.USER.<request>" in place of "$JS.API.<request>" (natsGuardRoot). Players may not call the JetStream
// API themselves (subject permissions cannot look into a request's body), and the server lets each user
// publish only under its own key, so the guard knows who asks.
std::string natsGuardPrefix(const std::string& userPublicKey);

// What the guard makes of a request from `user`: passed on to the JetStream API unchanged, or
// refused with a reason. A player may read the server's and a session stream's information,
// make a session's stream (named after the session, capturing its maker's own subject alone
// and naming the session's admission key, see NatsAdmission; kept as the devices keep it:
// no record deleted or purged, bounded in records, bytes and consumers, old records never
// dropped), make consumers on a session stream that deliver under its own inbox prefix (none
// that is pulled: no device makes one, and nothing would end it; the guard also checks that the
// asker is one of the stream's members, see judgeNatsConsumerMember), and delete a session's stream when its
// session ends (members only, see judgeNatsStreamMember). Nothing that captures or delivers into another
// device's subjects.
struct NatsGuardVerdict {
    bool allowed = false;
    std::string reason; // when refused
};
NatsGuardVerdict judgeNatsApiRequest(const std::string& user, const std::string& request,
                                     const std::string& body);

// Whether `user` may make a consumer on `stream` (a request judgeNatsApiRequest allows), given
// the stream's information as the server gave it: only a member, whose own subject the stream
// captures (the guard added it with the admission key's signature of that user, or the user made
// the stream), so someone without the session's code cannot take up the stream's consumers.
NatsGuardVerdict judgeNatsConsumerMember(const std::string& user, const std::string& stream,
                                         const std::string& streamInfo);

// Whether `user` is one of the stream's members (its own subject among those the stream
// captures), given the stream's information as the server gave it; refused with `refusal`.
// Only a member may delete a session's stream (when its session ends).
NatsGuardVerdict judgeNatsStreamMember(const std::string& user, const std::string& stream,
                                       const std::string& streamInfo, const std::string& refusal);

// What the guard makes of a device's asking to be added to a session stream's members
// ("PLAYDEN.ADMIT.<stream>", see NatsAdmission), given the stream's information as the server
// gave it: allowed when the body holds the admission key's signature of the asker; `update` is
// the stream's configuration with the asker's subject added (empty when it is a member already).
struct NatsAdmissionVerdict {
    bool allowed = false;
    std::string reason; // when refused
    std::string update;
};
NatsAdmissionVerdict judgeNatsAdmission(const std::string& user, const std::string& stream,
                                        const std::string& streamInfo, const std::string& body);

// How the guard shares itself out and what it gives back.
struct NatsGuardOptions {
    // Workers answering requests at once (each waits on the server for one request at a time).
    int workers = 8;
    // What each sender may have waiting, in work and a second (see NatsGuardQueue).
    NatsGuardQueue::Bounds bounds;
    // A session stream that no device has followed for this long, with no new record, is
    // deleted (see NatsAbandonedStreams): longer than a device tries to reconnect.
    double abandonedStreamSeconds = 180;
    // A consumer that delivers to nobody for this long is deleted: one left behind by a device
    // that moved to another node, or made to take up a stream's room, so that its session keeps
    // room to follow it (a device's own consumer is delivered to for as long as it is connected,
    // and the server drops it by itself a few seconds after it is gone).
    double staleConsumerSeconds = 30;
};

// The guard at work: connected to the given servers (moving to another node when one fails,
// and trying again while none answers). The subscription's thread only sorts requests into a
// fair queue (dropping what is over a sender's bounds, counted in one log line a second); the
// workers answer them, so no sender's requests hold up another's. Beside that it deletes the
// session streams nobody follows any more. Several guards on one server share the requests.
class NatsApiGuard {
public:
    // Nothing, with the reason in `error`, when it cannot connect.
    static std::unique_ptr<NatsApiGuard> start(const std::vector<std::string>& servers,
                                               const NatsGuardCredentials& credentials, std::string& error,
                                               const NatsGuardOptions& options = {});
    ~NatsApiGuard();
    NatsApiGuard(const NatsApiGuard&) = delete;
    NatsApiGuard& operator=(const NatsApiGuard&) = delete;

    struct Native;

private:
    NatsApiGuard() = default;
    std::unique_ptr<Native> native_;
};

} // namespace host
