/*
 * Builds a small opening book and picks moves from it. Each opening is a list of plies that
 * movesForColor replays from the starting position, recording the board before each ply of the
 * wanted colour. bookMove then looks for recorded boards equal to the current one and lets the
 * seed choose among them.
 */
#include "games/chesswright/Opening.hpp"

#include <cstdint>

namespace chesswright {

using enum GridPosition;

std::vector<Opening::Ply> RuyLopez::moveGridPositions() const {
    return {{e2, e4}, {e7, e5}, {g1, f3}, {b8, c6}, {f1, b5}};
}

std::vector<Opening::Ply> ItalianGame::moveGridPositions() const {
    return {{e2, e4}, {e7, e5}, {g1, f3}, {b8, c6}, {f1, c4}};
}

std::vector<Opening::Ply> SicilianDefense::moveGridPositions() const {
    return {{e2, e4}, {c7, c5}};
}

std::vector<Opening::Ply> QueensGambit::moveGridPositions() const {
    return {{d2, d4}, {d7, d5}, {c2, c4}};
}

std::vector<Opening::Ply> KingsGambit::moveGridPositions() const {
    return {{e2, e4}, {e7, e5}, {f2, f4}};
}

std::vector<OpeningMove> Opening::movesForColor(Color color) const {
    std::vector<OpeningMove> entries;
    Board board(Board::InitialState::newGame);
    std::size_t ply = 0;
    for (const auto& [from, to] : moveGridPositions()) {
        const bool whitePly = ply % 2 == 0;
        if (whitePly == (color == Color::white)) {
            // The entry copies the board before the ply is applied, because lookup compares it
            // with the position in which the move is still to be made.
            entries.push_back({board, BoardLocation(from), BoardLocation(to)});
        }
        board.applyMove(BoardLocation(from), BoardLocation(to));
        ++ply;
    }
    return entries;
}

std::vector<OpeningMove> Opening::allOpeningMoves(Color color) {
    std::vector<OpeningMove> book;
    auto add = [&](const Opening& opening) {
        auto entries = opening.movesForColor(color);
        book.insert(book.end(), entries.begin(), entries.end());
    };
    // The order matters: the seed picks by index, so reordering changes the move a given seed
    // yields.
    add(RuyLopez());
    add(ItalianGame());
    add(SicilianDefense());
    add(QueensGambit());
    add(KingsGambit());
    return book;
}

std::optional<std::pair<BoardLocation, BoardLocation>>
Opening::bookMove(const std::vector<OpeningMove>& entries, const Board& board, std::int64_t seed) {
    std::vector<const OpeningMove*> candidates;
    for (const OpeningMove& entry : entries) {
        if (entry.board == board) {
            // Duplicates stay and add weight: at the start White has five candidates, four of them
            // e2-e4 and one d2-d4.
            candidates.push_back(&entry);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<std::int64_t>(candidates.size());
    // (seed + n) % n, except where seed + n would leave the integer range: there the seed is
    // positive and seed % n is the same pick.
    const std::int64_t remainder = seed <= INT64_MAX - count ? (seed + count) % count : seed % count;
    // The remainder keeps the sign of a negative seed. With five candidates, seed -7 gives (-7 +
    // 5) % 5 = -2, so index 2; seed 3 gives 8 % 5 = 3.
    const std::int64_t index = remainder < 0 ? -remainder : remainder;
    const OpeningMove& chosen = *candidates[static_cast<std::size_t>(index)];
    return std::make_pair(chosen.fromLocation, chosen.toLocation);
}

} // namespace chesswright
