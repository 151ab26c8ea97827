#pragma once

// A running single-player session of the test game for benchmarks, on a manual clock.

#include "host/async/TestMainLoop.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"
#include "platform/contract/tests/TestGame.hpp"
#include "platform/network/SingleplayerNetwork.hpp"
#include "runner/SceneView.hpp"

#include <cstdlib>
#include <filesystem>

using platform::testgame::TestGame;

// The test game's instance puts 40 pieces with colliders on the table and listens to them.
template <> struct runner::GameSessionFactory<TestGame> {
    static host::Task<platform::testgame::TestUi> loadAssetManifest(std::shared_ptr<SessionAssetLoader>,
                                                                    const platform::testgame::TestConfiguration&) {
        co_return platform::testgame::TestUi{};
    }
    static host::Task<std::shared_ptr<platform::testgame::TestInstance>>
    makeGameInstance(GameInstanceServices<TestGame> services) {
        auto listener = std::make_shared<platform::PieceInputListener>();
        auto mesh = host::MeshResource::generateBox({0.05f, 0.02f, 0.05f});
        auto shape = host::ShapeResource::generateBox({0.05f, 0.02f, 0.05f});
        for (int i = 0; i < 40; ++i) {
            auto piece = host::ModelEntity::make("piece" + std::to_string(i),
                                                 host::ModelComponent{mesh, {host::SimpleMaterial{}}});
            host::CollisionComponent collision;
            collision.shapes = {shape};
            piece->set(collision);
            piece->setPosition({-0.45f + 0.1f * static_cast<float>(i % 10), 0.01f, -0.2f + 0.1f * static_cast<float>(i / 10)});
            services.gameRoot->addChild(piece);
            services.inputCoordinator->listen(piece, platform::InputHandlerType::piece(listener));
        }
        co_return std::make_shared<platform::testgame::TestInstance>(services.creationData);
    }
};

namespace benchsession {

// A running single-player session of the test game in its 3D view, on a manual clock.
struct Session {
    analyticstest::TempFolder home;
    host::TestMainLoop loop;
    std::shared_ptr<runner::SceneView<TestGame>> view;
    std::shared_ptr<platform::AnalyticsSessionContext> analytics;

    Session() {
        ::setenv("PLAYDEN_HOME", home.path.c_str(), 1);
        platform::AnalyticsEnvironment environment;
        environment.settings = std::make_shared<platform::AppSettings>(
            std::make_shared<host::KeyValueStore>(home.path / "defaults.json"), &loop.loop());
        environment.cloudStore = std::make_shared<host::CloudKeyValueStore>(home.path / "cloud.json");
        environment.gameService = std::make_shared<host::FakeGameService>();
        environment.now = [] { return host::Date::fromUnixSeconds(1000); };
        environment.timeZoneOffset = [](host::Date) { return 0.0; };
        analytics = platform::AnalyticsSessionContext::create(std::make_shared<analyticstest::RecordingService>(), environment);
    }
    void start() {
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
        while (!view->loadResult()) loop.runUntilIdle();
    }
};

} // namespace benchsession
