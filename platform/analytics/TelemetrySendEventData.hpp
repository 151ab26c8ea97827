#pragma once

#include "host/json/Codable.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

// The four fields every telemetry record begins with.
struct TelemetryEventHeader {
    std::string event_name;
    double event_timestamp = 0;       // seconds since 1970, fraction kept
    double event_timezone_offset = 0; // seconds east of Greenwich
    std::string session_id;

    void write(host::KeyedEncodingContainer& object) const;
};

// Whether older line-based batches carry a key; one they never had keeps its default there.
enum class TelemetryFieldOrigin { everyFormat, currentFormatOnly };

// A record type: a struct with `TelemetryEventHeader header` and a static
// `forEachField(record, field)` that calls `field(key, member[, origin])` for each of its own
// keys, in the order of the JSON object. The one list serves writing and reading older batches.
template <class R>
concept TelemetrySendEventDataRecord = requires(const R& record) {
    { record.header } -> std::convertible_to<TelemetryEventHeader>;
    R::forEachField(record, [](std::string_view, const auto&, TelemetryFieldOrigin = {}) {});
};

// Writes a record's own keys, in its list's order; payloads merge their keys at their place.
template <TelemetrySendEventDataRecord R>
void writeTelemetryFields(const R& record, host::KeyedEncodingContainer& object) {
    R::forEachField(record, [&](std::string_view key, const auto& value, TelemetryFieldOrigin = {}) {
        if constexpr (requires { value.mergeInto(object); }) {
            value.mergeInto(object);
        } else {
            object.encode(key, value);
        }
    });
}

// Any one telemetry record, held by copy (records are immutable once built).
class TelemetrySendEventData {
public:
    template <TelemetrySendEventDataRecord R>
    TelemetrySendEventData(R record) : model_(std::make_shared<const Model<R>>(std::move(record))) {}

    const std::string& event_name() const { return model_->header().event_name; }
    double event_timestamp() const { return model_->header().event_timestamp; }
    const std::string& session_id() const { return model_->header().session_id; }
    double event_timezone_offset() const { return model_->header().event_timezone_offset; }

    // Writes the header and the record's own keys, then its payloads, into the object.
    void write(host::KeyedEncodingContainer& object) const {
        model_->header().write(object);
        model_->writeFields(object);
    }

    // The record when it is of type R.
    template <class R> const R* as() const {
        const auto* model = dynamic_cast<const Model<R>*>(model_.get());
        return model ? &model->record : nullptr;
    }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual const TelemetryEventHeader& header() const = 0;
        virtual void writeFields(host::KeyedEncodingContainer& object) const = 0;
    };
    template <class R> struct Model final : Concept {
        explicit Model(R r) : record(std::move(r)) {}
        const TelemetryEventHeader& header() const override { return record.header; }
        void writeFields(host::KeyedEncodingContainer& object) const override {
            writeTelemetryFields(record, object);
        }
        R record;
    };
    std::shared_ptr<const Concept> model_;
};

} // namespace platform
