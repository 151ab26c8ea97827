/*
 * Loads models and animations and settles each request through a cache. A model goes from its
 * request to the platform's entity load, then to didLoadMesh, which adds collision shapes and
 * gathers the materials before the model is posted. Flattened models take their materials by
 * position, while models with hierarchy have them matched to entities by name. An animation first
 * loads its source file as a model, then picks a clip from the entity and trims or loops it.
 * Callbacks hold the loader weakly and do nothing once it is gone.
 */
#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/foundation/FaultLog.hpp"

#include "platform/assets/loader/QFListLoad.hpp"
#include "platform/entities/AnimationClipExtraction.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/storage/ResourceURL.hpp"

#include <unordered_set>

namespace platform {
namespace {

// One model load's materials as they arrive. Slots follow `materialNames`, whatever order the
// loads finish in; the form with hierarchy counts distinct names, since equal names are one key.
struct MaterialCollection {
    // Same length as materialNames. In the hierarchy form the slot of a repeated name stays empty.
    std::vector<std::optional<QFAssetLoader::MaterialPair>> slots;
    // Successes still awaited; the one that brings it to zero finishes the model. For the names A,
    // B, A it starts at 3 when flattened and at 2 with hierarchy.
    std::size_t missing = 0;
    // Set by the first failure. Later answers are then ignored, so the model is posted only once.
    bool failed = false;
};

// Must use the same key as the requested set in didLoadMesh. If the two disagreed, missing would
// not match the number of loads started and the model would finish too early or never.
std::size_t distinctNames(const std::vector<QFMaterialAsset>& materials) {
    std::unordered_set<std::string> names;
    for (const auto& material : materials)
        names.insert(material.name);
    return names.size();
}

} // namespace

void QFAssetLoader::loadModelFlattened(const QFModelAsset& model, Completion<QFModel> completion) {
    later([model, completion = std::move(completion)](QFAssetLoader& self) mutable {
        // Only a true answer starts a platform load. The completion is already with the cache,
        // which is why startModelLoad takes no callback and reports by posting.
        if (self.assetCacheModelsFlattened.requestAsset(model, std::move(completion)))
            self.startModelLoad(model, true);
    });
}

void QFAssetLoader::loadModelWithHierarchy(const QFModelAsset& model, Completion<QFModel> completion) {
    later([model, completion = std::move(completion)](QFAssetLoader& self) mutable {
        if (self.assetCacheModelsWithHierarchy.requestAsset(model, std::move(completion)))
            self.startModelLoad(model, false);
    });
}

// Needs a request already registered in the model cache of the same form, since every outcome is
// posted there under this model. The two forms use separate caches, so flattened must match the
// cache that took the request.
void QFAssetLoader::startModelLoad(const QFModelAsset& model, bool flattened) {
    const auto& mesh = model.modelDefinition.meshName;
    const auto path = host::resourceFilePath(mesh.url).string();
    // The model and path are captured by value because the entity arrives on a later turn. The
    // path is kept for the error text.
    platform_->loadEntity(path, flattened, [weak = weak_from_this(), model, flattened, path](auto result) {
        auto self = weak.lock();
        if (!self)
            return;
        const auto& mesh = model.modelDefinition.meshName;
        if (auto* error = std::get_if<QFPlatformLoadError>(&result)) {
            const QFAssetLoadError failure(QFAssetLoadError::internalError{path, error->message});
            // The model's own waiters are told too, so a klump never waits for ever on a missing mesh.
            if (flattened) {
                self->assetCacheMeshesForModels.postFixFailure(mesh, failure);
                self->assetCacheModelsFlattened.postFixFailure(model, failure);
            } else {
                self->assetCacheMeshesEntity.postFixFailure(mesh, failure);
                self->assetCacheModelsWithHierarchy.postFixFailure(model, failure);
            }
            return;
        }
        auto entity = std::get<std::shared_ptr<host::Entity>>(std::move(result));
        // Renames the root before any materials are matched. In the hierarchy form a material
        // meant for the root must therefore name model.name, not the root's name in the file.
        entity->setName(model.name);
        // Replaces whatever scale the file gave the root; the scales of child entities are left
        // alone.
        entity->setScale(host::Vec3(1.0f));
        // The type check has to come before the cast, as static_pointer_cast does not verify that
        // the entity is a model entity.
        if (flattened && entity->isModelEntity()) {
            self->assetCacheMeshesForModels.postSuccess(mesh,
                                                        std::static_pointer_cast<host::ModelEntity>(entity));
        } else if (!flattened) {
            self->assetCacheMeshesEntity.postSuccess(mesh, entity);
        }
        self->didLoadMesh(model, flattened, std::move(entity));
    });
}

void QFAssetLoader::didLoadMesh(const QFModelAsset& model, bool flattened,
                                std::shared_ptr<host::Entity> entity) {
    const auto& definition = model.modelDefinition;
    auto& cache = flattened ? assetCacheModelsFlattened : assetCacheModelsWithHierarchy;
    // Done before the branch on materials, so models that keep the file's own materials get their
    // collision shapes too.
    if (definition.colliderGroupName) {
        entity->set(host::CollisionComponent{makeCollisionShapes(*definition.colliderGroupName), {}, false});
    }
    // Without materials in the definition the model keeps the file's own, in both forms.
    if (definition.materialNames.empty()) {
        if (flattened)
            logMessage("no materials for " + describe(definition.meshName), LogCategory::assetLoader);
        cache.postSuccess(model, QFModel{definition, std::move(entity)});
        return;
    }
    auto collection = std::make_shared<MaterialCollection>();
    collection->slots.resize(definition.materialNames.size());
    // Set in full before the first request, so an early answer cannot bring the count to zero
    // while others are still to be requested.
    collection->missing =
        flattened ? definition.materialNames.size() : distinctNames(definition.materialNames);
    std::unordered_set<std::string> requested;
    for (std::size_t index = 0; index < definition.materialNames.size(); ++index) {
        const auto& material = definition.materialNames[index];
        // In the hierarchy form a repeated name is one material: the first slot takes it.
        if (!flattened && !requested.insert(material.name).second)
            continue;
        // Runs once for each requested material and shares the collection with the others. It also
        // shares ownership of the entity, which keeps the entity alive until the last material has
        // answered.
        auto onMaterial = [weak = weak_from_this(), model, flattened, entity, collection, index,
                           material](QFAssetResult<MaterialPair> result) {
            auto self = weak.lock();
            if (!self || collection->failed)
                return;
            auto& modelCache =
                flattened ? self->assetCacheModelsFlattened : self->assetCacheModelsWithHierarchy;
            if (const auto* error = std::get_if<QFAssetLoadError>(&result)) {
                // Set before posting, so that answers still to come find the model already
                // settled.
                collection->failed = true;
                logFault("Failed to load material " + describe(material) + " with error " +
                             error->description(),
                         flattened ? "didLoadMeshForModelFlattened(modelName:modelDefinition:entity:)"
                                   : "didLoadMeshForModelWithHierarchy(modelName:modelDefinition:entity:)");
                modelCache.postFixFailure(model, *error);
                return;
            }
            // The slot is chosen by index, not by arrival. If B answers before A in the list A, B,
            // the slots still read A, B.
            collection->slots[index] = std::get<MaterialPair>(std::move(result));
            if (--collection->missing > 0)
                return;
            const auto& definition = model.modelDefinition;
            if (flattened) {
                if (entity->isModelEntity()) {
                    if (auto* component = static_cast<host::ModelEntity&>(*entity).model()) {
                        // Replaces the file's materials with one per listed name, repeats
                        // included. Every slot is filled here, because missing began at the slot
                        // count and each success fills its own slot.
                        component->materials.clear();
                        for (const auto& slot : collection->slots)
                            component->materials.push_back(slot->second);
                    }
                }
            } else {
                // Keeps the order of materialNames and skips the empty slots of repeated names, so
                // each name is offered to the entities once.
                std::vector<std::pair<QFMaterialAsset, MaterialPair>> materials;
                for (std::size_t i = 0; i < collection->slots.size(); ++i) {
                    if (collection->slots[i])
                        materials.emplace_back(definition.materialNames[i], *collection->slots[i]);
                }
                assignMaterials(*entity, materials);
            }
            modelCache.postSuccess(model, QFModel{definition, entity});
        };
        // With no textures to fetch there is nothing to wait for or to check, so the texture step
        // is skipped.
        if (material.materialDefinition.textures.empty())
            buildMaterial(material, std::move(onMaterial));
        else
            loadMaterial(material, std::move(onMaterial));
    }
}

// Walks the whole tree and gives each model entity the materials that name it, or those that name
// no entity. For an unnamed wood and a metal that names "door", the entity "door" collects both,
// drops wood and keeps metal, while "wall" keeps wood. Entities without a model component are
// passed over, but their children are still visited.
void QFAssetLoader::assignMaterials(host::Entity& entity,
                                    const std::vector<std::pair<QFMaterialAsset, MaterialPair>>& materials) {
    if (entity.isModelEntity()) {
        auto& modelEntity = static_cast<host::ModelEntity&>(entity);
        if (auto* component = modelEntity.model()) {
            std::vector<host::Material> collected;
            std::optional<std::size_t> lastUnnamed;
            bool anyNamed = false;
            for (const auto& [asset, pair] : materials) {
                const auto& entityName = pair.first.entityName;
                if (entityName && *entityName != entity.name())
                    continue;
                if (!entityName)
                    lastUnnamed = collected.size();
                else
                    anyNamed = true;
                collected.push_back(pair.second);
            }
            // Materials that name this entity replace the one meant for entities nobody names.
            if (collected.size() > 1 && lastUnnamed && anyNamed) {
                collected.erase(collected.begin() + static_cast<std::ptrdiff_t>(*lastUnnamed));
            }
            // The new list replaces the old one slot for slot, so both must have the same length.
            // An entity with two materials therefore needs exactly two that apply to it.
            if (component->materials.size() != collected.size()) {
                fatalError("Mismatch of materia count for ModelEntity " + entity.name() +
                           ". modelComponent.materials.count=" + std::to_string(component->materials.size()) +
                           " vs QFMaterialDefinitions materials count=" + std::to_string(collected.size()));
            }
            component->materials = std::move(collected);
        }
    }
    for (const auto& child : entity.children())
        assignMaterials(*child, materials);
}

// Each model is its own key in the resulting table. The single load is handed the list's done
// callback directly, since both deliver a QFModel or an error.
void QFAssetLoader::loadModelsFlattened(const std::vector<QFModelAsset>& models, Progress onProgress,
                                        std::function<void(Table<QFModelAsset, QFModel>)> onComplete,
                                        Failure onFailure) {
    detail::loadList<QFModelAsset, QFModelAsset, QFModel>(
        loop_, models,
        [this](const QFModelAsset& model, auto done) { loadModelFlattened(model, std::move(done)); },
        [](const QFModelAsset& model) { return model; }, std::move(onProgress), std::move(onComplete),
        std::move(onFailure));
}

void QFAssetLoader::loadModelsWithHierarchy(const std::vector<QFModelAsset>& models, Progress onProgress,
                                            std::function<void(Table<QFModelAsset, QFModel>)> onComplete,
                                            Failure onFailure) {
    detail::loadList<QFModelAsset, QFModelAsset, QFModel>(
        loop_, models,
        [this](const QFModelAsset& model, auto done) { loadModelWithHierarchy(model, std::move(done)); },
        [](const QFModelAsset& model) { return model; }, std::move(onProgress), std::move(onComplete),
        std::move(onFailure));
}

// --- animations -------------------------------------------------------------------------------

namespace {

// A clip drives joints when one of its tracks targets a joint of the model.
bool drivesJoints(const host::AnimationResource& clip, const host::Entity& entity) {
    if (!entity.isModelEntity())
        return false;
    const auto& joints = static_cast<const host::ModelEntity&>(entity).jointNames();
    for (const auto& track : clip.definition()->tracks) {
        if (std::find(joints.begin(), joints.end(), track.target) != joints.end())
            return true;
    }
    return false;
}

} // namespace

void QFAssetLoader::loadAnimation(const QFAnimationAsset& animation,
                                  Completion<std::shared_ptr<const host::AnimationResource>> completion) {
    // Registers the request within the call itself, unlike the model loads, which do so through
    // later.
    if (!assetCacheAnimations.requestAsset(animation, std::move(completion)))
        return;
    const auto& definition = animation.animationDefinition;
    const bool skinned = definition.animationType == QFAnimationDefinition::AnimationType::skinned;
    // Written once for both forms of the source model; the choice between them is made at the end
    // of the function.
    auto onModel = [weak = weak_from_this(), animation, skinned](QFAssetResult<QFModel> result) {
        auto self = weak.lock();
        if (!self)
            return;
        const auto& definition = animation.animationDefinition;
        if (const auto* error = std::get_if<QFAssetLoadError>(&result)) {
            logMessage("Error: Trying to load animation " + describe(animation) +
                           ". Failed to load source asset " + describe(definition.sourceFile) +
                           " with error " + error->description(),
                       LogCategory::assetLoader);
            // Passes on the model's own error, so those waiting for the animation learn why its
            // source failed.
            self->assetCacheAnimations.postFixFailure(animation, *error);
            return;
        }
        const auto& entity = *std::get<QFModel>(result).entity;
        std::shared_ptr<const host::AnimationResource> clip;
        // The first match wins, in the entity's own order. An animation that is not skinned takes
        // the first clip whatever it drives.
        for (const auto& candidate : entity.availableAnimations()) {
            if (!skinned || drivesJoints(*candidate, entity)) {
                clip = candidate;
                break;
            }
        }
        // Only a skinned request ends here. It covers a file with no clips as well as one whose
        // clips move no joint.
        if (!clip && skinned) {
            fatalError("Didn't find a joint transform animation in source file " +
                       describe(definition.sourceFile) + " when it was loaded as a skinned animation");
        }
        if (!clip) {
            // A source without any animation is a bad file, not a reason to stop the program.
            self->assetCacheAnimations.postFixFailure(
                animation, QFAssetLoadError(
                               QFAssetLoadError::internalError{definition.sourceFile.name, "no animation"}));
            return;
        }
        // Trimming comes before looping so that only the cut piece repeats. With beginSecond 1,
        // endSecond 3 and loop set, the two seconds between them are what repeats.
        if (definition.trim) {
            clip = extract(*clip, "", 0, host::AnimationRepeatMode::none, definition.trim->beginSecond,
                           definition.trim->endSecond, std::nullopt, 0.0, 0.0, 1.0f);
        }
        if (definition.loop)
            clip = clip->repeatingForever();
        self->assetCacheAnimations.postSuccess(animation, std::move(clip));
    };
    // Skinned clips need the flattened form, because drivesJoints looks for joints on the returned
    // entity itself and not on its children.
    if (skinned)
        loadModelFlattened(definition.sourceFile, std::move(onModel));
    else
        loadModelWithHierarchy(definition.sourceFile, std::move(onModel));
}

// Each result is stored under its animation asset, after that asset's trim and loop have been
// applied.
void QFAssetLoader::loadAnimations(
    const std::vector<QFAnimationAsset>& animations, Progress onProgress,
    std::function<void(Table<QFAnimationAsset, std::shared_ptr<const host::AnimationResource>>)> onComplete,
    Failure onFailure) {
    detail::loadList<QFAnimationAsset, QFAnimationAsset, std::shared_ptr<const host::AnimationResource>>(
        loop_, animations,
        [this](const QFAnimationAsset& animation, auto done) { loadAnimation(animation, std::move(done)); },
        [](const QFAnimationAsset& animation) { return animation; }, std::move(onProgress),
        std::move(onComplete), std::move(onFailure));
}

} // namespace platform
