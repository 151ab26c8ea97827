/*
 * Holds the table of chess sets and answers which model or sound a set uses for a piece. Each set
 * starts as a grid of models indexed by colour and piece type; makeSkin spreads that grid over the
 * named fields of a ChessSkin and adds the sounds that ChessAudioGroups picks for the same id. The
 * table is built on the first call of skins and is constant from then on, so the references given
 * out by skin and by the ChessSkin lookups stay valid. Lookups by type go through byType, which
 * turns a piece type back into one of six fields.
 */
#include "games/chess/assets/ChessCosmetics.hpp"

#include "games/chess/assets/ChessAudioGroups.hpp"
#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/FatalError.hpp"

#include <map>
#include <string>
#include <utility>

namespace chess::ChessCosmetics {

namespace {

namespace Catalogue = Chess3DAssetsSmall;

using PieceModels = std::array<std::array<platform::QFModelAsset, 6>, 2>;

// The grid's order is a contract with makeSkin: white row first, then black, and within a row
// pawn, bishop, knight, rook, queen, king, the order of the enumeration's values. All entries have
// the same type, so two swapped models would compile and simply show the wrong piece.
PieceModels classic() {
    return {{{Catalogue::chessClassicPieceWhitePawnModel(), Catalogue::chessClassicPieceWhiteBishopModel(),
              Catalogue::chessClassicPieceWhiteKnightModel(), Catalogue::chessClassicPieceWhiteRookModel(),
              Catalogue::chessClassicPieceWhiteQueenModel(), Catalogue::chessClassicPieceWhiteKingModel()},
             {Catalogue::chessClassicPieceBlackPawnModel(), Catalogue::chessClassicPieceBlackBishopModel(),
              Catalogue::chessClassicPieceBlackKnightModel(), Catalogue::chessClassicPieceBlackRookModel(),
              Catalogue::chessClassicPieceBlackQueenModel(), Catalogue::chessClassicPieceBlackKingModel()}}};
}

// Brass stands in the white row and jade in the black one; the set has no models named by white
// and black, so this order alone decides which side plays which metal or stone.
PieceModels jadeBrass() {
    return {{{Catalogue::chessJadeBrassPieceJadeBrassPawnBrassModel(),
              Catalogue::chessJadeBrassPieceJadeBrassBishopBrassModel(),
              Catalogue::chessJadeBrassPieceJadeBrassKnightBrassModel(),
              Catalogue::chessJadeBrassPieceJadeBrassRookBrassModel(),
              Catalogue::chessJadeBrassPieceJadeBrassQueenBrassModel(),
              Catalogue::chessJadeBrassPieceJadeBrassKingBrassModel()},
             {Catalogue::chessJadeBrassPieceJadeBrassPawnJadeModel(),
              Catalogue::chessJadeBrassPieceJadeBrassBishopJadeModel(),
              Catalogue::chessJadeBrassPieceJadeBrassKnightJadeModel(),
              Catalogue::chessJadeBrassPieceJadeBrassRookJadeModel(),
              Catalogue::chessJadeBrassPieceJadeBrassQueenJadeModel(),
              Catalogue::chessJadeBrassPieceJadeBrassKingJadeModel()}}};
}

// Laid out as in classic: the white row, then the black, each in the order of ChessPieceType.
PieceModels minimalistic() {
    return {{{Catalogue::chessMinimalisticPieceWhitePawnModel(),
              Catalogue::chessMinimalisticPieceWhiteBishopModel(),
              Catalogue::chessMinimalisticPieceWhiteKnightModel(),
              Catalogue::chessMinimalisticPieceWhiteRookModel(),
              Catalogue::chessMinimalisticPieceWhiteQueenModel(),
              Catalogue::chessMinimalisticPieceWhiteKingModel()},
             {Catalogue::chessMinimalisticPieceBlackPawnModel(),
              Catalogue::chessMinimalisticPieceBlackBishopModel(),
              Catalogue::chessMinimalisticPieceBlackKnightModel(),
              Catalogue::chessMinimalisticPieceBlackRookModel(),
              Catalogue::chessMinimalisticPieceBlackQueenModel(),
              Catalogue::chessMinimalisticPieceBlackKingModel()}}};
}

// The flat tokens follow the same layout, so makeSkin needs no special case for them.
PieceModels topDown() {
    return {{{Catalogue::chessTopDownPieceWhitePawnModel(), Catalogue::chessTopDownPieceWhiteBishopModel(),
              Catalogue::chessTopDownPieceWhiteKnightModel(), Catalogue::chessTopDownPieceWhiteRookModel(),
              Catalogue::chessTopDownPieceWhiteQueenModel(), Catalogue::chessTopDownPieceWhiteKingModel()},
             {Catalogue::chessTopDownPieceBlackPawnModel(), Catalogue::chessTopDownPieceBlackBishopModel(),
              Catalogue::chessTopDownPieceBlackKnightModel(), Catalogue::chessTopDownPieceBlackRookModel(),
              Catalogue::chessTopDownPieceBlackQueenModel(), Catalogue::chessTopDownPieceBlackKingModel()}}};
}

// By ChessPieceType: pawn, bishop, knight, rook, queen, king.
std::size_t kind(ChessPieceType type) {
    return static_cast<std::size_t>(type);
}

// Turns a model grid into a ChessSkin. The id does more than label the set: it also decides the
// capture sounds, so it has to be the key under which the set is stored in skins.
ChessSkin makeSkin(std::int64_t id, platform::QFString description, platform::QFTextureAsset preview,
                   platform::QFTextureAsset previewSelected, std::string_view previewImage,
                   platform::QFModelAsset board, const PieceModels& pieces) {
    // The grid has white at 0 and black at 1, whereas the fields below take black before white.
    // The white knight, for example, is read from pieces[0][2].
    const auto& white = pieces[0];
    const auto& black = pieces[1];
    using T = ChessPieceType;
    // Asks for all three sounds of a type and lets the caller take one. The PieceSounds it returns
    // is temporary, but its pointers lead to groups that live as long as the process, so following
    // them below is sound.
    const auto sounds = [id](T type) {
        return ChessAudioGroups::pieceSounds(id, type);
    };
    // The values are matched to ChessSkin's fields by position, not by name. The order here,
    // bishop, king, knight, pawn, queen, rook, must follow the struct's declaration; reordering
    // fields there without changing this list would mix up models or sounds with no error, since
    // neighbouring fields share a type. Each sound group is copied into the skin.
    return ChessSkin{id,
                     std::move(description),
                     std::move(preview),
                     std::move(previewSelected),
                     ui::ImageAsset{previewImage, chessBundleName},
                     std::move(board),
                     black[kind(T::bishop)],
                     white[kind(T::bishop)],
                     black[kind(T::king)],
                     white[kind(T::king)],
                     black[kind(T::knight)],
                     white[kind(T::knight)],
                     black[kind(T::pawn)],
                     white[kind(T::pawn)],
                     black[kind(T::queen)],
                     white[kind(T::queen)],
                     black[kind(T::rook)],
                     white[kind(T::rook)],
                     *sounds(T::bishop).place,
                     *sounds(T::king).place,
                     *sounds(T::knight).place,
                     *sounds(T::pawn).place,
                     *sounds(T::queen).place,
                     *sounds(T::rook).place,
                     *sounds(T::bishop).attack,
                     *sounds(T::king).attack,
                     *sounds(T::knight).attack,
                     *sounds(T::pawn).attack,
                     *sounds(T::queen).attack,
                     *sounds(T::rook).attack,
                     *sounds(T::bishop).capture,
                     *sounds(T::king).capture,
                     *sounds(T::knight).capture,
                     *sounds(T::pawn).capture,
                     *sounds(T::queen).capture,
                     *sounds(T::rook).capture};
}

// One of six fields by piece type.
template <typename Value>
const Value& byType(ChessPieceType type, const Value& bishop, const Value& king, const Value& knight,
                    const Value& pawn, const Value& queen, const Value& rook) {
    // The parameters run in the order of ChessSkin's fields, not in that of the enumeration, which
    // is why the type is matched by name and not used as an index. The result refers to one of the
    // arguments, so callers must pass objects that outlive the call, as the skin's own fields do.
    switch (type) {
    case ChessPieceType::bishop:
        return bishop;
    case ChessPieceType::king:
        return king;
    case ChessPieceType::knight:
        return knight;
    case ChessPieceType::queen:
        return queen;
    case ChessPieceType::rook:
        return rook;
    case ChessPieceType::pawn:
        break;
    }
    // Pawns end up here, and so would a value outside the enumeration.
    return pawn;
}

} // namespace

// Building the table also makes the sound groups the sets use. Doing this inside the function, on
// first use, keeps it independent of the order in which global objects are set up. Each id is
// written twice, as key and as makeSkin's argument, and the two must agree: with a different
// argument a set would be found under one id but carry the id and capture sounds of another.
const std::map<std::int64_t, ChessSkin>& skins() {
    static const std::map<std::int64_t, ChessSkin> table{
        {0, makeSkin(0, loc::QFString::Chess::Skin::Classic(), Catalogue::themeChessClassicTexture(),
                     Catalogue::themeChessClassicSelectedTexture(), "Classical",
                     Catalogue::chessClassicBoardnormalChessBoardModel(), classic())},
        {1, makeSkin(1, loc::QFString::Chess::Skin::JadeBrass(), Catalogue::themeChessJadeBrassTexture(),
                     Catalogue::themeChessJadeBrassSelectedTexture(), "JadeBrass",
                     Catalogue::chessJadeBrassBoardChessBoardModel(), jadeBrass())},
        {2,
         makeSkin(2, loc::QFString::Chess::Skin::Minimalistic(), Catalogue::themeChessMinimalisticTexture(),
                  Catalogue::themeChessMinimalisticSelectedTexture(), "Minimal",
                  Catalogue::chessMinimalisticBoardChessboardMinimalisticModel(), minimalistic())},
        // The flat tokens lie on the classic board.
        {3, makeSkin(3, loc::QFString::UI::ARToggle::NonARTitle(), Catalogue::themeChessTopDownTexture(),
                     Catalogue::themeChessTopDownSelectedTexture(), "2D",
                     Catalogue::chessClassicBoardnormalChessBoardModel(), topDown())},
    };
    return table;
}

const platform::QFModelAsset& ChessSkin::piece(ChessPieceColor color, ChessPieceType type) const {
    // Anything other than black is answered with the white models. For a black rook this gives
    // rookBlack, which makeSkin filled from pieces[1][3].
    if (color == ChessPieceColor::black)
        return byType(type, bishopBlack, kingBlack, knightBlack, pawnBlack, queenBlack, rookBlack);
    return byType(type, bishopWhite, kingWhite, knightWhite, pawnWhite, queenWhite, rookWhite);
}

const platform::QFAudioGroupAsset& ChessSkin::placeSound(ChessPieceType type) const {
    // Sounds depend on the type alone, so both colours of a piece share them. The reference points
    // into this skin and is valid as long as the skin is.
    return byType(type, audioPlaceBishop, audioPlaceKing, audioPlaceKnight, audioPlacePawn, audioPlaceQueen,
                  audioPlaceRook);
}

const platform::QFAudioGroupAsset& ChessSkin::attackSound(ChessPieceType type) const {
    return byType(type, audioAttackBishop, audioAttackKing, audioAttackKnight, audioAttackPawn,
                  audioAttackQueen, audioAttackRook);
}

const platform::QFAudioGroupAsset& ChessSkin::captureSound(ChessPieceType type) const {
    return byType(type, audioCaptureBishop, audioCaptureKing, audioCaptureKnight, audioCapturePawn,
                  audioCaptureQueen, audioCaptureRook);
}

// Finds a set without ever failing on a strange id: 1 gives the jade and brass set, while 7 or -1
// gives set 3. The caller can tell that the default was used by comparing the result's id with the
// one asked for.
const ChessSkin& skin(std::int64_t id) {
    const auto& table = skins();
    if (auto found = table.find(id); found != table.end())
        return found->second;
    // The default is looked up like any other id, so it has to stay in the table. If it were
    // removed, the first unknown id would end in the fatal error, and the return below relies on
    // that call not coming back.
    auto fallback = table.find(defaultCosmeticID);
    if (fallback == table.end())
        platform::fatalError("Couldn't find default ChessSking with key defaultCosmeticID [" +
                             std::to_string(defaultCosmeticID) + "]");
    return fallback->second;
}

} // namespace chess::ChessCosmetics
