#pragma once

#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"

#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace host {
class Entity;
}

namespace backgammon {

struct Backgammon;

// Where the doubling cube stands: owned by light, in the middle, owned by dark.
struct BackgammonDoublingCubePositions {
    glm::vec3 light{0.0f};
    glm::vec3 center{0.0f};
    glm::vec3 dark{0.0f};
};

// The board's layout, read from the locator entities of the board model, in board space.
// Light's home lists cover points 1 to 12, 15 places each: place p of point n is index
// 15 * (n - 1) + p. Dark's cover points 24 down to 13: place p of point n is 15 * (24 - n) + p.
struct BackgammonBoardLayout {
    std::vector<glm::vec3> darkHomePositions;
    std::vector<glm::vec3> lightHomePositions;
    // The base of each point, where its glow starts (index as the home lists' points).
    std::vector<glm::vec3> darkHomePoints;
    std::vector<glm::vec3> lightHomePoints;
    std::vector<glm::vec3> darkHomePips;
    std::vector<glm::vec3> lightHomePips;
    std::vector<glm::vec3> darkBarPositions;
    std::vector<glm::vec3> lightBarPositions;
    std::vector<glm::vec3> darkNestPositions;
    std::vector<glm::vec3> lightNestPositions;
    std::vector<glm::vec3> darkDicePositions;
    std::vector<glm::vec3> lightDicePositions;
    std::vector<glm::vec3> lightScorePositions;
    std::vector<glm::vec3> darkScorePositions;
    BackgammonDoublingCubePositions doublingCubePositions;

    // Reads the families "PieceLocators", "SpikeHighlightLocators", "PipLocators", "BarLocators",
    // "NestLocators", "DiceLocators", "ScoreLocators" and "DoublingCubeLocators". A board without
    // one of them, or without one of their locators, is a damaged file (`boardFile`, the one it
    // was loaded from): it throws QFAssetLoadError's internalError naming that file, with the
    // first missing entity said ("board does not contain a locator entity called PieceLocators",
    // "there is no Light locator for num 57"), so that the game fails to load as it does for any
    // file it cannot read.
    static BackgammonBoardLayout fromBoard(host::Entity& board, const std::string& boardFile = {});
};

// Everything a backgammon match puts on the table, loaded once per session before the game
// instance is made.
struct BackgammonAssetManifest {
    using Game = Backgammon;

    // The board with its hierarchy (it carries the locators).
    platform::QFModel board;
    platform::QFModel boardShadow;
    // The strips along each player's edge that light on that colour's turn, and the one across
    // the bar while this device's player must bring pieces in.
    platform::QFModel boardTurnIndicatorLight;
    platform::QFModel boardTurnIndicatorDark;
    platform::QFModel barIndicator;
    platform::QFModel lightPiece;
    platform::QFModel darkPiece;
    // The glows of a point: lit, and lit under the pointer; the double ones for a place only
    // both dice reach.
    platform::QFModel selectedPoint;
    platform::QFModel doubleSelectedPoint;
    platform::QFModel hoveredPoint;
    platform::QFModel doubleHoveredPoint;
    // A point's pips, with the same four looks. Without them the table draws plain discs.
    platform::QFModel selectedHighlightedPip;
    platform::QFModel selectedHighlightedDoublePip;
    platform::QFModel hoveredPip;
    platform::QFModel doubleHoveredPip;
    // Each colour's tray glows in a look of its own, with the same four kinds.
    platform::QFModel nestHighlightLight;
    platform::QFModel nestHighlightDark;
    platform::QFModel nestDoubleHighlightLight;
    platform::QFModel nestDoubleHighlightDark;
    platform::QFModel nestHoverLight;
    platform::QFModel nestHoverDark;
    platform::QFModel nestDoubleHoverLight;
    platform::QFModel nestDoubleHoverDark;
    platform::QFModel diceLight;
    platform::QFModel diceDark;
    platform::QFModel diceConsumed;
    // The done button (plate, pressed plate, check mark, the cross over an unused die) and the
    // check mark beside a double offered to this device. Without them the table draws plain shapes.
    platform::QFModel doneButton;
    platform::QFModel doneButtonPressed;
    platform::QFModel doneButtonCheck;
    platform::QFModel doneButtonCross;
    platform::QFModel backToDoublingPanelButton;
    platform::QFModel backToDoublingPanelButtonPressed;
    platform::QFModel backToDoublingPanelButtonCheck;
    platform::QFModel backToDoublingPanelButtonCross;
    platform::QFModel doublingCube;
    BackgammonBoardLayout layout;
    // Without sounds the table plays silently.
    std::shared_ptr<platform::QFAudioGroup> movePieceSound;
    // Dice or the cube thrown, a die or the cube popping up, a die or the cube landing.
    std::shared_ptr<platform::QFAudioGroup> diceThrowSound;
    std::shared_ptr<platform::QFAudioGroup> diceSpawnSound;
    std::shared_ptr<platform::QFAudioGroup> dicePlaceSound;
    // The done button pressed; the check mark beside a double pressed (the same click).
    std::shared_ptr<platform::QFAudioGroup> doneButtonPressedSound;
    std::shared_ptr<platform::QFAudioGroup> backToDoublingPanelButtonPressedSound;
    BackgammonGameConfiguration configuration;
    // The klump loads the board flattened too, beside its hierarchy in `board`; the table reads
    // only the hierarchy.
    platform::QFModel flattenedBoard;
};

} // namespace backgammon
