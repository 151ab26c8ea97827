#include "games/chess/assets/ChessCosmetics.hpp"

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

ChessSkin makeSkin(std::int64_t id, platform::QFString description, platform::QFTextureAsset preview,
                   platform::QFTextureAsset previewSelected, std::string_view previewImage,
                   platform::QFModelAsset board, PieceModels pieces) {
    return ChessSkin{id,
                     std::move(description),
                     std::move(preview),
                     std::move(previewSelected),
                     ui::ImageAsset{previewImage, chessBundleName},
                     std::move(board),
                     std::move(pieces)};
}

} // namespace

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

const ChessSkin& skin(std::int64_t id) {
    const auto& table = skins();
    if (auto found = table.find(id); found != table.end())
        return found->second;
    auto fallback = table.find(defaultCosmeticID);
    if (fallback == table.end())
        platform::fatalError("Couldn't find default ChessSking with key defaultCosmeticID [" +
                             std::to_string(defaultCosmeticID) + "]");
    return fallback->second;
}

} // namespace chess::ChessCosmetics
