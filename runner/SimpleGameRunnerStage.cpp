/*
 * Prepares what a session needs before any game is added: its services, its scene, its table and
 * the shared interface assets. Services go through withStandIns first, since the loader they carry
 * is handed on to the managers and the asset load. SessionStage::build then wires the scene
 * together, and setUpTable and untilTableShown work on the managers it made. A failed table
 * preload is logged and passed over, while failed interface assets end the set-up with a
 * SessionLoadError.
 */
#include "runner/SimpleGameRunnerStage.hpp"

#include "host/async/CheckedContinuation.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/foundation/Logging.hpp"
#include "runner/StandInAssetLoader.hpp"

#include <memory>
#include <string>
#include <utility>

namespace runner {

// Takes the services by value, so the caller's own copy keeps its gaps. A loader or factory that
// is already set is kept.
SessionServices withStandIns(SessionServices services) {
    if (!services.assetLoader)
        services.assetLoader = std::make_shared<StandInAssetLoader>();
    if (!services.materialFactory)
        services.materialFactory = std::make_shared<platform::QFMaterialFactoryMetal>();
    return services;
}

namespace {

// The initial surroundings (the library's sky and light) start loading beside the table rather
// than after it: when the environment switches to them, once the table is loaded, their files
// are decoded or decoding already. A failure is the switch's own to report.
void loadInitialSurroundingsAhead(const std::shared_ptr<SessionAssetLoader>& loader) {
    // The task holds its own reference to the loader, and its handle is dropped: nothing waits for
    // this load, and build carries on at once.
    host::spawn([loader]() -> host::Task<void> {
        try {
            (void)co_await loader->loadAssetKlump(SimpleLibraryEnvironment::klumpDefinition());
        } catch (const std::exception&) {
        }
    });
}

} // namespace

SessionStage SessionStage::build(const std::shared_ptr<SessionAssetLoader>& loader,
                                 const std::shared_ptr<platform::AnalyticsSessionContext>& sessionAnalytics,
                                 const std::shared_ptr<host::Entity>& camera, RunnerInput& input) {
    SessionStage stage;
    // Both roots must exist before the anchor, which is constructed from them.
    stage.tableRoot = host::Entity::make();
    stage.uiRoot = platform::UiRoot::make();
    stage.anchor = std::make_shared<TableAnchor>(stage.tableRoot, stage.uiRoot, sessionAnalytics, 1.0f, 1.0f);
    stage.uiRoot->setName("UiRoot");
    stage.anchor->place();
    stage.coordinator = input.makeCoordinator();
    stage.iconManager = std::make_shared<platform::PlayerIconManager>();
    // Made before the environment manager, which receives it along with the same loader.
    stage.tableManager = VirtualTableManager::create(stage.tableRoot, loader);
    stage.environmentManager =
        VirtualEnvironmentManager::create(loader, stage.tableManager, sessionAnalytics);
    loadInitialSurroundingsAhead(loader);
    stage.pointsOfInterest = std::make_shared<PointOfInterestController>(stage.uiRoot);
    stage.devicePose = std::make_shared<platform::EntityDevicePoseProvider>();
    stage.devicePose->activeEntity = camera;
    return stage;
}

host::Task<void> SessionStage::setUpTable() const {
    try {
        co_await tableManager->preloadBasicTable(true);
    } catch (const std::exception& error) {
        // The table is shown next, and that show says what it cannot read and puts up a
        // stand-in: here it is only traced.
        platform::logMessage(std::string("Not able to load virtual table: ") + error.what(),
                             platform::LogCategory::virtualEnvironment);
    }
    // Reached after a failed preload too, because the handler above does not rethrow.
    environmentManager->setContext(VirtualEnvironmentManager::Context::initial());
    tableManager->moveTable(0.02f);
}

host::Task<void> SessionStage::untilTableShown() const {
    co_await host::withCheckedContinuation<void>(
        "SessionStage::untilTableShown()", [this](auto continuation) {
            // Two callers may try to resume: the table being shown and the timer. A continuation
            // may be resumed only once, so they share this flag, held on the heap because it must
            // outlive this lambda. If the table shows after 0.5 seconds, the timer at 2.0 finds
            // the flag set and does nothing.
            auto resumed = std::make_shared<bool>(false);
            auto resume = [continuation, resumed] {
                if (!std::exchange(*resumed, true))
                    continuation.resume();
            };
            tableManager->whenShown(resume);
            // When whenShown has already called resume before returning, the wait is over and no
            // timer is posted.
            if (!*resumed)
                host::MainLoop::current().postAfter(longestTableWaitSeconds, resume);
        });
}

namespace {

std::string fileOf(const std::exception& cause) {
    // The pointer form of the cast gives null for other kinds of error, which then yield an empty
    // file name instead of throwing.
    const auto* error = dynamic_cast<const platform::QFAssetLoadError*>(&cause);
    return error ? error->file() : std::string();
}

} // namespace

// Text and file name are both copied out, so this error can outlive its cause. A cause saying "bad
// mesh" reads "Could not load game bad mesh".
SessionLoadError::SessionLoadError(const std::exception& cause)
    : std::runtime_error(std::string("Could not load game ") + cause.what()), file_(fileOf(cause)) {}

// Runs on every way out of the owning scope, exceptions included. It requests cancellation but
// does not wait for the tasks to end.
UnfinishedLoads::~UnfinishedLoads() {
    for (const auto& load : loads)
        if (!load.isFinished())
            load.cancel();
}

std::optional<host::TaskHandle<std::shared_ptr<const platform::InGameUIAssetSet>>>
startInGameUIAssetsLoad(const SessionServices& services) {
    if (!services.loadInGameUIAssets)
        return std::nullopt;
    // The function and the loader are copied into the task, which may run after the caller's
    // services are gone.
    return host::spawn(
        [load = services.loadInGameUIAssets, loader = services.assetLoader]() { return load(loader); });
}

// The handle is taken by value so that the coroutine owns it while suspended; a reference could
// dangle by the time it resumes.
host::Task<std::shared_ptr<const platform::InGameUIAssetSet>>
inGameUIAssets(std::optional<host::TaskHandle<std::shared_ptr<const platform::InGameUIAssetSet>>> load) {
    std::shared_ptr<const platform::InGameUIAssetSet> assets;
    if (load) {
        try {
            assets = co_await load->value();
        } catch (const std::exception& error) {
            // The loader has logged it; the session cannot start without them.
            throw SessionLoadError(error);
        }
    }
    // Covers a load that finished with a null pointer as well as no load at all, so callers never
    // receive null.
    if (!assets)
        assets = std::make_shared<platform::InGameUIAssetSet>();
    co_return assets;
}

} // namespace runner
