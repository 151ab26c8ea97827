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
    double event_timestamp = 0;        // seconds since 1970, fraction kept
    double event_timezone_offset = 0;  // seconds east of Greenwich
    std::string session_id;

    void write(host::KeyedEncodingContainer& object) const;
};

// A record type: a struct with `TelemetryEventHeader header` that writes its own keys.
template <class R>
concept TelemetrySendEventDataRecord = requires(const R& record, host::KeyedEncodingContainer& object) {
    { record.header } -> std::convertible_to<TelemetryEventHeader>;
    record.writeFields(object);
};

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
        void writeFields(host::KeyedEncodingContainer& object) const override { record.writeFields(object); }
        R record;
    };
    std::shared_ptr<const Concept> model_;
};

} // namespace platform
