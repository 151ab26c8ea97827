#pragma once

// A running single-player session of the test game for benchmarks, on a manual clock. The
// runner's templates for the test game are compiled once, in this folder's units
// (TestGameRunnerStart.cpp, TestGameRunnerLoop.cpp, TestGameScene.cpp), not in every benchmark.

#include "host/async/TestMainLoop.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"
#include "platform/contract/tests/TestGame.hpp"
#include "runner/SceneView.hpp"
#include "runner/SimpleRunnerScene.hpp"

#include <memory>

using platform::testgame::TestGame;

// The test game's instance puts 40 pieces with colliders on the table and listens to them.
template <> struct runner::GameSessionFactory<TestGame> {
    static host::Task<platform::testgame::TestUi>
    loadAssetManifest(std::shared_ptr<SessionAssetLoader>, const platform::testgame::TestConfiguration&);
    static host::Task<std::shared_ptr<platform::testgame::TestInstance>>
    makeGameInstance(GameInstanceServices<TestGame> services);
};

namespace runner {
extern template host::Task<std::shared_ptr<SimpleGameRunner<TestGame>>>
    SimpleGameRunner<TestGame>::create(RunnerStart<TestGame>, SessionServices, std::shared_ptr<RunnerInput>);
extern template host::Task<platform::ConnectionReturnReason> SimpleGameRunner<TestGame>::run();
extern template class SimpleRunnerScene<TestGame>;
} // namespace runner

namespace benchsession {

// A running single-player session of the test game in its 3D view, on a manual clock.
struct Session {
    analyticstest::TempFolder home;
    host::TestMainLoop loop;
    std::shared_ptr<runner::SceneView<TestGame>> view;
    std::shared_ptr<platform::AnalyticsSessionContext> analytics;

    Session();
    // Opens the table at 1280x800 and waits until it has loaded.
    void start();
};

} // namespace benchsession
