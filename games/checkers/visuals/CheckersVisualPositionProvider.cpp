/*
 * Turns a piece's place in the rules into a position and orientation on the table. Places on the
 * board are calculated from the square's coordinates, while captured pieces look up a slot in the
 * lists that from() copies out of the manifest.
 */
#include "games/checkers/visuals/CheckersVisualPositionProvider.hpp"

#include "games/checkers/visuals/CheckersBoardGeometry.hpp"
#include "platform/foundation/FatalError.hpp"

#include <string>

namespace checkers {

namespace {

template <typename Value>
const Value& slot(const std::vector<Value>& slots, std::int64_t index, const char* what) {
    // Valid indices run from 0 to size - 1; anything else, including every index into an empty
    // list, ends in fatalError.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
        platform::fatalError(std::string("no ") + what + " boneyard slot " + std::to_string(index));
    return slots[static_cast<std::size_t>(index)];
}

} // namespace

CheckersVisualPositionProvider CheckersVisualPositionProvider::from(const CheckersAssetManifest& assets) {
    CheckersVisualPositionProvider provider;
    provider.blackBoneyardPositions = assets.boneyard.blackPositions;
    provider.whiteBoneyardPositions = assets.boneyard.whitePositions;
    provider.blackBoneyardOrientations = assets.boneyard.blackOrientations;
    provider.whiteBoneyardOrientations = assets.boneyard.whiteOrientations;
    return provider;
}

glm::vec3 CheckersVisualPositionProvider::squarePosition(std::int64_t x, std::int64_t y) const {
    const float size = geometry::squareSize;
    // The board is centred on the origin: with 8 squares, x = 0 gives -3.5 squares and x = 7 gives
    // +3.5. Coordinates are not checked, so x = 8 yields a point beyond the edge.
    return {static_cast<float>(x) * size + (static_cast<float>(boardSize.width) * size) * -0.5f + size / 2,
            geometry::pieceHeight,
            static_cast<float>(y) * size + (static_cast<float>(boardSize.height) * size) * -0.5f + size / 2};
}

CheckersVisualPositionProvider::Transform
CheckersVisualPositionProvider::pieceTransform(const CheckersPiecePosition& position) const {
    // Chosen before the place is known, so a king keeps its own orientation in the boneyard too.
    const glm::quat base =
        position.piece().isKing() ? geometry::kingOrientation() : geometry::manOrientation();
    if (const auto* onBoard = std::get_if<CheckersPiecePosition::Board>(&position.value))
        return {squarePosition(onBoard->position.x, onBoard->position.y), base};
    const auto& boneyard = std::get<CheckersPiecePosition::Boneyard>(position.value);
    const bool black = boneyard.piece.color == CheckersColor::black;
    const char* colour = black ? "black" : "white";
    // One index serves both lists, so a slot needs an entry in each. The base turn applies first
    // and the slot's turn after it; swapping the factors would change the result.
    return {slot(black ? blackBoneyardPositions : whiteBoneyardPositions, boneyard.position, colour),
            slot(black ? blackBoneyardOrientations : whiteBoneyardOrientations, boneyard.position, colour) *
                base};
}

} // namespace checkers
