/*
 * Reads the resting places of captured pieces from a loaded board and picks the catalogue models
 * of a theme. The places come from two named groups with twelve numbered locators each; the first
 * lookup that fails ends the reading with a load error, so a caller never gets a partly filled
 * result.
 */
#include "games/checkers/assets/CheckersAssetManifest.hpp"

#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"

#include "platform/assets/QFAssetLoadError.hpp"

namespace checkers {

namespace {

namespace Catalogue = Checkers3DAssetsSmall;

// The board file cannot serve: a load of it failed, as far as the session is concerned.
[[noreturn]] void unusable(const std::string& boardFile, const std::string& why) {
    throw platform::QFAssetLoadError(platform::QFAssetLoadError::internalError{boardFile, why});
}

// Never returns null: a missing group throws, so callers may dereference the result at once.
std::shared_ptr<host::Entity> group(host::Entity& board, const std::string& name,
                                    const std::string& boardFile) {
    auto entity = board.findEntity(name);
    if (!entity)
        unusable(boardFile, "board does not contain a locator entity called " + name);
    return entity;
}

// Appends position and orientation together, so both lists stay in step and locator 7 lands at
// index 6.
void readLocators(host::Entity& group, const std::string& stem, const std::string& missing,
                  const std::string& boardFile, std::vector<glm::vec3>& positions,
                  std::vector<glm::quat>& orientations) {
    for (int n = 1; n <= 12; ++n) {
        auto locator = group.findEntity(stem + std::to_string(n));
        if (!locator)
            unusable(boardFile, missing + std::to_string(n));
        positions.push_back(locator->position());
        orientations.push_back(locator->orientation());
    }
}

} // namespace

// Both groups are looked up before any locator, so a missing Taken_White is reported ahead of a
// missing red locator. The red places fill the black fields.
CheckersBoneyardPlaces CheckersBoneyardPlaces::fromBoard(host::Entity& board, const std::string& boardFile) {
    auto red = group(board, "Taken_Red", boardFile);
    auto white = group(board, "Taken_White", boardFile);
    CheckersBoneyardPlaces places;
    readLocators(*red, "locator_red_", "there are on black locator for num ", boardFile,
                 places.blackPositions, places.blackOrientations);
    readLocators(*white, "locator_white_", "there is no white locator for num ", boardFile,
                 places.whitePositions, places.whiteOrientations);
    return places;
}

// The values are filled in by position as board, white, red. All three have the same type, so a
// swap would still compile.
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
    // Wood leaves the switch for the return below, which also serves any value outside the named
    // themes.
    case CheckersTheme::wood:
        break;
    }
    return {Catalogue::checkersThemeWoodCheckerBoardCheckerBoardModel(),
            Catalogue::checkersThemeWoodCheckerPiecesCheckerPieceWhiteModel(),
            Catalogue::checkersThemeWoodCheckerPiecesCheckerPieceRedModel()};
}

} // namespace checkers
