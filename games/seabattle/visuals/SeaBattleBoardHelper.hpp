#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleGameBoardNetworked.hpp"
#include "games/seabattle/rules/SeaBattleOrientation.hpp"

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace seabattle {

// Between grid cells and points of a 3D board. A board's cell area is described in the board
// entity's own space by a visualiser: x grows from left to right, z from top to bottom, y is the
// height. The replicated board gives the number of cells (its width and height).
class SeaBattleBoardHelper {
public:
    class BoardVisualiser {
    public:
        // From the top-left and bottom-right corners of the cell area, in the board's space.
        BoardVisualiser(const glm::vec3& topLeft, const glm::vec3& bottomRight);

        float visualBoardLeft;
        float visualBoardRight;
        float visualBoardTop;
        float visualBoardBottom;
        float visualBoardWidth;
        float visualBoardHeight;
        // The height of the corners: where things stand on the board.
        float distanceOffset;
    };

    // The cell's centre on the board's plane (y 0), in the board's space.
    static glm::vec3 cellCenter(const SeaBattleGameBoardNetworked& board, const BoardVisualiser& visualiser,
                                const GridPosition& cell);
    // A point of `from`'s space in the board's space, relative to the cell area's top-left corner.
    static glm::vec3 pointOnBoard(const host::Entity& boardEntity, const BoardVisualiser& visualiser,
                                  const host::Entity& from, const glm::vec3& point);
    // Whether the entity (placed in `reference`'s space) lies over the cell area, edges included.
    static bool isOnBoard(const host::Entity& entity, const host::Entity& boardEntity,
                          const BoardVisualiser& visualiser, const host::Entity& reference);
    // The cell under a point given relative to the top-left corner; it may lie outside the
    // board (negative or past its size), for the caller to test. A point that is not finite or
    // lies past the range of whole numbers ends the program.
    static GridPosition cell(const SeaBattleGameBoardNetworked& board, const BoardVisualiser& visualiser,
                             const glm::vec3& boardPoint);
    // The cell's centre on the board, in the space of `in`; the sunken one lies under the
    // water, at the height a wreck settles to.
    static glm::vec3 cellPosition(const host::Entity& boardEntity, const SeaBattleGameBoardNetworked& board,
                                  const BoardVisualiser& visualiser, const host::Entity& in,
                                  const GridPosition& cell);
    static glm::vec3 sunkenCellPosition(const host::Entity& boardEntity,
                                        const SeaBattleGameBoardNetworked& board,
                                        const BoardVisualiser& visualiser, const host::Entity& in,
                                        const GridPosition& cell);
    // A ship's turn for the orientation, as a child of `parent` turned about y by 0, -90, -180
    // or -270 degrees, seen from `relativeTo`.
    static glm::quat orientationRotation(SeaBattleOrientation orientation, host::Entity& parent,
                                         const host::Entity& relativeTo);

    static constexpr float sunkenHeight = -0.0395f;
};

} // namespace seabattle
