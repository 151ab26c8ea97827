#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"
#include "games/backgammon/visuals/BackgammonMoveArc.hpp"
#include "games/backgammon/session/substates/VisualMoveExecutionCommand.hpp"

#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/foundation/Overloaded.hpp"

// The moves of a turn: the glows fade, the pieces fly one after another (or, for a drag, all at
// once), every piece slides onto its exact place, and the dice show what is used meanwhile.
namespace backgammon {

namespace {

platform::Easer linearEasing() {
    return {platform::EasingMode::easeInOut(platform::EasingType::linear{})};
}

} // namespace

void BackgammonBoardPresentation::playMoves(const std::vector<VisualMoveExecutionCommand>& commands,
                                            bool animateEntireSequence, const BackgammonGameState& after,
                                            platform::MetaAnimator& animator) {
    heldPiece_.reset();
    returning_.clear();
    // The flights are shaped now, while a dragged or hit piece still stands where the move
    // found it; each sets off from wherever its piece stands when its turn comes.
    platform::MetaRigList flights;
    for (const auto& command : commands) {
        flights.push_back(flightOf(command, animateEntireSequence));
    }
    for (const BackgammonPiecePosition& placed : after.board.allPieces()) {
        restingPlaces_[static_cast<std::size_t>(placed.piece.id)] = placed.position;
    }
    animator.enqueue(platform::MetaRigList{
        std::make_shared<platform::MetaInParallel>([this, flights, animateEntireSequence, after] {
            platform::MetaRigList group = glowFades(BackgammonMoveTiming::glowFadeSeconds);
            const platform::MetaRigPtr played =
                animateEntireSequence ? platform::metaInSequence(flights) : platform::metaInParallel(flights);
            group.push_back(platform::metaInSequence(
                {played,
                 std::make_shared<platform::MetaInParallel>([this, after] { return settling(after); })}));
            group.push_back(platform::metaCall([this, after] { showDiceUsage(after); }));
            return group;
        })});
}

// A flight's arc is shaped from the place the piece leaves, or, for a dragged piece's last step
// and a hit piece, from where it stands. A hit piece leaves a moment after the piece that hits it.
platform::MetaRigPtr BackgammonBoardPresentation::flightOf(const VisualMoveExecutionCommand& command,
                                                           bool animateEntireSequence) const {
    using Command = VisualMoveExecutionCommand;
    // A command always names one of the table's thirty pieces.
    const auto fly = [this](const BackgammonPiece& flying, glm::vec3 arcStart, const BackgammonPosition& to) {
        const auto& entity = piece(flying.id);
        if (!entity) {
            fatalError(to.kind() == BackgammonPosition::Kind::board ? "no visual piece to animate"
                                                                    : "no visual piece to animate capture");
        }
        return moveArc(entity, arcStart, restingPosition(to), restingOrientation(to), assets_.movePieceSound);
    };
    const auto standing = [this](const BackgammonPiece& standing) {
        return piece(standing.id)->position();
    };
    const auto moving = [&](const BackgammonPiece& mover, const BackgammonPosition& from,
                            BackgammonBoardPosition to, std::int64_t index) {
        return fly(mover, animateEntireSequence ? restingPosition(from) : standing(mover),
                   BackgammonPosition::board(to, index));
    };
    return std::visit(
        platform::overloaded{
            [&](const Command::nest& c) {
                return fly(c.piece, restingPosition(c.from),
                           BackgammonPosition::nest(c.to, c.positionInNest));
            },
            [&](const Command::move& c) { return moving(c.piece, c.from, c.to, c.positionInPoint); },
            [&](const Command::capture& c) {
                return fly(c.piece, standing(c.piece), BackgammonPosition::bar(c.to, c.positionInBar));
            },
            [&](const Command::moveAndCapture& c) -> platform::MetaRigPtr {
                return std::make_shared<platform::MetaInStaggeredSequence>(
                    platform::MetaRigList{moving(c.with, c.from, c.to, c.positionInPoint),
                                          fly(c.piece, standing(c.piece),
                                              BackgammonPosition::bar(c.capturedPieceTo, c.positionInBar))},
                    BackgammonMoveTiming::hitFollows);
            }},
        command.value);
}

// Every glow of the points, their pips and the trays fades out together; one already fainter is
// left as it is.
platform::MetaRigList BackgammonBoardPresentation::glowFades(double seconds) {
    platform::MetaRigList fades;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        fades.push_back(std::make_shared<platform::LinearValue<double>>(
            seconds, 1.0, 0.0, linearEasing(),
            [this, i](double strength) { targets_[i].capStrength(static_cast<float>(strength)); }));
    }
    return fades;
}

// Every piece slides to its exact place in the state: a piece whose stack index changed closes
// up, one already there slides by nothing.
platform::MetaRigList BackgammonBoardPresentation::settling(const BackgammonGameState& state) const {
    platform::MetaRigList slides;
    for (const BackgammonPiecePosition& placed : state.board.allPieces()) {
        slides.push_back(std::make_shared<platform::WithEntity>(
            platform::RigList{std::make_shared<platform::LinearTranslation>(
                BackgammonMoveTiming::settleSeconds, restingPosition(placed.position), linearEasing())},
            piece(placed.piece.id)));
    }
    return slides;
}

// A die a move of the turn used shows as used; one no legal move can use shows the cross.
void BackgammonBoardPresentation::showDiceUsage(const BackgammonGameState& state) {
    const auto used = state.diceUsedThisTurn();
    const auto spent = state.spentDice();
    for (const auto& die : dice_) {
        die->setConsumed(used.contains(die->id()));
        die->setBlocked(spent.contains(die->id()) && !used.contains(die->id()));
    }
}

} // namespace backgammon
