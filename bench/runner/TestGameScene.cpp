// The runner's scene of the test game, and how its session makes the game's instance.
#include "bench/runner/TestGameSession.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ShapeResource.hpp"

#include <string>

host::Task<platform::testgame::TestUi>
runner::GameSessionFactory<TestGame>::loadAssetManifest(std::shared_ptr<SessionAssetLoader>,
                                                        const platform::testgame::TestConfiguration&) {
    co_return platform::testgame::TestUi{};
}
host::Task<std::shared_ptr<platform::testgame::TestInstance>>
runner::GameSessionFactory<TestGame>::makeGameInstance(GameInstanceServices<TestGame> services) {
    auto listener = std::make_shared<platform::PieceInputListener>();
    auto mesh = host::MeshResource::generateBox({0.05f, 0.02f, 0.05f});
    auto shape = host::ShapeResource::generateBox({0.05f, 0.02f, 0.05f});
    for (int i = 0; i < 40; ++i) {
        auto piece = host::ModelEntity::make("piece" + std::to_string(i),
                                             host::ModelComponent{mesh, {host::SimpleMaterial{}}});
        host::CollisionComponent collision;
        collision.shapes = {shape};
        piece->set(collision);
        piece->setPosition(
            {-0.45f + 0.1f * static_cast<float>(i % 10), 0.01f, -0.2f + 0.1f * static_cast<float>(i / 10)});
        services.gameRoot->addChild(piece);
        services.inputCoordinator->listen(piece, platform::InputHandlerType::piece(listener));
    }
    co_return std::make_shared<platform::testgame::TestInstance>(services.creationData);
}

namespace runner {
template class SimpleRunnerScene<TestGame>;
} // namespace runner
