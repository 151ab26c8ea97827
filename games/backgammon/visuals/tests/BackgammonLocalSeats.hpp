#pragma once

#include "games/backgammon/session/BackgammonTable.hpp"

#include <memory>

namespace backgammon::testing {

// A table listener that only says which seats are this device's (and counts the roll and double
// presses it is told of): for a table tested without a game instance.
struct LocalSeats final : BackgammonTableListener {
    bool light = true;
    bool dark = true;
    int rolls = 0;
    int offers = 0;

    bool acceptsPiece(BackgammonPieceId) const override { return false; }
    void piecePressed(BackgammonPieceId) override {}
    bool acceptsPlace(const BackgammonPosition&) const override { return false; }
    void placePressed(const BackgammonPosition&) override {}
    bool pieceDropped(BackgammonPieceId, const std::optional<BackgammonPosition>&) override { return false; }
    bool acceptsDice() const override { return false; }
    void dicePressed() override { ++rolls; }
    bool acceptsCube() const override { return false; }
    void cubePressed() override { ++offers; }
    bool isLocalSeat(BackgammonColor color) const override {
        return color == BackgammonColor::light ? light : dark;
    }
};

} // namespace backgammon::testing
