/*
 * Picks one move sequence for a colour by sorting the legal sequences of the roll into four
 * classes in a single pass. Each class keeps its highest-scoring sequence, and the first class in
 * the order A to D that holds one gives the answer. The sequences come from state.possibleMoves,
 * so its move tree must belong to the roll and the colour asked about.
 */
#include "games/backgammon/rules/BackgammonAutoBearOff.hpp"

#include <cstdlib>

namespace backgammon {

std::vector<BackgammonMoveAction> BackgammonAutoBearOff::nextMoveSequence(const BackgammonGameState& state,
                                                                          BackgammonColor color) {
    const bool light = color == BackgammonColor::light;
    const int homeLow = light ? 0 : 18;
    const int farLow = light ? 18 : 0;
    const int edge = light ? 0 : 23;
    const auto inHome = [&](int index) {
        return index >= homeLow && index <= homeLow + 5;
    };
    const auto inFar = [&](int index) {
        return index >= farLow && index <= farLow + 5;
    };
    // Counts from the last point before bearing off: for light index 5 gives 5, for dark index 18
    // also gives 5.
    const auto distanceOf = [&](const BackgammonPosition& p) {
        return std::abs(edge - rawValue(p.point()));
    };
    const auto isPoint = [](const BackgammonPosition& p) {
        return p.kind() == BackgammonPosition::Kind::board;
    };

    bool notHome = false;
    for (const auto& entry : state.board.allBoardPieces()) {
        if (entry.piece.color == color && !inHome(rawValue(entry.position.point()))) {
            notHome = true;
        }
    }

    struct Best {
        // Starts below zero so that a piece on the edge point, at distance 0, still counts as
        // found.
        int score = -1;
        std::vector<BackgammonMoveAction> sequence;
    };
    Best classA, classB, classC, classD;
    const auto offer = [](Best& best, int score, const std::vector<BackgammonMoveAction>& sequence) {
        // Strictly greater, so among equal scores the sequence met first stays.
        if (score > best.score) {
            best = {score, sequence};
        }
    };
    const auto& actions = state.possibleMoves;
    const auto& targets = actions.possibleMovePositions();
    for (const auto& first : actions.moves()) {
        const auto it = targets.find(first.from);
        if (it == targets.end()) {
            continue;
        }
        for (const auto& to : it->second) {
            for (const auto& sequence : actions.moveSequencesFrom(first.from, to)) {
                if (sequence.empty()) {
                    continue;
                }
                const auto& f = sequence.front();
                const auto& l = sequence.back();
                if (isPoint(f.from) && inFar(rawValue(f.from.point())))
                    offer(classA, distanceOf(f.from), sequence);
                if (isPoint(f.from) && l.to.kind() == BackgammonPosition::Kind::nest)
                    offer(classB, distanceOf(f.from), sequence);
                if (notHome && isPoint(l.from) && !inHome(rawValue(l.from.point())) && isPoint(l.to) &&
                    inHome(rawValue(l.to.point()))) {
                    // A larger distance wins here too: for light, landing on index 5 beats landing
                    // on index 2.
                    offer(classC, distanceOf(l.to), sequence);
                }
                if (isPoint(f.from))
                    offer(classD, distanceOf(f.from), sequence);
            }
        }
    }
    for (const auto* best : {&classA, &classB, &classC, &classD}) {
        if (best->score >= 0) {
            return best->sequence;
        }
    }
    // Reached only when no sequence starts on a point, since class D takes every one that does.
    return {};
}

} // namespace backgammon
