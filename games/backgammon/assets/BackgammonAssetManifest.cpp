/*
 * Turns the named locator entities of a board model into the plain position lists of a
 * BackgammonBoardLayout. fromBoard walks a table of numbered lists, finds each list's family
 * entity in the board, then reads its locators by number; the three doubling cube places follow,
 * read by name. The helpers take the board's file name only to put it into the error. The first
 * entity not found ends the whole read with a QFAssetLoadError, so a caller gets either a full
 * layout or none.
 */
#include "games/backgammon/assets/BackgammonAssetManifest.hpp"

#include "host/scene/Entity.hpp"
#include "platform/assets/QFAssetLoadError.hpp"

#include <string>

namespace backgammon {

namespace {

// The board file cannot serve: a load of it failed, as far as the session is concerned.
[[noreturn]] void unusable(const std::string& boardFile, const std::string& why) {
    // Since this never returns, callers can dereference the entity right after their null check.
    throw platform::QFAssetLoadError(platform::QFAssetLoadError::internalError{boardFile, why});
}

// Never returns null: a missing family throws here. The caller must hold the returned pointer
// while it uses the entity by reference.
std::shared_ptr<host::Entity> family(host::Entity& board, const std::string& name,
                                     const std::string& boardFile) {
    auto entity = board.findEntity(name);
    if (!entity) {
        unusable(boardFile, "board does not contain a locator entity called " + name);
    }
    return entity;
}

// Locators `prefix`0 to `prefix`(count - 1), by number.
std::vector<glm::vec3> numbered(host::Entity& group, const std::string& prefix, int count,
                                const std::string& missing, const std::string& boardFile) {
    // A locator's number becomes its index, so a gap has to throw: skipping a missing number 57
    // would move 58 and all later ones down by one and put pieces on the wrong places.
    std::vector<glm::vec3> positions;
    positions.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        auto locator = group.findEntity(prefix + std::to_string(n));
        if (!locator) {
            unusable(boardFile, missing + std::to_string(n));
        }
        positions.push_back(locator->position());
    }
    return positions;
}

// The message arrives complete here, while numbered() appends the number that was not found.
glm::vec3 single(host::Entity& group, const std::string& name, const std::string& missing,
                 const std::string& boardFile) {
    auto locator = group.findEntity(name);
    if (!locator) {
        unusable(boardFile, missing);
    }
    return locator->position();
}

} // namespace

BackgammonBoardLayout BackgammonBoardLayout::fromBoard(host::Entity& board, const std::string& boardFile) {
    // The numbered locators, family by family, in the order they are read (the first missing
    // one names itself): dark's list before light's but for the scores.
    struct NumberedList {
        const char* family;
        const char* prefix;
        int count;
        const char* missing;
        // Pointer to the member that receives the list, so that one loop can fill fields of
        // different names.
        std::vector<glm::vec3> BackgammonBoardLayout::*field;
    };
    using Layout = BackgammonBoardLayout;
    // Row order decides which missing entity is reported when several are. The 180 are 12 points
    // of 15 places, numbered 0 to 179: Light57 is place 12 of point 4 (15 * 3 + 12), Dark57 place
    // 12 of point 21 (15 * (24 - 21) + 12). A changed count also changes what the index formulas
    // of the layout may reach.
    static const NumberedList lists[] = {
        {"PieceLocators", "Dark", 180, "there is no Dark locator for for num ", &Layout::darkHomePositions},
        {"PieceLocators", "Light", 180, "there is no Light locator for num ", &Layout::lightHomePositions},
        {"SpikeHighlightLocators", "SpikeDark", 12, "there is no Dark point for for num ",
         &Layout::darkHomePoints},
        {"SpikeHighlightLocators", "SpikeLight", 12, "there is no Light point for num ",
         &Layout::lightHomePoints},
        {"PipLocators", "PipDark", 12, "there is no Dark pip for for num ", &Layout::darkHomePips},
        {"PipLocators", "PipLight", 12, "there is no Light pip for num ", &Layout::lightHomePips},
        {"BarLocators", "BarDark", 15, "there is no Dark bar location for for num ",
         &Layout::darkBarPositions},
        {"BarLocators", "BarLight", 15, "there is no Light bar location for num ",
         &Layout::lightBarPositions},
        {"NestLocators", "NestDark", 15, "there is no Dark nest location for for num ",
         &Layout::darkNestPositions},
        {"NestLocators", "NestLight", 15, "there is no Light nest location for num ",
         &Layout::lightNestPositions},
        {"DiceLocators", "DiceDark", 4, "there is no Dark Dice locator for for num ",
         &Layout::darkDicePositions},
        {"DiceLocators", "DiceLight", 4, "there is no Light Dice locator for num ",
         &Layout::lightDicePositions},
        {"ScoreLocators", "ScoreLight", 2, "there is no Light Score locator for num ",
         &Layout::lightScorePositions},
        {"ScoreLocators", "ScoreDark", 2, "there is no Dark Score locator for num ",
         &Layout::darkScorePositions},
    };
    BackgammonBoardLayout layout;
    for (const NumberedList& list : lists) {
        // The family is looked up anew for each row, and the temporary pointer keeps it alive
        // until numbered() has returned.
        layout.*list.field = numbered(*family(board, list.family, boardFile), list.prefix, list.count,
                                      list.missing, boardFile);
    }
    // Read last, so a fault in any numbered list is reported before one of the cube's.
    auto cube = family(board, "DoublingCubeLocators", boardFile);
    layout.doublingCubePositions.light =
        single(*cube, "DoublingCubeLight",
               "there is no Doubling Cube Light locator under DoublingCubeLocators", boardFile);
    layout.doublingCubePositions.center =
        single(*cube, "DoublingCubeCenter",
               "there is no Doubling Cube Center locator under DoublingCubeLocators", boardFile);
    layout.doublingCubePositions.dark =
        single(*cube, "DoublingCubeDark", "there is no Doubling Cube Dark locator under DoublingCubeLocators",
               boardFile);
    return layout;
}

} // namespace backgammon
