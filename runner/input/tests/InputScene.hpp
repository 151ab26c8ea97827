#pragma once

// A headless table for input tests: a scene with a camera looking down at the origin from
// above and in front, a coordinator over the universal input handler, and a pointer that
// plays scripts (down, move, up, double click) through the gesture recogniser.

#include "runner/input/PointerGestureRecognizer.hpp"
#include "runner/input/UniversalInputHandler.hpp"

#include "platform/input/tests/RecordingInput.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

namespace runner::testing {

using namespace platform::testing;
using Log = std::vector<std::string>;

struct InputScene : ::testing::Test {
    static constexpr float width = 800.0f;
    static constexpr float height = 600.0f;

    host::TestMainLoop loop;
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    std::shared_ptr<UniversalInputHandler> handler = UniversalInputHandler::make();
    platform::GenericInputHandlers handlers = handler->handlers();
    std::shared_ptr<platform::InputCoordinator2> coordinator = platform::InputCoordinator2::make(handlers);
    PointerGestureRecognizer pointer{camera, handler};
    CallLog log = makeLog();
    double clock = 0;

    InputScene() {
        scene->addAnchor(root);
        root->addChild(camera);
        camera->look(host::Vec3(0.0f), host::Vec3(0.0f, 0.6f, 0.6f), host::Vec3(0, 1, 0), nullptr);
        pointer.setViewSize(width, height);
    }
    ~InputScene() override {
        handlers.detach(); // breaks the handler <-> coordinator cycle, as the runner's tear-down does
    }

    // A recording listener of the kind, listening to `entity`; its answers can be set afterwards.
    template <class Listener> std::shared_ptr<Listener> listening(const platform::EntityPtr& entity) {
        auto listener = std::make_shared<Listener>(log);
        coordinator->listen(entity, handlerType(listener));
        return listener;
    }
    static platform::InputHandlerType handlerType(std::shared_ptr<RecordingPieceListener> l) {
        return platform::InputHandlerType::piece(std::move(l));
    }
    static platform::InputHandlerType handlerType(std::shared_ptr<RecordingCardListener> l) {
        return platform::InputHandlerType::card(std::move(l));
    }
    static platform::InputHandlerType handlerType(std::shared_ptr<RecordingDiceListener> l) {
        return platform::InputHandlerType::dice(std::move(l));
    }
    static platform::InputHandlerType handlerType(std::shared_ptr<RecordingPressableListener> l) {
        return platform::InputHandlerType::pressable(std::move(l));
    }

    platform::EntityPtr place(const std::string& name, host::Vec3 at) {
        auto entity = collidable(name, at);
        root->addChild(entity);
        return entity;
    }
    host::Vec2 screen(const host::Vec3& world) const {
        return *host::PerspectiveCamera::project(*camera, world, host::Vec2(width, height));
    }
    host::Vec2 screen(const platform::EntityPtr& entity) const { return screen(entity->position(nullptr)); }

    host::PointerEvent event(host::PointerEvent::Phase phase, host::Vec2 p, int clicks = 1,
                             bool held = true) {
        host::PointerEvent e;
        e.phase = phase;
        e.x = p.x;
        e.y = p.y;
        e.clickCount = clicks;
        e.buttonHeld = held;
        e.timestamp = clock += 0.01;
        return e;
    }
    void down(host::Vec2 p, int clicks = 1) {
        pointer.pointer(event(host::PointerEvent::Phase::down, p, clicks));
    }
    void move(host::Vec2 p) { pointer.pointer(event(host::PointerEvent::Phase::moved, p)); }
    void hoverAt(host::Vec2 p) { pointer.pointer(event(host::PointerEvent::Phase::moved, p, 1, false)); }
    void up(host::Vec2 p, int clicks = 1) {
        pointer.pointer(event(host::PointerEvent::Phase::up, p, clicks, false));
    }
    void tap(host::Vec2 p) {
        down(p);
        up(p);
    }
    void doubleClick(host::Vec2 p) {
        tap(p);
        down(p, 2);
        up(p, 2);
    }
    // A press at `from`, moved in steps to `to`, released there.
    void drag(host::Vec2 from, host::Vec2 to, int steps = 4) {
        down(from);
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }
};

} // namespace runner::testing
