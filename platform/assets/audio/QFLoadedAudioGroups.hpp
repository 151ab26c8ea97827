#pragma once

#include "platform/assets/QFAudioGroupDefinition.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

// What every loaded group answers from its definition: the tuning, the category, the id.
template <class Definition> class QFDefinedAudioGroup : public QFAudioGroup {
public:
    const Definition& definition() const { return definition_; }
    // The hash of the (first) file's URL: equal within one run.
    std::size_t id() const override { return id_; }
    float reverbTailInSec() const override { return definition_.reverbTailInSec; }
    QFAudioGroupCategory category() const override { return definition_.category; }

    bool shouldLoop() const override { return definition_.shouldLoopInternal; }
    double gain() const override { return definition_.gainInternal; }
    double randomGainRange() const override { return definition_.randomGainRangeInternal; }
    double speed() const override { return definition_.speedInternal; }
    double randomSpeedRange() const override { return definition_.randomSpeedRangeInternal; }
    double randomSpeedMidPercent() const override { return definition_.randomSpeedMidPercentInternal; }

protected:
    explicit QFDefinedAudioGroup(Definition definition) : definition_(std::move(definition)) {}
    Definition definition_;
    std::size_t id_ = 0;
};

// A loaded group of one file: every playback takes the same sound object.
class QFAudioGroupSingleFile final : public QFDefinedAudioGroup<QFAudioGroupDefinitionSingleFile> {
public:
    QFAudioGroupSingleFile(QFAudioGroupDefinitionSingleFile definition,
                           std::shared_ptr<AudioEngineAudio> loadedAudioFile);
    std::shared_ptr<AudioEngineAudio> nextAudio() override { return loadedAudioFile_; }

private:
    std::shared_ptr<AudioEngineAudio> loadedAudioFile_;
};

// A loaded playlist: files in a random order, each once per cycle, and a new cycle never begins
// with the file that ended the one before. Shared by every holder, so all draw from one order.
// Main loop only.
class QFAudioGroupPlaylistRandom final : public QFDefinedAudioGroup<QFAudioGroupDefinitionPlaylistRandom> {
public:
    // Fewer than two files is a broken definition of our own: fatal.
    QFAudioGroupPlaylistRandom(
        QFAudioGroupDefinitionPlaylistRandom definition,
        std::unordered_map<QFAudioAsset, std::shared_ptr<AudioEngineAudio>> loadedAudioAssets);

    // The indices still to play in this cycle, next first.
    const std::vector<std::size_t>& indicesLeft() const { return indicesLeft_; }
    std::shared_ptr<AudioEngineAudio> nextAudio() override;

private:
    std::vector<std::size_t> refill() const;

    std::unordered_map<QFAudioAsset, std::shared_ptr<AudioEngineAudio>> loadedAudioAssets_;
    std::vector<std::size_t> indicesLeft_;
    std::size_t lastPlayedIndex_ = 0;
};

// A uniform random order of 0..n-1 from the system's secure source.
std::vector<std::size_t> shuffledIndices(std::size_t n);

} // namespace platform
