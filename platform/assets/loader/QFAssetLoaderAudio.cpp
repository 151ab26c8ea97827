/*
 * Loads single sounds and sound groups. A sound ask is posted to the main loop, registered with
 * the sound cache and, when the cache answers true, decoded on a queue that takes one file at a
 * time. A group asks loadAudio for each of its files and gathers the answers in a shared State;
 * the answer that brings the count to zero builds the group and posts it to the group cache. The
 * tokens in audioGroupLoadTokens_ tie an answer to the load that asked for it.
 */
#include "platform/assets/loader/QFAssetLoader.hpp"

#include "platform/assets/audio/QFLoadedAudioGroups.hpp"
#include "platform/assets/loader/QFListLoad.hpp"

#include "host/async/Async.hpp"
#include "host/async/AsyncJobQueue.hpp"

namespace platform {

// Posts to the loop directly instead of through later, which would drop the completion silently if
// the loader were gone.
void QFAssetLoader::loadAudio(const QFAudioAsset& asset, QFAudioGroupCategory channel,
                              Completion<std::shared_ptr<AudioEngineAudio>> completion) {
    // Requests queue on the main loop in arrival order; each only registers and starts a decode.
    loop_.post([weak = weak_from_this(), asset, channel, completion = std::move(completion)]() mutable {
        auto self = weak.lock();
        if (!self) {
            // The loader is gone: the requester still hears, rather than waiting for ever.
            completion(QFAssetLoadError(QFAssetLoadError::internalError{
                "Failed to loadAudio '" + asset.url + "'", "the asset loader is gone"}));
            return;
        }
        if (!self->assetCacheAudio.requestAsset(asset, std::move(completion)))
            return;
        // One sound file after another, in the order their loads began.
        self->audioLoadQueue_.add([weak, engine = self->audioEngine_, asset, channel]() -> host::Task<void> {
            // Filled by either the decode or the catch block, so that success and failure take the
            // same way out below.
            std::optional<QFAssetResult<std::shared_ptr<AudioEngineAudio>>> outcome;
            try {
                outcome.emplace(co_await engine->loadAudio(asset, channel));
            } catch (const QFAssetLoadError& error) {
                outcome.emplace(QFAssetLoadError(QFAssetLoadError::internalError{
                    "Failed to loadAudio '" + asset.url + "'", error.description()}));
            }
            // Locked again after the decode, because the loader may have been released while the
            // coroutine was suspended; the result is then dropped.
            auto self = weak.lock();
            if (!self)
                co_return;
            if (auto* sound = std::get_if<std::shared_ptr<AudioEngineAudio>>(&*outcome)) {
                self->assetCacheAudio.postSuccess(asset, *sound);
            } else {
                self->assetCacheAudio.postFixFailure(asset, std::get<QFAssetLoadError>(*outcome));
            }
        });
    });
}

void QFAssetLoader::loadAudioGroup(const QFAudioGroupAsset& group,
                                   Completion<std::shared_ptr<QFAudioGroup>> completion) {
    if (!assetCacheAudioGroup.requestAsset(group, std::move(completion)))
        return;
    const auto& definition = group.groupDefinition;
    const std::size_t count = definition.audioFileCount();
    // Only the newest load of a group may answer it: a late report of a superseded load is dropped.
    const std::uint64_t token = nextAudioGroupToken_++;
    // A newer load overwrites the entry: if load 1 is followed by load 2, an answer carrying 1
    // finds 2 here and is dropped. Tokens only count up, so a later load does not match an old
    // answer.
    audioGroupLoadTokens_[group] = token;
    if (count == 0) {
        // A group without files would get no answer to complete it, so it fails here, on a later
        // turn like other results.
        later([group](QFAssetLoader& self) {
            self.assetCacheAudioGroup.postFixFailure(
                group, QFAssetLoadError(QFAssetLoadError::assetPreparationFailed{}));
        });
        return;
    }
    struct State {
        std::unordered_map<QFAudioAsset, std::shared_ptr<AudioEngineAudio>> loaded;
        std::size_t remaining = 0;
    };
    auto state = std::make_shared<State>();
    state->remaining = count;
    for (std::size_t i = 0; i < count; ++i) {
        const auto file = definition.audioFile(static_cast<std::ptrdiff_t>(i));
        loadAudio(
            file, definition.category(), [weak = weak_from_this(), group, token, state, file](auto result) {
                auto self = weak.lock();
                if (!self)
                    return;
                const auto current = self->audioGroupLoadTokens_.find(group);
                if (current == self->audioGroupLoadTokens_.end() || current->second != token)
                    return;
                if (const auto* error = std::get_if<QFAssetLoadError>(&result)) {
                    // Every failing file is told and reported on its own; the count is left as it
                    // is, so a file that arrives later completes nothing.
                    logMessage("Failed to load audio group " + describe(group) + " with error " +
                                   error->description(),
                               LogCategory::assetLoader);
                    // The token stays in place, so a second failing file of the same load still
                    // passes the check above and is reported too. With three files and one
                    // failure, the count stops at 1 and no group is built.
                    self->assetCacheAudioGroup.postFixFailure(
                        group, QFAssetLoadError(QFAssetLoadError::internalError{"Failed to loadAudioGroup",
                                                                                error->description()}));
                    return;
                }
                auto sound = std::get<std::shared_ptr<AudioEngineAudio>>(std::move(result));
                // Keyed by file, while the count runs over list positions: a playlist of A, A, B
                // counts down from 3 but stores two sounds.
                state->loaded[file] = sound;
                if (--state->remaining > 0)
                    return;
                // The load is complete; with its token erased, a stray answer finds no entry and
                // is dropped.
                self->audioGroupLoadTokens_.erase(group);
                std::shared_ptr<QFAudioGroup> loaded;
                const auto& value = group.groupDefinition.value;
                if (const auto* playlist = std::get_if<QFAudioGroupDefinitionPlaylistRandom>(&value)) {
                    loaded =
                        std::make_shared<QFAudioGroupPlaylistRandom>(*playlist, std::move(state->loaded));
                } else {
                    // Whatever is not a random playlist must be a single file: std::get throws on
                    // any other alternative, so a new kind of group needs its own branch. The
                    // sound used is the one that completed the count.
                    loaded = std::make_shared<QFAudioGroupSingleFile>(
                        std::get<QFAudioGroupDefinitionSingleFile>(value), std::move(sound));
                }
                self->assetCacheAudioGroup.postSuccess(group, std::move(loaded));
            });
    }
}

void QFAssetLoader::loadAudioGroups(
    const std::vector<QFAudioGroupAsset>& groups, Progress onProgress,
    std::function<void(Table<QFAudioGroupAsset, std::shared_ptr<QFAudioGroup>>)> onComplete,
    Failure onFailure) {
    // An empty list is not refused here, as it is for textures, sky boxes and images, but goes on
    // to loadList.
    detail::loadList<QFAudioGroupAsset, QFAudioGroupAsset, std::shared_ptr<QFAudioGroup>>(
        loop_, groups,
        [this](const QFAudioGroupAsset& group, auto done) { loadAudioGroup(group, std::move(done)); },
        [](const QFAudioGroupAsset& group) { return group; }, std::move(onProgress), std::move(onComplete),
        std::move(onFailure));
}

} // namespace platform
