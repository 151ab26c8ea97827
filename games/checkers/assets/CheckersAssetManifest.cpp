#include "games/checkers/assets/CheckersAssetManifest.hpp"

#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"

#include "platform/foundation/FatalError.hpp"

namespace checkers {

namespace {

namespace Catalogue = Checkers3DAssetsSmall;

std::shared_ptr<host::Entity> group(host::Entity& board, const std::string& name) {
    auto entity = board.findEntity(name);
    if (!entity)
        platform::fatalError("board does not contain a locator entity called " + name);
    return entity;
}

void readLocators(host::Entity& group, const std::string& stem, const std::string& missing,
                  std::vector<glm::vec3>& positions, std::vector<glm::quat>& orientations) {
    for (int n = 1; n <= 12; ++n) {
        auto locator = group.findEntity(stem + std::to_string(n));
        if (!locator)
            platform::fatalError(missing + std::to_string(n));
        positions.push_back(locator->position());
        orientations.push_back(locator->orientation());
    }
}

} // namespace

CheckersBoneyardPlaces CheckersBoneyardPlaces::fromBoard(host::Entity& board) {
    auto red = group(board, "Taken_Red");
    auto white = group(board, "Taken_White");
    CheckersBoneyardPlaces places;
    readLocators(*red, "locator_red_", "there are on black locator for num ", places.blackPositions,
                 places.blackOrientations);
    readLocators(*white, "locator_white_", "there is no white locator for num ", places.whitePositions,
                 places.whiteOrientations);
    return places;
}

CheckersThemeModels CheckersThemeModels::of(CheckersTheme theme) {
    switch (theme) {
    case CheckersTheme::classic:
        return {Catalogue::checkersThemeClassicCheckerBoardCheckerBoardModel(),
                Catalogue::checkersThemeClassicCheckerPiecesCheckerPieceWhiteModel(),
                Catalogue::checkersThemeClassicCheckerPiecesCheckerPieceRedModel()};
    case CheckersTheme::traditional:
        return {Catalogue::checkersThemeTraditionalCheckerBoardCheckerBoardModel(),
                Catalogue::checkersThemeTraditionalCheckerPiecesCheckerPieceWhiteModel(),
                Catalogue::checkersThemeTraditionalCheckerPiecesCheckerPieceRedModel()};
    case CheckersTheme::wood:
        break;
    }
    return {Catalogue::checkersThemeWoodCheckerBoardCheckerBoardModel(),
            Catalogue::checkersThemeWoodCheckerPiecesCheckerPieceWhiteModel(),
            Catalogue::checkersThemeWoodCheckerPiecesCheckerPieceRedModel()};
}

} // namespace checkers
