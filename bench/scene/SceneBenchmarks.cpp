// Costs of the per-frame work of a busy table: ticking many animated entities, and
// picking by ray casts against many colliders.
#include "platform/animation/Animator.hpp"
#include "platform/animation/TransformRigs.hpp"

#include "host/scene/Scene.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace platform;

// One tick of 1,000 entities, each with an Animator playing moves and turns back to back.
void BM_Tick1000AnimatedEntities(benchmark::State& state) {
    host::Scene scene;
    auto root = host::Entity::make("root");
    scene.addAnchor(root);
    struct Animated {
        std::shared_ptr<host::Entity> entity;
        Animator animator;
    };
    std::vector<Animated> animated(1000);
    auto refill = [](Animator& animator) {
        animator.addSequence(
            RigList{std::make_shared<LinearRelativeTranslation>(
                        0.5, glm::vec3(0.1f, 0, 0), Easer{EasingMode::easeInOut(EasingType::cubic{})}),
                    std::make_shared<LinearAxisRotation>(0.25, 0.5f, glm::vec3(0, 1, 0)),
                    std::make_shared<QuadraticTranslation>(0.5, glm::vec3(0), glm::vec3(0, 1, 0),
                                                           glm::vec3(-0.1f, 0, 0))});
    };
    for (std::size_t i = 0; i < animated.size(); ++i) {
        animated[i].entity = host::Entity::make("piece" + std::to_string(i));
        root->addChild(animated[i].entity);
        refill(animated[i].animator);
    }
    double clock = 0.0;
    for (auto _ : state) {
        clock += 1.0 / 60.0;
        for (auto& a : animated) {
            host::Entity& e = *a.entity;
            a.animator.update(
                clock, e.position(), e.orientation(), [&e](const glm::vec3& p) { e.setPosition(p); },
                [&e](const glm::quat& q) { e.setOrientation(q); });
            if (a.animator.isIdle())
                refill(a.animator);
        }
        scene.update(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(animated.size()));
}
BENCHMARK(BM_Tick1000AnimatedEntities)->Unit(benchmark::kMicrosecond);

// 10,000 ray casts, straight down onto a table of 200 colliders of every shape kind.
void BM_10000RaycastsAgainst200Colliders(benchmark::State& state) {
    host::Scene scene;
    auto table = host::Entity::make("table");
    scene.addAnchor(table);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-10.0f, 10.0f);
    const std::vector<std::shared_ptr<const host::ShapeResource>> shapes = {
        host::ShapeResource::generateBox(glm::vec3(0.5f)), host::ShapeResource::generateSphere(0.3f),
        host::ShapeResource::generateCapsule(0.8f, 0.2f),
        host::ShapeResource::generateConvex(
            {{-0.3f, 0, -0.3f}, {0.3f, 0, -0.3f}, {0.3f, 0, 0.3f}, {-0.3f, 0, 0.3f}, {0, 0.5f, 0}})};
    for (int i = 0; i < 200; ++i) {
        auto piece = host::Entity::make("collider" + std::to_string(i));
        piece->setPosition({spread(random), 0.0f, spread(random)});
        host::CollisionComponent collision;
        collision.shapes.push_back(shapes[static_cast<std::size_t>(i) % shapes.size()]);
        piece->set(collision);
        table->addChild(piece);
    }
    std::vector<glm::vec3> origins(10000);
    for (auto& o : origins)
        o = {spread(random), 5.0f, spread(random)};
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const auto& o : origins) {
            hits += scene.raycast(o, o - glm::vec3(0, 10, 0), host::CollisionCastQueryType::nearest).size();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(origins.size()));
}
BENCHMARK(BM_10000RaycastsAgainst200Colliders)->Unit(benchmark::kMillisecond);

} // namespace
