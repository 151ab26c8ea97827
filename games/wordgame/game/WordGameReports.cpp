/*
 * Binds the report sinks to a session's services and decides what the end of a puzzle reports. A
 * service that is null leaves its sink empty, and send skips empty sinks, so the reporting code
 * needs no checks of its own. The review sink depends on no service and is set in every case.
 */
#include "games/wordgame/game/WordGameReports.hpp"

#include "games/wordgame/session/WordGame.hpp"

#include "host/async/Spawn.hpp"
#include "platform/analytics/AchievementManager.hpp"
#include "platform/analytics/Leaderboards.hpp"
#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/foundation/AppReview.hpp"

namespace wordgame {

WordGameReports
WordGameReports::forSession(std::shared_ptr<platform::AchievementManager> achievements,
                            std::shared_ptr<platform::LeaderboardLedger<WordGame>> leaderboard,
                            std::shared_ptr<platform::AnalyticsMatchContext<WordGame>> analytics) {
    WordGameReports reports;
    if (achievements)
        reports.achieve = [achievements](platform::AchievementIdentifier id) {
            achievements->report(id, 1);
        };
    if (leaderboard)
        reports.submitScore = [leaderboard](std::int64_t points) {
            // Not awaited: a later word may be submitted before this one has answered.
            host::spawn(
                [leaderboard, points]() -> host::Task<void> { co_await leaderboard->submitScore(points); });
        };
    if (analytics) {
        // Held weakly, so this sink does not keep the match context alive; events that come after
        // its end are dropped.
        std::weak_ptr<platform::AnalyticsMatchContext<WordGame>> weak = analytics;
        reports.ingameEvent = [weak](const WordgameIngameAnalyticsEvent& event) {
            if (auto context = weak.lock())
                context->trackIngameEvent(event);
        };
        reports.matchEnd = platform::matchEndTracker(analytics);
    }
    reports.markReviewMoment = [] {
        platform::AppReview::markReviewDue();
    };
    return reports;
}

void WordGameReports::gameOver(wordgamecore::EndingReason reason, std::int64_t usedHints) const {
    // Running out of time is the only loss; any other reason counts as a win and goes on to the
    // review mark and an achievement.
    if (reason == wordgamecore::EndingReason::timeOver) {
        send(matchEnd, platform::Analytics::Result::lose);
        return;
    }
    send(matchEnd, platform::Analytics::Result::win);
    send(markReviewMoment);
    // One of the two is sent, not both: 0 hints gives wordGameCompletedWithoutHints, 2 hints give
    // wordGameCompleted.
    send(achieve, usedHints == 0 ? platform::AchievementIdentifier::wordGameCompletedWithoutHints
                                 : platform::AchievementIdentifier::wordGameCompleted);
}

} // namespace wordgame
