/*
 * Describes the sounds of the score sheet and of the notable rolls as references to files in two
 * catalogue bundles. Helpers turn a single name or a numbered run into file assets and pass them,
 * with a gain, to the platform's effect builders. A macro then gives each group an accessor that
 * builds it at the first call and returns the same object afterwards.
 */
#include "games/yacht/assets/YachtAudioGroups.hpp"

#include "platform/assets/EffectAudioGroups.hpp"
#include "platform/assets/QFCatalogueBundle.hpp"

#include <string>
#include <vector>

namespace yacht::YachtAudioGroups {
namespace {

constexpr std::string_view yachtBundle = "Yacht3DAssets_Yacht3DAssetsSmall";
constexpr std::string_view sharedBundle = "Audio3DAssets_Audio3DAssetsSmall";

platform::QFAudioAsset yachtFile(const std::string& name) {
    return {platform::catalogueFileURL(yachtBundle, "Yacht/Audio", name, "m4a")};
}

// The first number is fixed at 1, so a caller gives just the prefix and the last number, such as 6
// for the pencil.
std::vector<platform::QFAudioAsset> numbered(std::string_view prefix, int last) {
    return platform::numberedAudioFiles(yachtBundle, "Yacht/Audio", prefix, 1, last);
}

// Every yacht sound is an effect (platform/assets/EffectAudioGroups.hpp).
platform::QFAudioGroupAsset playlist(std::vector<platform::QFAudioAsset> files, double gain) {
    return platform::effectPlaylist(std::move(files), gain);
}

// One of the shared catalogue's positive jingles.
platform::QFAudioGroupAsset jingle(const char* name) {
    // The notable rolls all come through here, so a change to these two levels changes every
    // jingle alike.
    return platform::effectSingleFile({platform::catalogueFileURL(sharedBundle, "Audio", name, "m4a")}, -6.0,
                                      0.0);
}

} // namespace

// The static inside each accessor is initialised once, even when several threads make the first
// call together, so callers may hold on to the reference while the program runs. The initialiser
// is variadic so that it may contain commas.
#define YACHT_AUDIO_GROUP(name, ...)                                                                         \
    const platform::QFAudioGroupAsset& name() {                                                              \
        static const platform::QFAudioGroupAsset asset = __VA_ARGS__;                                        \
        return asset;                                                                                        \
    }

// The pick-up group below lists its files one by one because their numbers have gaps: 004, 005,
// 008, 009, 011, 012.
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
