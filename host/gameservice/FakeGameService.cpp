/*
 * Answers game-service calls from lists in memory, with flags that make chosen calls fail. Each
 * load, report or submission first requires a signed-in player, then checks its fail flag, then
 * reads or changes the lists. What was sent or asked for is kept so that it can be inspected.
 * Signing in and out both go through setLocalPlayer, which notifies the observers.
 */
#include "host/gameservice/FakeGameService.hpp"

#include "host/async/Sleep.hpp"

#include <algorithm>

namespace host {

void FakeGameService::setLocalPlayer(LocalPlayerState state) {
    // Compared before local_ is replaced. Observers hear about a change of the signed-in flag, not
    // about another alias while signed in, and they already see the new state when called.
    const bool changed = state.isAuthenticated != local_.isAuthenticated;
    local_ = std::move(state);
    if (changed) {
        notifyAuthenticationObservers();
    }
}

void FakeGameService::signIn(std::string alias) {
    auto state = local_;
    state.isAuthenticated = true;
    // The alias "ann" gives the player ID "local-ann".
    state.player = GameServicePlayer{"local-" + alias, alias};
    setLocalPlayer(std::move(state));
}

void FakeGameService::signOut() {
    auto state = local_;
    // The player stays in the state; just the flag is cleared.
    state.isAuthenticated = false;
    setLocalPlayer(std::move(state));
}

// Called inside coroutine bodies, so its exception goes to the coroutine's promise.
void FakeGameService::requireSignedIn() const {
    if (!local_.isAuthenticated) {
        throw GameServiceError("The requested operation could not be completed because local player has not "
                               "been authenticated.");
    }
}

Task<std::vector<AchievementDescription>> FakeGameService::loadAchievementDescriptions() {
    requireSignedIn();
    if (failDescriptions) {
        throw GameServiceError("descriptions unavailable");
    }
    co_return descriptions;
}

Task<std::vector<Achievement>> FakeGameService::loadAchievements() {
    requireSignedIn();
    // Counted before the fail flag is checked: a failed load counts, one refused for want of
    // sign-in does not.
    ++achievementLoads;
    if (failAchievements) {
        throw GameServiceError("achievements unavailable");
    }
    co_return achievements;
}

Task<void> FakeGameService::reportAchievements(std::vector<Achievement> reported) {
    requireSignedIn();
    if (reportDelay > 0) {
        co_await sleepFor(reportDelay);
    }
    // Read after the delay, so the flag can still be changed while a report is waiting. The
    // sign-in check is not repeated.
    if (failReports) {
        throw GameServiceError("report refused");
    }
    reports.push_back(reported);
    for (const auto& achievement : reported) {
        auto stored = std::find_if(achievements.begin(), achievements.end(), [&](const Achievement& a) {
            return a.identifier == achievement.identifier;
        });
        if (stored == achievements.end()) {
            achievements.push_back(achievement);
        } else {
            // The newest report wins, even when lower: 80 followed by 50 leaves 50. The other
            // stored fields are kept.
            stored->percentComplete = achievement.percentComplete;
        }
    }
}

Task<std::vector<Leaderboard>> FakeGameService::loadLeaderboards(std::vector<std::string> identifiers) {
    requireSignedIn();
    if (failLeaderboards) {
        throw GameServiceError("leaderboards unavailable");
    }
    std::vector<Leaderboard> found;
    // The answer follows the order of the stored list, not of the identifiers asked for, and
    // unknown identifiers are skipped.
    for (const auto& leaderboard : leaderboards) {
        if (std::find(identifiers.begin(), identifiers.end(), leaderboard.baseLeaderboardID) !=
            identifiers.end()) {
            found.push_back(leaderboard);
        }
    }
    co_return found;
}

Task<void> FakeGameService::submitScore(std::string leaderboardID, std::int64_t score,
                                        std::uint64_t context) {
    requireSignedIn();
    if (failSubmissions) {
        throw GameServiceError("submission refused");
    }
    submissions.push_back(Submission{leaderboardID, score, context});
    co_return;
}

Task<LeaderboardEntries> FakeGameService::loadEntries(std::string leaderboardID,
                                                      LeaderboardPlayerScopeKind playerScope,
                                                      LeaderboardTimeScopeKind timeScope,
                                                      std::int64_t rangeStart, std::int64_t length) {
    requireSignedIn();
    // Noted before the fail flag is checked, so a failed request can be inspected too. The scopes
    // and range do not filter the answer.
    lastPlayerScope = playerScope;
    lastTimeScope = timeScope;
    lastRangeStart = rangeStart;
    lastRangeLength = length;
    if (failEntries) {
        throw GameServiceError("entries unavailable");
    }
    // An ID with nothing stored gives empty entries and no error, since indexing creates them.
    co_return entries[leaderboardID];
}

Task<LeaderboardEntries> FakeGameService::loadEntriesForPlayers(std::string leaderboardID,
                                                                std::vector<GameServicePlayer>,
                                                                LeaderboardTimeScopeKind timeScope) {
    requireSignedIn();
    lastTimeScope = timeScope;
    if (failEntries) {
        throw GameServiceError("entries unavailable");
    }
    LeaderboardEntries answer;
    // The requested players are ignored: the answer carries the local player's entry and no
    // others.
    answer.localPlayerEntry = entries[leaderboardID].localPlayerEntry;
    co_return answer;
}

} // namespace host
