/*
 * Keeps, under one mutex, each game's set of unrecorded matches and a flag that quiets its page
 * once told.
 */
#include "platform/contract/UnrecordedResults.hpp"

#include <atomic>

namespace platform {

std::uint64_t UnrecordedResults::nextMatch() {
    static std::atomic<std::uint64_t> drawn{0};
    // The first number drawn is 1.
    return ++drawn;
}

void UnrecordedResults::saveFailed(SessionType game, std::uint64_t match) {
    const std::lock_guard lock(mutex_);
    auto& entry = games_[game];
    // A repeated failure of a match already in the set leaves the flag alone, so the page does not
    // tell it again.
    if (entry.unrecorded.insert(match).second)
        entry.told = false;
}

void UnrecordedResults::saveLanded(SessionType game, std::uint64_t match) {
    const std::lock_guard lock(mutex_);
    const auto found = games_.find(game);
    if (found != games_.end())
        found->second.unrecorded.erase(match);
}

bool UnrecordedResults::takeUntold(SessionType game) {
    const std::lock_guard lock(mutex_);
    const auto found = games_.find(game);
    if (found == games_.end() || found->second.unrecorded.empty() || found->second.told)
        return false;
    found->second.told = true;
    return true;
}

} // namespace platform
