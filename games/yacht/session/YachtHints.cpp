#include "games/yacht/session/YachtHints.hpp"

namespace yacht {

void YachtHints::turnStarted() {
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
        return QFString::localized("Yacht.Hint.PickUpDice");
    if (std::holds_alternative<OpenedScoresheet>(state_))
        return std::holds_alternative<FirstRoll>(beforeOpening_)
                   ? QFString::localized("Yacht.Hint.PickUpDice")
                   : QFString::localized("Yacht.Hint.SelectScore");
    const auto count = std::get<RollsLeft>(state_).count;
    return count != 0 ? QFString::localized("Yacht.Hint.RollsLeft", {count})
                      : QFString::localized("Yacht.Hint.OpenScoresheet");
}

} // namespace yacht
