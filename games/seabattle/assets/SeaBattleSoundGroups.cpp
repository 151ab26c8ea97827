#include "games/seabattle/assets/SeaBattleSoundGroups.hpp"

#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

namespace seabattle::SeaBattleSoundGroups {

namespace {

namespace Catalogue = SeaBattle3DAssetsSmall;
using platform::QFAudioAsset;
using platform::QFAudioGroupAsset;

// What every sea battle group shares: sound effects, no reverb tail, up to 4 dB quieter at
// random, played around their own speed.
template <typename Definition> Definition tuned(double gain, double randomSpeedRange, bool loops) {
    Definition d;
    d.reverbTailInSec = 0.0f;
    d.shouldLoopInternal = loops;
    d.gainInternal = gain;
    d.randomGainRangeInternal = 4.0;
    d.speedInternal = 1.0;
    d.randomSpeedRangeInternal = randomSpeedRange;
    d.randomSpeedMidPercentInternal = 0.3;
    d.category = platform::QFAudioGroupCategory::sfx;
    return d;
}

QFAudioGroupAsset single(const QFAudioAsset& file, double gain, bool loops) {
    auto d = tuned<platform::QFAudioGroupDefinitionSingleFile>(gain, 0.3, loops);
    d.audioFile = file;
    return QFAudioGroupAsset(std::move(d));
}

QFAudioGroupAsset playlist(std::vector<QFAudioAsset> files, double gain) {
    auto d = tuned<platform::QFAudioGroupDefinitionPlaylistRandom>(gain, 0.05, false);
    d.audioFiles = std::move(files);
    return QFAudioGroupAsset(std::move(d));
}

} // namespace

#define SEABATTLE_SOUND_GROUP(name, ...)                                                                               \
    const QFAudioGroupAsset& name() {                                                                                  \
        static const QFAudioGroupAsset group = __VA_ARGS__;                                                            \
        return group;                                                                                                  \
    }

SEABATTLE_SOUND_GROUP(intro, single(Catalogue::seaBattlesIntroAnim(), 0.0, false))
SEABATTLE_SOUND_GROUP(lakeAmbience, single(Catalogue::lakeTestShips(), -10.0, true))
SEABATTLE_SOUND_GROUP(dropShipOnGrid, playlist({Catalogue::dropShipOnGrid1(), Catalogue::dropShipOnGrid2(),
                                                Catalogue::dropShipOnGrid3(), Catalogue::dropShipOnGrid4()},
                                               -10.0))
SEABATTLE_SOUND_GROUP(rotateShip, playlist({Catalogue::rotateShip1(), Catalogue::rotateShip2(), Catalogue::rotateShip3(),
                                            Catalogue::rotateShip4(), Catalogue::rotateShip5()},
                                           -10.0))
SEABATTLE_SOUND_GROUP(shotFired, playlist({Catalogue::smallCannon01(), Catalogue::smallCannon02(), Catalogue::smallCannon03(),
                                           Catalogue::smallCannon04(), Catalogue::mediumCannon01(),
                                           Catalogue::mediumCannon02(), Catalogue::mediumCannon03(),
                                           Catalogue::mediumCannon04()},
                                          -10.0))
SEABATTLE_SOUND_GROUP(shotHitShip, playlist({Catalogue::explosionlarge101(), Catalogue::explosionlarge201(),
                                             Catalogue::explosionlarge301(), Catalogue::explosionlarge401(),
                                             Catalogue::explosionlarge501()},
                                            -10.0))
SEABATTLE_SOUND_GROUP(shipHitDebris, playlist({Catalogue::enemyHitDebris01(), Catalogue::enemyHitDebris02(),
                                               Catalogue::enemyHitDebris03(), Catalogue::enemyHitDebris04()},
                                              -15.0))
SEABATTLE_SOUND_GROUP(shotLandInWater, playlist({Catalogue::waterSplash01(), Catalogue::waterSplash02(),
                                                 Catalogue::waterSplash03(), Catalogue::waterSplash04()},
                                                -10.0))
SEABATTLE_SOUND_GROUP(hatchOpen, playlist({Catalogue::hatchOpenHatchRampUp1(), Catalogue::hatchOpenHatchRampUp2(),
                                           Catalogue::hatchOpenHatchRampUp3()},
                                          -13.0))
SEABATTLE_SOUND_GROUP(hatchClose, playlist({Catalogue::hatchRampDownCloseHatch1(), Catalogue::hatchRampDownCloseHatch2(),
                                            Catalogue::hatchRampDownCloseHatch3()},
                                           -13.0))
SEABATTLE_SOUND_GROUP(lowerGrid, playlist({Catalogue::startliftStop7s(), Catalogue::startliftStop7s()}, -15.0))
SEABATTLE_SOUND_GROUP(softWaterSplash,
                      playlist({Catalogue::softWaterSplash001(), Catalogue::softWaterSplash002(),
                                Catalogue::softWaterSplash003(), Catalogue::softWaterSplash004(),
                                Catalogue::softWaterSplash005(), Catalogue::softWaterSplash006()},
                               -13.0))

#undef SEABATTLE_SOUND_GROUP

} // namespace seabattle::SeaBattleSoundGroups
