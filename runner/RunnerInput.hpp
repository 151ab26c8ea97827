#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/Transform.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include <memory>

namespace runner {

// The session's touch handling as the runner drives it: the touch handler that every gesture
// goes to, and the input coordinator made over it that turns hits into the games' sessions.
// Gestures that arrive while no coordinator is attached (before loading, after tear-down)
// are ignored. Main loop only.
class RunnerInput {
public:
    virtual ~RunnerInput() = default;

    // Makes the coordinator over the handler in all five roles; it attaches itself to the
    // handler. The result is ticked first every frame.
    virtual std::shared_ptr<platform::Tickable> makeCoordinator() = 0;
    // What the seat table and the game hold as the session's input coordinator.
    virtual std::shared_ptr<void> coordinator() const = 0;
    // Forgets every input session and listened entity.
    virtual void resetCoordinator() = 0;
    // The handler forgets the coordinator.
    virtual void detach() = 0;

    virtual void pressBegan(const std::shared_ptr<host::Entity>& entity) = 0;
    virtual void pressEnded(const std::shared_ptr<host::Entity>& entity) = 0;
    virtual void doubleTapped(const std::shared_ptr<host::Entity>& entity) = 0;
    virtual void dragBegan(const std::shared_ptr<host::Entity>& entity, const host::Transform& transform) = 0;
    virtual void dragChanged(const host::Transform& transform) = 0;
    virtual void dragEnded() = 0;
};

// Input for a session without a coordinator of its own: every gesture is ignored.
class NoRunnerInput final : public RunnerInput {
public:
    std::shared_ptr<platform::Tickable> makeCoordinator() override;
    std::shared_ptr<void> coordinator() const override { return coordinator_; }
    void resetCoordinator() override {}
    void detach() override {}
    void pressBegan(const std::shared_ptr<host::Entity>&) override {}
    void pressEnded(const std::shared_ptr<host::Entity>&) override {}
    void doubleTapped(const std::shared_ptr<host::Entity>&) override {}
    void dragBegan(const std::shared_ptr<host::Entity>&, const host::Transform&) override {}
    void dragChanged(const host::Transform&) override {}
    void dragEnded() override {}

private:
    std::shared_ptr<platform::Tickable> coordinator_;
};

} // namespace runner
