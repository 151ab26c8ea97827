#pragma once

#include "games/wordgame/rules/WordgameIngameAnalyticsEvent.hpp"
#include "games/wordgamecore/Animation.hpp"
#include "games/wordgamecore/State.hpp"

#include "platform/analytics/AchievementIdentifier.hpp"
#include "platform/analytics/Analytics.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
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

    // The reports of one animation, with the state after it.
    template <wordgamecore::Letter L>
    void report(const wordgamecore::Animation<L>& animation, const wordgamecore::State<L>& state) const {
        using A = wordgamecore::Animation<L>;
        const auto found = static_cast<std::int64_t>(state.foundWords.size());
        const auto total = static_cast<std::int64_t>(state.scoringWords.size());
        std::visit(
            [&](const auto& a) {
                using T = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<T, typename A::foundWord>) {
                    if (usesEveryLetter(a._0, state))
                        send(achieve, platform::AchievementIdentifier::wordGamePangram);
                    send(ingameEvent, WordgameIngameAnalyticsEvent{
                                          WordgameIngameAnalyticsEvent::foundWord{a._0.text(), state.usedHints, found, total}});
                    send(submitScore, state.points);
                } else if constexpr (std::is_same_v<T, typename A::gameOver>) {
                    gameOver(a._0, state.usedHints);
                } else if constexpr (std::is_same_v<T, typename A::showPanel>) {
                    send(ingameEvent,
                         WordgameIngameAnalyticsEvent{WordgameIngameAnalyticsEvent::openPanel{
                             std::holds_alternative<wordgamecore::Panel::confirmHint>(a._0.value) ? PanelType::hint
                                                                                                 : PanelType::weeklyStats}});
                } else if constexpr (std::is_same_v<T, typename A::useHint>) {
                    send(ingameEvent, WordgameIngameAnalyticsEvent{
                                          WordgameIngameAnalyticsEvent::useHints{state.usedHints, found, total}});
                }
            },
            animation.value);
    }

private:
    // The word holds every letter of the puzzle at least once.
    template <wordgamecore::Letter L>
    static bool usesEveryLetter(const wordgamecore::Word<L>& word, const wordgamecore::State<L>& state) {
        auto has = [&](L letter) { return std::find(word.letters.begin(), word.letters.end(), letter) != word.letters.end(); };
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
