/*
 * Builds sound effect assets from audio files: a random playlist, a single file, and the list of
 * numbered files that can feed a playlist. Both builders pass their definition through
 * effectTuned. Every call makes an asset with a new random id, so a caller that needs one stable
 * key must keep the result and copy it.
 */
#include "platform/assets/EffectAudioGroups.hpp"

#include "platform/assets/QFCatalogueBundle.hpp"

#include <cstdio>
#include <string>

namespace platform {

QFAudioGroupAsset effectPlaylist(std::vector<QFAudioAsset> files, double gain, double randomSpeedRange) {
    QFAudioGroupDefinitionPlaylistRandom definition;
    definition.audioFiles = std::move(files);
    return QFAudioGroupAsset(effectTuned(std::move(definition), gain, randomSpeedRange));
}

QFAudioGroupAsset effectSingleFile(QFAudioAsset file, double gain, double randomSpeedRange) {
    QFAudioGroupDefinitionSingleFile definition;
    definition.audioFile = std::move(file);
    return QFAudioGroupAsset(effectTuned(std::move(definition), gain, randomSpeedRange));
}

std::vector<QFAudioAsset> numberedAudioFiles(std::string_view bundle, std::string_view folder,
                                             std::string_view prefix, int first, int last,
                                             const char* format) {
    std::vector<QFAudioAsset> files;
    // Both ends are included, and a first above last gives an empty list.
    for (int n = first; n <= last; ++n) {
        char number[16];
        // The format must take exactly one int; "%03d" turns 7 into "007". Output beyond 15
        // characters is cut off.
        std::snprintf(number, sizeof number, format, n);
        files.push_back({catalogueFileURL(bundle, folder, std::string(prefix) + number, "m4a")});
    }
    return files;
}

} // namespace platform
