#include "games/yacht/game/YachtOverlayPages.hpp"

namespace yacht {

void YachtOverlayPages::showHint(std::optional<platform::QFString> hint) {
    if (!hintBox_)
        return;
    if (!hint) {
        hintBox_->hide();
        return;
    }
    hintBox_->setMessage(*hint);
    hintBox_->show();
}

void YachtOverlayPages::showNotableRoll(YachtCategory category) {
    static const std::map<YachtCategory, const char*> names = {
        {YachtCategory::fullHouse, "Scores.FullHouseText"},
        {YachtCategory::fourOfAKind, "Scores.FourOfAKindText"},
        {YachtCategory::fourInARow, "Scores.SmallStraightText"},
        {YachtCategory::fiveInARow, "Scores.BigStraightText"},
        {YachtCategory::yacht, "Scores.YachtText"},
    };
    const auto name = names.find(category);
    if (!resultBox_ || name == names.end())
        return;
    resultBox_->setMessage(platform::QFString::localized(name->second));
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
    for (std::size_t seat = 0; seat < occupants.size(); ++seat)
        page.players.emplace(static_cast<std::int64_t>(seat), occupants[seat]);
    page.scores = scores;
    if (hintBox_)
        hintBox_->hide();
    hideNotableRoll();
    push({std::move(page)});
}

void YachtOverlayPages::showStatistics() {
    push({YachtInGamePage::stats{}});
}

} // namespace yacht
