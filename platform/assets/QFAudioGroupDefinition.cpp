/*
 * Builds sound group definitions from gain and speed intervals, and hashes finished ones. Both
 * factories fill in the loop flag, category and files, then hand the object to one shared template
 * that turns the intervals into tuning fields. The hash covers the same fields that the defaulted
 * equality compares, so a field added to a definition has to be mixed in here as well if groups
 * differing only in it are to hash apart.
 */
#include "platform/assets/QFAudioGroupDefinition.hpp"

namespace platform {
namespace {

// The range form: the upper gain is the group's gain and the random part only attenuates; the
// speed sits in the middle of its interval.
template <class Definition>
Definition rangedDefinition(Definition d, double gainFrom, double gainTo, double speedFrom, double speedTo) {
    d.reverbTailInSec = 0.0f;
    d.gainInternal = gainTo;
    // For -4 to 0 dB the gain is 0 and the range 4, so playbacks land between -4 and 0. The bounds
    // must ascend, or the range turns negative.
    d.randomGainRangeInternal = gainTo - gainFrom;
    d.speedInternal = (speedTo - speedFrom) * 0.5 + speedFrom;
    d.randomSpeedRangeInternal = speedTo - speedFrom;
    // For speeds 0.9 to 1.2 the middle is 1.05 and the range 0.3, so the lowest rate is 1.05 - 0.3
    // * 0.5 = 0.9. Leaving the default of 0.3 here would shift the interval to 0.96...1.26.
    d.randomSpeedMidPercentInternal = 0.5;
    return d;
}

// The result depends on the order of the calls, because the old seed is shifted into each step.
void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

void mixTuning(std::size_t& seed, const QFAudioGroupTuning& d) {
    mix(seed, std::hash<float>{}(d.reverbTailInSec));
    mix(seed, d.shouldLoopInternal ? 1 : 0);
    for (double v : {d.gainInternal, d.randomGainRangeInternal, d.speedInternal, d.randomSpeedRangeInternal,
                     d.randomSpeedMidPercentInternal}) {
        mix(seed, std::hash<double>{}(v));
    }
}

} // namespace

QFAudioGroupDefinitionSingleFile
QFAudioGroupDefinitionSingleFile::ranged(bool shouldLoop, QFAudioGroupCategory category, QFAudioAsset file,
                                         double gainFrom, double gainTo, double speedFrom, double speedTo) {
    QFAudioGroupDefinitionSingleFile d;
    d.shouldLoopInternal = shouldLoop;
    d.category = category;
    d.audioFile = std::move(file);
    return rangedDefinition(std::move(d), gainFrom, gainTo, speedFrom, speedTo);
}

QFAudioGroupDefinitionPlaylistRandom
QFAudioGroupDefinitionPlaylistRandom::ranged(bool shouldLoop, QFAudioGroupCategory category,
                                             std::vector<QFAudioAsset> files, double gainFrom, double gainTo,
                                             double speedFrom, double speedTo) {
    QFAudioGroupDefinitionPlaylistRandom d;
    d.shouldLoopInternal = shouldLoop;
    d.category = category;
    d.audioFiles = std::move(files);
    return rangedDefinition(std::move(d), gainFrom, gainTo, speedFrom, speedTo);
}

} // namespace platform

std::size_t std::hash<platform::QFAudioGroupDefinition>::operator()(
    const platform::QFAudioGroupDefinition& definition) const noexcept {
    using namespace platform;
    // Starting from the variant's index lets a single file and a one-file playlist with equal
    // tuning begin from different seeds.
    std::size_t seed = definition.value.index();
    std::visit(
        [&seed](const auto& d) {
            mixTuning(seed, d);
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, QFAudioGroupDefinitionSingleFile>) {
                mix(seed, std::hash<QFAudioAsset>{}(d.audioFile));
                mix(seed, static_cast<std::size_t>(d.category));
            } else {
                mix(seed, static_cast<std::size_t>(d.category));
                // File order counts, as it does when two vectors are compared.
                for (const auto& file : d.audioFiles)
                    mix(seed, std::hash<QFAudioAsset>{}(file));
            }
        },
        definition.value);
    return seed;
}
