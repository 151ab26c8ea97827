#include "games/chess/visuals/ChessBoardInput.hpp"

#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "platform/input/PieceInputSessions.hpp"
#include "platform/input/PressableInputSessions.hpp"

namespace chess {

namespace {

// Runs `action` on the board and every entity of a session while the board exists.
template <class Session, class Action>
void forEach(const std::weak_ptr<ChessBoardPresentation>& weak, const Session& session, Action action) {
    auto board = weak.lock();
    if (!board || !session)
        return;
    for (const auto& entity : session->entities()) {
        if (entity)
            action(*board, *entity);
    }
}

} // namespace

platform::InputPressUpResult ChessPieceInput::pressUpResult(const platform::EntityPtr& entity) {
    // Any piece takes the click: an own piece is selected, an opponent's may be a capture.
    auto board = board_.lock();
    return board && entity && board->tagOf(*entity) ? platform::InputPressUpResult::press({entity})
                                                    : platform::InputPressUpResult::pass();
}

platform::InputHoverResult ChessSquareInput::hoverResult(const platform::EntityPtr& entity) {
    auto board = board_.lock();
    return board && entity && entity != board->root() && entity->name() != "Chess Board"
               ? platform::InputHoverResult::hover({entity})
               : platform::InputHoverResult::pass();
}

platform::InputPressUpResult ChessSquareInput::pressUpResult(const platform::EntityPtr& entity) {
    return entity ? platform::InputPressUpResult::press({entity}) : platform::InputPressUpResult::pass();
}

void ChessSquareInput::pressedUpPressable(const platform::EntityList& entities) {
    auto board = board_.lock();
    if (!board)
        return;
    for (const auto& entity : entities) {
        if (!entity)
            continue;
        if (entity->name() == "Chess Board")
            board->boardClicked();
        else
            board->markerClicked(*entity);
    }
}

void ChessSquareInput::hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) {
    forEach(board_, session, [](ChessBoardPresentation& b, host::Entity& e) { b.markerHovered(e, true); });
}

void ChessSquareInput::hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) {
    forEach(board_, session, [](ChessBoardPresentation& b, host::Entity& e) { b.markerHovered(e, false); });
}

void ChessSquareInput::hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) {
    hoverEnded(session);
}

} // namespace chess
