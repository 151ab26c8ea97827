/*
 * Builds chess's sound groups from the asset catalogues and picks the ones a piece needs in a
 * given skin. Lists of recordings go through playlist and lone recordings through single; both
 * stamp a Tuning on the definition before it becomes a group. The macro below wraps each result in
 * an accessor that makes the group on the first call and hands out the same object afterwards.
 * pieceSounds then chooses among those accessors by skin and piece kind and returns pointers into
 * them, which stay good because the groups are never rebuilt.
 */
#include "games/chess/assets/ChessAudioGroups.hpp"

#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"

#include "core3dassets/Audio3DAssetsSmall/Audio3DAssetsSmall.hpp"

namespace chess::ChessAudioGroups {

namespace {

namespace Catalogue = Chess3DAssetsSmall;
namespace Shared = assets3d::Audio3DAssetsSmall;

struct Tuning {
    double gain, randomGainRange, speed, randomSpeedRange, randomSpeedMidPercent;
};
// Same spread as knockTuning, with the gain 10 lower, so setting a piece down stays quieter than
// knocking one over.
constexpr Tuning moveTuning{-16.0, 4.0, 1.0, 0.05, 0.3};
constexpr Tuning knockTuning{-6.0, 4.0, 1.0, 0.05, 0.3};
// One step below 0.3: pitches from 0.9 to 1.2.
constexpr Tuning impactTuning{0.0, 4.0, 1.05, 0.29999999999999993, 0.5};
// A speed range of 0.0 leaves nothing to vary, so the clock keeps speed 1.0 whatever the middle
// says; only its gain still changes from click to click.
constexpr Tuning clockTuning{-12.0, 4.0, 1.0, 0.0, 0.3};

// A template because the playlist and the single file are separate definition types that happen to
// share these field names. It works on its own copy and returns it, and it leaves the audio files
// alone, so the caller must fill those in before or after. A definition type without one of these
// fields fails to compile here.
template <typename Definition> Definition tuned(Definition definition, const Tuning& tuning) {
    definition.reverbTailInSec = 0.0f;
    definition.shouldLoopInternal = false;
    definition.gainInternal = tuning.gain;
    definition.randomGainRangeInternal = tuning.randomGainRange;
    definition.speedInternal = tuning.speed;
    definition.randomSpeedRangeInternal = tuning.randomSpeedRange;
    definition.randomSpeedMidPercentInternal = tuning.randomSpeedMidPercent;
    definition.category = platform::QFAudioGroupCategory::sfx;
    return definition;
}

// Makes a group from several recordings of the same sound, so that repeats don't sound identical.
// The list is taken by value and moved into the definition, which is itself moved through tuned
// into the group.
platform::QFAudioGroupAsset playlist(std::vector<platform::QFAudioAsset> files, const Tuning& tuning) {
    platform::QFAudioGroupDefinitionPlaylistRandom definition;
    definition.audioFiles = std::move(files);
    return platform::QFAudioGroupAsset(
        platform::QFAudioGroupDefinition(tuned(std::move(definition), tuning)));
}

// Makes a group from one recording. There is no choice of file here, so the variation between
// plays comes from the tuning alone, and that is fixed to impactTuning: a single sound of another
// loudness would need the tuning as a parameter, as playlist has.
platform::QFAudioGroupAsset single(const platform::QFAudioAsset& file) {
    platform::QFAudioGroupDefinitionSingleFile definition;
    definition.audioFile = file;
    return platform::QFAudioGroupAsset(
        platform::QFAudioGroupDefinition(tuned(std::move(definition), impactTuning)));
}

} // namespace

// Defines one accessor around a function-local static. The group is built when the accessor is
// first called, not at program start, and the language makes that safe even if two threads arrive
// together. Returning a reference matters: pieceSounds takes the address of the result, which a
// returned copy would not allow.
#define CHESS_AUDIO_GROUP(name, ...)                                                                         \
    const platform::QFAudioGroupAsset& name() {                                                              \
        static const platform::QFAudioGroupAsset group = __VA_ARGS__;                                        \
        return group;                                                                                        \
    }

using namespace Catalogue;

// The recordings are found through the using directive above. Where a group has the same name as
// its recording, as with kingStrike, the call must be qualified with Catalogue, because the plain
// name would find the accessor being defined instead.
CHESS_AUDIO_GROUP(moveBishop, playlist({moveBishop001(), moveBishop002(), moveBishop003(), moveBishop004(),
                                        moveBishop005()},
                                       moveTuning))
CHESS_AUDIO_GROUP(moveKing,
                  playlist({moveKing001(), moveKing002(), moveKing003(), moveKing004(), moveKing005()},
                           moveTuning))
CHESS_AUDIO_GROUP(moveKnight,
                  playlist({moveNight001(), moveNight002(), moveNight003(), moveNight004(), moveNight005()},
                           moveTuning))
CHESS_AUDIO_GROUP(movePawn,
                  playlist({movePawn001(), movePawn002(), movePawn003(), movePawn004(), movePawn005()},
                           moveTuning))
CHESS_AUDIO_GROUP(moveQueen,
                  playlist({moveQueen001(), moveQueen003(), moveQueen004(), moveQueen005()}, moveTuning))
CHESS_AUDIO_GROUP(moveRook,
                  playlist({moveRook001(), moveRook002(), moveRook003(), moveRook004(), moveRook005()},
                           moveTuning))
CHESS_AUDIO_GROUP(takeBishopKnock, playlist({takeBishopKnock001(), takeBishopKnock002(), takeBishopKnock003(),
                                             takeBishopKnock004(), takeBishopKnock005()},
                                            knockTuning))
CHESS_AUDIO_GROUP(takeKingKnock, playlist({takeKingKnock001(), takeKingKnock002(), takeKingKnock003(),
                                           takeKingKnock004(), takeKingKnock005()},
                                          knockTuning))
CHESS_AUDIO_GROUP(takeKnightKnock, playlist({takeKnightKnock001(), takeKnightKnock002(), takeKnightKnock003(),
                                             takeKnightKnock004(), takeKnightKnock005()},
                                            knockTuning))
CHESS_AUDIO_GROUP(takePawnKnock, playlist({takePawnKnock001(), takePawnKnock002(), takePawnKnock003(),
                                           takePawnKnock004(), takePawnKnock005()},
                                          knockTuning))
CHESS_AUDIO_GROUP(takeQueenKnock, playlist({takeQueenKnock001(), takeQueenKnock002(), takeQueenKnock005(),
                                            takeQueenKnock006(), takeQueenKnock007()},
                                           knockTuning))
CHESS_AUDIO_GROUP(takeRookKnock, playlist({takeRookKnock001(), takeRookKnock002(), takeRookKnock003(),
                                           takeRookKnock004(), takeRookKnock005()},
                                          knockTuning))
CHESS_AUDIO_GROUP(pieceFallingDown, playlist({Shared::pieceFallingDown001(), Shared::pieceFallingDown002(),
                                              Shared::pieceFallingDown003(), Shared::pieceFallingDown004()},
                                             impactTuning))
CHESS_AUDIO_GROUP(slide, playlist({slide001(), slide002(), slide003(), slide004(), slide005()}, impactTuning))
CHESS_AUDIO_GROUP(kingStrike, single(Catalogue::kingStrike()))
CHESS_AUDIO_GROUP(queenStrike, single(Catalogue::queenStrike()))
CHESS_AUDIO_GROUP(knightStrike, single(Catalogue::knightStrike()))
CHESS_AUDIO_GROUP(bishopStrike, single(Catalogue::bishopStrike()))
CHESS_AUDIO_GROUP(rookStrike, single(Catalogue::rookStrike()))
CHESS_AUDIO_GROUP(pawnStrike, single(Catalogue::pawnStrike()))
CHESS_AUDIO_GROUP(pieceShatter, playlist({boardPieceShatter001(), boardPieceShatter002(),
                                          boardPieceShatter003(), boardPieceShatter004()},
                                         impactTuning))
CHESS_AUDIO_GROUP(clockClick, playlist({chessClockClick001(), chessClockClick002(), chessClockClick003(),
                                        chessClockClick004(), chessClockClick005()},
                                       clockTuning))

#undef CHESS_AUDIO_GROUP

const platform::QFAudioGroupAsset& hoverPiece() {
    // Passes on the platform's own object. Wrapping it with the macro would make a second copy
    // here, and it would no longer be the same group that other users name.
    return platform::QFAudioGroupAsset::uiHover();
}
const platform::QFAudioGroupAsset& grabPiece() {
    return platform::QFAudioGroupAsset::grab();
}
const platform::QFAudioGroupAsset& placingPiece() {
    return platform::QFAudioGroupAsset::placingPieceSoft();
}

// Chooses the three sounds of a piece. Only the capture sound depends on the skin: a queen taken
// in skin 1 gives pieceShatter, in skin 0 takeQueenKnock, while a bishop gives takeBishopKnock in
// both. A skin id that isn't known counts as not being 1 and so gets the knocks. None of the
// returned pointers is null.
PieceSounds pieceSounds(std::int64_t skin, ChessPieceType type) {
    const bool shatters = skin == 1 && type != ChessPieceType::bishop;
    // Null means that the piece's own knock is to be used. The shatter group is therefore not made
    // until a skin that needs it asks.
    const platform::QFAudioGroupAsset* capture = shatters ? &pieceShatter() : nullptr;
    switch (type) {
    case ChessPieceType::bishop:
        // The bishop needs no test of capture, since shatters is false for it in every skin.
        return {&moveBishop(), &bishopStrike(), &takeBishopKnock()};
    case ChessPieceType::king:
        return {&moveKing(), &kingStrike(), capture ? capture : &takeKingKnock()};
    case ChessPieceType::knight:
        return {&moveKnight(), &knightStrike(), capture ? capture : &takeKnightKnock()};
    case ChessPieceType::queen:
        return {&moveQueen(), &queenStrike(), capture ? capture : &takeQueenKnock()};
    case ChessPieceType::rook:
        return {&moveRook(), &rookStrike(), capture ? capture : &takeRookKnock()};
    case ChessPieceType::pawn:
        break;
    }
    // The pawn leaves the switch and is answered here, so the function returns a full set of
    // sounds even for a value outside the enumeration.
    return {&movePawn(), &pawnStrike(), capture ? capture : &takePawnKnock()};
}

} // namespace chess::ChessAudioGroups
