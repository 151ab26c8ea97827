#pragma once

#include "platform/assets/QFFileAssets.hpp"
#include "platform/foundation/PersistedVolumes.hpp"

#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

namespace platform {

// One sound group's files and tuning. Levels are decibels relative to the file, speeds are rate
// factors. Each playback plays at `gain` minus a draw from 0...randomGainRange, and at
// `speed` - randomSpeedRange * randomSpeedMidPercent plus a draw from 0...randomSpeedRange.

// A group of one file.
struct QFAudioGroupDefinitionSingleFile {
    float reverbTailInSec = 0.0f;
    bool shouldLoopInternal = false;
    double gainInternal = 0.0;
    double randomGainRangeInternal = 0.0;
    double speedInternal = 1.0;
    double randomSpeedRangeInternal = 0.0;
    double randomSpeedMidPercentInternal = 0.3;
    QFAudioAsset audioFile;
    QFAudioGroupCategory category = QFAudioGroupCategory::sfx;

    // Gain G1...G2 dB and speed S1...S2: the played values then lie inside those intervals.
    static QFAudioGroupDefinitionSingleFile ranged(bool shouldLoop, QFAudioGroupCategory category, QFAudioAsset file,
                                                   double gainFrom, double gainTo, double speedFrom, double speedTo);

    std::size_t audioFileCount() const { return 1; }
    // The one file, whatever the index.
    const QFAudioAsset& fileAt(std::ptrdiff_t) const { return audioFile; }
    bool operator==(const QFAudioGroupDefinitionSingleFile&) const = default;
};

// A group of interchangeable files played in a random order without immediate repetition.
// Meant to hold at least two files (a loaded playlist refuses fewer).
struct QFAudioGroupDefinitionPlaylistRandom {
    float reverbTailInSec = 0.0f;
    bool shouldLoopInternal = false;
    double gainInternal = 0.0;
    double randomGainRangeInternal = 0.0;
    double speedInternal = 1.0;
    double randomSpeedRangeInternal = 0.0;
    double randomSpeedMidPercentInternal = 0.3;
    QFAudioGroupCategory category = QFAudioGroupCategory::sfx;
    std::vector<QFAudioAsset> audioFiles;

    static QFAudioGroupDefinitionPlaylistRandom ranged(bool shouldLoop, QFAudioGroupCategory category,
                                                       std::vector<QFAudioAsset> files, double gainFrom,
                                                       double gainTo, double speedFrom, double speedTo);

    std::size_t audioFileCount() const { return audioFiles.size(); }
    // Callers ask only for indices below audioFileCount().
    const QFAudioAsset& fileAt(std::ptrdiff_t index) const { return audioFiles[static_cast<std::size_t>(index)]; }
    bool operator==(const QFAudioGroupDefinitionPlaylistRandom&) const = default;
};

// Either kind of definition, answering the common queries.
struct QFAudioGroupDefinition {
    std::variant<QFAudioGroupDefinitionSingleFile, QFAudioGroupDefinitionPlaylistRandom> value;

    QFAudioGroupDefinition(QFAudioGroupDefinitionSingleFile single) : value(std::move(single)) {}
    QFAudioGroupDefinition(QFAudioGroupDefinitionPlaylistRandom playlist) : value(std::move(playlist)) {}

    float reverbTailInSec() const { return std::visit([](const auto& d) { return d.reverbTailInSec; }, value); }
    bool shouldLoop() const { return std::visit([](const auto& d) { return d.shouldLoopInternal; }, value); }
    double gain() const { return std::visit([](const auto& d) { return d.gainInternal; }, value); }
    double randomGainRange() const { return std::visit([](const auto& d) { return d.randomGainRangeInternal; }, value); }
    double speed() const { return std::visit([](const auto& d) { return d.speedInternal; }, value); }
    double randomSpeedRange() const { return std::visit([](const auto& d) { return d.randomSpeedRangeInternal; }, value); }
    double randomSpeedMidPercent() const {
        return std::visit([](const auto& d) { return d.randomSpeedMidPercentInternal; }, value);
    }
    std::size_t audioFileCount() const { return std::visit([](const auto& d) { return d.audioFileCount(); }, value); }
    const QFAudioAsset& audioFile(std::ptrdiff_t index) const {
        return std::visit([index](const auto& d) -> const QFAudioAsset& { return d.fileAt(index); }, value);
    }
    QFAudioGroupCategory category() const { return std::visit([](const auto& d) { return d.category; }, value); }

    bool operator==(const QFAudioGroupDefinition&) const = default;
};

} // namespace platform

template <> struct std::hash<platform::QFAudioGroupDefinition> {
    std::size_t operator()(const platform::QFAudioGroupDefinition& d) const noexcept;
};
