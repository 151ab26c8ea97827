/*
 * Lists the recordings of the typewriter's sounds and turns each list into a random playlist. The
 * three public functions work alike: a function-local static is filled through the shared helper,
 * and the caller gets a copy of it. A change of level in the helper therefore reaches all three
 * groups, while a recording is added or dropped in its group's own list.
 */
#include "games/wordgame/assets/WordGameAudioGroups.hpp"

#include "games/wordgame/assets/catalogue/WordGame3DAssetsSmall.hpp"

#include "platform/assets/EffectAudioGroups.hpp"

#include <vector>

namespace wordgame {
namespace {

namespace Catalogue = WordGame3DAssetsSmall;

// Quiet sound effects with a little variation of level and speed from press to press.
platform::QFAudioGroupAsset typewriterGroup(std::vector<platform::QFAudioAsset> files) {
    // The list is taken by value, so it can be moved on without copying the assets again.
    return platform::effectPlaylist(std::move(files), -15.0);
}

} // namespace

platform::QFAudioGroupAsset WordGameAudioGroups::keyUp() {
    // Static, so that later calls copy the group already built, id included, instead of building
    // another one.
    static const platform::QFAudioGroupAsset group = typewriterGroup({
        Catalogue::typeWriterClickRelease001(),
        Catalogue::typeWriterClickRelease002(),
        Catalogue::typeWriterClickRelease003(),
        Catalogue::typeWriterClickRelease004(),
        Catalogue::typeWriterClickRelease005(),
        Catalogue::typeWriterClickRelease006(),
        Catalogue::typeWriterClickRelease007(),
        Catalogue::typeWriterClickRelease008(),
        Catalogue::typeWriterClickRelease009(),
        Catalogue::typeWriterClickRelease010(),
    });
    return group;
}

platform::QFAudioGroupAsset WordGameAudioGroups::keyDown() {
    static const platform::QFAudioGroupAsset group = typewriterGroup({
        Catalogue::typeWriterClick001(),
        Catalogue::typeWriterClick002(),
        Catalogue::typeWriterClick003(),
        Catalogue::typeWriterClick004(),
        Catalogue::typeWriterClick005(),
        Catalogue::typeWriterClick006(),
        Catalogue::typeWriterClick007(),
        Catalogue::typeWriterClick008(),
        Catalogue::typeWriterClick009(),
        Catalogue::typeWriterClick010(),
    });
    return group;
}

platform::QFAudioGroupAsset WordGameAudioGroups::foundWord() {
    static const platform::QFAudioGroupAsset group = typewriterGroup({
        Catalogue::typeWriterSlideBellRing001(),
        Catalogue::typeWriterSlideBellRing002(),
        Catalogue::typeWriterSlideBellRing003(),
        Catalogue::typeWriterSlideBellRing004(),
    });
    return group;
}

} // namespace wordgame
