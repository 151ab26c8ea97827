/*
 * Keeps one tally per kind of refusal and turns it into log lines at least one interval apart.
 * count() finds or makes the tally, tell() writes the line and starts the count over, and flush()
 * brings out what was counted before a kind fell silent. count() and tell() take no lock
 * themselves: mutex_ must be held by their caller.
 */
#include "host/session/NatsRefusalLog.hpp"

namespace host {

NatsRefusalLog::NatsRefusalLog(const Logger& log, std::chrono::steady_clock::duration interval)
    : log_(log), interval_(interval) {}

void NatsRefusalLog::tell(Tally& tally, std::chrono::steady_clock::time_point now, bool first) {
    if (first && tally.untold == 1) {
        log_.error(tally.text);
    } else if (tally.untold > 0) {
        // With a one second interval and a line at 0 s, refusals at 0.2, 0.4 and 1.1 s give one
        // line at 1.1 s, with a count of 3.
        std::string count = std::to_string(tally.untold) + " refused like it since the last line";
        if (tally.senders.size() > 1)
            count += ", from " + std::string(tally.senders.size() >= maxSendersCounted ? "at least " : "") +
                     std::to_string(tally.senders.size()) + " senders";
        log_.error(tally.text + " (" + count + ")");
    }
    tally.untold = 0;
    tally.senders.clear();
    tally.lastLine = now;
}

NatsRefusalLog::Tally& NatsRefusalLog::count(std::string_view sender, const char* kind,
                                             std::chrono::steady_clock::time_point now) {
    auto found = tallies_.find(kind);
    // A new kind gets a last line one whole interval ago, so its first refusal is due at once.
    if (found == tallies_.end())
        found = tallies_.try_emplace(kind, Tally{now - interval_, 0, {}, {}}).first;
    Tally& tally = found->second;
    ++tally.untold;
    const std::string_view shortSender = sender.substr(0, 8);
    if (tally.senders.size() < maxSendersCounted && !tally.senders.contains(shortSender))
        tally.senders.emplace(shortSender);
    return tally;
}

void NatsRefusalLog::flush() {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    for (auto it = tallies_.begin(); it != tallies_.end();) {
        if (now - it->second.lastLine < interval_) {
            ++it;
        } else if (it->second.untold > 0) {
            tell(it->second, now, false);
            ++it;
        } else {
            it = tallies_.erase(it); // quiet for a while: forgotten
        }
    }
}

} // namespace host
