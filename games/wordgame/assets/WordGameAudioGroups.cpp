#include "games/wordgame/assets/WordGameAudioGroups.hpp"

#include "games/wordgame/assets/catalogue/WordGame3DAssetsSmall.hpp"

#include <vector>

namespace wordgame {
namespace {

namespace Catalogue = WordGame3DAssetsSmall;

// Quiet sound effects with a little variation of level and speed from press to press.
platform::QFAudioGroupAsset typewriterGroup(std::vector<platform::QFAudioAsset> files) {
    platform::QFAudioGroupDefinitionPlaylistRandom definition;
    definition.reverbTailInSec = 0.0f;
    definition.shouldLoopInternal = false;
    definition.gainInternal = -15.0;
    definition.randomGainRangeInternal = 4.0;
    definition.speedInternal = 1.0;
    definition.randomSpeedRangeInternal = 0.05;
    definition.randomSpeedMidPercentInternal = 0.3;
    definition.category = platform::QFAudioGroupCategory::sfx;
    definition.audioFiles = std::move(files);
    return platform::QFAudioGroupAsset(std::move(definition));
}

} // namespace

platform::QFAudioGroupAsset WordGameAudioGroups::keyUp() {
    static const platform::QFAudioGroupAsset group = typewriterGroup({
        Catalogue::typeWriterClickRelease001(), Catalogue::typeWriterClickRelease002(),
        Catalogue::typeWriterClickRelease003(), Catalogue::typeWriterClickRelease004(),
        Catalogue::typeWriterClickRelease005(), Catalogue::typeWriterClickRelease006(),
        Catalogue::typeWriterClickRelease007(), Catalogue::typeWriterClickRelease008(),
        Catalogue::typeWriterClickRelease009(), Catalogue::typeWriterClickRelease010(),
    });
    return group;
}

platform::QFAudioGroupAsset WordGameAudioGroups::keyDown() {
    static const platform::QFAudioGroupAsset group = typewriterGroup({
        Catalogue::typeWriterClick001(), Catalogue::typeWriterClick002(), Catalogue::typeWriterClick003(),
        Catalogue::typeWriterClick004(), Catalogue::typeWriterClick005(), Catalogue::typeWriterClick006(),
        Catalogue::typeWriterClick007(), Catalogue::typeWriterClick008(), Catalogue::typeWriterClick009(),
        Catalogue::typeWriterClick010(),
    });
    return group;
}

platform::QFAudioGroupAsset WordGameAudioGroups::foundWord() {
    static const platform::QFAudioGroupAsset group = typewriterGroup({
        Catalogue::typeWriterSlideBellRing001(), Catalogue::typeWriterSlideBellRing002(),
        Catalogue::typeWriterSlideBellRing003(), Catalogue::typeWriterSlideBellRing004(),
    });
    return group;
}

} // namespace wordgame
