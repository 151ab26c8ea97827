/*
 * Defines the sound groups that belong to hearts alone, each from four catalogue files and a gain.
 * All go through one helper, so they share the same playback settings and differ just in files and
 * level. Callers get a reference to one lasting object per group.
 */
#include "games/hearts/assets/HeartsAudioGroups.hpp"

#include "games/hearts/assets/catalogue/Hearts3DAssetsSmall.hpp"

#include "platform/assets/EffectAudioGroups.hpp"

#include <vector>

namespace hearts::HeartsAudioGroups {
namespace {

namespace Catalogue = Hearts3DAssetsSmall;

// Four interchangeable files: an effect, 4 dB of random attenuation, a slight change of speed.
platform::QFAudioGroupAsset playlist(std::vector<platform::QFAudioAsset> files, double gain) {
    // The list is taken by value and moved on, so the temporary lists built by the callers are not
    // copied again here.
    return platform::effectPlaylist(std::move(files), gain);
}

} // namespace

const platform::QFAudioGroupAsset& heartBreak() {
    // Building the group inside the function avoids any dependence on the order in which globals
    // of different source files are initialised. The returned reference stays valid until the
    // program ends.
    static const platform::QFAudioGroupAsset asset =
        playlist({Catalogue::heartsHeartBrake001(), Catalogue::heartsHeartBrake002(),
                  Catalogue::heartsHeartBrake003(), Catalogue::heartsHeartBrake004()},
                 -2.0);
    return asset;
}

const platform::QFAudioGroupAsset& shootTheMoonAppear() {
    // The gain of -10 sets both moon sounds well below the breaking heart at -2.
    static const platform::QFAudioGroupAsset asset =
        playlist({Catalogue::heartsShootTheMoonAppear001(), Catalogue::heartsShootTheMoonAppear002(),
                  Catalogue::heartsShootTheMoonAppear003(), Catalogue::heartsShootTheMoonAppear004()},
                 -10.0);
    return asset;
}

const platform::QFAudioGroupAsset& shootTheMoonDisappear() {
    static const platform::QFAudioGroupAsset asset =
        playlist({Catalogue::heartsShootTheMoonDisappear001(), Catalogue::heartsShootTheMoonDisappear002(),
                  Catalogue::heartsShootTheMoonDisappear003(), Catalogue::heartsShootTheMoonDisappear004()},
                 -10.0);
    return asset;
}

} // namespace hearts::HeartsAudioGroups
