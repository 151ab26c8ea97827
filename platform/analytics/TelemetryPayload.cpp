/*
 * Splices a stored payload into the object a record is already writing, by encoding it to a value
 * first and then copying its members across one by one.
 */
#include "platform/analytics/TelemetryPayload.hpp"

namespace platform {

void TelemetryPayload::mergeInto(host::KeyedEncodingContainer& object) const {
    if (!encode_) {
        return;
    }
    const host::CodingValue members = encode_();
    // Checked before the first member is copied, so a payload that encodes to an array or a bare
    // number throws without leaving keys behind.
    if (members.kind() != host::CodingValue::Kind::object) {
        throw host::EncodingError(object.codingPath(), "A telemetry payload must write keyed members.");
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        object.encoderFor(members.keyAt(i)).writeValue(members.valueAt(i));
    }
}

} // namespace platform
