/*
 * Sorts log messages into three counters by their wording alone. Each message takes at most one
 * branch, tested from the fixed prefixes to the game's own refusal texts. One mutex guards the
 * counters and the forger's name, so devices may log from several threads while a test reads the
 * totals.
 */
#include "platform/headless/RefusalCounter.hpp"

namespace platform {

void RefusalCounter::write(const host::LogRecord& record) {
    const std::string& m = record.message;
    std::lock_guard lock(mutex_);
    if (m.starts_with("dropped request from ")) {
        ++refusals_;
        // The empty test is needed because searching for an empty string succeeds at position 0,
        // which would make every sender look like the forger.
        if (forger_.empty() || m.find(forger_) == std::string::npos)
            ++honestDropped_;
    } else if (m.starts_with("dropped execute from ")) {
        ++refusals_;
    } else if (m.starts_with("message from ") && m.find(" could not be decoded") != std::string::npos) {
        // A message whose values are out of range is refused as it is read; from anyone but
        // the forger it is an honest message lost.
        ++refusals_;
        if (forger_.empty() || m.find(forger_) == std::string::npos)
            ++honestDropped_;
    } else if (isRefusedExecute(m)) {
        ++executesRefused_;
    }
}

// Takes no lock: `write` calls it with the mutex already held, and the texts it reads are const.
bool RefusalCounter::isRefusedExecute(const std::string& message) const {
    for (const auto& text : refusedExecuteTexts_) {
        if (message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// Applies to messages written from now on; those already counted are not sorted again.
void RefusalCounter::setForger(std::string forger) {
    std::lock_guard lock(mutex_);
    forger_ = std::move(forger);
}

int RefusalCounter::refusals() const {
    std::lock_guard lock(mutex_);
    return refusals_;
}

int RefusalCounter::honestDropped() const {
    std::lock_guard lock(mutex_);
    return honestDropped_;
}

int RefusalCounter::executesRefused() const {
    std::lock_guard lock(mutex_);
    return executesRefused_;
}

} // namespace platform
