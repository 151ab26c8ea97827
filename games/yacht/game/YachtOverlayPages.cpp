/*
 * Drives the two message boxes on the table and pushes the win and statistics pages onto the
 * overlay's stack. Either box may be null, and each method that touches one checks it first, so a
 * session without boxes still gets its pages. `tick` advances the boxes' layout, and
 * `secondsUntilDue` tells when they next need it.
 */
#include "games/yacht/game/YachtOverlayPages.hpp"
#include "games/yacht/session/YachtCategoryTitle.hpp"

#include "games/yacht/rules/YachtCategory.hpp"

#include <algorithm>
#include <array>

namespace yacht {

void YachtOverlayPages::showHint(std::optional<platform::QFString> hint) {
    if (!hintBox_)
        return;
    if (!hint) {
        hintBox_->hide();
        return;
    }
    // The text is set before the box is shown, so an old hint does not appear first.
    hintBox_->setMessage(*hint);
    hintBox_->show();
}

void YachtOverlayPages::showNotableRoll(YachtCategory category) {
    // The combinations name themselves with their title on the score sheet; a count, nothing.
    constexpr std::array<YachtCategory, 5> combinations{YachtCategory::fullHouse, YachtCategory::fourOfAKind,
                                                        YachtCategory::fourInARow, YachtCategory::fiveInARow,
                                                        YachtCategory::yacht};
    // A category outside the list leaves the box as it is; hiding an earlier roll is up to
    // `hideNotableRoll`.
    if (!resultBox_ || std::find(combinations.begin(), combinations.end(), category) == combinations.end())
        return;
    resultBox_->setMessage(categoryTitle(category));
    resultBox_->show();
}

void YachtOverlayPages::hideNotableRoll() {
    if (resultBox_)
        resultBox_->hide();
}

void YachtOverlayPages::tick(double deltaTime) {
    if (hintBox_)
        hintBox_->updateLayout(deltaTime);
    if (resultBox_)
        resultBox_->updateLayout(deltaTime);
}

host::FrameDue YachtOverlayPages::secondsUntilDue() const {
    // Starts from "not due", which stays the answer without boxes; otherwise the sooner of the two
    // wins.
    host::FrameDue due = host::notDue;
    if (hintBox_)
        due = host::earliestDue(due, hintBox_->secondsUntilDue());
    if (resultBox_)
        due = host::earliestDue(due, resultBox_->secondsUntilDue());
    return due;
}

void YachtOverlayPages::showWin(const std::vector<platform::PlayerSlotOccupant>& occupants,
                                const std::map<std::int64_t, YachtScoreSheet>& scores) {
    YachtInGamePage::winScreen page;
    // The position in the vector becomes the seat number, the key `scores` uses as well.
    for (std::size_t seat = 0; seat < occupants.size(); ++seat)
        page.players.emplace(static_cast<std::int64_t>(seat), occupants[seat]);
    page.scores = scores;
    // Both boxes are cleared before the page is pushed, so no hint or roll stays up beside the
    // result.
    if (hintBox_)
        hintBox_->hide();
    hideNotableRoll();
    push({std::move(page)});
}

void YachtOverlayPages::showStatistics() {
    push({YachtInGamePage::stats{}});
}

} // namespace yacht
