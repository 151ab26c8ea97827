/*
 * Reads and submits leaderboard scores through the game service, turning failures of its calls
 * into log lines and empty results. The fetch functions first wait for the player's sign-in, then
 * resolve the identifier with loadLeaderboard and query by the base ID found there. The submit
 * functions resolve the identifier the same way but do not wait for sign-in. SignInWait joins the
 * service's sign-in observer and task cancellation into one wake-up of the waiting coroutine.
 */
#include "platform/analytics/Leaderboards.hpp"

#include "platform/foundation/CaseTable.hpp"

#include "host/async/Cancellation.hpp"
#include "host/async/CheckedContinuation.hpp"

#include <mutex>
#include <optional>

namespace platform {

namespace {

void log(const std::string& message) {
    logMessage(message, LogCategory::leaderboards);
}

} // namespace

host::LeaderboardPlayerScopeKind toService(LeaderboardPlayerScope scope) {
    return scope == LeaderboardPlayerScope::friends ? host::LeaderboardPlayerScopeKind::friendsOnly
                                                    : host::LeaderboardPlayerScopeKind::global;
}

host::LeaderboardTimeScopeKind toService(LeaderboardTimeScope scope) {
    using Kind = host::LeaderboardTimeScopeKind;
    // The entries stand in the order of the LeaderboardTimeScope enumerators, so a reordering
    // there has to be repeated here.
    constexpr CaseTable<LeaderboardTimeScope, Kind, 3> kinds{{Kind::allTime, Kind::week, Kind::today}};
    return kinds[scope];
}

std::optional<std::uint64_t> leaderboardSubmissionContext(std::string_view shortVersion) {
    const auto version = NetworkVersion::parse(shortVersion);
    const auto* release = std::get_if<NetworkVersionRelease>(&version.value);
    if (!release) {
        return std::nullopt;
    }
    // The three numbers are combined as they are: the service reads the value this way.
    const auto part = [](std::int64_t v) {
        return static_cast<std::uint64_t>(v);
    };
    // Version 1.2.3 gives 1 | 512 | 196608 = 197121. As nothing is masked, different versions can
    // share a value: 1.256.0 and 1.0.1 both give 65537.
    return part(release->major) | (part(release->minor) << 8) | (part(release->patch) << 16);
}

namespace {

// A wait that ends once: at the first sign-in, or when its task is cancelled (which may happen
// on another thread).
struct SignInWait {
    // Guards the two fields below, because end and suspend may run on different threads and in
    // either order.
    std::mutex mutex;
    std::optional<host::CheckedContinuation<void>> continuation;
    // Set by the first end and not cleared again, so the object serves a single wait. It also
    // tells a later suspend that there is nothing left to wait for.
    bool ended = false;

    void end() {
        std::optional<host::CheckedContinuation<void>> waiting;
        {
            // The continuation is taken out under the lock but resumed after it is released, since
            // resuming may run the waiter's code at once. A second call finds ended set and
            // returns, so the continuation is not resumed twice.
            std::lock_guard lock(mutex);
            if (ended)
                return;
            ended = true;
            waiting = std::move(continuation);
        }
        if (waiting)
            waiting->resume();
    }
    void suspend(host::CheckedContinuation<void> waiting) {
        {
            std::lock_guard lock(mutex);
            // If end has not run yet, the continuation is stored for it. If it has, nobody would
            // come back for a stored one, so it is resumed right below, outside the lock.
            if (!ended) {
                continuation = std::move(waiting);
                return;
            }
        }
        waiting.resume();
    }
};

} // namespace

// Cancellation ends the wait with a normal return, not an exception, so a caller can't take the
// return as proof that the player is signed in.
host::Task<void> waitForLocalPlayerAuthentication(std::shared_ptr<host::GameService> service) {
    if (service->localPlayer().isAuthenticated) {
        co_return;
    }
    // No polling: the service says when the player's sign-in changes.
    auto wait = std::make_shared<SignInWait>();
    // The observer is held by the service; a strong pointer inside it would make the service keep
    // itself alive for as long as the observer is registered.
    std::weak_ptr<host::GameService> weakService = service;
    const auto observer = service->addAuthenticationObserver([weakService, wait] {
        const auto s = weakService.lock();
        // A change that leaves the player signed out does not end the wait; the observer stays for
        // the next one.
        if (s && s->localPlayer().isAuthenticated) {
            wait->end();
        }
    });
    // Named before the await: temporaries inside an awaited expression are not safe here.
    const auto suspend = [wait](host::CheckedContinuation<void> continuation) {
        wait->suspend(std::move(continuation));
    };
    const auto endWait = [wait] {
        wait->end();
    };
    const std::string function = "waitForLocalPlayerAuthentication";
    {
        // The handler has to cover the whole await. If the cancellation comes before the
        // continuation is stored, ended is already set and suspend resumes at once.
        host::CancellationHandler onCancel(endWait);
        co_await host::withCheckedContinuation<void>(function, suspend);
    }
    // Reached after a sign-in and after a cancellation alike, so no observer is left behind by a
    // finished wait.
    service->removeAuthenticationObserver(observer);
}

// Callers get the same empty result for a failed request and for an unknown identifier; the two
// prefixes let the log tell them apart where they differ. When several leaderboards come back, the
// first is used.
host::Task<std::optional<host::Leaderboard>> loadLeaderboard(std::shared_ptr<host::GameService> service,
                                                             std::string identifier,
                                                             std::string failurePrefix,
                                                             std::string emptyPrefix) {
    std::vector<std::string> identifiers(1, identifier);
    try {
        auto found = co_await service->loadLeaderboards(std::move(identifiers));
        if (found.empty()) {
            log(emptyPrefix + identifier);
            co_return std::nullopt;
        }
        co_return found.front();
    } catch (const std::exception& error) {
        // The fetch operations name the error; the submissions name only the leaderboard.
        const bool namesError = failurePrefix == "Error when fetching leaderboard ";
        // The exact prefix text decides the format, so the literal compared above and the ones the
        // fetch functions pass must change together. With "Could not fetch leaderboard " the line
        // ends after the identifier.
        log(failurePrefix + identifier + (namesError ? ": " + std::string(error.what()) : std::string()));
    }
    co_return std::nullopt;
}

host::Task<void> submitToGameService(std::shared_ptr<host::GameService> service, std::string identifier,
                                     std::optional<host::Date> periodDate, std::int64_t score,
                                     std::optional<std::string> shortVersion) {
    const auto leaderboard = co_await loadLeaderboard(service, identifier, "Could not fetch leaderboard ",
                                                      "Could not fetch leaderboard ");
    if (!leaderboard) {
        co_return;
    }
    // A recurring leaderboard takes the score only inside its current occurrence, start included
    // and next start excluded: with occurrences starting at midnight, a period date equal to the
    // next midnight is turned away. Other types ignore periodDate.
    if (leaderboard->type == host::LeaderboardType::recurring) {
        if (!periodDate || !leaderboard->startDate || !leaderboard->nextStartDate) {
            co_return;
        }
        if (*periodDate < *leaderboard->startDate || !(*periodDate < *leaderboard->nextStartDate)) {
            log("Not submitting to " + identifier + ": its period is not the current occurrence");
            co_return;
        }
    }
    if (!shortVersion) {
        co_return;
    }
    // A missing version, or one that does not parse as a release, ends the submission without a
    // log line.
    const auto context = leaderboardSubmissionContext(*shortVersion);
    if (!context) {
        co_return;
    }
    try {
        // The score goes to the base ID of the leaderboard that was found, not to the identifier
        // passed in. A failure is just logged, so the caller can't tell it from a success.
        co_await service->submitScore(leaderboard->baseLeaderboardID, score, *context);
    } catch (const std::exception&) {
        log("Could not submit leaderboard score for " + leaderboard->baseLeaderboardID);
    }
}

host::Task<std::optional<std::vector<LeaderboardEntry>>>
fetchLeaderboardEntries(std::shared_ptr<host::GameService> service, std::int64_t count,
                        std::string identifier, LeaderboardPlayerScope playerScope,
                        LeaderboardTimeScope timeScope, bool addLocalPlayer) {
    co_await waitForLocalPlayerAuthentication(service);
    const auto leaderboard = co_await loadLeaderboard(service, identifier, "Error when fetching leaderboard ",
                                                      "No leaderboard found for ");
    if (!leaderboard) {
        co_return std::nullopt;
    }
    host::LeaderboardEntries loaded;
    try {
        loaded = co_await service->loadEntries(leaderboard->baseLeaderboardID, toService(playerScope),
                                               toService(timeScope), 1, count);
    } catch (const std::exception& error) {
        log("Error when fetching leaderboard " + identifier + ": " + error.what());
        co_return std::nullopt;
    }
    // Checked before the local player is considered: with no listed entries the result is empty
    // even if the service returned an entry for the local player.
    if (loaded.entries.empty()) {
        co_return std::nullopt;
    }
    // Read after the awaits above, so it is the player known to the service now, not when the
    // fetch began.
    const auto local = service->localPlayer().player;
    std::vector<LeaderboardEntry> entries;
    bool localListed = false;
    for (const auto& entry : loaded.entries) {
        localListed = localListed || entry.player == local;
        entries.push_back(LeaderboardEntry{entry.player.alias, false, entry.score, entry.rank});
    }
    // The extra entry comes on top of the requested ones, so a count of 3 can give four entries.
    if (addLocalPlayer && !localListed && loaded.localPlayerEntry) {
        entries.push_back(LeaderboardEntry{local.alias, true, loaded.localPlayerEntry->score,
                                           loaded.localPlayerEntry->rank});
    }
    // Sorting after the append puts the local player in place by score. The sort is stable, so on
    // a tie the appended entry comes after the listed ones.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    co_return entries;
}

host::Task<LeaderboardBestScore> fetchLeaderboardBestScore(std::shared_ptr<host::GameService> service,
                                                           std::string identifier) {
    // noData has to be named: a default-constructed value would hold the variant's first
    // alternative and read as a global best of 0.
    LeaderboardBestScore none{LeaderboardBestScore::noData{}};
    co_await waitForLocalPlayerAuthentication(service);
    const auto leaderboard = co_await loadLeaderboard(service, identifier, "Error when fetching leaderboard ",
                                                      "No leaderboard found for ");
    if (!leaderboard) {
        co_return none;
    }
    host::LeaderboardEntries loaded;
    try {
        loaded = co_await service->loadEntries(leaderboard->baseLeaderboardID,
                                               host::LeaderboardPlayerScopeKind::global,
                                               host::LeaderboardTimeScopeKind::allTime, 1, 1);
    } catch (const std::exception& error) {
        log("Error when fetching leaderboard " + identifier + ": " + error.what());
        co_return none;
    }
    LeaderboardBestScore best = none;
    // An entry with an empty formatted score counts as no score of the player's own. The single
    // top entry then decides: 5000 held by someone else gives globalBest 5000, and held by the
    // local player it gives localBest 5000. With neither, the result stays noData.
    if (loaded.localPlayerEntry && !loaded.localPlayerEntry->formattedScore.empty()) {
        best.value = LeaderboardBestScore::localBest{loaded.localPlayerEntry->score};
    } else if (!loaded.entries.empty()) {
        const auto& first = loaded.entries.front();
        if (first.player == service->localPlayer().player) {
            best.value = LeaderboardBestScore::localBest{first.score};
        } else {
            best.value = LeaderboardBestScore::globalBest{first.score};
        }
    }
    co_return best;
}

host::Task<std::optional<std::int64_t>> fetchLocalPlayerScore(std::shared_ptr<host::GameService> service,
                                                              std::string identifier,
                                                              LeaderboardTimeScope timeScope) {
    co_await waitForLocalPlayerAuthentication(service);
    const auto leaderboard = co_await loadLeaderboard(service, identifier, "Error when fetching leaderboard ",
                                                      "No leaderboard found for ");
    if (!leaderboard) {
        co_return std::nullopt;
    }
    try {
        // No other players are asked for; the answer is read from the separate local player entry.
        // A score of 0 is returned as a value, while an empty result means no entry or a failure.
        std::vector<host::GameServicePlayer> noPlayers;
        const auto loaded = co_await service->loadEntriesForPlayers(
            leaderboard->baseLeaderboardID, std::move(noPlayers), toService(timeScope));
        if (loaded.localPlayerEntry) {
            co_return loaded.localPlayerEntry->score;
        }
    } catch (const std::exception& error) {
        log("Error when fetching leaderboard " + identifier + ": " + error.what());
    }
    co_return std::nullopt;
}

host::Task<std::optional<host::Date>> fetchLeaderboardStartDate(std::shared_ptr<host::GameService> service,
                                                                std::string identifier) {
    co_await waitForLocalPlayerAuthentication(service);
    const auto leaderboard = co_await loadLeaderboard(
        service, identifier, "Could not retrieve leaderboard for ", "Could not retrieve leaderboard for ");
    if (!leaderboard) {
        co_return std::nullopt;
    }
    // Empty also when the leaderboard was found but has no start date, so an empty result does not
    // prove that it is missing.
    co_return leaderboard->startDate;
}

host::Task<void> submitLeaderboardScore(std::shared_ptr<host::GameService> service, std::string identifier,
                                        std::int64_t score) {
    const auto leaderboard = co_await loadLeaderboard(service, identifier, "Could not fetch leaderboard ",
                                                      "Could not fetch leaderboard ");
    if (!leaderboard) {
        co_return;
    }
    try {
        // Submits with a context of 0 and, unlike submitToGameService, checks neither the
        // occurrence of a recurring leaderboard nor the app version.
        co_await service->submitScore(leaderboard->baseLeaderboardID, score, 0);
    } catch (const std::exception&) {
        log("Could not submit leaderboard score for " + leaderboard->baseLeaderboardID);
    }
}

} // namespace platform
