/*
 * Builds the one-line text forms of squares, captures and moves by nesting: a move's text contains
 * its two squares and its capture, each written by the smaller overloads.
 */
#include "games/checkers/rules/CheckersMove.hpp"

namespace checkers {

std::string toString(const CheckersPosition& position) {
    return "(" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")";
}

std::string toString(const CheckersCapture& capture) {
    if (!capture)
        return ".none";
    return ".position(" + toString(*capture) + ")";
}

std::string toString(const CheckersMove& move) {
    return "(" + toString(move.from) + " -> " + toString(move.to) + ", captures: " + toString(move.captures) +
           ", crowns: " + (move.crowns ? "true" : "false") + ")";
}

} // namespace checkers
