/*
 * Loads up to eight asset lists at once and gathers them in one shared klump. A State object held
 * by the callbacks counts the lists still open, and the last list to finish hands the klump to the
 * caller. Failures are collected in the klump and do not stop the other lists.
 */
#include "platform/assets/loader/QFAssetLoader.hpp"

namespace platform {

void QFAssetLoader::loadAssetKlump(QFAssetKlumpDefinition definition,
                                   std::function<void(std::shared_ptr<QFAssetKlump>)> completion,
                                   Progress onProgress) {
    struct State {
        std::shared_ptr<QFAssetKlump> klump;
        int pendingLists = 0;
        // Runs across all lists, so the caller sees one rising count: two textures and one image
        // report 1, 2, 3.
        int loaded = 0;
        Progress onProgress;
        std::function<void(std::shared_ptr<QFAssetKlump>)> completion;
        void step() {
            ++loaded;
            if (onProgress)
                onProgress(loaded);
        }
        void listDone() {
            if (--pendingLists == 0)
                completion(klump);
        }
    };
    auto state = std::make_shared<State>();
    state->klump = std::make_shared<QFAssetKlump>(definition);
    state->onProgress = std::move(onProgress);
    state->completion = std::move(completion);
    const auto& d = state->klump->assetKlumpDefinition;
    // Every list is counted before any can finish: no request answers inside the call.
    for (bool present : {d.modelsWithHierarchy.has_value(), d.modelsFlattened.has_value(),
                         d.materials.has_value(), d.audioGroups.has_value(), d.animations.has_value(),
                         d.skyboxes.has_value(), d.textures.has_value(), d.images.has_value()}) {
        state->pendingLists += present ? 1 : 0;
    }
    if (state->pendingLists == 0) {
        // Nothing to load: the klump still arrives once, on a later turn.
        loop_.post([state] { state->completion(state->klump); });
        return;
    }
    // The list's own count is ignored, because it would start again with each list.
    const auto progress = [state](int) {
        state->step();
    };
    // The table is held by reference inside the klump. Capturing state keeps the klump, and so the
    // table, alive until the list answers.
    const auto into = [state](auto& table) {
        return [state, &table](auto results) {
            table.emplace(std::move(results));
            state->listDone();
        };
    };
    // Only records the error. pendingLists falls in listDone alone, so a list must still deliver
    // its table after failures or the klump would never complete.
    const auto failed = [state](const QFAssetLoadError& error) {
        state->klump->failures.push_back(error);
    };
    auto& k = *state->klump;
    if (d.modelsWithHierarchy)
        loadModelsWithHierarchy(*d.modelsWithHierarchy, progress, into(k.modelsWithHierarchy), failed);
    if (d.modelsFlattened)
        loadModelsFlattened(*d.modelsFlattened, progress, into(k.modelsFlattened), failed);
    if (d.materials)
        loadMaterials(*d.materials, progress, into(k.materials), failed);
    if (d.audioGroups)
        loadAudioGroups(*d.audioGroups, progress, into(k.audioGroups), failed);
    if (d.animations)
        loadAnimations(*d.animations, progress, into(k.animations), failed);
    if (d.skyboxes)
        loadSkyboxes(*d.skyboxes, progress, into(k.skyboxes), failed);
    if (d.textures)
        loadTextures(*d.textures, progress, into(k.textures), failed);
    if (d.images)
        loadImages(*d.images, progress, into(k.images), failed);
}

} // namespace platform
