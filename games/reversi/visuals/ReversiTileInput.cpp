/*
 * Turns the input coordinator's questions and events about entities into calls on the board. Hover
 * and press-up are answered by one shared test, and an accepted entity is handed back as the
 * target; the press itself and the hover changes come in separately, as lists. The board is held
 * weakly, so this listener does not keep it alive.
 */
#include "games/reversi/visuals/ReversiTileInput.hpp"

#include "platform/input/ForEachEntityOf.hpp"
#include "platform/input/ListeningServices.hpp"
#include "platform/input/PressableInputSessions.hpp"

namespace reversi {

bool ReversiTileInput::accepts(const platform::EntityPtr& entity) const {
    // Before setBoard, or once the board is gone, the lock gives null and every entity passes
    // through.
    auto board = board_.lock();
    return entity && board && board->hovers(*entity);
}

platform::InputHoverResult ReversiTileInput::hoverResult(const platform::EntityPtr& entity) {
    return accepts(entity) ? platform::InputHoverResult::hover({entity}) : platform::InputHoverResult::pass();
}

platform::InputPressUpResult ReversiTileInput::pressUpResult(const platform::EntityPtr& entity) {
    return accepts(entity) ? platform::InputPressUpResult::press({entity})
                           : platform::InputPressUpResult::pass();
}

void ReversiTileInput::pressedUpPressable(const platform::EntityList& entities) {
    platform::forEachEntityOf(
        board_, entities, [](ReversiBoardPresentation& board, host::Entity& tile) { board.pressed(tile); });
}

void ReversiTileInput::hoverChanged(const platform::EntityList& entities, bool hovered) {
    platform::forEachEntityOf(board_, entities,
                              [hovered](ReversiBoardPresentation& board, host::Entity& tile) {
                                  // Acceptance is not asked here, so the end of a hover also
                                  // reaches a tile that has been switched off since.
                                  board.setTileHovered(tile, hovered);
                              });
}

ReversiBoardServices
ReversiTileInput::services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                           const std::shared_ptr<ReversiTileInput>& input) {
    // The board takes these services in its constructor, so they are made first and setBoard
    // follows.
    return platform::listeningServices<ReversiBoardServices>(coordinator,
                                                             platform::InputHandlerType::pressable(input));
}

} // namespace reversi
