#pragma once

#include "games/checkers/assets/CheckersAssetManifest.hpp"
#include "games/checkers/rules/CheckersPiece.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace checkers {

// Where the board's squares and the boneyard slots lie on the table, in the game root's space:
// the board's size in squares and each colour's slots for captured pieces, taken from the board
// model's locators.
struct CheckersVisualPositionProvider {
    struct BoardSize {
        std::int64_t width = 8;
        std::int64_t height = 8;
    };
    // A piece's resting place.
    struct Transform {
        glm::vec3 position;
        glm::quat orientation;
    };

    BoardSize boardSize;
    std::vector<glm::vec3> blackBoneyardPositions;
    std::vector<glm::vec3> whiteBoneyardPositions;
    std::vector<glm::quat> blackBoneyardOrientations;
    std::vector<glm::quat> whiteBoneyardOrientations;

    // The checkers board of eight by eight squares with the manifest's boneyard slots.
    static CheckersVisualPositionProvider from(const CheckersAssetManifest& assets);

    // The centre of a square at the height a piece rests at.
    glm::vec3 squarePosition(std::int64_t x, std::int64_t y) const;
    // On a square: its centre and the piece's own orientation (a king lies upside down); in the
    // boneyard: the colour's slot and the slot's turn applied to the piece's own orientation. A
    // slot that does not exist breaks an invariant of the match.
    Transform pieceTransform(const CheckersPiecePosition& position) const;
};

} // namespace checkers
