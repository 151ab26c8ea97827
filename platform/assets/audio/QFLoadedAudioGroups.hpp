#pragma once

#include "platform/assets/QFAudioGroupDefinition.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

// A loaded group of one file: every playback takes the same sound object.
class QFAudioGroupSingleFile final : public QFAudioGroup {
public:
    QFAudioGroupSingleFile(QFAudioGroupDefinitionSingleFile definition, std::shared_ptr<AudioEngineAudio> loadedAudioFile);

    const QFAudioGroupDefinitionSingleFile& definition() const { return definition_; }
    // The hash of the file's URL (equal within one run).
    std::size_t id() const { return id_; }
    float reverbTailInSec() const { return definition_.reverbTailInSec; }
    QFAudioGroupCategory category() const { return definition_.category; }

    std::shared_ptr<AudioEngineAudio> nextAudio() override { return loadedAudioFile_; }
    bool shouldLoop() const override { return definition_.shouldLoopInternal; }
    double gain() const override { return definition_.gainInternal; }
    double randomGainRange() const override { return definition_.randomGainRangeInternal; }
    double speed() const override { return definition_.speedInternal; }
    double randomSpeedRange() const override { return definition_.randomSpeedRangeInternal; }
    double randomSpeedMidPercent() const override { return definition_.randomSpeedMidPercentInternal; }

private:
    QFAudioGroupDefinitionSingleFile definition_;
    std::shared_ptr<AudioEngineAudio> loadedAudioFile_;
    std::size_t id_;
};

// A loaded playlist: files in a random order, each once per cycle, and a new cycle never begins
// with the file that ended the one before. Shared by every holder, so all draw from one order.
// Main loop only.
class QFAudioGroupPlaylistRandom final : public QFAudioGroup {
public:
    // Fewer than two files is a broken definition of our own: fatal.
    QFAudioGroupPlaylistRandom(QFAudioGroupDefinitionPlaylistRandom definition,
                               std::unordered_map<QFAudioAsset, std::shared_ptr<AudioEngineAudio>> loadedAudioAssets);

    const QFAudioGroupDefinitionPlaylistRandom& definition() const { return definition_; }
    std::size_t id() const { return id_; }
    float reverbTailInSec() const { return definition_.reverbTailInSec; }
    QFAudioGroupCategory category() const { return definition_.category; }
    // The indices still to play in this cycle, next first.
    const std::vector<std::size_t>& indicesLeft() const { return indicesLeft_; }

    std::shared_ptr<AudioEngineAudio> nextAudio() override;
    bool shouldLoop() const override { return definition_.shouldLoopInternal; }
    double gain() const override { return definition_.gainInternal; }
    double randomGainRange() const override { return definition_.randomGainRangeInternal; }
    double speed() const override { return definition_.speedInternal; }
    double randomSpeedRange() const override { return definition_.randomSpeedRangeInternal; }
    double randomSpeedMidPercent() const override { return definition_.randomSpeedMidPercentInternal; }

private:
    std::vector<std::size_t> refill() const;

    QFAudioGroupDefinitionPlaylistRandom definition_;
    std::unordered_map<QFAudioAsset, std::shared_ptr<AudioEngineAudio>> loadedAudioAssets_;
    std::size_t id_;
    std::vector<std::size_t> indicesLeft_;
    std::size_t lastPlayedIndex_ = 0;
};

// A uniform random order of 0..n-1 from the system's secure source.
std::vector<std::size_t> shuffledIndices(std::size_t n);

} // namespace platform
