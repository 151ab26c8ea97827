/*
 * Builds the sound groups of the card games from files in two catalogue bundles, one for cards and
 * one shared. The accessors made by the macro pass a file prefix, a last number and a gain through
 * cardFiles or sharedFiles to playlist, and keep the result in a local static. The accessor for
 * the game's opening shuffle names a single file instead.
 */
#include "games/cards/visuals/CardAudioGroups.hpp"

#include "platform/assets/EffectAudioGroups.hpp"
#include "platform/assets/QFCatalogueBundle.hpp"

namespace cards::CardAudioGroups {
namespace {

constexpr std::string_view cardBundle = "Card3DAssets_Card3DAssetsSmall";
constexpr std::string_view sharedBundle = "Audio3DAssets_Audio3DAssetsSmall";

// The files "<prefix>001" ... "<prefix><last>" of the card catalogue's or the shared one's sounds.
std::vector<platform::QFAudioAsset> cardFiles(std::string_view prefix, int last) {
    return platform::numberedAudioFiles(cardBundle, "Card/Audio", prefix, 1, last);
}
std::vector<platform::QFAudioAsset> sharedFiles(std::string_view prefix, int last) {
    return platform::numberedAudioFiles(sharedBundle, "Audio", prefix, 1, last);
}

// Every card sound is an effect (platform/assets/EffectAudioGroups.hpp).
platform::QFAudioGroupAsset playlist(std::vector<platform::QFAudioAsset> files, double gain) {
    return platform::effectPlaylist(std::move(files), gain);
}

} // namespace

// The static is built on the first call, and the language makes concurrent callers wait for it; if
// building throws, the next call tries again. Callers get a reference to the one object.
#define CARD_AUDIO_GROUP(name, ...)                                                                          \
    const platform::QFAudioGroupAsset& name() {                                                              \
        static const platform::QFAudioGroupAsset asset = __VA_ARGS__;                                        \
        return asset;                                                                                        \
    }

// The count is the highest file number asked for, so 3 names HoverPiece_001 to HoverPiece_003; the
// last argument is the gain.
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
    // Written out because this group has no numbered series for playlist to take.
    static const platform::QFAudioGroupAsset asset = platform::effectSingleFile(
        {platform::catalogueFileURL(cardBundle, "Card/Audio", "Shuffle_Cards_StartGame", "m4a")}, -4, 0.3);
    return asset;
}

} // namespace cards::CardAudioGroups
