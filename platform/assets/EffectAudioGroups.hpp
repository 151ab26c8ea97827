#pragma once

#include "platform/assets/QFAudioGroupAsset.hpp"

#include <string_view>
#include <vector>

namespace platform {

// The tuning of the usual sound effect: played once without a reverb tail, up to 4 dB quieter
// than `gain` at random, and around its own speed within `randomSpeedRange` (its middle at 0.3
// of the range), so that a sound heard again and again never sounds quite the same.
template <typename Definition>
Definition effectTuned(Definition definition, double gain, double randomSpeedRange) {
    definition.reverbTailInSec = 0.0f;
    definition.shouldLoopInternal = false;
    definition.gainInternal = gain;
    definition.randomGainRangeInternal = 4.0;
    definition.speedInternal = 1.0;
    definition.randomSpeedRangeInternal = randomSpeedRange;
    definition.randomSpeedMidPercentInternal = 0.3;
    definition.category = QFAudioGroupCategory::sfx;
    return definition;
}

// Interchangeable effect files, one at random each time.
QFAudioGroupAsset effectPlaylist(std::vector<QFAudioAsset> files, double gain,
                                 double randomSpeedRange = 0.05);

// One effect file.
QFAudioGroupAsset effectSingleFile(QFAudioAsset file, double gain, double randomSpeedRange);

// The numbered sound files "<prefix><first>" ... "<prefix><last>" of a catalogue folder, each
// number printed with `format` (three digits unless said otherwise).
std::vector<QFAudioAsset> numberedAudioFiles(std::string_view bundle, std::string_view folder,
                                             std::string_view prefix, int first, int last,
                                             const char* format = "%03d");

} // namespace platform
