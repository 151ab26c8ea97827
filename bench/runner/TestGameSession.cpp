#include "bench/runner/TestGameSession.hpp"

#include "platform/network/SingleplayerNetwork.hpp"

#include <cstdlib>

namespace benchsession {

Session::Session() {
    ::setenv("PLAYDEN_HOME", home.path.c_str(), 1);
    analytics =
        platform::AnalyticsSessionContext::create(std::make_shared<analyticstest::RecordingService>(),
                                                  analyticstest::fixedEnvironment(home.path, &loop.loop()));
}

void Session::start() {
    auto network = std::make_shared<platform::SingleplayerNetwork<TestGame>>();
    runner::SimpleRunnerScene<TestGame>::Configuration configuration{
        TestGame::newGameCreationData({}),
        platform::testgame::TestConfiguration{},
        {platform::PlayerSlotState<TestGame>::localSingleplayer(),
         platform::PlayerSlotState<TestGame>::ai({}, platform::AIColor::red)},
        {},
        network->localParticipant(),
        analytics,
        network,
        platform::AppDatabase{},
        nullptr};
    view = runner::SceneView<TestGame>::create(std::move(configuration), {});
    view->setViewSize(1280, 800, 1);
    while (!view->loadResult())
        loop.runUntilIdle();
}

} // namespace benchsession
