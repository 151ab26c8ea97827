#include "games/cards/visuals/CardAudioGroups.hpp"

#include "platform/assets/QFCatalogueBundle.hpp"

#include <cstdio>
#include <string>

namespace cards::CardAudioGroups {
namespace {

constexpr std::string_view cardBundle = "Card3DAssets_Card3DAssetsSmall";
constexpr std::string_view sharedBundle = "Audio3DAssets_Audio3DAssetsSmall";

// The files "<prefix>001" ... "<prefix><last>" of a catalogue folder, numbers of three digits.
std::vector<platform::QFAudioAsset> numbered(std::string_view bundle, std::string_view folder, std::string_view prefix,
                                             int last) {
    std::vector<platform::QFAudioAsset> files;
    for (int n = 1; n <= last; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", n);
        files.push_back({platform::catalogueFileURL(bundle, folder, std::string(prefix) + number, "m4a")});
    }
    return files;
}
std::vector<platform::QFAudioAsset> cardFiles(std::string_view prefix, int last) {
    return numbered(cardBundle, "Card/Audio", prefix, last);
}
std::vector<platform::QFAudioAsset> sharedFiles(std::string_view prefix, int last) {
    return numbered(sharedBundle, "Audio", prefix, last);
}

// Every card sound: an effect, 4 dB of random attenuation, no loop, no reverb tail.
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

} // namespace

#define CARD_AUDIO_GROUP(name, ...)                                                                                    \
    const platform::QFAudioGroupAsset& name() {                                                                        \
        static const platform::QFAudioGroupAsset asset = __VA_ARGS__;                                                  \
        return asset;                                                                                                  \
    }

CARD_AUDIO_GROUP(hover, playlist(sharedFiles("HoverPiece_", 3), -15))
CARD_AUDIO_GROUP(grab, playlist(cardFiles("Grab_card-", 15), -9))
CARD_AUDIO_GROUP(place, playlist(cardFiles("Place_Card-", 10), -12))
CARD_AUDIO_GROUP(flip, playlist(cardFiles("Flip_Card-", 12), -5))
CARD_AUDIO_GROUP(shuffleStart, playlist(cardFiles("Shuffle_Cards_Start-", 4), -5))
CARD_AUDIO_GROUP(shuffleStop, playlist(cardFiles("Shuffle_Cards_Stop-", 8), 0))
CARD_AUDIO_GROUP(shuffleTwoStart, playlist(cardFiles("Shuffle_2_Cards_start-", 4), 0))
CARD_AUDIO_GROUP(shuffleTwoStop, playlist(cardFiles("Shuffle_2_Cards_stop-", 4), -5))
CARD_AUDIO_GROUP(collect, playlist(cardFiles("Collect_Cards-", 4), 0))
CARD_AUDIO_GROUP(trayAppear, playlist(sharedFiles("Tray_appear-", 4), -10))
CARD_AUDIO_GROUP(trayDisappear, playlist(sharedFiles("Tray_disappear-", 4), -10))
CARD_AUDIO_GROUP(scoreAfterCollect, playlist(cardFiles("Score_after_collect-", 4), 0))

const platform::QFAudioGroupAsset& shuffleStartGame() {
    static const platform::QFAudioGroupAsset asset = [] {
        platform::QFAudioGroupDefinitionSingleFile d;
        d.audioFile = {platform::catalogueFileURL(cardBundle, "Card/Audio", "Shuffle_Cards_StartGame", "m4a")};
        return platform::QFAudioGroupAsset(tuned(std::move(d), -4, 0.3));
    }();
    return asset;
}

} // namespace cards::CardAudioGroups
