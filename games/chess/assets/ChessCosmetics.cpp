#include "games/chess/assets/ChessCosmetics.hpp"

#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"

#include "localizations/QFStringKeys.hpp"

#include <map>

namespace chess::ChessCosmetics {

namespace {

namespace Catalogue = Chess3DAssetsSmall;

using PieceModels = std::array<std::array<platform::QFModelAsset, 6>, 2>;

PieceModels classic() {
    return {{{Catalogue::chessClassicPieceWhitePawnModel(), Catalogue::chessClassicPieceWhiteBishopModel(),
              Catalogue::chessClassicPieceWhiteKnightModel(), Catalogue::chessClassicPieceWhiteRookModel(),
              Catalogue::chessClassicPieceWhiteQueenModel(), Catalogue::chessClassicPieceWhiteKingModel()},
             {Catalogue::chessClassicPieceBlackPawnModel(), Catalogue::chessClassicPieceBlackBishopModel(),
              Catalogue::chessClassicPieceBlackKnightModel(), Catalogue::chessClassicPieceBlackRookModel(),
              Catalogue::chessClassicPieceBlackQueenModel(), Catalogue::chessClassicPieceBlackKingModel()}}};
}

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

PieceModels topDown() {
    return {{{Catalogue::chessTopDownPieceWhitePawnModel(), Catalogue::chessTopDownPieceWhiteBishopModel(),
              Catalogue::chessTopDownPieceWhiteKnightModel(), Catalogue::chessTopDownPieceWhiteRookModel(),
              Catalogue::chessTopDownPieceWhiteQueenModel(), Catalogue::chessTopDownPieceWhiteKingModel()},
             {Catalogue::chessTopDownPieceBlackPawnModel(), Catalogue::chessTopDownPieceBlackBishopModel(),
              Catalogue::chessTopDownPieceBlackKnightModel(), Catalogue::chessTopDownPieceBlackRookModel(),
              Catalogue::chessTopDownPieceBlackQueenModel(), Catalogue::chessTopDownPieceBlackKingModel()}}};
}

const std::map<std::int64_t, ChessSkin>& skins() {
    static const std::map<std::int64_t, ChessSkin> table{
        {0,
         {0, loc::QFString::Chess::Skin::Classic(), Catalogue::chessClassicBoardnormalChessBoardModel(),
          classic()}},
        {1,
         {1, loc::QFString::Chess::Skin::JadeBrass(), Catalogue::chessJadeBrassBoardChessBoardModel(),
          jadeBrass()}},
        {2,
         {2, loc::QFString::Chess::Skin::Minimalistic(),
          Catalogue::chessMinimalisticBoardChessboardMinimalisticModel(), minimalistic()}},
        // The flat tokens lie on the classic board.
        {3,
         {3, loc::QFString::UI::ARToggle::NonARTitle(), Catalogue::chessClassicBoardnormalChessBoardModel(),
          topDown()}},
    };
    return table;
}

} // namespace

const ChessSkin& skin(std::int64_t id) {
    const auto& table = skins();
    auto found = table.find(id);
    return found != table.end() ? found->second : table.at(defaultCosmeticID);
}

} // namespace chess::ChessCosmetics
