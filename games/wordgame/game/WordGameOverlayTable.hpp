#pragma once

#include "games/wordgame/game/WordGameHintNotices.hpp"
#include "games/wordgame/game/WordGameReports.hpp"
#include "games/wordgame/game/WordGameUIController.hpp"
#include "games/wordgame/session/WordGameTable.hpp"

#include <memory>

namespace wordgame {

// The typewriter with the 2D interface over it: every animation the typewriter plays is reported
// (achievements, leaderboard, analytics), every state it shows also goes to the UI controller
// (panels and the end-of-day screen), and each frame due hint reminders become notices.
template <wordgamecore::Letter L> class WordGameOverlayTable final : public WordGameTable<L> {
public:
    using typename WordGameTable<L>::Action;
    using typename WordGameTable<L>::Animation;
    using typename WordGameTable<L>::State;

    WordGameOverlayTable(std::shared_ptr<WordGameTable<L>> table,
                         std::shared_ptr<WordGameUIController> controller,
                         std::shared_ptr<WordGameHintNotices> notices, const State& start,
                         WordGameReports reports = {})
        : table_(std::move(table)), controller_(std::move(controller)), notices_(std::move(notices)),
          reports_(std::move(reports)) {
        // A resumed puzzle may have ended, or have a panel open.
        if (controller_)
            controller_->show(wordgamecore::allLanguageState(start));
    }

    void setActionSink(std::function<void(Action)> sink) override { table_->setActionSink(std::move(sink)); }
    host::Task<void> animate(const Animation& animation, const State& state) override {
        reports_.reportBeforeShown(animation, state);
        co_await table_->animate(animation, state);
        reports_.report(animation, state);
        if (controller_)
            controller_->show(wordgamecore::allLanguageState(state));
    }
    void showKeyPress(const Action& action) override { table_->showKeyPress(action); }
    void setCountdown(std::optional<std::string> text) override { table_->setCountdown(std::move(text)); }
    void tick(double deltaTime) override {
        table_->tick(deltaTime);
        if (notices_)
            notices_->tick(deltaTime);
    }
    host::FrameDue secondsUntilDue() const override {
        const host::FrameDue table = table_->secondsUntilDue();
        return notices_ ? host::earliestDue(table, notices_->secondsUntilDue()) : table;
    }
    void tearDown() override { table_->tearDown(); }

    const std::shared_ptr<WordGameTable<L>>& table() const { return table_; }

private:
    std::shared_ptr<WordGameTable<L>> table_;
    std::shared_ptr<WordGameUIController> controller_;
    std::shared_ptr<WordGameHintNotices> notices_;
    WordGameReports reports_;
};

} // namespace wordgame
