#pragma once

#include "host/json/Codable.hpp"
#include "platform/contract/NetworkParticipant.hpp"
#include "platform/contract/PlayerCoding.hpp"
#include "platform/foundation/QuaternionCoding.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

// The messages by which devices hand ownership of picked-up objects around and report their
// transforms. Objects are named by identifiers the game chose when it enabled them.
struct PickupSynchronizationMessage {
    // One object's transform when its owner sampled it; duration: how long receivers take to
    // move the object there (seconds).
    struct UpdateData {
        std::int64_t id = 0;
        glm::vec3 position{0.0f};
        glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        double duration = 0.0;
        friend bool operator==(const UpdateData&, const UpdateData&) = default;
    };

    struct RequestStartOwnership {
        std::vector<std::int64_t> objects;
        NetworkParticipant owner;
    };
    struct RequestStopOwnership {
        std::vector<std::int64_t> objects;
        NetworkParticipant owner;
    };
    struct StartOwnership {
        std::vector<std::int64_t> objects;
        NetworkParticipant owner;
    };
    struct StopOwnership {
        std::vector<std::int64_t> objects;
    };
    struct RequestUpdate {
        std::vector<UpdateData> updates;
    };
    struct Update {
        std::vector<UpdateData> updates;
    };

    std::variant<RequestStartOwnership, RequestStopOwnership, StartOwnership, StopOwnership, RequestUpdate,
                 Update>
        value;
};

void encodeCoded(host::Encoder& encoder, const PickupSynchronizationMessage::UpdateData& update);
void decodeCoded(const host::Decoder& decoder, PickupSynchronizationMessage::UpdateData& update);
void encodeCoded(host::Encoder& encoder, const PickupSynchronizationMessage& message);
void decodeCoded(const host::Decoder& decoder, PickupSynchronizationMessage& message);

// Who moves a synchronised object now. Participants compare by id alone.
struct SynchronizedObjectOwner {
    struct None {};
    struct Participant {
        NetworkParticipant _0;
    };
    std::variant<None, Participant> value;

    static SynchronizedObjectOwner none() { return {None{}}; }
    static SynchronizedObjectOwner participant(NetworkParticipant p) { return {Participant{std::move(p)}}; }
    const NetworkParticipant* owner() const {
        auto p = std::get_if<Participant>(&value);
        return p ? &p->_0 : nullptr;
    }
    friend bool operator==(const SynchronizedObjectOwner& a, const SynchronizedObjectOwner& b) {
        auto pa = a.owner();
        auto pb = b.owner();
        if (!pa || !pb)
            return !pa && !pb;
        return pa->id == pb->id;
    }
};
// {"none": {}} or {"participant": {"_0": participant}}
void encodeCoded(host::Encoder& encoder, const SynchronizedObjectOwner& owner);
void decodeCoded(const host::Decoder& decoder, SynchronizedObjectOwner& owner);

// One object's ownership, as the synchroniser serialises it.
struct SynchronizedObjectDescription {
    std::int64_t id = 0;
    SynchronizedObjectOwner owner;
    friend bool operator==(const SynchronizedObjectDescription&,
                           const SynchronizedObjectDescription&) = default;
};
HOST_CODABLE(SynchronizedObjectDescription, id, owner)

} // namespace platform
