#include "runner/RunnerInput.hpp"

namespace runner {

namespace {
class IdleTickable final : public platform::Tickable {
public:
    void tick(double) override {}
};
} // namespace

std::shared_ptr<platform::Tickable> NoRunnerInput::makeCoordinator() {
    coordinator_ = std::make_shared<IdleTickable>();
    return coordinator_;
}

} // namespace runner
