#pragma once

#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "platform/input/ListeningServices.hpp"
#include "platform/input/RelayingPieceInput.hpp"

#include <memory>

namespace checkers {

// The squares' and pieces' listener at the input coordinator. What the game accepts is hovered
// (the piece lifts, a square it may go to brightens) and pressed: a click picks a piece, a
// click on a lit square moves it there. A piece that may move is picked up by dragging it and
// dropped on a square; an illegal drop sends it home. Every other touch passes through.
class CheckersPieceInput final : public platform::RelayingPieceInput<CheckersBoardPresentation> {
public:
    void setBoard(std::weak_ptr<CheckersBoardPresentation> board) { setTable(std::move(board)); }

    // The services that register the board's squares and pieces with the coordinator.
    static CheckersBoardServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                          const std::shared_ptr<CheckersPieceInput>& input) {
        return platform::listeningServices<CheckersBoardServices>(coordinator,
                                                                  platform::InputHandlerType::piece(input));
    }
};

} // namespace checkers
