/*
 * Takes a fresh snapshot of the engine on each redraw and hands it to the pad, keeping only two
 * flags of its own: whether a choice is open and whether possible points were last asked for.
 * Drawing reads the engine's displayed state, while a confirmed category is checked and marked
 * against the real state, as the two may differ.
 */
#include "games/yacht/visuals/YachtScoresheetViewModel.hpp"

namespace yacht {

std::shared_ptr<YachtScoresheetViewModel>
YachtScoresheetViewModel::make(std::shared_ptr<YachtScorePad> scoresheet,
                               std::shared_ptr<YachtEngine> yachtEngine,
                               const host::AnyPublisher<std::int64_t>& turnChanges) {
    std::shared_ptr<YachtScoresheetViewModel> model(
        new YachtScoresheetViewModel(std::move(scoresheet), std::move(yachtEngine)));
    // The constructor cannot do this: weak_from_this() gives an empty pointer until a shared_ptr
    // owns the model, and the sinks would then never reach it.
    model->subscribe(turnChanges);
    return model;
}

YachtScoresheetViewModel::YachtScoresheetViewModel(std::shared_ptr<YachtScorePad> scoresheet,
                                                   std::shared_ptr<YachtEngine> yachtEngine)
    : scoresheet_(std::move(scoresheet)), yachtEngine_(std::move(yachtEngine)) {}

// Both hold the model weakly: they end with it.
void YachtScoresheetViewModel::subscribe(const host::AnyPublisher<std::int64_t>& turnChanges) {
    std::weak_ptr<YachtScoresheetViewModel> weak = weak_from_this();
    subscribers_.push_back(turnChanges.sink([weak](const std::int64_t&) {
        if (auto model = weak.lock())
            model->setPressable(false);
    }));
    subscribers_.push_back(
        scoresheet_->confirmedCategory.sink([weak](const YachtSelectedCategoryMessage& message) {
            if (auto model = weak.lock())
                model->categoryConfirmed(message.category);
        }));
}

void YachtScoresheetViewModel::redrawScoresheet(bool showPossibleScores) {
    showingPossibleScores_ = showPossibleScores;
    const auto& shown = yachtEngine_->displayedState;
    YachtScoreSheetData data;
    data.scores = shown.playerScores;
    if (!shown.isGameOver())
        data.activeSeat = shown.currentPlayer;
    // Points are offered only after the first throw of the turn: with numberOfThrows at 3, 3
    // throws left keeps the map empty and 2 left fills it.
    if (showPossibleScores && data.activeSeat && shown.currentThrowsLeft < shown.numberOfThrows &&
        shown.hasSheet(shown.currentPlayer)) {
        const auto& sheet = shown.scores(shown.currentPlayer);
        for (const auto& [category, points] : possibleScores(yachtEngine_->displayedDiceResults())) {
            if (!sheet.contains(category))
                data.possibleScores[category] = points;
        }
    }
    // With no possible points in this snapshot the cells take no clicks, even while pressable_ is
    // true.
    data.pressable = pressable_ && !data.possibleScores.empty();
    if (shown.latestScore) {
        data.latestSeat = shown.latestScore->player;
        data.latestCategory = shown.latestScore->category;
    }
    scoresheet_->show(std::move(data));
}

void YachtScoresheetViewModel::setPressable(bool pressable) {
    if (pressable_ == pressable)
        return;
    pressable_ = pressable;
    // Taken away, the pad's hover, selection and confirm button go with the open cells.
    redrawScoresheet(showingPossibleScores_);
}

// Only the seat on turn, and only while the player here may choose; the mark itself goes to the
// arbitrator and comes back as an executed update.
void YachtScoresheetViewModel::categoryConfirmed(YachtCategory category) {
    // The pad must still show the seat that is really on turn. After the match activeSeat is
    // empty, which never equals a seat number, so that case returns here too.
    if (!pressable_ || scoresheet_->data().activeSeat != yachtEngine_->realState.currentPlayer)
        return;
    switch (yachtEngine_->markScore(yachtEngine_->realDiceResults(), category)) {
    case MarkScoreResult::marked:
        setPressable(false);
        break;
    case MarkScoreResult::gameOver:
        redrawScoresheet(false);
        if (matchEndedByMark)
            matchEndedByMark();
        break;
    case MarkScoreResult::awaitingTurn:
    case MarkScoreResult::categoryUsed:
        break;
    }
}

} // namespace yacht
