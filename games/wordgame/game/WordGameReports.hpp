#pragma once

#include "games/wordgame/rules/WordgameIngameAnalyticsEvent.hpp"
#include "games/wordgamecore/Animation.hpp"
#include "games/wordgamecore/State.hpp"

#include "platform/analytics/AchievementIdentifier.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/foundation/Overloaded.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

namespace platform {
class AchievementManager;
template <typename Game> class AnalyticsMatchContext;
template <typename Game> class LeaderboardLedger;
} // namespace platform

namespace wordgame {

struct WordGame;

// What the puzzle tells the world as it is played: achievements, the day's leaderboard score
// after every word found, the in-game analytics events, the end of the match and the moment
// to ask for a rating. Each sink may be empty. Main loop only.
struct WordGameReports {
    std::function<void(platform::AchievementIdentifier)> achieve;
    std::function<void(std::int64_t points)> submitScore;
    std::function<void(const WordgameIngameAnalyticsEvent&)> ingameEvent;
    std::function<void(platform::Analytics::Result)> matchEnd;
    std::function<void()> markReviewMoment;

    // The session's services (any may be null).
    static WordGameReports forSession(std::shared_ptr<platform::AchievementManager> achievements,
                                      std::shared_ptr<platform::LeaderboardLedger<WordGame>> leaderboard,
                                      std::shared_ptr<platform::AnalyticsMatchContext<WordGame>> analytics);

    // What an animation reports before the table shows it: a pangram's achievement comes before
    // the paper, the meter and the star.
    template <wordgamecore::Letter L>
    void reportBeforeShown(const wordgamecore::Animation<L>& animation,
                           const wordgamecore::State<L>& state) const {
        if (const auto* found =
                std::get_if<typename wordgamecore::Animation<L>::foundWord>(&animation.value)) {
            if (usesEveryLetter(found->_0, state))
                send(achieve, platform::AchievementIdentifier::wordGamePangram);
        }
    }

    // What an animation reports once the table shows it, with the state after it.
    template <wordgamecore::Letter L>
    void report(const wordgamecore::Animation<L>& animation, const wordgamecore::State<L>& state) const {
        using A = wordgamecore::Animation<L>;
        const auto found = static_cast<std::int64_t>(state.foundWords.size());
        const auto total = static_cast<std::int64_t>(state.scoringWords.size());
        using Event = WordgameIngameAnalyticsEvent;
        std::visit(
            platform::overloaded{
                [&](const typename A::foundWord& a) {
                    send(ingameEvent, Event{Event::foundWord{a._0.text(), state.usedHints, found, total}});
                    send(submitScore, state.points);
                },
                [&](const typename A::gameOver& a) { gameOver(a._0, state.usedHints); },
                [&](const typename A::showPanel& a) {
                    const bool hint = std::holds_alternative<wordgamecore::Panel::confirmHint>(a._0.value);
                    send(ingameEvent,
                         Event{Event::openPanel{hint ? PanelType::hint : PanelType::weeklyStats}});
                },
                [&](const typename A::useHint&) {
                    send(ingameEvent, Event{Event::useHints{state.usedHints, found, total}});
                },
                [](const auto&) {},
            },
            animation.value);
    }

private:
    // The word holds every letter of the puzzle at least once.
    template <wordgamecore::Letter L>
    static bool usesEveryLetter(const wordgamecore::Word<L>& word, const wordgamecore::State<L>& state) {
        auto has = [&](L letter) {
            return std::find(word.letters.begin(), word.letters.end(), letter) != word.letters.end();
        };
        for (L letter : state.mustUseLetters)
            if (!has(letter))
                return false;
        for (L letter : state.normalLetters)
            if (!has(letter))
                return false;
        return true;
    }
    template <class F, class... Args> static void send(const F& sink, Args&&... args) {
        if (sink)
            sink(std::forward<Args>(args)...);
    }
    void gameOver(wordgamecore::EndingReason reason, std::int64_t usedHints) const;
};

} // namespace wordgame
