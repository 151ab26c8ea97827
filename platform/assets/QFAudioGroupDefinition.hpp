#pragma once

#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/foundation/PersistedVolumes.hpp"

#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

namespace platform {

// One sound group's files and tuning. Levels are decibels relative to the file, speeds are rate
// factors. Each playback plays at `gain` minus a draw from 0...randomGainRange, and at
// `speed` - randomSpeedRange * randomSpeedMidPercent plus a draw from 0...randomSpeedRange.

// The tuning every kind of group carries, in declaration order.
struct QFAudioGroupTuning {
    float reverbTailInSec = 0.0f;
    bool shouldLoopInternal = false;
    double gainInternal = 0.0;
    double randomGainRangeInternal = 0.0;
    double speedInternal = 1.0;
    double randomSpeedRangeInternal = 0.0;
    double randomSpeedMidPercentInternal = 0.3;
    bool operator==(const QFAudioGroupTuning&) const = default;
};

// A group of one file.
struct QFAudioGroupDefinitionSingleFile : QFAudioGroupTuning {
    QFAudioAsset audioFile;
    QFAudioGroupCategory category = QFAudioGroupCategory::sfx;

    // Gain G1...G2 dB and speed S1...S2: the played values then lie inside those intervals.
    static QFAudioGroupDefinitionSingleFile ranged(bool shouldLoop, QFAudioGroupCategory category,
                                                   QFAudioAsset file, double gainFrom, double gainTo,
                                                   double speedFrom, double speedTo);

    std::size_t audioFileCount() const { return 1; }
    // The one file, whatever the index.
    const QFAudioAsset& fileAt(std::ptrdiff_t) const { return audioFile; }
    bool operator==(const QFAudioGroupDefinitionSingleFile&) const = default;
};

// A group of interchangeable files played in a random order without immediate repetition.
// Meant to hold at least two files (a loaded playlist refuses fewer).
struct QFAudioGroupDefinitionPlaylistRandom : QFAudioGroupTuning {
    QFAudioGroupCategory category = QFAudioGroupCategory::sfx;
    std::vector<QFAudioAsset> audioFiles;

    static QFAudioGroupDefinitionPlaylistRandom ranged(bool shouldLoop, QFAudioGroupCategory category,
                                                       std::vector<QFAudioAsset> files, double gainFrom,
                                                       double gainTo, double speedFrom, double speedTo);

    std::size_t audioFileCount() const { return audioFiles.size(); }
    // Callers ask only for indices below audioFileCount().
    const QFAudioAsset& fileAt(std::ptrdiff_t index) const {
        return audioFiles[static_cast<std::size_t>(index)];
    }
    bool operator==(const QFAudioGroupDefinitionPlaylistRandom&) const = default;
};

// Either kind of definition, answering the common queries.
struct QFAudioGroupDefinition {
    std::variant<QFAudioGroupDefinitionSingleFile, QFAudioGroupDefinitionPlaylistRandom> value;

    QFAudioGroupDefinition(QFAudioGroupDefinitionSingleFile single) : value(std::move(single)) {}
    QFAudioGroupDefinition(QFAudioGroupDefinitionPlaylistRandom playlist) : value(std::move(playlist)) {}

    // The tuning, whichever kind the group is.
    const QFAudioGroupTuning& tuning() const {
        return std::visit([](const auto& d) -> const QFAudioGroupTuning& { return d; }, value);
    }
    float reverbTailInSec() const { return tuning().reverbTailInSec; }
    bool shouldLoop() const { return tuning().shouldLoopInternal; }
    double gain() const { return tuning().gainInternal; }
    double randomGainRange() const { return tuning().randomGainRangeInternal; }
    double speed() const { return tuning().speedInternal; }
    double randomSpeedRange() const { return tuning().randomSpeedRangeInternal; }
    double randomSpeedMidPercent() const { return tuning().randomSpeedMidPercentInternal; }
    std::size_t audioFileCount() const {
        return std::visit([](const auto& d) { return d.audioFileCount(); }, value);
    }
    const QFAudioAsset& audioFile(std::ptrdiff_t index) const {
        return std::visit([index](const auto& d) -> const QFAudioAsset& { return d.fileAt(index); }, value);
    }
    QFAudioGroupCategory category() const {
        return std::visit([](const auto& d) { return d.category; }, value);
    }

    bool operator==(const QFAudioGroupDefinition&) const = default;
};

} // namespace platform

template <> struct std::hash<platform::QFAudioGroupDefinition> {
    std::size_t operator()(const platform::QFAudioGroupDefinition& d) const noexcept;
};
