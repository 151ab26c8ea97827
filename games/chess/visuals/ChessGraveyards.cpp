/*
 * Builds the two graveyard entities, keeps their plots in a component on each, and hands plots out
 * through a counter per colour. build must come before reserve or plot, which end in a fatal error
 * without the component.
 */
#include "games/chess/visuals/ChessGraveyards.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>

namespace chess {

namespace {

// The header's graveyard() uses the same numbering, so the two must change together.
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
    // Comes last because redraw skips a side whose entity does not exist yet.
    redraw();
}

void ChessGraveyards::redraw() {
    taken_ = {0, 0};
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    for (const ChessPieceColor color : {ChessPieceColor::white, ChessPieceColor::black}) {
        if (!entities_[sideOf(color)])
            continue;
        ChessGraveyardComponent graveyard{color, {}};
        for (int i = 0; i < geometry::graveyardPlotCount; ++i)
            graveyard.plots.push_back({geometry::graveyardSlot(color == ChessPieceColor::white, i,
                                                               jitter(jitter_), jitter(jitter_))});
        // Sets a freshly filled component, so plots from an earlier draw do not pile up.
        entities_[sideOf(color)]->set(std::move(graveyard));
    }
}

host::Vec3 ChessGraveyards::reserve(ChessPieceColor color) {
    const std::size_t side = sideOf(color);
    // The counter may run past the plots; plot clamps it. With forty plots, the 41st piece asks
    // for index 40 and gets 39, sharing the last place.
    return plot(color, taken_[side]++);
}

host::Vec3 ChessGraveyards::plot(ChessPieceColor color, int index) const {
    const auto* graveyard =
        entities_[sideOf(color)] ? entities_[sideOf(color)]->get<ChessGraveyardComponent>() : nullptr;
    if (graveyard == nullptr)
        platform::fatalError("Entity does not have a chess piece component.");
    const auto& plots = graveyard->plots;
    return plots[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(plots.size()) - 1))].position;
}

} // namespace chess
