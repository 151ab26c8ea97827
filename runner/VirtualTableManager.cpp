/*
 * Keeps one table entity under a root entity and swaps, dissolves or hides it as theme and variant
 * change. A change updates the current theme and variant and calls refreshTable, which queues a
 * show or hide job; the show job awaits the loader, builds the new table and then applies what was
 * asked for in the meantime. loadingState_ and preloadsInFlight_ decide whether a request runs now
 * or waits, so a step that ends a load lowers them before it calls applyPendingChanges. Klumps are
 * kept by variant alone and belong to the current theme, which is why a theme change clears them.
 * The height easing in moveTable and tick is independent of all this.
 */
#include "runner/VirtualTableManager.hpp"

#include "host/async/MainLoop.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/entities/AnimateMaterialComponent.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "runner/StandInAssetLoader.hpp"
#include "runner/TableCatalogue.hpp"

#include <algorithm>
#include <utility>

namespace runner {

namespace {

void log(const std::string& message) {
    platform::logMessage(message, platform::LogCategory::virtualEnvironment);
}

// Lowers a counter when it goes out of scope, however the scope is left.
struct CountGuard {
    // Holds the manager while a load is suspended, because counter refers to one of its fields.
    // The destructor body lowers the counter before this pointer is released.
    std::shared_ptr<VirtualTableManager> owner;
    std::int64_t& counter;
    ~CountGuard() { --counter; }
};

// False for an entity without a model and for a model with no materials, since any_of over an
// empty range is false.
bool hasCustomMaterial(const host::ModelEntity& entity) {
    const auto* model = entity.model();
    if (!model)
        return false;
    return std::any_of(model->materials.begin(), model->materials.end(), [](const host::Material& m) {
        return std::holds_alternative<host::CustomMaterial>(m);
    });
}

} // namespace

// The constructor is private, so make_shared cannot reach it. The manager has to be owned by a
// shared_ptr from the start because the jobs rely on weak_from_this and shared_from_this.
std::shared_ptr<VirtualTableManager>
VirtualTableManager::create(std::shared_ptr<host::Entity> root,
                            std::shared_ptr<SessionAssetLoader> assetLoader) {
    return std::shared_ptr<VirtualTableManager>(
        new VirtualTableManager(std::move(root), std::move(assetLoader)));
}

VirtualTableManager::VirtualTableManager(std::shared_ptr<host::Entity> root,
                                         std::shared_ptr<SessionAssetLoader> assetLoader)
    : root_(std::move(root)), assetLoader_(std::move(assetLoader)) {}

std::string VirtualTableManager::description(TableTheme theme) {
    return theme == TableTheme::none ? "None" : "Basic";
}

std::string VirtualTableManager::description(TableVariant variant) {
    return variant == TableVariant::plain ? "Plain" : "Sea Battle holes";
}

// Nullopt means that no table is to stand at all, which is the case for none with plain;
// refreshTable then hides. None with seaBattleHoles gives two models, the second without a
// material so that it keeps its own. Either variant of basic gives one model with one material.
std::optional<std::vector<VirtualTableManager::VirtualTableModelDefinition>>
VirtualTableManager::modelDefinitions(TableTheme theme, TableVariant variant) {
    using C = TableCatalogue;
    if (theme == TableTheme::none) {
        if (variant == TableVariant::plain)
            return std::nullopt;
        return std::vector<VirtualTableModelDefinition>{
            {C::seaBattleHolesTableModel(), C::seaBattleHolesTableMaterial()},
            {C::seaBattleOccluderModel(), std::nullopt}};
    }
    if (variant == TableVariant::plain)
        return std::vector<VirtualTableModelDefinition>{{C::basicTableModel(), C::basicTableMaterial()}};
    return std::vector<VirtualTableModelDefinition>{{C::seaBattleTableModel(), C::seaBattleTableMaterial()}};
}

SessionKlumpDefinition
VirtualTableManager::klumpDefinition(const std::vector<VirtualTableModelDefinition>& models,
                                     bool withDissolveMaterial) {
    SessionKlumpDefinition definition;
    for (const auto& model : models) {
        definition.modelsWithHierarchy.push_back(model.modelAsset);
        // The occluder adds a model but no material. For none with seaBattleHoles and the dissolve
        // material, the result is two models and two materials.
        if (model.pbrMaterial)
            definition.materials.push_back(*model.pbrMaterial);
    }
    if (withDissolveMaterial)
        definition.materials.push_back(TableCatalogue::virtualTableDissolve());
    return definition;
}

// The occluder is told apart by its name. It must keep the material it was loaded with, so neither
// the dissolve material nor its shader values may be put on it.
bool VirtualTableManager::mayDissolve(const platform::QFModelAsset& asset) {
    return dissolvesTable && asset.name != TableCatalogue::seaBattleOccluderModel().name;
}

// Asks for the same definition as refreshTable does for the basic plain table, dissolve material
// included. The klump itself is dropped, so hasPreloaded does not change.
host::Task<void> VirtualTableManager::preloadBasicTable(bool enabled) {
    if (!enabled)
        co_return;
    // The dereference holds because modelDefinitions returns nullopt for no theme but none.
    auto models = *modelDefinitions(TableTheme::basic, TableVariant::plain);
    auto loader = assetLoader_;
    (void)co_await loader->loadAssetKlump(klumpDefinition(models, true));
}

void VirtualTableManager::setTheme(TableTheme theme, bool instant) {
    // Asked while a table loads, the change waits for the load like a variant does: dropped, a
    // match resumed straight into its table would keep the bare holes its surroundings replace.
    if (loadingState_ == LoadingState::loading) {
        // Replaces a request that is already waiting, so the last one asked for wins.
        pendingTheme_ = PendingTheme{theme, instant};
        return;
    }
    // Runs before the comparison below, so asking for the theme already shown also cancels a
    // waiting change.
    pendingTheme_.reset();
    if (theme == currentTableTheme_)
        return;
    currentTableTheme_ = theme;
    // The map's key is the variant without the theme, so klumps kept from the old theme would
    // otherwise be attached under the new one.
    preloadedAssets_.clear();
    refreshTable(instant);
}

void VirtualTableManager::setVariant(TableVariant variant) {
    // Asked while a table loads, the change waits for the load: dropped, a match resumed
    // straight into its table would keep the plain one under its own decor.
    if (preloadsInFlight_ > 0 || loadingState_ == LoadingState::loading) {
        pendingVariant_ = variant;
        return;
    }
    pendingVariant_.reset();
    if (variant == currentTableVariant_)
        return;
    currentTableVariant_ = variant;
    refreshTable(false);
}

void VirtualTableManager::applyPendingChanges() {
    // With two preloads running, the first to finish returns here and the second applies the
    // changes.
    if (preloadsInFlight_ > 0 || loadingState_ == LoadingState::loading)
        return;
    // Going through setTheme and then setVariant would start a load for the first and make the
    // second wait again. From none and plain, with basic and seaBattleHoles waiting, this branch
    // loads the Sea Battle table once and never the basic one.
    if (pendingTheme_ && pendingVariant_) {
        // Both at once: one load of the table they make together.
        const auto [theme, instant] = *pendingTheme_;
        const TableVariant variant = *pendingVariant_;
        pendingTheme_.reset();
        pendingVariant_.reset();
        if (theme == currentTableTheme_ && variant == currentTableVariant_)
            return;
        if (theme != currentTableTheme_)
            preloadedAssets_.clear();
        currentTableTheme_ = theme;
        currentTableVariant_ = variant;
        refreshTable(instant);
    } else if (pendingTheme_) {
        const auto [theme, instant] = *pendingTheme_;
        setTheme(theme, instant);
    } else if (pendingVariant_) {
        const TableVariant variant = *pendingVariant_;
        setVariant(variant);
    }
}

// Unlike setTheme and setVariant, this does not keep a request made during a load or preload: it
// returns and nothing is queued.
void VirtualTableManager::setThemeAndVariant(TableTheme theme, TableVariant variant) {
    if (preloadsInFlight_ > 0 || loadingState_ == LoadingState::loading)
        return;
    pendingTheme_.reset();
    pendingVariant_.reset();
    if (theme == currentTableTheme_ && variant == currentTableVariant_)
        return;
    currentTableTheme_ = theme;
    currentTableVariant_ = variant;
    preloadedAssets_.clear();
    refreshTable(false);
}

host::Task<void> VirtualTableManager::preloadVariant(TableVariant variant) {
    if (preloadedAssets_.count(variant))
        co_return;
    auto models = modelDefinitions(currentTableTheme_, variant);
    // Reached for none with plain, which has no models to load.
    if (!models) {
        log("Failed to preload table variant " + description(variant) + " for theme " +
            description(currentTableTheme_));
        co_return;
    }
    // The fields are used again after the co_await, so the coroutine itself must keep the manager
    // alive.
    auto self = shared_from_this();
    ++preloadsInFlight_;
    {
        // A load that throws still ends its count, so later changes are not refused for ever.
        CountGuard guard{self, preloadsInFlight_};
        auto loader = assetLoader_;
        // The dissolve material is left out because attachPreloadedVariant shows the table without
        // the effect.
        auto klump = co_await loader->loadAssetKlump(klumpDefinition(*models, false));
        preloadedAssets_[variant] = std::move(klump);
    }
    // Stands outside the block so that the guard has already lowered the count; inside it,
    // applyPendingChanges would still see this preload and return.
    applyPendingChanges();
}

// The entity is in the scene at once but still empty. The caller fills it and stores it in
// currentTableEntity_.
std::shared_ptr<host::Entity> VirtualTableManager::makeTableEntity() {
    auto table = host::Entity::make();
    root_->addChild(table);
    table->setTransform(host::Transform{});
    return table;
}

// Removes the old table before it looks for the new one. If the variant has no models or was not
// preloaded, an empty table entity is left as the current one.
void VirtualTableManager::attachPreloadedVariant(TableVariant variant) {
    if (currentTableEntity_)
        currentTableEntity_->removeFromParent();
    currentTableEntity_.reset();
    attachedTableEntities_.clear();
    auto table = makeTableEntity();
    currentTableVariant_ = variant;
    currentTableEntity_ = table;
    auto models = modelDefinitions(currentTableTheme_, variant);
    if (!models)
        return;
    auto found = preloadedAssets_.find(variant);
    if (found == preloadedAssets_.end()) {
        log("Requested variant " + description(variant) + " hadn't had its assets loaded");
        return;
    }
    for (const auto& model : *models) {
        // This is the klump's own entity, not a clone as in showJob.
        const auto& entity = found->second.modelWithHierarchy(model.modelAsset).entity;
        table->addChild(entity);
        entity->setPosition({0, 0, 0});
    }
}

// Starts from the present height, so a move begun halfway through another goes on without a jump.
// From 0.02 to 0.52 the delta is 0.5, and an eased value of 0.5 gives 0.27. Setting animTime_ to 0
// is what makes secondsUntilDue report work again.
void VirtualTableManager::moveTable(float toHeight) {
    animStartHeight_ = currentHeight_;
    animDeltaHeight_ = toHeight - currentHeight_;
    animTime_ = 0;
}

void VirtualTableManager::tick(double deltaTime) {
    if (animTime_ >= 1.0f)
        return;
    // A long frame counts as at most 0.02, so the move slows down instead of jumping. At 0.1
    // seconds a frame it takes about 50 ticks, or 5 seconds, instead of 1.
    const float step = std::min(static_cast<float>(deltaTime), 0.02f);
    animTime_ = std::min(animTime_ + step, 1.0f);
    currentHeight_ =
        animStartHeight_ + animDeltaHeight_ * static_cast<float>(tableMoveCurve_.ease(animTime_));
}

void VirtualTableManager::refreshTable(bool instant) {
    auto models = modelDefinitions(currentTableTheme_, currentTableVariant_);
    // The job queue is a field of the manager, so a job that held a strong pointer while queued
    // would keep its own owner alive.
    std::weak_ptr<VirtualTableManager> weak = weak_from_this();
    if (!models) {
        jobs_.add([weak]() -> host::Task<void> {
            if (auto self = weak.lock())
                self->hideJob();
            co_return;
        });
        return;
    }
    // Set when the job is queued, not when it starts, so a setTheme or setVariant that follows
    // directly already waits. The hide path above leaves the state alone.
    loadingState_ = LoadingState::loading;
    auto definition = klumpDefinition(*models, true);
    jobs_.add([weak, definition, models = *models, instant]() -> host::Task<void> {
        auto self = weak.lock();
        if (!self)
            co_return;
        co_await self->showJob(definition, models, instant);
    });
}

// Takes its arguments by value so that they live in the coroutine frame across the load. The old
// table stays in the scene until the new klump has arrived.
host::Task<void> VirtualTableManager::showJob(SessionKlumpDefinition definition,
                                              std::vector<VirtualTableModelDefinition> models, bool instant) {
    auto self = shared_from_this();
    std::optional<SessionKlump> loaded;
    try {
        auto loader = assetLoader_;
        loaded = co_await loader->loadAssetKlump(definition);
    } catch (const std::exception& error) {
        // Table files that cannot be read leave the game on the table it had, or on a plain
        // stand-in: the match goes on, and whoever waits for the table is told that loading is over.
        loaded = standInFor(definition, error);
    }
    if (!loaded) {
        loadingState_ = LoadingState::idle;
        // The list is emptied before the calls, so a callback that calls whenShown again adds to a
        // new list and not to the one being walked.
        for (auto& shown : std::exchange(shownWaiters_, {}))
            shown();
        co_return;
    }
    const SessionKlump& klump = *loaded;
    // Makes hasPreloaded true for this variant, so attachPreloadedVariant can later show it
    // without another load.
    preloadedAssets_[currentTableVariant_] = klump;
    // No co_await follows from here on, so the old table is removed and the new one filled in a
    // single turn of the main loop.
    if (currentTableEntity_)
        currentTableEntity_->removeFromParent();
    currentTableEntity_.reset();
    attachedTableEntities_.clear();
    auto table = makeTableEntity();
    // Kept in a field because hideJob needs it later, when no klump is at hand. Until a table has
    // been shown this way it is empty, and hideJob swaps no materials.
    dissolveMaterial_ = klump.material(TableCatalogue::virtualTableDissolve());

    for (const auto& model : models) {
        // A clone goes into the scene, so the klump's entity is not moved out of its hierarchy and
        // stays available to attachPreloadedVariant.
        auto clone = klump.modelWithHierarchy(model.modelAsset).entity->clone(true);
        std::optional<host::Material> tableMaterial;
        if (model.pbrMaterial)
            tableMaterial = klump.material(*model.pbrMaterial);
        const bool dissolving = mayDissolve(model.modelAsset);
        // Must come before any table material is put on, since the dissolve material takes its
        // textures and tints from the materials the model was loaded with.
        if (dissolving && dissolveMaterial_)
            putDissolveMaterial(*clone);
        table->addChild(clone);
        clone->setPosition({0, 0, 0}, root_.get());
        attachedTableEntities_[model.modelAsset.name] = clone;
        if (dissolving && instant) {
            // Sets the value at which the dissolve in ends, 1.3, without animating towards it. The
            // dissolve material stays on the model in this case.
            platform::setShaderVectorRecursively(*clone, {dissolveAmount, 0, 0, 0});
        } else if (dissolving) {
            // The callback holds the clone itself, so it stays valid if the table is replaced
            // before the 1.25 seconds are over.
            dissolve(clone, false, [clone, tableMaterial] {
                if (tableMaterial)
                    putTableMaterial(*clone, *tableMaterial);
            });
        } else if (tableMaterial) {
            putTableMaterial(*clone, *tableMaterial);
        }
    }
    currentTableEntity_ = table;
    loadingState_ = LoadingState::idle;
    // The state must be idle first or this would return at its check. It may start another load
    // and set the state back to loading; the waiters are then held until that one ends.
    applyPendingChanges();
    if (loadingState_ == LoadingState::idle) {
        for (auto& shown : std::exchange(shownWaiters_, {}))
            shown();
    }
}

std::optional<SessionKlump> VirtualTableManager::standInFor(const SessionKlumpDefinition& definition,
                                                            const std::exception& error) {
    std::optional<SessionKlump> standIn;
    if (!currentTableEntity_) {
        try {
            standIn = StandInAssetLoader::build(definition);
        } catch (const std::exception&) {
            // No stand-in for these models: no table.
        }
    }
    const auto file = platform::unreadableFile(error);
    // The insert reports true for a new name only, so repeated failures of the same file log one
    // line.
    if (toldUnreadable_.insert(file).second)
        platform::loggerFor(platform::LogCategory::virtualEnvironment)
            .error("nota eble to refresh virtual table: the virtual table cannot be loaded: " + file +
                   (standIn ? "; a plain stand-in table is shown" : ""));
    return standIn;
}

// Either runs the callback before returning or stores it for showJob, which calls it once and
// forgets it.
void VirtualTableManager::whenShown(std::function<void()> shown) {
    if (currentTableEntity_ && loadingState_ == LoadingState::idle) {
        shown();
        return;
    }
    shownWaiters_.push_back(std::move(shown));
}

void VirtualTableManager::hideJob() {
    if (auto table = currentTableEntity_) {
        for (const auto& [name, entity] : attachedTableEntities_) {
            if (!dissolvesTable || name == TableCatalogue::seaBattleOccluderModel().name ||
                !dissolveMaterial_)
                continue;
            putDissolveMaterial(*entity);
            platform::setShaderVectorRecursively(*entity, {1, 1, 1, 1});
        }
        // The callback's copy of the pointer keeps the old table alive while it fades, although
        // the fields below are cleared at once. From then on whenShown waits for the next table.
        dissolve(table, true, [table] { table->removeFromParent(); });
    }
    currentTableEntity_.reset();
    attachedTableEntities_.clear();
}

// Animates towards 0 when going out and towards 1.3 when coming in. Models without a custom
// material are skipped.
void VirtualTableManager::dissolve(const std::shared_ptr<host::Entity>& entity, bool out,
                                   std::function<void()> completion) {
    const float target = out ? 0.0f : dissolveAmount;
    for (const auto& model : platform::allModelEntities(*entity)) {
        if (hasCustomMaterial(*model))
            platform::setMaterialParameter(*model, 0, dissolveDuration, target);
    }
    // The completion depends on the timer, not on the animation, so it is posted even if no model
    // had anything to animate.
    host::MainLoop::current().postAfter(dissolveDuration, std::move(completion));
}

// dissolveMaterial_ must hold a value, as it is dereferenced here without a check; both callers
// test it first.
void VirtualTableManager::putDissolveMaterial(host::Entity& entity) const {
    for (const auto& model : platform::allModelEntities(entity)) {
        if (auto* animate = model->get<std::shared_ptr<platform::AnimateMaterialComponent>>();
            animate && *animate)
            (*animate)->isActive = true;
        auto* component = model->model();
        if (!component)
            continue;
        for (auto& material : component->materials) {
            const auto* custom = std::get_if<host::CustomMaterial>(&*dissolveMaterial_);
            if (!custom) {
                material = *dissolveMaterial_;
                continue;
            }
            // A fresh copy for each material slot, so that one slot's textures do not carry over
            // to the next. A slot that held no physically based material gets the dissolve
            // material unchanged.
            auto copy = *custom;
            if (auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
                // A textured model shows its texture untinted; one without keeps its colour: the
                // tables here carry their wood as a tint, which would otherwise dissolve in white
                // and then snap to wood.
                copy.baseColor = pbr->baseColor.texture
                                     ? host::BaseColorParameter{host::Color::white(), pbr->baseColor.texture}
                                     : host::BaseColorParameter{pbr->baseColor.tint, std::nullopt};
                // Without a texture here, the dissolve material's own normal, roughness or
                // metallic value stays. A model with just a tint therefore passes on its colour
                // and nothing else.
                if (pbr->normal.texture)
                    copy.normal = pbr->normal;
                if (pbr->roughness.texture)
                    copy.roughness = host::ScalarParameter{1.0f, pbr->roughness.texture};
                if (pbr->metallic.texture)
                    copy.metallic = host::ScalarParameter{1.0f, pbr->metallic.texture};
            }
            material = copy;
        }
    }
}

// Gives all slots of a model the same material and switches off the material animation that
// putDissolveMaterial switched on. The number of slots does not change.
void VirtualTableManager::putTableMaterial(host::Entity& entity, const host::Material& material) {
    for (const auto& model : platform::allModelEntities(entity)) {
        if (auto* animate = model->get<std::shared_ptr<platform::AnimateMaterialComponent>>();
            animate && *animate)
            (*animate)->isActive = false;
        if (auto* component = model->model())
            std::fill(component->materials.begin(), component->materials.end(), material);
    }
}

} // namespace runner
