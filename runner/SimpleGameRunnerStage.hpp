#pragma once

#include "host/async/Spawn.hpp"
#include "host/async/Task.hpp"
#include "host/scene/Entity.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/ingame/InGameUIAssetSet.hpp"
#include "platform/ingame/PlayerIconManager.hpp"
#include "platform/input/DevicePoseProvider.hpp"
#include "runner/RunnerInput.hpp"
#include "runner/SessionServices.hpp"
#include "runner/TableAnchor.hpp"
#include "runner/VirtualEnvironmentManager.hpp"
#include "runner/VirtualTableManager.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The parts of a session's set-up that are the same whatever the game: SimpleGameRunner::create
// builds them first and then adds the game's own.
namespace runner {

// The services as a session uses them: a missing asset loader or material factory replaced by
// the stand-ins.
SessionServices withStandIns(SessionServices services);

// The scene every match is played in, before the game adds anything: the table and interface
// roots with the anchor that places them, the managers of the virtual table and its
// surroundings, the points of interest, the device's pose and a fresh input coordinator.
struct SessionStage {
    std::shared_ptr<host::Entity> tableRoot;
    std::shared_ptr<platform::UiRoot> uiRoot;
    std::shared_ptr<TableAnchor> anchor;
    std::shared_ptr<platform::Tickable> coordinator;
    std::shared_ptr<platform::PlayerIconManager> iconManager;
    std::shared_ptr<VirtualTableManager> tableManager;
    std::shared_ptr<VirtualEnvironmentManager> environmentManager;
    std::shared_ptr<PointOfInterestController> pointsOfInterest;
    std::shared_ptr<platform::EntityDevicePoseProvider> devicePose;

    // Places the anchor and makes the input coordinator. `camera` may be null.
    static SessionStage build(const std::shared_ptr<SessionAssetLoader>& loader,
                              const std::shared_ptr<platform::AnalyticsSessionContext>& sessionAnalytics,
                              const std::shared_ptr<host::Entity>& camera, RunnerInput& input);
    // Loads the basic table (one whose files cannot be read is logged, and the match is played
    // without it), sets the first surroundings and lifts the table into place.
    host::Task<void> setUpTable() const;
    // Resumes once the table the first surroundings ask for stands in the scene, so that it is
    // made ready behind the loading screen rather than arriving after the table shows; or after
    // `longestTableWaitSeconds` when it does not come (surroundings that failed to load).
    host::Task<void> untilTableShown() const;
    static constexpr double longestTableWaitSeconds = 2.0;
};

// Why a session could not be built: a file the game needs could not be read. The player is told
// on the loading screen, which then leads home.
class SessionLoadError : public std::runtime_error {
public:
    // From the asset loader's error (or any other): names the file where the error does.
    explicit SessionLoadError(const std::exception& cause);
    // The file that could not be read, as the loader asked for it; empty when unknown.
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// Loads started side by side while the session is set up: those still running when the set-up
// stops early are cancelled.
struct UnfinishedLoads {
    std::vector<host::AnyTask> loads;
    UnfinishedLoads() = default;
    UnfinishedLoads(const UnfinishedLoads&) = delete;
    UnfinishedLoads& operator=(const UnfinishedLoads&) = delete;
    ~UnfinishedLoads();
};

// The shared 3D interface assets of the in-game interface, loading on the workers; nothing
// when the session has no loader for them.
std::optional<host::TaskHandle<std::shared_ptr<const platform::InGameUIAssetSet>>>
startInGameUIAssetsLoad(const SessionServices& services);
// What that load gave, or an empty set where there was none; a failed load throws its
// SessionLoadError.
host::Task<std::shared_ptr<const platform::InGameUIAssetSet>>
inGameUIAssets(std::optional<host::TaskHandle<std::shared_ptr<const platform::InGameUIAssetSet>>> load);

} // namespace runner
