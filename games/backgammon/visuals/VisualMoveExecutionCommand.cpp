/*
 * Replays the moves one by one on a copy of the starting state and finds what each did by
 * comparing where every piece stood before and after it. Each comparison gives at most one
 * command, with places and stack indices taken from that moment of the replay. The full sequence
 * is returned as it is, while a drag's is first reduced to one last step for each piece.
 */
#include "games/backgammon/visuals/VisualMoveExecutionCommand.hpp"

#include <algorithm>
#include <optional>

namespace backgammon {

namespace {

using Command = VisualMoveExecutionCommand;

struct Travel {
    BackgammonPiece piece;
    BackgammonPosition from;
    BackgammonPosition to;
};

// The command of one move: the pieces whose place changed from `current` to `next` are the
// mover (the checker at the move's source) and, on a hit, the piece that went to the bar.
std::optional<Command> commandOf(const BackgammonMoveAction& move, const BackgammonGameState& current,
                                 const BackgammonGameState& next) {
    const auto was = current.board.piecePositionsById();
    std::optional<Travel> mover, hit;
    for (const auto& [id, placed] : next.board.piecePositionsById()) {
        const auto previous = was.find(id);
        if (previous == was.end() || previous->second.position == placed.position) {
            continue;
        }
        // The checkers left above the mover on its point or bar only close up: the settling
        // slide shows that.
        const Travel travel{placed.piece, previous->second.position, placed.position};
        if (travel.from.samePlace(travel.to)) {
            continue;
        }
        // A changed piece now on the bar must be the hit one, since a mover leaves for a point or
        // the nest.
        if (placed.position.kind() == BackgammonPosition::Kind::bar) {
            hit = travel;
        } else if (travel.from == move.from) {
            mover = travel;
        }
    }
    // Without a piece that left the move's source there is nothing to fly, so the caller adds no
    // command.
    if (!mover) {
        return std::nullopt;
    }
    const BackgammonPosition& to = mover->to;
    if (to.kind() == BackgammonPosition::Kind::nest) {
        return Command{Command::nest{mover->piece, mover->from, {to.color()}, to.index()}};
    }
    if (hit) {
        return Command{Command::moveAndCapture{hit->piece,
                                               mover->piece,
                                               mover->from,
                                               to.point(),
                                               to.index(),
                                               {hit->to.color()},
                                               hit->to.index()}};
    }
    return Command{Command::move{mover->piece, mover->from, to.point(), to.index()}};
}

// For a `moveAndCapture` this is the hit piece, not the mover, so `lastSteps` splits those before
// asking.
BackgammonPieceId pieceOf(const Command& command) {
    return std::visit([](const auto& c) { return c.piece.id; }, command.value);
}

// A drag's flights: each piece's last step, a hit split in two.
std::vector<Command> lastSteps(const std::vector<Command>& sequence) {
    std::vector<Command> steps;
    const auto touch = [&steps](Command step) {
        const BackgammonPieceId id = pieceOf(step);
        // Dropping the piece's earlier step and appending the new one keeps the order of last
        // touch: a checker that hits and then moves on leaves the capture first, then its second
        // move, which starts from the point of the hit.
        std::erase_if(steps, [id](const Command& c) { return pieceOf(c) == id; });
        steps.push_back(std::move(step));
    };
    for (const Command& command : sequence) {
        if (const auto* both = std::get_if<Command::moveAndCapture>(&command.value)) {
            touch(Command{Command::move{both->with, both->from, both->to, both->positionInPoint}});
            // A hit checker stood alone on its point, hence stack index 0.
            touch(Command{Command::capture{both->piece, BackgammonPosition::board(both->to, 0),
                                           both->capturedPieceTo, both->positionInBar}});
        } else {
            touch(command);
        }
    }
    return steps;
}

} // namespace

std::vector<VisualMoveExecutionCommand>
visualMoveExecutionCommands(const BackgammonGameState& before, const std::vector<BackgammonMoveAction>& moves,
                            bool animateEntireSequence) {
    std::vector<Command> sequence;
    BackgammonGameState current = before;
    for (const BackgammonMoveAction& move : moves) {
        BackgammonGameState next = current.applying(move);
        if (auto command = commandOf(move, current, next)) {
            sequence.push_back(std::move(*command));
        }
        // The state advances even when the move gave no command, as the next move is compared
        // against it.
        current = std::move(next);
    }
    return animateEntireSequence ? sequence : lastSteps(sequence);
}

} // namespace backgammon
