/*
 * Keeps the held piece in a variant, and each change stores the new state before calling back with
 * a copy of the old one, so a hold started inside the callback is not overwritten.
 */
#include "games/chess/visuals/ChessGrabState.hpp"

namespace chess {

std::optional<int> ChessGrabState::heldTag() const {
    if (auto tag = selectedTag())
        return tag;
    return pickedUpTag();
}

std::optional<int> ChessGrabState::selectedTag() const {
    if (const auto* selected = std::get_if<SelectedPiece>(&state_))
        return selected->tag;
    return std::nullopt;
}

std::optional<int> ChessGrabState::pickedUpTag() const {
    if (const auto* picked = std::get_if<PickedUpPiece>(&state_))
        return picked->tag;
    return std::nullopt;
}

void ChessGrabState::transition(State next, const std::function<void(const State& previous)>& previous) {
    const State held = state_;
    state_ = std::move(next);
    // Holding nothing before means there is no one to tell, and an empty callback is allowed.
    if (!std::holds_alternative<Nothing>(held) && previous)
        previous(held);
}

void ChessGrabState::replaceHeldPiece(State next, const PutDown& putDown, const WhereItStands& where) {
    const State held = state_;
    // Read before the state is replaced; afterwards heldTag would name the new piece, and `where`
    // would be asked about the wrong one.
    const auto tag = heldTag();
    state_ = std::move(next);
    if (tag && putDown && where)
        putDown(held, where(*tag));
}

void ChessGrabState::releaseHeldPiece(const PutDown& putDown, const WhereItStands& where) {
    replaceHeldPiece(Nothing{}, putDown, where);
}

void ChessGrabState::moveHeldPieceTo(const host::Vec3& at, const PutDown& putDown) {
    const State held = state_;
    state_ = Nothing{};
    if (!std::holds_alternative<Nothing>(held) && putDown)
        putDown(held, at);
}

} // namespace chess
