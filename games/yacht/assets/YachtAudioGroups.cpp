#include "games/yacht/assets/YachtAudioGroups.hpp"

#include "platform/assets/QFCatalogueBundle.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace yacht::YachtAudioGroups {
namespace {

constexpr std::string_view yachtBundle = "Yacht3DAssets_Yacht3DAssetsSmall";
constexpr std::string_view sharedBundle = "Audio3DAssets_Audio3DAssetsSmall";

platform::QFAudioAsset yachtFile(const std::string& name) {
    return {platform::catalogueFileURL(yachtBundle, "Yacht/Audio", name, "m4a")};
}

std::vector<platform::QFAudioAsset> numbered(const std::string& prefix, int last) {
    std::vector<platform::QFAudioAsset> files;
    for (int n = 1; n <= last; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", n);
        files.push_back(yachtFile(prefix + number));
    }
    return files;
}

// Every yacht sound: an effect, 4 dB of random attenuation, no loop, no reverb tail.
template <typename Definition> Definition tuned(Definition d, double gain, double speedRange) {
    d.reverbTailInSec = 0.0f;
    d.shouldLoopInternal = false;
    d.gainInternal = gain;
    d.randomGainRangeInternal = 4.0;
    d.speedInternal = 1.0;
    d.randomSpeedRangeInternal = speedRange;
    d.randomSpeedMidPercentInternal = 0.3;
    d.category = platform::QFAudioGroupCategory::sfx;
    return d;
}

platform::QFAudioGroupAsset playlist(std::vector<platform::QFAudioAsset> files, double gain) {
    platform::QFAudioGroupDefinitionPlaylistRandom d;
    d.audioFiles = std::move(files);
    return platform::QFAudioGroupAsset(tuned(std::move(d), gain, 0.05));
}

// One of the shared catalogue's positive jingles.
platform::QFAudioGroupAsset jingle(const char* name) {
    platform::QFAudioGroupDefinitionSingleFile d;
    d.audioFile = {platform::catalogueFileURL(sharedBundle, "Audio", name, "m4a")};
    return platform::QFAudioGroupAsset(tuned(std::move(d), -6.0, 0.0));
}

} // namespace

#define YACHT_AUDIO_GROUP(name, ...)                                                                                   \
    const platform::QFAudioGroupAsset& name() {                                                                        \
        static const platform::QFAudioGroupAsset asset = __VA_ARGS__;                                                  \
        return asset;                                                                                                  \
    }

YACHT_AUDIO_GROUP(scoresheetMarkScore, playlist(numbered("ScoreSheetPencil-", 6), -18.0))
YACHT_AUDIO_GROUP(scoresheetPickUp, playlist({yachtFile("Flip_Card-004"), yachtFile("Flip_Card-005"),
                                              yachtFile("Flip_Card-008"), yachtFile("Flip_Card-009"),
                                              yachtFile("Flip_Card-011"), yachtFile("Flip_Card-012")},
                                             -10.0))
YACHT_AUDIO_GROUP(scoresheetPutDown, playlist(numbered("ScoreSheetPutDown-", 4), -10.0))
YACHT_AUDIO_GROUP(resultYacht, jingle("Positive-005"))
YACHT_AUDIO_GROUP(resultFourOfAKind, jingle("Positive-006"))
YACHT_AUDIO_GROUP(resultFullHouse, jingle("Positive-007"))
YACHT_AUDIO_GROUP(resultLittleStraight, jingle("Positive-002"))
YACHT_AUDIO_GROUP(resultBigStraight, jingle("Positive-001"))

} // namespace yacht::YachtAudioGroups
