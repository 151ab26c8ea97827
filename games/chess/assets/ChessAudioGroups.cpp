#include "games/chess/assets/ChessAudioGroups.hpp"

#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"

namespace chess::ChessAudioGroups {

namespace {

namespace Catalogue = Chess3DAssetsSmall;

platform::QFAudioGroupAsset playlist(std::vector<platform::QFAudioAsset> files, double gain) {
    platform::QFAudioGroupDefinitionPlaylistRandom definition;
    definition.audioFiles = std::move(files);
    definition.gainInternal = gain;
    definition.randomGainRangeInternal = 4.0;
    definition.speedInternal = 1.0;
    definition.randomSpeedRangeInternal = 0.05;
    definition.randomSpeedMidPercentInternal = 0.3;
    return platform::QFAudioGroupAsset(platform::QFAudioGroupDefinition(std::move(definition)));
}

} // namespace

const platform::QFAudioGroupAsset& placingPiece() {
    static const platform::QFAudioGroupAsset group =
        playlist({Catalogue::placePiece001(), Catalogue::placePiece002(), Catalogue::placePiece003()}, -16.0);
    return group;
}

const platform::QFAudioGroupAsset& takePieceKnock() {
    static const platform::QFAudioGroupAsset group = playlist({Catalogue::takePiece001(), Catalogue::takePiece002()}, -6.0);
    return group;
}

const platform::QFAudioGroupAsset& hoverPiece() { return platform::QFAudioGroupAsset::uiHover(); }

const platform::QFAudioGroupAsset& grabPiece() { return platform::QFAudioGroupAsset::grab(); }

} // namespace chess::ChessAudioGroups
