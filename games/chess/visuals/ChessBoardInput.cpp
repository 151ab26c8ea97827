/*
 * Turns hits on pieces, tiles and the board model into calls on ChessBoardPresentation. The board
 * keeps both listeners in its own members, so they hold it weakly to avoid an ownership cycle;
 * once it is gone, piece clicks and tile hovers pass through and square clicks do nothing.
 */
#include "games/chess/visuals/ChessBoardInput.hpp"

#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "platform/input/ForEachEntityOf.hpp"
#include "platform/input/PressableInputSessions.hpp"

namespace chess {

platform::InputPressUpResult ChessPieceInput::pressUpResult(const platform::EntityPtr& entity) {
    // Any piece takes the click: an own piece is selected, an opponent's may be a capture.
    auto board = board_.lock();
    // tagOf answers only for pieces that have a square, so a click on one lying in the graveyard
    // passes through.
    return board && entity && board->tagOf(*entity) ? platform::InputPressUpResult::press({entity})
                                                    : platform::InputPressUpResult::pass();
}

platform::InputHoverResult ChessSquareInput::hoverResult(const platform::EntityPtr& entity) {
    auto board = board_.lock();
    return board && entity && board->hoversTile(*entity) ? platform::InputHoverResult::hover({entity})
                                                         : platform::InputHoverResult::pass();
}

platform::InputPressUpResult ChessSquareInput::pressUpResult(const platform::EntityPtr& entity) {
    // Unlike a hover, a press is taken whether or not the tile is lit; pressedUpPressable then
    // hands it to the board.
    return entity ? platform::InputPressUpResult::press({entity}) : platform::InputPressUpResult::pass();
}

void ChessSquareInput::pressedUpPressable(const platform::EntityList& entities) {
    auto board = board_.lock();
    if (!board)
        return;
    for (const auto& entity : entities) {
        if (!entity)
            continue;
        // This is the name ChessBoardPresentation::build gives the board model; changing it there
        // alone would send clicks on the board to markerClicked.
        if (entity->name() == "Board Model entity")
            board->boardClicked();
        else
            board->markerClicked(*entity);
    }
}

void ChessSquareInput::hoverChanged(const platform::EntityList& entities, bool hovered) {
    platform::forEachEntityOf(board_, entities,
                              [hovered](ChessBoardPresentation& board, host::Entity& marker) {
                                  board.markerHovered(marker, hovered);
                              });
}

} // namespace chess
