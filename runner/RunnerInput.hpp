#pragma once

#include "platform/foundation/UpdateTicker.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "runner/input/SceneGestureReceiver.hpp"
#include "runner/input/UniversalInputHandler.hpp"

#include <memory>

namespace runner {

// The session's touch handling as the runner drives it: the touch handler that every gesture
// goes to, and the input coordinator made over it that turns hits into the games' sessions.
// Gestures that arrive while no coordinator is attached (before loading, after tear-down)
// are ignored. Main loop only.
class RunnerInput : public SceneGestureReceiver {
public:
    // Makes the coordinator over the handler in all five roles; it attaches itself to the
    // handler. The result is ticked first every frame.
    virtual std::shared_ptr<platform::Tickable> makeCoordinator() = 0;
    // What the seat table, the in-game interface and the game hold as the input coordinator.
    virtual std::shared_ptr<platform::AnyInputCoordinator> coordinator() const = 0;
    // Forgets every input session and listened entity.
    virtual void resetCoordinator() = 0;
    // The handler forgets the coordinator.
    virtual void detach() = 0;
};

// The pointer platform: one UniversalInputHandler in all five roles and InputCoordinator2.
class UniversalRunnerInput final : public RunnerInput {
public:
    // The handler and the coordinator hold each other while attached; letting go detaches.
    ~UniversalRunnerInput() override { detach(); }
    std::shared_ptr<platform::Tickable> makeCoordinator() override;
    std::shared_ptr<platform::AnyInputCoordinator> coordinator() const override { return coordinator_; }
    void resetCoordinator() override;
    void detach() override;

    void pressBegan(const std::shared_ptr<host::Entity>& e) override { handler_->pressBegan(e); }
    void pressEnded(const std::shared_ptr<host::Entity>& e) override { handler_->pressEnded(e); }
    void doubleTapped(const std::shared_ptr<host::Entity>& e) override { handler_->doubleTapped(e); }
    void dragBegan(const std::shared_ptr<host::Entity>& e, const host::Transform& t) override {
        handler_->dragBegan(e, t);
    }
    void dragChanged(const host::Transform& t) override { handler_->dragChanged(t); }
    void dragEnded() override { handler_->dragEnded(); }
    void hovered(const std::shared_ptr<host::Entity>& e) override { handler_->hovered(e); }
    bool isInputTarget(const std::shared_ptr<host::Entity>& e) const override {
        return handler_->isInputTarget(e);
    }

    const std::shared_ptr<UniversalInputHandler>& handler() const { return handler_; }

private:
    std::shared_ptr<UniversalInputHandler> handler_ = UniversalInputHandler::make();
    std::shared_ptr<platform::InputCoordinator2> coordinator_;
};

} // namespace runner
