#pragma once

#include "host/async/Spawn.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/SimpleRunnerScene.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace runner {

// The 3D view of one game session, as the application embeds it in its 2D tree: it owns the
// runner scene, starts loading at once, ticks the camera and then the session every frame and
// routes the pointer to the session's touch handler. When loading is done it hands the
// surroundings its delegate (itself) and the points of interest theirs (the camera), then
// tells the application (which replaces the loader with the in-game overlays). Escape opens
// or closes the options menu; closing the window ends the match like Home. Main loop only.
template <typename Game>
class SceneView final : public SceneViewHost, public std::enable_shared_from_this<SceneView<Game>> {
public:
    using Scene = SimpleRunnerScene<Game>;
    using LoadResult = SceneLoadResult<Game>;

    static std::shared_ptr<SceneView>
    create(typename Scene::Configuration configuration, SessionServices services,
           std::function<void(const LoadResult&)> didFinishLoading = nullptr,
           std::shared_ptr<RunnerInput> input = std::make_shared<UniversalRunnerInput>(),
           std::function<void(const SessionLoadError&)> didFailLoading = nullptr) {
        std::shared_ptr<SceneView> view(new SceneView(std::move(configuration), std::move(input)));
        view->didFinishLoading_ = std::move(didFinishLoading);
        view->didFailLoading_ = std::move(didFailLoading);
        view->setGestureReceiver(view->runnerScene_->universalInput);
        view->startLoading(std::move(services));
        return view;
    }
    ~SceneView() override {
        if (loading_)
            loading_->cancel();
    }

    const std::shared_ptr<Scene>& runnerScene() const { return runnerScene_; }
    const std::optional<LoadResult>& loadResult() const { return loadResult_; }
    bool isLoading() const { return !loadResult_ && loading_ && !loading_->isFinished(); }

    // Escape: the options menu opens, or closes when open. Other keys go to a game instance
    // that types (`bool keyPressed(const host::KeyEvent&)`) while no menu is open. Before
    // loading, nothing.
    bool key(const host::KeyEvent& event) override {
        if (!loadResult_)
            return false;
        if (event.phase == host::KeyEvent::Phase::down && event.key == host::Key::escape) {
            using E = platform::InGameUiEvent<Game>;
            if (loadResult_->inGameUI->isShowingIngameHamburger()) {
                runnerScene_->handleInGameUiEvent({typename E::dismissMenu{}});
            } else {
                runnerScene_->handleInGameUiEvent({typename E::didPressOptions{}});
            }
            return true;
        }
        if constexpr (requires(typename Game::GameInstanceType & game) { game.keyPressed(event); }) {
            if (loadResult_->gameInstance && !loadResult_->inGameUI->isShowingIngameHamburger())
                return loadResult_->gameInstance->keyPressed(event);
        }
        return false;
    }
    // The window is closing: the match ends at once, like Home.
    void closeRequested() { runnerScene_->quitNow(); }
    // Why the session could not be built, once that is known.
    const std::optional<SessionLoadError>& loadFailure() const { return runnerScene_->loadFailure(); }
    // The loader's Back: stops waiting for the others (or for nothing, once loading failed),
    // leaves the session and reports quitting.
    void backFromLoading() {
        if ((!isLoading() && !loadFailure()) || backPressed_)
            return;
        backPressed_ = true;
        if (loading_)
            loading_->cancel();
        if (runnerScene_->configuration.onEvent)
            runnerScene_->configuration.onEvent({SimpleRunnerEvent::didPressQuit{}});
    }

private:
    SceneView(typename Scene::Configuration configuration, std::shared_ptr<RunnerInput> input)
        : runnerScene_(std::make_shared<Scene>(std::move(configuration), std::move(input))) {}

    void onFrame(double deltaSeconds) override { runnerScene_->update(deltaSeconds); }
    host::FrameDue onFrameDue() const override { return runnerScene_->secondsUntilDue(); }

    void startLoading(SessionServices services) {
        std::weak_ptr<SceneView> weak = this->weak_from_this();
        auto scene = runnerScene_;
        auto root = rootAnchor();
        auto cameraEntity = camera();
        loading_ = host::spawn([weak, scene, root, cameraEntity, services]() -> host::Task<void> {
            auto result = co_await scene->load(services, root, cameraEntity);
            auto self = weak.lock();
            if (self && !result && scene->loadFailure() && self->didFailLoading_)
                self->didFailLoading_(*scene->loadFailure());
            if (!self || !result)
                co_return;
            result->virtualEnvironmentManager->setDelegate(std::static_pointer_cast<SceneViewHost>(self));
            result->pointOfInterestController->setDelegate(self->cameraController());
            self->loadResult_ = *result;
            if (self->didFinishLoading_)
                self->didFinishLoading_(*result);
        });
    }

    std::shared_ptr<Scene> runnerScene_;
    std::optional<host::TaskHandle<void>> loading_;
    std::optional<LoadResult> loadResult_;
    std::function<void(const LoadResult&)> didFinishLoading_;
    std::function<void(const SessionLoadError&)> didFailLoading_;
    bool backPressed_ = false;
};

} // namespace runner
