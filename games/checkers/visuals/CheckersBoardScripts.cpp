// The table's animations: the opening of a match and the moves. Each is queued on the
// controller's animator as groups that play one after the other, and each group reads where
// its pieces are when it starts, so a move queued behind another starts where that one ends.

#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "games/checkers/visuals/CheckersBoardGeometry.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace checkers {

namespace {

using platform::EasingMode;
using platform::EasingType;

platform::Easer eased(EasingMode mode) {
    return {mode};
}
platform::Easer linear() {
    // A straight line looks the same in each easing mode, so the mode matters only for the curved
    // types.
    return eased(EasingMode::easeInOut(EasingType::linear{}));
}
platform::Easer sine() {
    return eased(EasingMode::easeInOut(EasingType::sine{}));
}

constexpr glm::vec3 up(float height) {
    return {0.0f, height, 0.0f};
}

} // namespace

// Answers a rig with or without sounds, so callers can put the result straight into a parallel
// list without checking it.
platform::RigPtr CheckersBoardPresentation::soundAfter(double delay,
                                                       const std::shared_ptr<platform::QFAudioGroup>& sounds,
                                                       const std::shared_ptr<host::Entity>& at) const {
    if (!sounds)
        return platform::delay(delay);
    return platform::inSequence(
        {platform::delay(delay), std::make_shared<platform::PlayAudioFireAndForget>(sounds, 0.0, at)});
}

// Dims every glow of the board to nothing; a glow already lower is left alone.
platform::MetaRigPtr CheckersBoardPresentation::glowsFade() {
    // A ceiling sinks from 1 to 0 in 0.1 s: when it stands at 0.4, a glow of 0.7 is cut to 0.4 and
    // one of 0.2 is untouched. The rig keeps a plain pointer to the table, which must therefore
    // outlive the animator's use of it.
    return std::make_shared<platform::LinearValue<double>>(
        geometry::glowFadeSeconds, 1.0, 0.0, linear(), [this](double v) {
            const float at = static_cast<float>(v);
            for (auto& tile : tiles_) {
                tile.setDropGlow(std::min(tile.dropGlow(), at));
                tile.setPickupGlow(std::min(tile.pickupGlow(), at));
            }
        });
}

// Lays out the final state first, which fills the lookups, then moves the pieces up to wait. The
// animation itself is only queued here, as three groups: prepare, fade the glows, drop the pieces.
void CheckersBoardPresentation::playStart(const CheckersGameState& state, platform::MetaAnimator& animator) {
    showState(state);
    highlights_ = {};
    struct Drop {
        std::shared_ptr<host::Entity> entity;
        glm::vec3 rest;
    };
    // Copied into the queued call below, which runs after this method has returned.
    std::vector<Drop> drops;
    platform::MetaRigList falls;
    // The pieces drop in the table's own order, piece00 first.
    for (int i = 0; i < checkersPieceIdCount; ++i) {
        const CheckersPiecePosition position = state.piecePosition(pieceId(i));
        const auto& entity = piece(position.piece().id);
        const glm::vec3 rest = restingPosition(position);
        // Until the opening's turn comes, the pieces wait tiny above their squares.
        entity->setPosition(rest + up(geometry::startWaitHeight));
        entity->setScale(glm::vec3(0.001f));
        drops.push_back({entity, rest});
        auto grow = std::make_shared<platform::LinearValue<float>>(
            geometry::startGrowSeconds, 0.0001f, 1.0f, linear(),
            [entity](float v) { entity->setScale(glm::vec3(v)); });
        // Gives only the end and the time; the start is the height the piece has when its own fall
        // begins.
        auto fall = std::make_shared<platform::LinearTranslation>(
            geometry::startFallSeconds, rest, eased(EasingMode::easeOut(EasingType::bounce{2.0, 2.0})));
        // Each piece appears, grows for 0.1 s and starts falling after 0.05 s, so it lands 0.45 s
        // after its turn begins. The sound at 0.2 s falls within the bounce.
        falls.push_back(std::make_shared<platform::WithEntity>(
            platform::RigList{platform::call([entity] { entity->setEnabled(true); }),
                              platform::inParallel({grow, platform::inSequence({platform::delay(0.05), fall}),
                                                    soundAfter(0.2, assets_.dropPieceSounds, entity)})},
            entity));
    }
    animator.enqueue(platform::MetaRigList{
        platform::metaCall([drops] {
            for (const Drop& drop : drops) {
                drop.entity->setPosition(drop.rest + up(geometry::startDropHeight));
                drop.entity->setScale(glm::vec3(0.0001f));
                drop.entity->setEnabled(false);
                drop.entity->setOrientation(geometry::manOrientation());
            }
        }),
        glowsFade(),
        std::make_shared<platform::MetaInStaggeredSequence>(std::move(falls), geometry::startStagger)});
}

// Queues up to three groups that follow one another: the mover's travel, the crowning hop, and the
// taken piece's flight. The mover and the taken piece are looked up in the state before the move,
// their resting places in the state after it.
void CheckersBoardPresentation::playMove(const CheckersGameState& before, const CheckersMove& move,
                                         const CheckersGameState& after, platform::MetaAnimator& animator) {
    const CheckersSquareState& mover = before.board().square(move.from);
    if (!mover) {
        // A broken board; the table keeps what it shows rather than end the match.
        platform::logMessage("no piece at that position", platform::LogCategory::guruMeditation);
        return;
    }
    const auto entity = piece(mover->id);
    // The mover is no longer carried here (a drag of another piece ends with the turn's input).
    if (heldSquare_ == move.from)
        letGo();
    // A glide back from a refused drop would otherwise pull against the arc.
    returning_.stop(*entity);
    const glm::vec3 destination = restingPosition(after.piecePosition(mover->id));
    // Taken from the state before the move, so a man that is being crowned travels as a man and
    // turns over in the next group.
    const glm::quat base = mover->isKing() ? geometry::kingOrientation() : geometry::manOrientation();
    auto sounds = assets_.dropPieceSounds;

    // The mover travels in an arc as high as half the way, at most 4 cm, from wherever it
    // is when its turn comes (a dropped piece may lie on its square already).
    animator.enqueue(
        platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, entity, destination, base] {
            // Read when the group starts, since the piece may have been moved while the move
            // waited in the queue. The other values are captured as copies because they are needed
            // after this method returns.
            const glm::vec3 p = entity->position();
            // A single diagonal step covers 0.0707, so h is 0.035; a jump over a piece covers
            // 0.141, half of which is cut to 0.04. A piece already over its square gets no arc.
            const float h = std::min(0.5f * glm::length(glm::vec2(p.x - destination.x, p.z - destination.z)),
                                     geometry::arcHeight);
            glm::vec3 middle = (p + destination) * 0.5f;
            // Uses the destination's height instead of the average, so a piece let go high above
            // the board does not raise the whole arc.
            middle.y = destination.y;
            auto travel = std::make_shared<platform::CubicTranslation>(
                geometry::moveSeconds, middle + up(h), destination + up(h), destination, sine());
            // Brings a piece that was tilted while carried flat again, within the 0.3 s of the
            // travel.
            auto settle = std::make_shared<platform::LinearRotation>(0.2, base, linear(), true);
            return platform::MetaRigList{
                glowsFade(), std::make_shared<platform::WithEntity>(
                                 platform::RigList{platform::inParallel(
                                     {travel, settle, soundAfter(0.2, assets_.dropPieceSounds, entity)})},
                                 entity)};
        })});

    if (move.crowns) {
        // A new king hops in place and turns over, cheered.
        auto hop = std::make_shared<platform::QuadraticTranslation>(
            geometry::crownSeconds, destination, destination + up(geometry::crownHopHeight), destination,
            sine());
        // The waits and the turn add up to 0.15 + 0.2 + 0.15 = 0.5 s, the length of the hop, so
        // the piece turns over around the top and comes down already a king.
        auto turn = platform::inSequence(
            {platform::delay(0.15),
             std::make_shared<platform::LinearRotation>(
                 0.2, geometry::kingOrientation(), eased(EasingMode::easeInOut(EasingType::circle{})), true),
             platform::delay(0.15)});
        // Queued as its own group after the travel, so the hop can start from the destination as a
        // fixed point.
        animator.enqueue(platform::MetaRigList{std::make_shared<platform::WithEntity>(
            platform::RigList{
                platform::inParallel({hop, turn, soundAfter(0.2, assets_.dropPieceSounds, entity),
                                      soundAfter(0.1, assets_.positiveSounds, entity)})},
            entity)});
    }

    // A capture square without a piece is logged, and the move still plays without a flight.
    if (move.captures && !before.board().square(*move.captures))
        platform::logMessage("no piece to capture at capture position",
                             platform::LogCategory::guruMeditation);
    if (move.captures) {
        const CheckersSquareState& taken = before.board().square(*move.captures);
        const auto positions = after.piecePositions();
        // The state after the move goes on listing captured pieces at their places beside the
        // board. The resting place is asked for only if the piece is found there.
        const bool kept = taken && std::any_of(positions.begin(), positions.end(),
                                               [&](const auto& p) { return p.piece().id == taken->id; });
        if (taken && !kept)
            platform::logMessage("the piece has disappeared between the old and new states",
                                 platform::LogCategory::guruMeditation);
        if (kept) {
            // Once the mover has landed, the taken piece flies to its place beside the board.
            const CheckersPiecePosition rest = after.piecePosition(taken->id);
            // The start comes from the captured square, not from the entity. Both shaping points
            // lie 0.04 above the ends, so the piece clears the others on its way out.
            const glm::vec3 from = geometry::squarePosition(*move.captures), to = restingPosition(rest);
            auto fly = std::make_shared<platform::CubicTranslation>(geometry::moveSeconds,
                                                                    from + up(geometry::arcHeight),
                                                                    to + up(geometry::arcHeight), to, sine());
            // Done after 0.2 s of the 0.3 s flight, so the piece has its resting orientation
            // before it touches down.
            auto turn = platform::inSequence(
                {platform::delay(0.1),
                 std::make_shared<platform::LinearRotation>(0.1, restingOrientation(rest), linear(), true)});
            animator.enqueue(platform::MetaRigList{std::make_shared<platform::WithEntity>(
                platform::RigList{platform::inParallel({fly, turn, soundAfter(0.2, sounds, entity)})},
                piece(taken->id))});
        }
    }
    // The lookup jumps to the new state at once, while the animations may still be waiting. Input
    // and the next playMove thus work with the squares after this move, and a captured piece stops
    // answering for a square.
    pieceOnSquare_.fill(std::nullopt);
    for (const CheckersBoardPiecePosition& onBoard : after.board().allBoardPieces())
        pieceOnSquare_[geometry::squareIndex(onBoard.position)] = onBoard.piece.id;
}

// Slides the pieces from wherever they are to the state's places. Entities and positions are
// copied into pairs because the group is built later, when its turn comes.
void CheckersBoardPresentation::playReset(const CheckersGameState& state, platform::MetaAnimator& animator) {
    std::vector<std::pair<std::shared_ptr<host::Entity>, CheckersPiecePosition>> pairs;
    for (const CheckersPiecePosition& position : state.piecePositions())
        pairs.emplace_back(piece(position.piece().id), position);
    animator.enqueue(platform::MetaRigList{std::make_shared<platform::MetaInParallel>([this, pairs] {
        platform::MetaRigList rigs;
        for (const auto& [entity, position] : pairs) {
            // Stopped when the group starts, not when it is queued, so that a glide begun in the
            // meantime is caught too.
            returning_.stop(*entity);
            rigs.push_back(std::make_shared<platform::WithEntity>(
                platform::RigList{platform::inParallel(
                    {std::make_shared<platform::LinearTranslation>(geometry::resetSeconds,
                                                                   restingPosition(position), linear()),
                     std::make_shared<platform::LinearRotation>(
                         geometry::resetSeconds, restingOrientation(position), linear(), true)})},
                entity));
        }
        // Runs beside the slides and takes the same 0.1 s, so the glows are out when the pieces
        // arrive.
        rigs.push_back(glowsFade());
        return rigs;
    })});
    // With no held square, a drop that still comes in for the old carry is ignored by dropped.
    heldSquare_.reset();
    pieceOnSquare_.fill(std::nullopt);
    for (const CheckersBoardPiecePosition& onBoard : state.board().allBoardPieces())
        pieceOnSquare_[geometry::squareIndex(onBoard.position)] = onBoard.piece.id;
}

} // namespace checkers
