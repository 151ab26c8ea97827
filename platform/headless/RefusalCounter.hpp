#pragma once

#include "host/log/Log.hpp"

#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Counts the refusals the devices of a headless match log; everything else is dropped unread.
// A request dropped by the arbitrator, an execute dropped because its sender does not arbitrate
// and a message that could not be read (a value out of range) are refusals; a dropped request or
// an unreadable message from any device but the forger counts as an honest request dropped.
class RefusalCounter final : public host::LogSink {
public:
    // `refusedExecuteText`: what the game's receiver logs when it refuses an executed update; a
    // game whose refusals are logged in several texts names each (any one found counts).
    explicit RefusalCounter(std::string refusedExecuteText)
        : refusedExecuteTexts_{std::move(refusedExecuteText)} {}
    explicit RefusalCounter(std::vector<std::string> refusedExecuteTexts)
        : refusedExecuteTexts_(std::move(refusedExecuteTexts)) {}

    bool isEnabled(std::string_view, host::LogLevel) const override { return true; }
    void write(const host::LogRecord& record) override;

    // The forging device as the log names it; empty: nobody forges.
    void setForger(std::string forger);

    int refusals() const;
    int honestDropped() const;
    int executesRefused() const;

private:
    bool isRefusedExecute(const std::string& message) const;

    const std::vector<std::string> refusedExecuteTexts_;
    mutable std::mutex mutex_;
    std::string forger_;
    int refusals_ = 0, honestDropped_ = 0, executesRefused_ = 0;
};

} // namespace platform
