#include "games/chess/visuals/ChessGraveyards.hpp"

#include <algorithm>

namespace chess {

namespace {

std::size_t sideOf(ChessPieceColor color) {
    return color == ChessPieceColor::white ? 0 : 1;
}

} // namespace

void ChessGraveyards::build(host::Entity& boardEntity, const host::BoundingBox& boardBounds) {
    for (const ChessPieceColor color : {ChessPieceColor::white, ChessPieceColor::black}) {
        const bool white = color == ChessPieceColor::white;
        auto graveyard = host::Entity::make(white ? "Black Player's Graveyard" : "White Player's Graveyard");
        graveyard->setPosition(geometry::graveyardPlace(white, boardBounds.min, boardBounds.max));
        boardEntity.addChild(graveyard);
        entities_[sideOf(color)] = graveyard;
    }
    redraw();
}

void ChessGraveyards::redraw() {
    taken_ = {0, 0};
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    for (std::size_t side = 0; side < 2; ++side) {
        for (int i = 0; i < geometry::graveyardPlotCount; ++i)
            plots_[side][static_cast<std::size_t>(i)] =
                geometry::graveyardSlot(side == 0, i, jitter(jitter_), jitter(jitter_));
    }
}

host::Vec3 ChessGraveyards::reserve(ChessPieceColor color) {
    const std::size_t side = sideOf(color);
    return plots_[side][static_cast<std::size_t>(std::min(taken_[side]++, geometry::graveyardPlotCount - 1))];
}

host::Vec3 ChessGraveyards::plot(ChessPieceColor color, int index) const {
    return plots_[sideOf(color)]
                 [static_cast<std::size_t>(std::clamp(index, 0, geometry::graveyardPlotCount - 1))];
}

} // namespace chess
