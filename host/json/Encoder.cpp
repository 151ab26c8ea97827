/*
 * Throws an EncodingError that carries the encoder's current coding path.
 */
#include "host/json/Encoder.hpp"

namespace host {

void Encoder::throwInvalidValue(std::string description) const {
    throw EncodingError(codingPath(), std::move(description));
}

} // namespace host
