/*
 * Decides which loaded sound a group hands out next. A playlist deals indices from the front of a
 * shuffled list, the first dealt by its constructor and later ones by refill once the list is
 * empty. The index that ended a cycle is the one piece of state carried into the next, and it
 * keeps a file from playing twice in a row.
 */
#include "platform/assets/audio/QFLoadedAudioGroups.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <functional>
#include <numeric>

namespace platform {

std::vector<std::size_t> shuffledIndices(std::size_t n) {
    std::vector<std::size_t> indices(n);
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    PsuedoRandomNumberGenerator generator;
    shuffle(generator, indices);
    return indices;
}

QFAudioGroupSingleFile::QFAudioGroupSingleFile(QFAudioGroupDefinitionSingleFile definition,
                                               std::shared_ptr<AudioEngineAudio> loadedAudioFile)
    : QFDefinedAudioGroup(std::move(definition)), loadedAudioFile_(std::move(loadedAudioFile)) {
    id_ = std::hash<std::string>{}(definition_.audioFile.url);
}

QFAudioGroupPlaylistRandom::QFAudioGroupPlaylistRandom(
    QFAudioGroupDefinitionPlaylistRandom definition,
    std::unordered_map<QFAudioAsset, std::shared_ptr<AudioEngineAudio>> loadedAudioAssets)
    : QFDefinedAudioGroup(std::move(definition)), loadedAudioAssets_(std::move(loadedAudioAssets)) {
    // Two files are the least that let refill move a repeated file away from the front: with one,
    // nothing would be left to draw a place from.
    if (definition_.audioFiles.size() < 2)
        fatalError("Tried to initialize audio group with less than two assets");
    // Playlists that begin with the same file share an id, whatever follows it.
    id_ = std::hash<std::string>{}(definition_.audioFiles.front().url);
    indicesLeft_ = shuffledIndices(definition_.audioFiles.size());
}

std::vector<std::size_t> QFAudioGroupPlaylistRandom::refill() const {
    auto cycle = shuffledIndices(definition_.audioFiles.size());
    if (cycle.front() != lastPlayedIndex_)
        return cycle;
    // The file that ended the last cycle moves to a uniformly drawn later place.
    cycle.erase(cycle.begin());
    // With three files and 2 played last, a shuffle of 2, 0, 1 becomes 0, 1; k = 0 then gives 0,
    // 2, 1 and k = 1 gives 0, 1, 2. Inserting at k + 1 can reach the end but never the front.
    PsuedoRandomNumberGenerator generator;
    const auto k = randomBelow(generator, cycle.size());
    cycle.insert(cycle.begin() + static_cast<std::ptrdiff_t>(k + 1), lastPlayedIndex_);
    return cycle;
}

std::shared_ptr<AudioEngineAudio> QFAudioGroupPlaylistRandom::nextAudio() {
    if (indicesLeft_.empty())
        indicesLeft_ = refill();
    const std::size_t index = indicesLeft_.front();
    // Noted before the erase empties the list, because the next call's refill compares against it.
    if (indicesLeft_.size() == 1)
        lastPlayedIndex_ = index;
    indicesLeft_.erase(indicesLeft_.begin());
    const auto& file = definition_.audioFiles[index];
    const auto found = loadedAudioAssets_.find(file);
    // The lookup happens at the file's turn, so a file missing from the map goes unnoticed by the
    // constructor.
    if (found == loadedAudioAssets_.end()) {
        fatalError("Audio asset QFAudioAsset(url: " + file.url + ") was not loaded for the audio group");
    }
    return found->second;
}

} // namespace platform
