// How the test game's session is built (its loop is in TestGameRunnerLoop.cpp).
#include "bench/runner/TestGameSession.hpp"
#include "runner/SimpleGameRunner.hpp"

namespace runner {
template host::Task<std::shared_ptr<SimpleGameRunner<TestGame>>>
    SimpleGameRunner<TestGame>::create(RunnerStart<TestGame>, SessionServices, std::shared_ptr<RunnerInput>);
} // namespace runner
