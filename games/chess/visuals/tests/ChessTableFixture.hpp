#pragma once

#include "games/chess/session/tests/ChessMatchFixture.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "platform/input/tests/RecordingInputCoordinator.hpp"

#include <gtest/gtest.h>

namespace chess::testing {

using chesswright::GridPosition;

// The services of a table whose pieces register at `input` and nothing else.
inline ChessBoardServices listeningAt(std::shared_ptr<platform::AnyInputCoordinator> input) {
    ChessBoardServices services;
    services.inputCoordinator = std::move(input);
    return services;
}

struct TableFixture : ChessMatchFixture {
    std::shared_ptr<host::Entity> gameRoot = host::Entity::make("game root");
    std::shared_ptr<platform::testing::RecordingInputCoordinator> input =
        std::make_shared<platform::testing::RecordingInputCoordinator>();
    std::shared_ptr<ChessBoardPresentation> board;

    explicit TableFixture(std::vector<platform::PlayerSlotState<Chess>> seats = {localSeat(), botSeat()},
                          const ChessAssetManifest& models = emptyModels(),
                          std::shared_ptr<runner::SimpleAmbientOcclusionHandler> shadows = nullptr,
                          std::shared_ptr<ChessTableWidgets> widgets = nullptr)
        : ChessMatchFixture(std::move(seats)), board(ChessBoardPresentation::make(models, gameRoot, [&] {
              auto services = listeningAt(input);
              services.shadows = std::move(shadows);
              services.widgets = std::move(widgets);
              return services;
          }())) {
        presentation = board;
    }

    // Starts the match and lets every piece of the new board arrive on its square, and the
    // table's opening hold pass.
    void startSettled(const ChessCreateSessionMessageData& creation) {
        start(creation);
        play(2.1);
    }

    int tagOn(GridPosition square) const { return *at(square)->tag; }
    host::Entity& entityOn(GridPosition square) const { return *board->pieceEntity(tagOn(square)); }
    host::Vec3 positionOf(GridPosition square) const {
        return entityOn(square).position(board->root().get());
    }
    // Where a piece stands on the table (the game root's space).
    host::Vec3 tablePositionOf(GridPosition square) const {
        return entityOn(square).position(gameRoot.get());
    }

    // The player drags the piece of `from` and lets it go over `point` (root space).
    void dragAndDrop(GridPosition from, host::Vec3 point) {
        host::Entity& piece = entityOn(from);
        ASSERT_TRUE(board->picksUp(piece));
        board->pickedUp(piece);
        piece.setPosition(point, board->root().get());
        board->dropped(piece);
        loop.runUntilSettled();
    }
};

} // namespace chess::testing
