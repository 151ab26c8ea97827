/*
 * Forwards to one touch handler and keeps the coordinator last made over it; a reset before the
 * first one does nothing.
 */
#include "runner/RunnerInput.hpp"

namespace runner {

std::shared_ptr<platform::Tickable> UniversalRunnerInput::makeCoordinator() {
    coordinator_ = platform::InputCoordinator2::make(handler_->handlers());
    return coordinator_;
}

void UniversalRunnerInput::resetCoordinator() {
    if (coordinator_)
        coordinator_->reset();
}

void UniversalRunnerInput::detach() {
    handler_->handlers().detach();
}

} // namespace runner
