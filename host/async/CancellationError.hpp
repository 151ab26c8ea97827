#pragma once

#include <stdexcept>

namespace host {

// Thrown inside a cancelled task by checkCancellation() and by awaits that end early
// because of the cancellation (sleepFor, TaskHandle::value of a cancelled task that threw it).
class CancellationError : public std::runtime_error {
public:
    CancellationError() : std::runtime_error("CancellationError()") {}
};

} // namespace host
