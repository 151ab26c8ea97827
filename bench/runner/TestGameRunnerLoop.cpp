// The test game's session loop.
#include "bench/runner/TestGameSession.hpp"
#include "runner/SimpleGameRunner.hpp"

namespace runner {
template host::Task<platform::ConnectionReturnReason> SimpleGameRunner<TestGame>::run();
} // namespace runner
