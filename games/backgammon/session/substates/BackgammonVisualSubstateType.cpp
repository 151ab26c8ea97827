/*
 * Builds the phase values that the visual state is asked to show, and reads them back. A factory
 * fills a fresh payload and hands it over as a pointer to const, so copies of a value can share
 * one box that no longer changes. Readers don't check the kind: a value without a box, or with
 * that field unset, yields a default. Equality goes by content, so two values built separately
 * from equal arguments match.
 */
#include "games/backgammon/session/substates/BackgammonVisualSubstateType.hpp"

#include "platform/foundation/CaseTable.hpp"

#include <optional>

namespace backgammon {

// Defined here rather than in the class because `next` holds the outer type by value, which must
// be complete by then. The recursion ends at the shared pointer.
struct BackgammonVisualSubstateType::Payload {
    std::optional<BackgammonGameState> to;
    std::vector<VisualMoveExecutionCommand> commands;
    bool animateEntireSequence = false;
    // Light also stands when no requester was set, so it tells nothing until the kind has been
    // checked.
    BackgammonColor requester = BackgammonColor::light;
    std::optional<BackgammonVisualSubstateType> next;
};

BackgammonVisualSubstateType
BackgammonVisualSubstateType::executeMarkerMove(std::vector<VisualMoveExecutionCommand> commands,
                                                bool animateEntireSequence, BackgammonGameState to) {
    auto payload = std::make_shared<Payload>();
    payload->commands = std::move(commands);
    payload->animateEntireSequence = animateEntireSequence;
    payload->to = std::move(to);
    return BackgammonVisualSubstateType(Case::executeMarkerMove, std::move(payload));
}

BackgammonVisualSubstateType BackgammonVisualSubstateType::withState(Case c, BackgammonGameState to) {
    auto payload = std::make_shared<Payload>();
    payload->to = std::move(to);
    return BackgammonVisualSubstateType(c, std::move(payload));
}

BackgammonVisualSubstateType BackgammonVisualSubstateType::executeDiceRoll(BackgammonGameState to) {
    return withState(Case::executeDiceRoll, std::move(to));
}

BackgammonVisualSubstateType BackgammonVisualSubstateType::executePass(BackgammonGameState to) {
    return withState(Case::executePass, std::move(to));
}

BackgammonVisualSubstateType BackgammonVisualSubstateType::executeFirstRoll(BackgammonGameState to) {
    return withState(Case::executeFirstRoll, std::move(to));
}

BackgammonVisualSubstateType BackgammonVisualSubstateType::showRoundEndscreen(BackgammonGameState to) {
    return withState(Case::showRoundEndscreen, std::move(to));
}

BackgammonVisualSubstateType BackgammonVisualSubstateType::undo(BackgammonGameState to) {
    return withState(Case::undo, std::move(to));
}

BackgammonVisualSubstateType
BackgammonVisualSubstateType::animateStartingPositions(BackgammonVisualSubstateType next) {
    auto payload = std::make_shared<Payload>();
    payload->next = std::move(next);
    return BackgammonVisualSubstateType(Case::animateStartingPositions, std::move(payload));
}

BackgammonVisualSubstateType BackgammonVisualSubstateType::doublingRequested(BackgammonColor requester) {
    auto payload = std::make_shared<Payload>();
    payload->requester = requester;
    return BackgammonVisualSubstateType(Case::doublingRequested, std::move(payload));
}

BackgammonVisualSubstateType BackgammonVisualSubstateType::doublingAccepted(BackgammonColor requester) {
    auto payload = std::make_shared<Payload>();
    payload->requester = requester;
    return BackgammonVisualSubstateType(Case::doublingAccepted, std::move(payload));
}

// Null when the kind carries no state. The pointer leads into the shared box, so it holds only
// while some copy of this value lives.
const BackgammonGameState* BackgammonVisualSubstateType::to() const {
    return payload_ && payload_->to ? &*payload_->to : nullptr;
}

const std::vector<VisualMoveExecutionCommand>& BackgammonVisualSubstateType::commands() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<VisualMoveExecutionCommand> none;
    return payload_ ? payload_->commands : none;
}

bool BackgammonVisualSubstateType::animateEntireSequence() const {
    return payload_ && payload_->animateEntireSequence;
}

BackgammonColor BackgammonVisualSubstateType::requester() const {
    return payload_ ? payload_->requester : BackgammonColor::light;
}

// For `animateStartingPositions(waitForMove())` this gives `waitForMove`; for `undo` the box
// exists but `next` is empty, so it gives `nothing`.
BackgammonVisualSubstateType BackgammonVisualSubstateType::nextVisualState() const {
    return payload_ && payload_->next ? *payload_->next : nothing();
}

std::string BackgammonVisualSubstateType::debugDescription() const {
    // Indexed by the enumerator's position, so the names must keep the order of `Case`: `undo` is
    // 6 and `nothing` is 10, the fallback.
    static constexpr platform::CaseTable<Case, std::string_view, 16> names{
        {".executeMarkerMove", ".executeDiceRoll", ".executePass", ".executeFirstRoll", ".showRoundEndscreen",
         ".animateStartingPositions", ".undo", ".doublingRequested", ".doublingAccepted", ".resetBoard",
         ".nothing", ".waitForMove", ".waitForSubmit", ".waitForRollDice", ".showEndscreen", ".endGame"},
        /*fallback: nothing*/ 10};
    return std::string(names[case_]);
}

bool operator==(const BackgammonVisualSubstateType& a, const BackgammonVisualSubstateType& b) {
    if (a.case_ != b.case_) {
        return false;
    }
    // Settles copies that share a box, and kinds without one, where both pointers are null.
    if (a.payload_ == b.payload_) {
        return true;
    }
    if (!a.payload_ || !b.payload_) {
        return false;
    }
    const auto& p = *a.payload_;
    const auto& q = *b.payload_;
    // Comparing `next` calls this operator again for the nested kind. A new payload field must be
    // added here, or values differing only in it would compare equal.
    return p.to == q.to && p.commands == q.commands && p.animateEntireSequence == q.animateEntireSequence &&
           p.requester == q.requester && p.next == q.next;
}

} // namespace backgammon
