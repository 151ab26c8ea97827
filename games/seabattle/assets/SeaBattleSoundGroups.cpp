/*
 * Defines the sound groups that belong to the sea battle alone, from the audio files of its
 * catalogue. Two small helpers build a group from one file or from several, and a macro wraps each
 * result in a function that makes it on first call and then returns the same object. Because
 * nothing is built before that call, the catalogue isn't touched during static initialisation. The
 * gain and the files of each group are set only here.
 */
#include "games/seabattle/assets/SeaBattleSoundGroups.hpp"

#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "platform/assets/EffectAudioGroups.hpp"

namespace seabattle::SeaBattleSoundGroups {

namespace {

namespace Catalogue = SeaBattle3DAssetsSmall;
using platform::QFAudioAsset;
using platform::QFAudioGroupAsset;

// Every sea battle group is a sound effect (platform/assets/EffectAudioGroups.hpp); the
// lake's ambience loops.
QFAudioGroupAsset single(const QFAudioAsset& file, double gain, bool loops) {
    platform::QFAudioGroupDefinitionSingleFile d;
    d.audioFile = file;
    // effectTuned takes the definition over and gives back the tuned one, so the file has to be
    // set before this call.
    d = platform::effectTuned(std::move(d), gain, 0.3);
    // Set after the tuning so that this argument has the last word on looping.
    d.shouldLoopInternal = loops;
    return QFAudioGroupAsset(std::move(d));
}

// One gain holds for the whole list, so files that need different levels belong in different
// groups.
QFAudioGroupAsset playlist(std::vector<QFAudioAsset> files, double gain) {
    return platform::effectPlaylist(std::move(files), gain);
}

} // namespace

// The local static is initialised once even when several threads call together, and the returned
// reference is the same object each time. The macro must be used outside the unnamed namespace, as
// it defines the functions the header declares.
#define SEABATTLE_SOUND_GROUP(name, ...)                                                                     \
    const QFAudioGroupAsset& name() {                                                                        \
        static const QFAudioGroupAsset group = __VA_ARGS__;                                                  \
        return group;                                                                                        \
    }

// The opening and the ambience are single files, and only the ambience loops; the other ten groups
// are playlists. Gains run from 0.0 here down to -15.0 for the debris and the lowered grid. Firing
// draws on one list of eight files, four of the small cannon and four of the medium, so one shot
// can sound heavier than the next.
SEABATTLE_SOUND_GROUP(intro, single(Catalogue::seaBattlesIntroAnim(), 0.0, false))
SEABATTLE_SOUND_GROUP(lakeAmbience, single(Catalogue::lakeTestShips(), -10.0, true))
SEABATTLE_SOUND_GROUP(dropShipOnGrid, playlist({Catalogue::dropShipOnGrid1(), Catalogue::dropShipOnGrid2(),
                                                Catalogue::dropShipOnGrid3(), Catalogue::dropShipOnGrid4()},
                                               -10.0))
SEABATTLE_SOUND_GROUP(rotateShip,
                      playlist({Catalogue::rotateShip1(), Catalogue::rotateShip2(), Catalogue::rotateShip3(),
                                Catalogue::rotateShip4(), Catalogue::rotateShip5()},
                               -10.0))
SEABATTLE_SOUND_GROUP(shotFired, playlist({Catalogue::smallCannon01(), Catalogue::smallCannon02(),
                                           Catalogue::smallCannon03(), Catalogue::smallCannon04(),
                                           Catalogue::mediumCannon01(), Catalogue::mediumCannon02(),
                                           Catalogue::mediumCannon03(), Catalogue::mediumCannon04()},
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
SEABATTLE_SOUND_GROUP(hatchOpen,
                      playlist({Catalogue::hatchOpenHatchRampUp1(), Catalogue::hatchOpenHatchRampUp2(),
                                Catalogue::hatchOpenHatchRampUp3()},
                               -13.0))
SEABATTLE_SOUND_GROUP(hatchClose,
                      playlist({Catalogue::hatchRampDownCloseHatch1(), Catalogue::hatchRampDownCloseHatch2(),
                                Catalogue::hatchRampDownCloseHatch3()},
                               -13.0))
SEABATTLE_SOUND_GROUP(lowerGrid,
                      playlist({Catalogue::startliftStop7s(), Catalogue::startliftStop7s()}, -15.0))
SEABATTLE_SOUND_GROUP(softWaterSplash,
                      playlist({Catalogue::softWaterSplash001(), Catalogue::softWaterSplash002(),
                                Catalogue::softWaterSplash003(), Catalogue::softWaterSplash004(),
                                Catalogue::softWaterSplash005(), Catalogue::softWaterSplash006()},
                               -13.0))

#undef SEABATTLE_SOUND_GROUP

} // namespace seabattle::SeaBattleSoundGroups
