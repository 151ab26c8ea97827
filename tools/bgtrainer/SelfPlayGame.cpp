/*
 * Plays a greedy game once, as a template, over two board representations: full boards for callers
 * that need them and piece counts for speed. A turn lists the boards the roll can reach, rates
 * each from the opponent's view and takes the lowest rating. Then come the test for a finished
 * bear-off, the optional stop at a race, the report to the listener and the next dice, in that
 * order. The listener may train the policy in place, so the following turn already reads changed
 * weights.
 */
#include "tools/bgtrainer/SelfPlayGame.hpp"

#include "tools/bgtrainer/CountedBoard.hpp"
#include "tools/bgtrainer/NetworkPass.hpp"

#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <vector>

namespace bgtrainer {

using namespace backgammon;

namespace {
// Reaching this limit returns a result with finished still false, so its lightWon and lightValue
// carry no outcome.
constexpr int turnLimit = 10000;

// The self-play game on either kind of board. `Boards` gives the start, a roll's candidate
// boards in the move generator's order, a board's encoding and its mover's borne-off pieces.
template <class Boards>
SelfPlayResult playGame(const host::DenseNetwork& policy, std::int64_t seed, const Boards& boards,
                        const RaceEvaluator* races = nullptr) {
    platform::SeededRandomNumberGenerator random(seed);
    const auto die = [&] {
        return static_cast<int>(platform::randomInClosedRange(random, 1, 6));
    };
    std::vector<float> scratch;
    SelfPlayResult result;
    auto board = boards.start();
    int d1 = 0, d2 = 0;
    // The opening roll settles both who starts and the dice of the first turn; later dice are
    // drawn at the end of the loop.
    auto mover = openingRoll(die, d1, d2);
    for (int turn = 0; turn < turnLimit; ++turn) {
        const auto finals = boards.finals(board, mover, d1, d2);
        // Without a legal move the board stays as it is, but the turn still counts as a move and
        // the position is still reported.
        if (!finals.empty()) {
            // Starts above any chance, so the first candidate is taken, and the strict comparison
            // keeps the earlier of equals. Ratings 0.62, 0.48, 0.48 choose index 1, which leaves
            // the mover a chance of 0.52.
            float least = 2.0f;
            std::size_t chosen = 0;
            for (std::size_t k = 0; k < finals.size(); ++k) {
                boards.candidate(finals[k], opponent(mover));
                const auto encoding = boards.encoding(finals[k], opponent(mover));
                const auto inputs = evaluatorInputs(encoding);
                // The encoding has the opponent to move, so both sources give the opponent's
                // chance and can be compared directly.
                const auto race = races ? races->moverChance(encoding, inputs, scratch) : std::nullopt;
                const float v = race ? *race : forward(policy, inputs.values.data(), scratch);
                if (v < least) {
                    least = v;
                    chosen = k;
                }
            }
            board = finals[chosen];
        }
        ++result.moves;
        // Only the side that just moved can have borne off its last piece, so the other needs no
        // test.
        if (boards.borneOff(board, mover) == 15) {
            result.finished = true;
            result.lightWon = mover == BackgammonColor::light;
            result.lightValue = result.lightWon ? 1.0f : 0.0f;
            return result;
        }
        // From here on mover is the side to move next, which the race test and the listener both
        // rely on.
        mover = opponent(mover);
        if (races) {
            const auto encoding = boards.encoding(board, mover);
            if (const auto chance = races->moverChance(encoding, evaluatorInputs(encoding), scratch)) {
                result.finished = true;
                result.race = encoding;
                // The chance belongs to the side to move: 0.7 with dark to move is 0.3 for light.
                result.lightValue = mover == BackgammonColor::light ? *chance : 1.0f - *chance;
                // Here lightWon names the favourite, not a side that bore off; exactly 0.5 counts
                // as dark's.
                result.lightWon = result.lightValue > 0.5f;
                return result;
            }
        }
        boards.seen(board, mover);
        d1 = die();
        d2 = die();
    }
    return result;
}

// The game's own boards and move tree: what callers that keep the boards hear.
struct FullBoards {
    // References to the caller's functions: the object must not outlive the call that built it.
    const SeenBoard& seenHeard;
    const SeenBoard& candidateHeard;

    BackgammonBoardState start() const { return BackgammonBoardState::start(); }
    std::vector<BackgammonBoardState> finals(const BackgammonBoardState& board, BackgammonColor mover, int d1,
                                             int d2) const {
        std::vector<BackgammonBoardState> out;
        const auto tree = BackgammonMoveCalculator::legalMoveTree(mover, d1, d2, board);
        // An empty list is how playGame learns that the roll cannot be played.
        if (tree.children.empty())
            return out;
        for (auto& final : tree.finalBoardStates(true))
            out.push_back(std::move(final.board));
        return out;
    }
    BackgammonEncoding encoding(const BackgammonBoardState& board, BackgammonColor turn) const {
        return encodeBoard(board, turn);
    }
    int borneOff(const BackgammonBoardState& board, BackgammonColor mover) const {
        return board.nest(mover).size();
    }
    void candidate(const BackgammonBoardState& board, BackgammonColor toMove) const {
        // The listener for candidates is optional, and calling an empty std::function would throw.
        // The one for seen positions is called unchecked, so it must be set.
        if (candidateHeard)
            candidateHeard(board, toMove);
    }
    void seen(const BackgammonBoardState& board, BackgammonColor toMove) const { seenHeard(board, toMove); }
};

// Piece counts: the same games, several times quicker. A roll's boards that differ only in which
// piece stands where are one position here; the game's tree lists them apart, but they rate
// alike, and the first of them is the one chosen either way.
struct Counts {
    const std::function<void(const BackgammonEvaluatorInputs&)>& heard;

    CountedBoard start() const { return CountedBoard::start(); }
    std::vector<CountedBoard> finals(const CountedBoard& board, BackgammonColor mover, int d1, int d2) const {
        return board.finalPositions(mover, d1, d2);
    }
    BackgammonEncoding encoding(const CountedBoard& board, BackgammonColor turn) const {
        return board.encoding(turn);
    }
    int borneOff(const CountedBoard& board, BackgammonColor mover) const {
        return board.nest[static_cast<std::size_t>(seatIndex(mover))];
    }
    // Candidates are not reported on this kind of board; the empty method satisfies the template.
    void candidate(const CountedBoard&, BackgammonColor) const {}
    void seen(const CountedBoard& board, BackgammonColor toMove) const {
        heard(evaluatorInputs(board.encoding(toMove)));
    }
};

} // namespace

SelfPlayResult playGreedyGame(const host::DenseNetwork& policy, std::int64_t seed, const SeenBoard& seen,
                              const SeenBoard& candidate) {
    return playGame(policy, seed, FullBoards{seen, candidate});
}

// Without races the game runs until the last piece is borne off or the turn limit is reached.
SelfPlayResult playGreedyGame(const host::DenseNetwork& policy, std::int64_t seed,
                              const std::function<void(const BackgammonEvaluatorInputs&)>& seen,
                              const RaceEvaluator* races) {
    return playGame(policy, seed, Counts{seen}, races);
}

} // namespace bgtrainer
