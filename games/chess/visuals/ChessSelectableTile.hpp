#pragma once

#include "games/chesswright/Types.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace chess {

// A board square's entity that the player hovers and presses to choose where a piece goes.
class ChessSelectableTile final : public host::Entity {
public:
    // Named "ChessSelectableTile" and the square's index.
    static std::shared_ptr<ChessSelectableTile> make(chesswright::BoardLocation boardLocation);

    const char* typeName() const override { return "ChessSelectableTile"; }

    // The square the tile stands for.
    const chesswright::BoardLocation boardLocation;

protected:
    std::shared_ptr<host::Entity> makeEmptyCopy() const override;

private:
    explicit ChessSelectableTile(chesswright::BoardLocation square);
};

} // namespace chess
