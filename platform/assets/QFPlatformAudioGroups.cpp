/*
 * Defines the platform's shared sound groups: interface clicks, piece and dice sounds, feedback
 * jingles and music. Small helpers turn folder and file names into audio assets and wrap them in
 * one of four tunings: effect playlist, feedback playlist, music playlist or single music file. A
 * macro then makes one accessor per group, which builds its asset on the first call and returns
 * the same object afterwards. The bundle is therefore looked up when a group is first asked for,
 * not at program start.
 */
#include "platform/assets/EffectAudioGroups.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/QFCatalogueBundle.hpp"

namespace platform {
namespace {

constexpr std::string_view audioBundle = "Audio3DAssets_Audio3DAssetsSmall";

// Only the URL is built here, without the extension in the name passed. A misspelt file goes
// unnoticed until something loads it.
QFAudioAsset audioFile(std::string_view folder, std::string_view file) {
    return {catalogueFileURL(audioBundle, folder, file, "m4a")};
}

// The files "<prefix><n>" for n in first...last of a folder of the shared audio catalogue.
std::vector<QFAudioAsset> numbered(std::string_view folder, std::string_view prefix, int first, int last,
                                   const char* format = "%03d") {
    // The number format has to match the file names exactly: with the default, number 1 is written
    // as 001, while "%02d" gives 01 and "%d" gives 1.
    return numberedAudioFiles(audioBundle, folder, prefix, first, last, format);
}

// The usual platform playlist: sound effects, 4 dB of random attenuation, speeds 0.985...1.035.
QFAudioGroupAsset playlist(std::vector<QFAudioAsset> files, double gain) {
    return effectPlaylist(std::move(files), gain);
}

// Full-level jingles with a wide spread. The interval -4...0 dB becomes gain 0 with a range of 4,
// and 0.9...1.2 becomes speed 1.05 with a range of 0.3.
QFAudioGroupAsset feedback(std::vector<QFAudioAsset> files) {
    return QFAudioGroupAsset(QFAudioGroupDefinitionPlaylistRandom::ranged(
        false, QFAudioGroupCategory::sfx, std::move(files), -4.0, 0.0, 0.9, 1.2));
}

// Music plays at exactly the given gain and at the default speed of 1.0. With a speed range of
// zero the mid percentage has no effect: 1.0 - 0 * 0.3 is still 1.0. The loop flag keeps its
// default, false.
QFAudioGroupAsset musicPlaylist(std::vector<QFAudioAsset> files, double gain, float reverbTail) {
    QFAudioGroupDefinitionPlaylistRandom d;
    d.reverbTailInSec = reverbTail;
    d.gainInternal = gain;
    d.randomGainRangeInternal = 0.0;
    d.randomSpeedRangeInternal = 0.0;
    // The default category is sfx, so it must be set here. The player picks the mixer by category,
    // and music left as sfx would follow the sound effects' volume and mute.
    d.category = QFAudioGroupCategory::music;
    d.audioFiles = std::move(files);
    return QFAudioGroupAsset(std::move(d));
}

// Same fixed gain and speed as the music playlist, but for one file and with the reverb tail
// always at two seconds. The loop flag stays false here too.
QFAudioGroupAsset musicSingle(QFAudioAsset file, double gain) {
    QFAudioGroupDefinitionSingleFile d;
    d.reverbTailInSec = 2.0f;
    d.gainInternal = gain;
    d.randomGainRangeInternal = 0.0;
    d.randomSpeedRangeInternal = 0.0;
    d.audioFile = std::move(file);
    d.category = QFAudioGroupCategory::music;
    return QFAudioGroupAsset(std::move(d));
}

} // namespace

// The function-local static is initialised once, even if several threads make the first call
// together. Callers may keep the reference, as the asset lives until the process ends.
#define PLATFORM_AUDIO_GROUP(name, ...)                                                                      \
    const QFAudioGroupAsset& QFAudioGroupAsset::name() {                                                     \
        static const QFAudioGroupAsset asset = __VA_ARGS__;                                                  \
        return asset;                                                                                        \
    }

// The two integers are the first and last file number, both included, and the last number of a
// playlist entry is its gain in decibels. Groups may share files: placingPieceSoft uses numbers 1
// to 12 of one series at -16 dB, placingPiece numbers 1 to 11 of the same series at -6 dB. The
// positive group lists its files one by one because its numbers skip from 002 to 005.
PLATFORM_AUDIO_GROUP(uiClick, playlist(numbered("Audio", "UiSoundKlick-", 1, 3), -22))
PLATFORM_AUDIO_GROUP(grab, playlist(numbered("Audio", "grab_", 1, 4, "%02d"), -18))
PLATFORM_AUDIO_GROUP(uiHover, playlist(numbered("Audio", "UiSoundHoover-", 1, 4), -8))
PLATFORM_AUDIO_GROUP(placingPieceSoft, playlist(numbered("Audio", "Placing_piece-", 1, 12), -16))
PLATFORM_AUDIO_GROUP(placeDiskPiece,
                     playlist(numbered("Audio/Generic/PieceOnBoard", "Place_Disk_Piece_On_Board-", 1, 12),
                              -16))
PLATFORM_AUDIO_GROUP(flipDiskPiece,
                     playlist(numbered("Audio/Generic/PieceOnBoard", "Flip_Disk_Piece_On_Board-", 1, 14),
                              -24))
PLATFORM_AUDIO_GROUP(chimes, feedback(numbered("Audio", "Chimes_", 1, 4, "%02d")))
PLATFORM_AUDIO_GROUP(positive,
                     feedback({audioFile("Audio", "Positive-001"), audioFile("Audio", "Positive-002"),
                               audioFile("Audio", "Positive-005"), audioFile("Audio", "Positive-006"),
                               audioFile("Audio", "Positive-007")}))
PLATFORM_AUDIO_GROUP(negative, feedback(numbered("Audio", "Negative-", 1, 4)))
PLATFORM_AUDIO_GROUP(hoverPiece, playlist(numbered("Audio", "HoverPiece_", 1, 3), -26))
PLATFORM_AUDIO_GROUP(oneDieThrow, playlist(numbered("Audio/Dice", "1xdice-", 1, 3), -10))
PLATFORM_AUDIO_GROUP(twoDiceThrow, playlist(numbered("Audio/Dice", "2xdice-", 1, 3), -10))
PLATFORM_AUDIO_GROUP(threeDiceThrow, playlist(numbered("Audio/Dice", "3xdice-", 1, 3), -10))
PLATFORM_AUDIO_GROUP(fourDiceThrow, playlist(numbered("Audio/Dice", "4xdice-", 1, 3), -10))
PLATFORM_AUDIO_GROUP(fiveDiceThrow, playlist(numbered("Audio/Dice", "5xdice-", 1, 3), -10))
PLATFORM_AUDIO_GROUP(dieLock, playlist(numbered("Audio/Dice", "Die_lock-", 1, 4), -6))
PLATFORM_AUDIO_GROUP(dieUnlock, playlist(numbered("Audio/Dice", "Die_unlock-", 1, 4), -6))
PLATFORM_AUDIO_GROUP(respawnDie, playlist(numbered("Audio/Dice", "RespawnDie-", 1, 4), -6))
PLATFORM_AUDIO_GROUP(arrangeDice, playlist(numbered("Audio/Dice", "ArrangeDice-", 1, 4), -12))
PLATFORM_AUDIO_GROUP(diceMovePhysics, playlist(numbered("Audio/Dice", "Dice_move_Physics-", 1, 7), -12))
PLATFORM_AUDIO_GROUP(placingPiece, playlist(numbered("Audio", "Placing_piece-", 1, 11), -6))
PLATFORM_AUDIO_GROUP(inGameMusic,
                     musicPlaylist(numbered("Audio/Music/InGame/General", "InGameMusic_", 1, 5, "%d"), -18,
                                   0.0f))
PLATFORM_AUDIO_GROUP(seaBattleMainMusic,
                     musicSingle(audioFile("Audio/Music/InGame/SeaBattle", "SeaBattleMain"), -18))
PLATFORM_AUDIO_GROUP(seaBattleDuringMatchMusic,
                     musicSingle(audioFile("Audio/Music/InGame/SeaBattle", "SeaBattleDuringMatch"), -20))
PLATFORM_AUDIO_GROUP(menuMusic, musicPlaylist({audioFile("Audio/Music/MenuMusic", "MenuMusic_01_tail_2s"),
                                               audioFile("Audio/Music/MenuMusic", "MenuMusic_02_tail_2s"),
                                               audioFile("Audio/Music/MenuMusic", "MenuMusic_03_tail_2s"),
                                               audioFile("Audio/Music/MenuMusic", "MenuMusic_04_tail_2s")},
                                              -12, 2.0f))

#undef PLATFORM_AUDIO_GROUP

} // namespace platform
