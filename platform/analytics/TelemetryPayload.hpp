#pragma once

#include "host/json/Codable.hpp"

#include <functional>
#include <memory>

namespace platform {

// A game's payload inside a telemetry record (its configuration's analytics data, or its in-game
// event), held by copy. It writes its own keys into the record's object, beside the record's
// keys, never as a nested object.
class TelemetryPayload {
public:
    // The payload that writes nothing.
    TelemetryPayload() = default;

    template <class T> static TelemetryPayload of(T value) {
        TelemetryPayload payload;
        payload.encode_ = [held = std::make_shared<const T>(std::move(value))] {
            return host::encodeToValue(*held);
        };
        return payload;
    }

    // Throws host::EncodingError when the payload cannot be written or is not an object.
    void mergeInto(host::KeyedEncodingContainer& object) const;

private:
    std::function<host::CodingValue()> encode_;
};

} // namespace platform
