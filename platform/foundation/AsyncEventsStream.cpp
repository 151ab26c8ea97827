/*
 * Keeps the stream's fatal exit outside the template, so its header needs no FatalError include.
 */
#include "platform/foundation/AsyncEventsStream.hpp"

#include "platform/foundation/FatalError.hpp"

namespace platform::detail {

void failSecondEventsConsumer() {
    fatalError("some other code are already operating on the stream and there can only be one at a time");
}

} // namespace platform::detail
