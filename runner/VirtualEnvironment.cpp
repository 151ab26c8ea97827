/*
 * Carries out the load, hide and show steps for three kinds of surroundings. The two without a
 * backdrop have nothing to load and answer through the main loop; the library loads its dome and
 * lighting in a spawned task, then applies them inside the call to show. Backdrop and lighting go
 * to the background manager, and the table's look goes to the table manager through setTableTheme.
 * The library must have finished its load before it is shown.
 */
#include "runner/VirtualEnvironment.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"
#include "runner/TableCatalogue.hpp"

namespace runner {

namespace {
// Posting keeps the completion from running inside the caller's own call. An empty one is dropped,
// as there is nothing to run.
void later(VirtualEnvironment::Completion completion) {
    if (completion)
        host::MainLoop::current().post(std::move(completion));
}
} // namespace

void setTableTheme(VirtualTableManager& table, VirtualTableManager::TableTheme theme, bool instant) {
    // The manager keeps a theme asked for during a load and makes it afterwards.
    table.setTheme(theme, instant);
}

void NoEnvironment::load(Completion completion) {
    later(std::move(completion));
}
void NoEnvironment::show(Completion completion) {
    later(std::move(completion));
}
void NoEnvironment::hide(Completion completion) {
    later(std::move(completion));
}

void NoEnvironmentWithTable::load(Completion completion) {
    later(std::move(completion));
}

void NoEnvironmentWithTable::show(Completion completion) {
    // Held weakly: if the environment is gone when the post runs, the table keeps its theme, but
    // the completion still runs so that the caller's chain goes on.
    std::weak_ptr<NoEnvironmentWithTable> weak = weak_from_this();
    host::MainLoop::current().post([weak, completion = std::move(completion)] {
        if (auto self = weak.lock())
            setTableTheme(*self->virtualTableManager, VirtualTableManager::TableTheme::basic, false);
        if (completion)
            completion();
    });
}

void NoEnvironmentWithTable::hide(Completion completion) {
    // Held strongly, unlike in show: the environment being left may lose its last other owner
    // before the post runs, and the table must still be taken away.
    auto self = shared_from_this();
    host::MainLoop::current().post([self, completion = std::move(completion)] {
        setTableTheme(*self->virtualTableManager, VirtualTableManager::TableTheme::none, false);
        if (completion)
            completion();
    });
}

SimpleLibraryEnvironment::SimpleLibraryEnvironment(
    std::shared_ptr<host::Entity> root, std::shared_ptr<SessionAssetLoader> assetLoader,
    std::weak_ptr<platform::BackgroundEnvironmentManager> backgroundEnvironmentManager,
    std::shared_ptr<VirtualTableManager> virtualTableManager)
    : root_(std::move(root)), assetLoader_(std::move(assetLoader)),
      backgroundEnvironmentManager_(std::move(backgroundEnvironmentManager)),
      virtualTableManager_(std::move(virtualTableManager)) {}

SessionKlumpDefinition SimpleLibraryEnvironment::klumpDefinition() {
    SessionKlumpDefinition definition;
    // Listed as a flattened model because load reads it back with modelFlattened; the request and
    // the lookup must agree.
    definition.modelsFlattened.push_back(TableCatalogue::librarySkyDome());
    definition.skyboxes.push_back(TableCatalogue::libraryLighting());
    return definition;
}

void SimpleLibraryEnvironment::load(Completion completion) {
    loading_ = true;
    std::weak_ptr<SimpleLibraryEnvironment> weak = weak_from_this();
    // The task holds its own reference to the loader, so the load does not depend on this
    // environment staying alive.
    auto loader = assetLoader_;
    host::spawn([weak, loader, completion = std::move(completion)]() -> host::Task<void> {
        std::optional<SessionKlump> klump;
        try {
            klump = co_await loader->loadAssetKlump(klumpDefinition());
        } catch (const std::exception& error) {
            // The switch stays with the surroundings shown now.
            platform::logMessage(std::string("the library could not be loaded: ") + error.what(),
                                 platform::LogCategory::virtualEnvironment);
            co_return;
        }
        // The environment may have been released during the wait. The result is then dropped and
        // the completion is not called.
        auto self = weak.lock();
        if (!self)
            co_return;
        self->skyboxBackground_ = klump->modelFlattened(TableCatalogue::librarySkyDome());
        self->skyboxIBL_ = klump->skybox(TableCatalogue::libraryLighting().name);
        // Cleared before the completion, so that code run from it already sees the load as
        // finished.
        self->loading_ = false;
        if (completion)
            completion();
    });
}

void SimpleLibraryEnvironment::show(Completion completion) {
    auto manager = backgroundEnvironmentManager_.lock();
    if (!manager)
        return;
    // Both parts are set by a successful load; showing the library before that is a fatal error.
    if (!skyboxIBL_ || !skyboxBackground_)
        platform::fatalError("Environment hasn't been loaded yet");
    manager->setBackgroundEnvironment({platform::BackgroundEnvironment::skyboxModel{*skyboxBackground_}});
    manager->setSkybox({platform::BackgroundEnvironmentIBLSkybox::resource{skyboxIBL_}});
    // The theme is set at once here, whereas hide asks for a change that is not instant.
    setTableTheme(*virtualTableManager_, VirtualTableManager::TableTheme::basic, true);
    if (completion)
        completion();
}

void SimpleLibraryEnvironment::hide(Completion completion) {
    auto manager = backgroundEnvironmentManager_.lock();
    if (!manager)
        return;
    // Puts the camera feed back and removes the image-based light, undoing both settings made by
    // show.
    manager->setBackgroundEnvironment({platform::BackgroundEnvironment::cameraFeed{}});
    manager->setSkybox({platform::BackgroundEnvironmentIBLSkybox::none{}});
    setTableTheme(*virtualTableManager_, VirtualTableManager::TableTheme::none, false);
    if (completion)
        completion();
}

} // namespace runner
