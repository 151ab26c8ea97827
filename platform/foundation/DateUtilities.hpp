#pragma once

#include "host/json/Date.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <optional>

namespace platform {

// The moment of those components (seconds 0) in the Gregorian calendar at GMT. Components out
// of their usual range carry over as a calendar does (month 13 is January of the next year);
// nothing when the result is outside the representable range.
std::optional<host::Date> makeGMTDate(std::int64_t day, std::int64_t month, std::int64_t year,
                                      std::int64_t hour, std::int64_t minute);

// A fixed identifier from a small number: bytes 12 to 15 hold v >> 32, v >> 16, v >> 8 and v,
// each clamped to 0...255; the other bytes are 0. A negative v gives the all-zero identifier.
host::UUID makeUUID(std::int64_t value);

} // namespace platform
