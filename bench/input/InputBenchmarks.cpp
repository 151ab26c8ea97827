// The input share of one frame of a loaded table: the pointer's hit test, the coordinator's
// tick through the universal input handler's five roles, and the scene's update, for a table
// of 40 listened pieces; then the same while a piece is dragged, and while five dice are held.
#include "runner/input/PointerGestureRecognizer.hpp"
#include "runner/input/UniversalInputHandler.hpp"

#include "platform/input/Dice.hpp"
#include "platform/input/tests/RecordingInput.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/CollisionComponent.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace platform;

// Answers hover and pick-up for every piece, like a board game whose player is on turn.
struct BoardListener : PieceInputListener {
    InputHoverResult hoverResult(const EntityPtr& e) override { return InputHoverResult::hover({e}); }
    InputPickupResult pickupResult(const EntityPtr& e) override { return InputPickupResult::pickup({e}); }
    InputPressUpResult pressUpResult(const EntityPtr& e) override { return InputPressUpResult::select({e}); }
};

struct Table {
    static constexpr float width = 1280, height = 800;
    host::TestMainLoop loop;
    host::Scene scene;
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    std::shared_ptr<runner::UniversalInputHandler> handler = runner::UniversalInputHandler::make();
    GenericInputHandlers handlers = handler->handlers();
    std::shared_ptr<InputCoordinator2> coordinator = InputCoordinator2::make(handlers);
    std::shared_ptr<BoardListener> listener = std::make_shared<BoardListener>();
    runner::PointerGestureRecognizer pointer{camera, handler};
    std::vector<EntityPtr> pieces;

    Table() {
        scene.addAnchor(root);
        root->addChild(camera);
        camera->look(host::Vec3(0.0f), host::Vec3(0.0f, 0.6f, 0.5f), host::Vec3(0, 1, 0), nullptr);
        pointer.setViewSize(width, height);
        for (int i = 0; i < 40; ++i) {
            auto piece = host::Entity::make("piece" + std::to_string(i));
            host::CollisionComponent collision;
            collision.shapes.push_back(host::ShapeResource::generateBox(host::Vec3(0.03f, 0.01f, 0.03f)));
            piece->set(collision);
            piece->setPosition(host::Vec3(-0.2f + 0.05f * static_cast<float>(i % 8), 0.005f,
                                          -0.2f + 0.08f * static_cast<float>(i / 8)));
            root->addChild(piece);
            coordinator->listen(piece, InputHandlerType::piece(listener));
            pieces.push_back(piece);
        }
    }
    ~Table() { handlers.detach(); }

    host::PointerEvent moveTo(host::Vec2 p, bool held) {
        host::PointerEvent e;
        e.phase = host::PointerEvent::Phase::moved;
        e.x = p.x;
        e.y = p.y;
        e.buttonHeld = held;
        return e;
    }
    host::Vec2 screen(const EntityPtr& e) const {
        return *host::PerspectiveCamera::project(*camera, e->position(nullptr), host::Vec2(width, height));
    }
};

// A frame with the mouse moving over the table (hover hit test each frame).
void BM_FrameHoveringOver40Pieces(benchmark::State& state) {
    Table table;
    std::size_t frame = 0;
    for (auto _ : state) {
        const auto& target = table.pieces[(frame++ / 8) % table.pieces.size()];
        table.pointer.pointer(table.moveTo(table.screen(target) + host::Vec2(1, 0), false));
        table.coordinator->tick(1.0 / 60.0);
        table.scene.update(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameHoveringOver40Pieces);

// A frame while one of the 40 pieces is dragged across the table.
void BM_FrameDraggingOneOf40Pieces(benchmark::State& state) {
    Table table;
    const host::Vec2 start = table.screen(table.pieces[20]);
    host::PointerEvent down;
    down.x = start.x;
    down.y = start.y;
    table.pointer.pointer(down);
    table.pointer.pointer(table.moveTo(start + host::Vec2(12, 0), true));
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60.0;
        const host::Vec2 p = start + host::Vec2(60.0f * std::sin(static_cast<float>(t)), 30.0f);
        table.pointer.pointer(table.moveTo(p, true));
        table.coordinator->tick(1.0 / 60.0);
        table.scene.update(1.0 / 60.0);
    }
    if (!table.handler->drag())
        state.SkipWithError("no drag began");
}
BENCHMARK(BM_FrameDraggingOneOf40Pieces);

struct DiceListener : DiceInputListener {
    std::vector<std::shared_ptr<Dice>> dice;
    InputDicePickupResult dicePickupResult(const EntityPtr&) override {
        return InputDicePickupResult::pickup(dice.front(), dice, nullptr, DicePickUpMode::floatAboveTable);
    }
};

// A frame while five dice are shaken: the mover runs once per handler role.
void BM_FrameShakingFiveDice(benchmark::State& state) {
    Table table;
    auto listener = std::make_shared<DiceListener>();
    for (int i = 0; i < 5; ++i) {
        auto die = testing::makeTestDie(i);
        die->entity->setPosition(host::Vec3(0.02f * static_cast<float>(i), 0.02f, 0.3f));
        table.root->addChild(die->entity);
        table.coordinator->listen(die->entity, InputHandlerType::dice(listener));
        listener->dice.push_back(die);
    }
    table.handler->dragBegan(listener->dice.front()->entity, host::Transform{});
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60.0;
        host::Transform drag;
        drag.translation = host::Vec3(0.1f * std::sin(static_cast<float>(t * 6.0)), 0, 0);
        table.handler->dragChanged(drag);
        table.coordinator->tick(1.0 / 60.0);
        table.scene.update(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameShakingFiveDice);

} // namespace

BENCHMARK_MAIN();
