/*
 * Chooses a move by trying each possible one on its own copy of the board. A move's score starts
 * with the discs it flips, optionally adjusted for corners, and then plan.depth greedy replies are
 * played out, adding the seat's own results and subtracting the opponent's. The move with the
 * highest total is returned.
 */
#include "games/reversi/rules/ReversiBot.hpp"

#include <string>

namespace reversi {

namespace {

bool isCorner(int tile) {
    return tile == 0 || tile == 7 || tile == 56 || tile == 63;
}

// Squares next to a corner that give the corner away while it is still empty.
bool givesCornerAway(const BoardModel& board, int tile) {
    // With row * 8 + column, tile 14 is row 1, column 6, the diagonal neighbour of corner 7. Once
    // a corner is taken, its neighbours carry no penalty.
    auto empty = [&](int corner) {
        return board.boardState[static_cast<std::size_t>(corner)] == TileDiskState::none;
    };
    if (empty(0) && (tile == 1 || tile == 8 || tile == 9))
        return true;
    if (empty(7) && (tile == 6 || tile == 14 || tile == 15))
        return true;
    if (empty(56) && (tile == 48 || tile == 49 || tile == 57))
        return true;
    if (empty(63) && (tile == 54 || tile == 55 || tile == 62))
        return true;
    return false;
}

} // namespace

int ReversiBot::moveScore(int seat, int tileIndex, const RuleKeeper& keeper, bool useCorners) {
    // Must run before the move is applied, as it asks which discs would flip. Flipping 3 discs
    // scores 3; with corners counted it is 103 on a corner and -47 beside an empty one.
    int score = static_cast<int>(keeper.tilesToFlip(tileIndex, ownColor(seat), opponentColor(seat)).size());
    if (!useCorners)
        return score;
    if (isCorner(tileIndex))
        score += 100;
    if (givesCornerAway(*keeper.boardModel, tileIndex))
        score -= 50;
    return score;
}

int ReversiBot::minimaxForOneTurn(int seat, RuleKeeper& keeper, bool useCorners) const {
    const std::vector<int> moves = keeper.possibleMoves(seat);
    if (!moves.empty()) {
        int best = 0;
        int chosen = moves.front();
        for (int tile : moves) {
            const int score = moveScore(seat, tile, keeper, useCorners);
            if (score > best) {
                best = score;
                chosen = tile;
            }
        }
        // Plays the chosen reply on the keeper's board, so the next turn of the look-ahead starts
        // from the new position.
        keeper.applyMove(seat, chosen);
        return best;
    }
    const BoardModel& board = *keeper.boardModel;
    // On a full board 33 of the 64 discs are a majority; a 32 to 32 tie falls through to -75.
    if (board.isFull() && board.count(ownColor(seat)) > 32) {
        log("[REVERSI] Seat " + std::to_string(seat) + " is winning in minimax");
        return 5000;
    }
    log("[REVERSI] Seat " + std::to_string(seat) + " is running out of moves in minimax");
    return -75;
}

std::vector<std::pair<int, int>> ReversiBot::scoreMoves(const RuleKeeper& keeper, int seat,
                                                        const ReversiBotPlan& plan) const {
    std::vector<std::pair<int, int>> scores;
    for (int tile : keeper.possibleMoves(seat)) {
        // A keeper holds its board by pointer, so the board itself is copied; otherwise trial
        // moves would change the real match.
        RuleKeeper copy(std::make_shared<BoardModel>(*keeper.boardModel));
        int score = moveScore(seat, tile, copy, plan.useCorners);
        copy.applyMove(seat, tile);
        int mover = seat;
        for (int reply = 0; reply < plan.depth; ++reply) {
            mover = nextSeat(mover);
            const int replyScore = minimaxForOneTurn(mover, copy, plan.useCorners);
            // At depth 1, a move worth 3 answered by a reply worth 5 totals -2. An opponent left
            // without a move returns -75, which raises the score by 75.
            score += mover == seat ? replyScore : -replyScore;
        }
        // Negating the total makes chooseMove prefer the weakest move.
        scores.emplace_back(tile, plan.invert ? -score : score);
    }
    return scores;
}

std::optional<int> ReversiBot::chooseMove(const RuleKeeper& keeper, int seat,
                                          const ReversiBotPlan& plan) const {
    const auto scores = scoreMoves(keeper, seat, plan);
    // Without a possible move there is no result, and this check also keeps front() off an empty
    // list.
    if (scores.empty())
        return std::nullopt;
    // Only a strictly greater score replaces the running best, so the lowest tile wins ties.
    auto best = scores.front();
    for (const auto& entry : scores) {
        if (entry.second > best.second)
            best = entry;
    }
    return best.first;
}

} // namespace reversi
