/*
 * Builds boards for the rules tests from a short written description, placing pieces on the points
 * first, then on the bars, then in the nests.
 */
#pragma once

#include "games/backgammon/rules/BackgammonBoardState.hpp"

#include <initializer_list>
#include <utility>

namespace backgammon::testing {

// A board from (point number 1..24, count) pairs per colour plus bars and nests; identities
// are handed out as the board state does (light from piece00, dark from piece15).
struct BoardSpec {
    // An initializer_list does not own its pairs, so write the spec inside the makeBoard call that
    // reads it.
    std::initializer_list<std::pair<int, int>> light{};
    std::initializer_list<std::pair<int, int>> dark{};
    int lightBar = 0;
    int darkBar = 0;
    int lightNest = 0;
    int darkNest = 0;
};

// Checks nothing: point numbers must lie in 1 to 24, and a sixteenth light piece would take dark's
// first identity, 15.
inline BackgammonBoardState makeBoard(const BoardSpec& spec) {
    auto points = BackgammonBoardState::emptyPoints();
    int nextLight = 0;
    int nextDark = 15;
    const auto piece = [&](BackgammonColor c) {
        return BackgammonPiece{
            static_cast<BackgammonPieceId>(c == BackgammonColor::light ? nextLight++ : nextDark++), c};
    };
    for (auto [point, count] : spec.light)
        for (int i = 0; i < count; ++i)
            points[static_cast<std::size_t>(point - 1)].push(piece(BackgammonColor::light));
    for (auto [point, count] : spec.dark)
        for (int i = 0; i < count; ++i)
            points[static_cast<std::size_t>(point - 1)].push(piece(BackgammonColor::dark));
    BackgammonStack lightBar, darkBar, lightNest, darkNest;
    for (int i = 0; i < spec.lightBar; ++i)
        lightBar.push(piece(BackgammonColor::light));
    for (int i = 0; i < spec.darkBar; ++i)
        darkBar.push(piece(BackgammonColor::dark));
    for (int i = 0; i < spec.lightNest; ++i)
        lightNest.push(piece(BackgammonColor::light));
    for (int i = 0; i < spec.darkNest; ++i)
        darkNest.push(piece(BackgammonColor::dark));
    // Nests come before bars here; all four share one type, so swapping them would still compile.
    return BackgammonBoardState(points, lightNest, darkNest, lightBar, darkBar);
}

} // namespace backgammon::testing
