/*
 * Encodes pickup messages and object owners as a keyed object whose single key is the case name
 * and whose value holds that case's fields. For messages both directions work by position:
 * encoding uses the variant's index to find the name, and decoding turns the name back into that
 * index and switches on it. The case and field names written here must be the ones the decoders
 * ask for, so a change on one side needs the same change on the other.
 */
#include "platform/contract/PickupSynchronizationMessage.hpp"

#include <array>

namespace platform {

namespace {

using Message = PickupSynchronizationMessage;

// Vectors travel as three numbers in the order x, y, z; toVector reads them back in that order.
std::array<float, 3> toArray(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 toVector(const std::array<float, 3>& a) {
    return {a[0], a[1], a[2]};
}

// The order must match both the variant's alternatives and the switch in the decoder: index 3 is
// stopOwnership in all three. Moving a name alone would send a message under another case's name.
constexpr std::array<std::string_view, 6> caseNames = {"requestStartOwnership", "requestStopOwnership",
                                                       "startOwnership",        "stopOwnership",
                                                       "requestUpdate",         "update"};

} // namespace

void encodeCoded(host::Encoder& encoder, const Message::UpdateData& update) {
    auto container = encoder.keyed();
    container.encode("id", update.id);
    container.encode("position", toArray(update.position));
    container.encode("orientation", update.orientation);
    container.encode("scale", toArray(update.scale));
    container.encode("duration", update.duration);
}

void decodeCoded(const host::Decoder& decoder, Message::UpdateData& update) {
    auto container = decoder.keyed();
    update.id = container.decode<std::int64_t>("id");
    update.position = toVector(container.decode<std::array<float, 3>>("position"));
    update.orientation = container.decode<glm::quat>("orientation");
    update.scale = toVector(container.decode<std::array<float, 3>>("scale"));
    update.duration = container.decode<double>("duration");
}

void encodeCoded(host::Encoder& encoder, const Message& message) {
    const std::size_t index = message.value.index();
    auto payload = host::encodeCaseKey(encoder, caseNames[index]).keyed();
    std::visit(
        [&payload](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            // The choice is made at compile time because the cases have different members: the two
            // update cases have no objects, and StopOwnership has no owner, so naming a missing
            // member in a live branch would not compile.
            if constexpr (std::is_same_v<C, Message::RequestUpdate> || std::is_same_v<C, Message::Update>) {
                payload.encode("updates", c.updates);
            } else {
                payload.encode("objects", c.objects);
                if constexpr (!std::is_same_v<C, Message::StopOwnership>)
                    payload.encode("owner", c.owner);
            }
        },
        message.value);
}

void decodeCoded(const host::Decoder& decoder, Message& message) {
    const std::size_t index = host::decodeCaseIndex(decoder, caseNames, "PickupSynchronizationMessage");
    const auto payload = host::caseDecoder(decoder, caseNames[index]).keyed();
    // These readers touch the payload only when called, so each case below asks just for the
    // fields it has, and stopOwnership is never asked for an owner.
    auto objects = [&payload] {
        return payload.decode<std::vector<std::int64_t>>("objects");
    };
    auto owner = [&payload] {
        return payload.decode<NetworkParticipant>("owner");
    };
    auto updates = [&payload] {
        return payload.decode<std::vector<Message::UpdateData>>("updates");
    };
    switch (index) {
    case 0: {
        auto o = objects();
        message.value = Message::RequestStartOwnership{std::move(o), owner()};
        break;
    }
    case 1: {
        auto o = objects();
        message.value = Message::RequestStopOwnership{std::move(o), owner()};
        break;
    }
    case 2: {
        auto o = objects();
        message.value = Message::StartOwnership{std::move(o), owner()};
        break;
    }
    case 3:
        message.value = Message::StopOwnership{objects()};
        break;
    case 4:
        message.value = Message::RequestUpdate{updates()};
        break;
    // Indices 0 to 4 are taken above, which leaves 5, update.
    default:
        message.value = Message::Update{updates()};
        break;
    }
}

void encodeCoded(host::Encoder& encoder, const SynchronizedObjectOwner& owner) {
    // A null pointer here means nobody owns the object; the pointer otherwise refers into the
    // owner being encoded and is used only within this call.
    if (auto participant = owner.owner()) {
        host::encodeCaseKey(encoder, "participant").keyed().encode("_0", *participant);
    } else {
        host::encodeCaseKey(encoder, "none").keyed();
    }
}

void decodeCoded(const host::Decoder& decoder, SynchronizedObjectOwner& owner) {
    // Index 0 must stay none, as the choice below tests for it.
    static constexpr std::array<std::string_view, 2> cases = {"none", "participant"};
    const std::size_t index = host::decodeCaseIndex(decoder, cases, "SynchronizedObjectOwner");
    const auto payload = host::caseDecoder(decoder, cases[index]).keyed();
    // Only the chosen side of the conditional is evaluated, so "_0" is not looked for when the
    // case is none.
    owner = index == 0 ? SynchronizedObjectOwner::none()
                       : SynchronizedObjectOwner::participant(payload.decode<NetworkParticipant>("_0"));
}

} // namespace platform
