#pragma once

#include "host/log/Log.hpp"

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace host {

// Refused messages, counted by kind of refusal and told at most once every `interval` for
// each kind, whoever sent them: the first at once, the others as one line with their count
// and how many senders they came from. A flood of junk then costs the log a line a second
// per kind, however many keys it is sent under (anyone may make keys by the thousand). Any
// thread.
class NatsRefusalLog {
public:
    // Senders told apart in one line's count; past it they are counted as more.
    static constexpr std::size_t maxSendersCounted = 4096;

    explicit NatsRefusalLog(const Logger& log,
                            std::chrono::steady_clock::duration interval = std::chrono::seconds(1));

    // `text` says what was refused and why (written only when a line is due).
    void refuse(const std::string& sender, const char* kind, const std::string& text) {
        refuseWith(sender, kind, [&] { return text; });
    }
    // The same, the text made by `makeText()` only when it is written or kept for the next line
    // (the first refusal since the last line): a flood costs no text for each of its refusals.
    template <class MakeText>
    void refuseWith(std::string_view sender, const char* kind, MakeText&& makeText) {
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard lock(mutex_);
        Tally& tally = count(sender, kind, now);
        const bool due = now - tally.lastLine >= interval_;
        if (tally.untold == 1 || due)
            tally.text = makeText();
        if (due)
            tell(tally, now, true);
    }
    // Writes the counts of refusals not yet told whose kind's interval has passed.
    void flush();

private:
    struct Tally {
        std::chrono::steady_clock::time_point lastLine;
        std::size_t untold = 0;
        std::set<std::string, std::less<>> senders; // of the untold ones
        std::string text;                           // of the first one untold
    };
    // Counts one more refusal of `kind` from `sender`; under `mutex_`.
    Tally& count(std::string_view sender, const char* kind, std::chrono::steady_clock::time_point now);
    // `first`: the one just refused opened a new interval (alone, it is told as it is).
    void tell(Tally& tally, std::chrono::steady_clock::time_point now, bool first);

    const Logger& log_;
    std::chrono::steady_clock::duration interval_;
    std::mutex mutex_;
    std::map<std::string, Tally> tallies_;
};

} // namespace host
