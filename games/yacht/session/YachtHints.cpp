/*
 * Keeps the current hint and the one to return to when the pad is put down. The pad state covers
 * the other two, and message() turns the pair into text.
 */
#include "games/yacht/session/YachtHints.hpp"
#include "localizations/QFStringKeys.hpp"

namespace yacht {

void YachtHints::turnStarted() {
    // Replaces the pad's hint too; a later closeScoresheet then finds no open pad and changes
    // nothing.
    state_ = FirstRoll{};
}

void YachtHints::setRollsLeft(std::int64_t count) {
    // With the pad open the pad's hint stays; the count shows once it is put down.
    if (std::holds_alternative<OpenedScoresheet>(state_))
        beforeOpening_ = RollsLeft{count};
    else
        state_ = RollsLeft{count};
}

void YachtHints::openScoresheet() {
    // A second opening would store the pad state as its own predecessor, and closing could not
    // leave it.
    if (std::holds_alternative<OpenedScoresheet>(state_))
        return;
    beforeOpening_ = state_;
    state_ = OpenedScoresheet{};
}

void YachtHints::closeScoresheet() {
    if (std::holds_alternative<OpenedScoresheet>(state_))
        state_ = beforeOpening_;
}

platform::QFString YachtHints::message() const {
    using platform::QFString;
    if (std::holds_alternative<FirstRoll>(state_))
        return loc::QFString::Yacht::Hint::PickUpDice();
    // An open pad offers a score only after a throw. Opened before the first one it still says to
    // pick up the dice; setRollsLeft(2) meanwhile switches it to choosing a score.
    if (std::holds_alternative<OpenedScoresheet>(state_))
        return std::holds_alternative<FirstRoll>(beforeOpening_) ? loc::QFString::Yacht::Hint::PickUpDice()
                                                                 : loc::QFString::Yacht::Hint::SelectScore();
    // Only RollsLeft remains here, so std::get cannot throw. A count of 2 gives the throws left, 0
    // asks for the pad.
    const auto count = std::get<RollsLeft>(state_).count;
    return count != 0 ? loc::QFString::Yacht::Hint::RollsLeft(count)
                      : loc::QFString::Yacht::Hint::OpenScoresheet();
}

} // namespace yacht
