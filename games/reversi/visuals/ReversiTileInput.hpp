#pragma once

#include "games/reversi/visuals/ReversiBoardPresentation.hpp"

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/HoverChangePressableListener.hpp"

#include <memory>

namespace reversi {

// The tiles' listener at the input coordinator: a tile the game accepts is hovered and pressed
// (the mouse hovers a lit square, a click places there); every other touch passes through.
class ReversiTileInput final : public platform::HoverChangePressableListener {
public:
    // The board is asked, and told of presses, only while it exists.
    void setBoard(std::weak_ptr<ReversiBoardPresentation> board) { board_ = std::move(board); }

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressedUpPressable(const platform::EntityList& entities) override;

    // The services that register the board's tiles with the coordinator under this listener.
    static ReversiBoardServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                         const std::shared_ptr<ReversiTileInput>& input);

private:
    bool accepts(const platform::EntityPtr& entity) const;
    // The hovered square grows and rises, so the mouse shows where a click would place.
    void hoverChanged(const platform::EntityList& entities, bool hovered) override;
    std::weak_ptr<ReversiBoardPresentation> board_;
};

} // namespace reversi
