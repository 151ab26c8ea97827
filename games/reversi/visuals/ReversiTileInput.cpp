#include "games/reversi/visuals/ReversiTileInput.hpp"

#include "platform/input/ListeningServices.hpp"
#include "platform/input/PressableInputSessions.hpp"

namespace reversi {

bool ReversiTileInput::accepts(const platform::EntityPtr& entity) const {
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
    auto board = board_.lock();
    if (!board)
        return;
    for (const auto& entity : entities) {
        if (entity)
            board->pressed(*entity);
    }
}

void ReversiTileInput::markHovered(const platform::EntityList& entities, bool hovered) {
    auto board = board_.lock();
    if (!board)
        return;
    for (const auto& entity : entities) {
        if (entity)
            board->setTileHovered(*entity, hovered);
    }
}

void ReversiTileInput::hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) {
    if (session)
        markHovered(session->entities(), true);
}

void ReversiTileInput::hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) {
    if (session)
        markHovered(session->entities(), false);
}

void ReversiTileInput::hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) {
    if (session)
        markHovered(session->entities(), false);
}

ReversiBoardServices
ReversiTileInput::services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                           const std::shared_ptr<ReversiTileInput>& input) {
    return platform::listeningServices<ReversiBoardServices>(coordinator,
                                                             platform::InputHandlerType::pressable(input));
}

} // namespace reversi
