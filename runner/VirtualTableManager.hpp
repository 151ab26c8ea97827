#pragma once

#include "host/async/AsyncJobQueue.hpp"
#include "host/json/CodableMacros.hpp"
#include "host/scene/Entity.hpp"
#include "platform/animation/Easer.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "runner/SessionAssetLoader.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace runner {

// The table model under the game: which models the current theme and variant show, loaded
// as one klump, built under the table root, dissolved in and out, and preloaded variants that
// swap in within one frame. It also eases a table height every frame. Main loop only; logs
// under the category virtualEnvironment.
class VirtualTableManager final : public platform::Tickable,
                                  public std::enable_shared_from_this<VirtualTableManager> {
public:
    // Coded as one-key cases ({"basic": {}}); identified by 0 and 2.
    enum class TableTheme { none, basic };
    enum class TableVariant { plain, seaBattleHoles };
    static constexpr std::array<TableTheme, 2> allTableThemes{TableTheme::none, TableTheme::basic};
    static constexpr std::array<TableVariant, 2> allTableVariants{TableVariant::plain,
                                                                  TableVariant::seaBattleHoles};
    static constexpr std::int64_t id(TableTheme theme) { return theme == TableTheme::none ? 0 : 2; }
    static constexpr std::int64_t id(TableVariant variant) { return variant == TableVariant::plain ? 0 : 2; }
    enum class LoadingState { idle, loading };

    struct VirtualTableModelDefinition {
        platform::QFModelAsset modelAsset;
        std::optional<platform::QFMaterialAsset> pbrMaterial; // none: the occluder
    };

    static constexpr float dissolveDuration = 1.25f;
    static constexpr float dissolveAmount = 1.3f;
    // Whether the table dissolves in and out through its custom material (the effect the
    // renderer draws with rhombDissolveTransparent); off shows and hides it at once.
    static constexpr bool dissolvesTable = true;

    static std::shared_ptr<VirtualTableManager> create(std::shared_ptr<host::Entity> root,
                                                       std::shared_ptr<SessionAssetLoader> assetLoader);

    // Warms the loader's caches with the basic table; a failed load is thrown.
    host::Task<void> preloadBasicTable(bool enabled);
    void setTheme(TableTheme theme, bool instant);
    void setVariant(TableVariant variant);
    void setThemeAndVariant(TableTheme theme, TableVariant variant);
    // Loads and keeps the klump of a variant of the current theme; a failed load is thrown and
    // does not block later changes.
    host::Task<void> preloadVariant(TableVariant variant);
    // Shows a preloaded variant at once, without effect or load.
    void attachPreloadedVariant(TableVariant variant);
    void moveTable(float toHeight);
    void setBottom(float value) { bottom_ = value; }
    // Shows the table of the current theme and variant (after the jobs before it), or hides it.
    void refreshTable(bool instant);
    // Calls `shown` once a table stands in the scene with nothing of it loading (at once when
    // one does already), or once a table's loading has failed.
    void whenShown(std::function<void()> shown);
    void tick(double deltaTime) override;
    // Due while the table rises or sinks.
    host::FrameDue secondsUntilDue() const override { return host::dueWhile(animTime_ < 1.0f); }

    static std::optional<std::vector<VirtualTableModelDefinition>> modelDefinitions(TableTheme theme,
                                                                                    TableVariant variant);
    static std::string description(TableTheme theme);
    static std::string description(TableVariant variant);

    LoadingState loadingState() const { return loadingState_; }
    TableTheme currentTableTheme() const { return currentTableTheme_; }
    TableVariant currentTableVariant() const { return currentTableVariant_; }
    const std::shared_ptr<host::Entity>& currentTableEntity() const { return currentTableEntity_; }
    const std::unordered_map<std::string, std::shared_ptr<host::Entity>>& attachedTableEntities() const {
        return attachedTableEntities_;
    }
    bool hasPreloaded(TableVariant variant) const { return preloadedAssets_.count(variant) > 0; }
    std::int64_t preloadsInFlight() const { return preloadsInFlight_; }
    float currentHeight() const { return currentHeight_; }
    float animTime() const { return animTime_; }
    float bottom() const { return bottom_; }
    const std::shared_ptr<host::Entity>& root() const { return root_; }

private:
    // What a table whose files cannot be read is shown as: the plain stand-in of its models
    // when no table is shown yet (none where there is no stand-in); the failure is logged once.
    std::optional<SessionKlump> standInFor(const SessionKlumpDefinition& definition,
                                           const std::exception& error);

    VirtualTableManager(std::shared_ptr<host::Entity> root, std::shared_ptr<SessionAssetLoader> assetLoader);

    static SessionKlumpDefinition klumpDefinition(const std::vector<VirtualTableModelDefinition>& models,
                                                  bool withDissolveMaterial);
    host::Task<void> showJob(SessionKlumpDefinition definition,
                             std::vector<VirtualTableModelDefinition> models, bool instant);
    void hideJob();
    // Makes the theme and variant last asked for while a table loaded, once nothing loads.
    void applyPendingChanges();
    std::shared_ptr<host::Entity> makeTableEntity();
    void dissolve(const std::shared_ptr<host::Entity>& entity, bool out, std::function<void()> completion);
    void putDissolveMaterial(host::Entity& entity) const;
    static void putTableMaterial(host::Entity& entity, const host::Material& material);
    static bool mayDissolve(const platform::QFModelAsset& asset);

    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<SessionAssetLoader> assetLoader_;
    host::AsyncJobQueue jobs_;
    LoadingState loadingState_ = LoadingState::idle;
    TableTheme currentTableTheme_ = TableTheme::none;
    TableVariant currentTableVariant_ = TableVariant::plain;
    std::shared_ptr<host::Entity> currentTableEntity_;
    std::unordered_map<std::string, std::shared_ptr<host::Entity>> attachedTableEntities_;
    std::optional<host::Material> dissolveMaterial_;
    std::map<TableVariant, SessionKlump> preloadedAssets_;
    std::int64_t preloadsInFlight_ = 0;
    // The theme and variant last asked for while a table loaded; made once nothing loads.
    struct PendingTheme {
        TableTheme theme;
        bool instant;
    };
    std::optional<PendingTheme> pendingTheme_;
    std::optional<TableVariant> pendingVariant_;
    std::vector<std::function<void()>> shownWaiters_;
    // The table files whose failure has been told, each told once.
    std::set<std::string> toldUnreadable_;
    float bottom_ = 0;
    float animStartHeight_ = 0;
    float animDeltaHeight_ = 0;
    float currentHeight_ = 0.02f;
    float animTime_ = 1.0f;
    platform::Easer tableMoveCurve_{platform::EasingMode::easeInOut(platform::EasingType::cubic{})};
};

HOST_CODABLE_CASES(VirtualTableManager::TableTheme, none, basic)
HOST_CODABLE_CASES(VirtualTableManager::TableVariant, plain, seaBattleHoles)

} // namespace runner
